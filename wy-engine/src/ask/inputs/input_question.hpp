#pragma once
// What the input reader reads of a question alone, the same for every
// procedure it is read against: its word pieces and folded words, its asked
// head words, form and span, and whether it is typed in capitals. Each is made
// on its first need; the question last read on a thread is kept, so that the
// procedures the question is read against in turn share them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ask/reader_routines.hpp"
#include "ask/roles/asked_output.hpp"
#include "ask/tokens.hpp"

namespace wy {

class InputQuestion {
public:
    explicit InputQuestion(const QuestionTokens& tokens) : tokens_(tokens) {}

    const QuestionTokens& tokens() const { return tokens_; }
    const std::vector<std::string>& word_pieces() const;  // ask_word_pieces
    const WordSet& words() const;                         // ask_question_word_set
    const AskedOfQuestion& asked() const;                 // ask_asked_of_question
    bool typed_in_capitals() const;                       // ask_typed_in_capitals

private:
    const QuestionTokens tokens_;
    mutable std::optional<std::vector<std::string>> word_pieces_;
    mutable std::optional<WordSet> words_;
    mutable std::optional<AskedOfQuestion> asked_;
    mutable std::optional<bool> typed_in_capitals_;
};

// The question of the tokens: the one this thread read last where its tokens
// are the same, else a new one, kept in its place.
std::shared_ptr<const InputQuestion> ask_input_question(const QuestionTokens& tokens);

}  // namespace wy
