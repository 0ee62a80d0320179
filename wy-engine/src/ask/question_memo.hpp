#pragma once
// What the reading of one question works out more than once from the same
// tokens: each reading of the word path, the page a reply opens on, the
// documented question found around a part, each asks again which
// capabilities the same tokens name. A stage keeps such a result for the
// question being read on this thread, by the tokens it was worked out from,
// and finds it again while that question is read. Outside a question (no
// scope held) nothing is kept and each call works its result out.
//
// Only what is worked out from the tokens alone is kept this way: the same
// tokens then give the same result, so a kept one is the reply's as much as
// one worked out again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "ask/tokens.hpp"

namespace wy {

// Held by the ask entry around one question; the outermost scope on a thread
// is the question's, and what was kept is dropped when it ends.
class AskQuestionScope {
public:
    AskQuestionScope();
    ~AskQuestionScope();
    AskQuestionScope(const AskQuestionScope&) = delete;
    AskQuestionScope& operator=(const AskQuestionScope&) = delete;

private:
    bool outermost_;
};

// The number of the question being read on this thread; 0 outside any.
uint64_t ask_question_serial();

// The same tokens, field by field: what they say, where they stand, what they span.
bool ask_same_tokens(std::span<const QuestionToken> a, std::span<const QuestionToken> b);

// Results of one kind kept for the question being read, by their tokens. A
// few kept are enough: a question is read as a handful of token lists.
template <class Value>
class AskTokensMemo {
public:
    template <class Make>
    Value get(const QuestionTokens& tokens, Make make) {
        const uint64_t serial = ask_question_serial();
        if (serial == 0) return make();
        if (serial != serial_) kept_.clear(), serial_ = serial;
        for (const auto& [kept_tokens, value] : kept_)
            if (ask_same_tokens(kept_tokens, tokens)) return value;
        Value value = make();
        if (kept_.size() < kKept) kept_.emplace_back(tokens, value);
        return value;
    }

    // The value kept for these tokens, or none: nothing is worked out.
    const Value* find(const QuestionTokens& tokens) const {
        const uint64_t serial = ask_question_serial();
        if (serial == 0 || serial != serial_) return nullptr;
        for (const auto& [kept_tokens, value] : kept_)
            if (ask_same_tokens(kept_tokens, tokens)) return &value;
        return nullptr;
    }

private:
    static constexpr size_t kKept = 16;
    uint64_t serial_ = 0;
    std::vector<std::pair<QuestionTokens, Value>> kept_;
};

// One value of one kind kept for the question being read, whatever its tokens:
// a table of what words mean that its readings look up again and again. It
// starts anew with each question; outside a question there is none.
template <class Value>
class AskQuestionKept {
public:
    Value* get() {
        const uint64_t serial = ask_question_serial();
        if (serial == 0) return nullptr;
        if (serial != serial_) value_ = Value(), serial_ = serial;
        return &value_;
    }

private:
    uint64_t serial_ = 0;
    Value value_{};
};

}  // namespace wy
