// The question read last on each thread, with what the input reader made of it.
#include "ask/inputs/input_question.hpp"

#include <cmath>
#include <cstring>

#include "ask/inputs/input_reader.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

// Every field the same, a number's value to the bit (NaN of a word too).
bool same_token(const QuestionToken& a, const QuestionToken& b) {
    return a.kind == b.kind && a.space_before == b.space_before && a.at == b.at && a.begin == b.begin &&
           a.end == b.end && std::memcmp(&a.value, &b.value, sizeof a.value) == 0 && a.text == b.text && a.raw == b.raw;
}

bool same_tokens(const QuestionTokens& a, const QuestionTokens& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same_token(a[i], b[i])) return false;
    return true;
}

}  // namespace

const std::vector<std::string>& InputQuestion::word_pieces() const {
    if (!word_pieces_) word_pieces_ = ask_word_pieces(tokens_);
    return *word_pieces_;
}

const WordSet& InputQuestion::words() const {
    if (!words_) words_ = ask_question_word_set(tokens_);
    return *words_;
}

const AskedOfQuestion& InputQuestion::asked() const {
    if (!asked_) asked_ = ask_asked_of_question(tokens_);
    return *asked_;
}

bool InputQuestion::typed_in_capitals() const {
    if (!typed_in_capitals_) typed_in_capitals_ = ask_typed_in_capitals(tokens_);
    return *typed_in_capitals_;
}

const std::optional<UnitAfter>& InputQuestion::unit_of_number(size_t p) const {
    auto it = units_.find(p);
    if (it == units_.end()) it = units_.emplace(p, ask_unit_of_number(tokens_, p)).first;
    return it->second;
}

const std::vector<ContextWord>& InputQuestion::context_words(size_t p, size_t span) const {
    auto it = context_.find({p, span});
    if (it == context_.end()) it = context_.emplace(std::pair(p, span), ask_context_words(tokens_, p, span)).first;
    return it->second;
}

std::shared_ptr<const InputQuestion> ask_input_question(const QuestionTokens& tokens) {
    thread_local std::shared_ptr<const InputQuestion> last;
    if (!last || !same_tokens(last->tokens(), tokens)) last = std::make_shared<const InputQuestion>(tokens);
    return last;
}

}  // namespace wy
