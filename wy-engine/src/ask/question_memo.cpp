// The question being read on this thread, for what its stages keep: see question_memo.hpp.
#include "ask/question_memo.hpp"

#include <cstring>

namespace wy {

namespace {

struct HeldQuestion {
    bool held = false;
    uint64_t serial = 0;  // of the question held, or of the last one
};

// Per thread: the window's warm-up and its asking thread read questions at once.
thread_local HeldQuestion t_question;

bool same_token_value(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }  // NaN, the value of no number, too

}  // namespace

AskQuestionScope::AskQuestionScope() : outermost_(!t_question.held) {
    if (outermost_) t_question = {true, t_question.serial + 1};
}

AskQuestionScope::~AskQuestionScope() {
    if (outermost_) t_question.held = false;
}

uint64_t ask_question_serial() { return t_question.held ? t_question.serial : 0; }

bool ask_same_tokens(std::span<const QuestionToken> a, std::span<const QuestionToken> b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const QuestionToken& x = a[i];
        const QuestionToken& y = b[i];
        if (x.kind != y.kind || x.space_before != y.space_before || x.at != y.at || x.begin != y.begin ||
            x.end != y.end || x.arcs != y.arcs || !same_token_value(x.value, y.value) || x.text != y.text || x.raw != y.raw)
            return false;
    }
    return true;
}

}  // namespace wy
