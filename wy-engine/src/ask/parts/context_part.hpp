#pragma once
// What one part around a question says (context_asides.hpp cuts the parts):
// whether any of its words could change a reading, judged by what each word
// does in its part, not by which words occur.
//
// A word that bears on another (an ordinal, a relation or a comparison, a
// bound, a qualifier, an operation, a number in words) means what the word it
// bears on means: the noun it qualifies, the object it relates, or, standing
// last, the word it follows. It bears on something of the question when that
// is a value, a pronoun or the answer ("the last one", "double it"), or a word
// of the model's texts ("the second kind"); on nothing when it is a word of
// nothing in the model ("my first language", "before class" outside the
// topic whose questions count a class, "next week", "asked before"). A
// comparison bears on what it is compared with ("a different answer than the
// book"). A negation means what it negates ("not my first language": nothing;
// "don't count it": the question taken back).
//
// A thing someone has ("my answer", "your steps", "my degree") is that
// person's, not the question's: only the answer with no owner or the one
// asked of ("your answer") is the reply's. A word that means something in
// some topics only is no more than the noun it is written before ("a side
// project": a project), and a noun that says what a person is ("you're a
// star") names nothing.
//
// A pronoun or "answer" after a verb of no grammar is a step done to the
// answer ("Please halve the final answer."), unless the asker does it ("I'll
// put the result in my notes.") or the verb only asks for it ("Explain it
// simply."); a word right before "answer" says what kind ("Short answer is
// fine."). A condition of time on the asker or the one answering ("When you
// get a chance.") is judged by its words; any other condition qualifies the
// question.
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/parts/asker_word_typed.hpp"
#include "ask/words/meaning_words.hpp"
#include "ask/tokens.hpp"

namespace wy {

struct PartVerdict {
    // Nothing in the part could change a reading in any topic.
    bool context = false;
    // Words that mean something among the questions of these topics only.
    std::vector<std::pair<std::string, std::vector<std::string>>> topic_words;
    // A word of the model's texts: the question may be answered with it.
    bool known = false;
    // A word typed in capitals ("my TA", "IMO") that means nothing else: it
    // could still be a message, a key or a word of a question that takes text.
    bool capitals = false;
    // Words only, with no value, list or sign: a part that, staying in the
    // question unread, is what a reply that asks names.
    bool wordy = false;
};

// What each of a question's tokens is as its parts are judged: its folded
// word ("" for a token that is no word), as a part's words are compared with
// the rest of the question, and the asker's word it was typed for. Worked out
// for the first part judged that needs them, and kept for its other parts
// (parts overlap: a token is judged in each part that holds it).
class FoldedTokens {
public:
    explicit FoldedTokens(const QuestionTokens& tokens) : tokens_(&tokens) {}
    const std::string& at(size_t k);
    // The word tokens whose fold is `folded`.
    size_t count(const std::string& folded);
    // ask_asker_word_typed_as of token k.
    const TypedAs& typed_as(const MeaningWords& words, const AskIndex& index, size_t k, bool apology);

private:
    const QuestionTokens* tokens_;
    std::vector<std::string> folded_;
    std::optional<std::unordered_map<std::string, size_t>> counts_;
    std::vector<std::optional<TypedAs>> typed_[2];  // by `apology`
};

// The verdict on tokens [first, last); `capitals`: the whole question is typed
// in capitals, so case says nothing. `folded`, where given, is what the
// question's tokens are, kept from part to part.
PartVerdict ask_judge_context_part(const MeaningWords& words, const AskIndex& index, const QuestionTokens& tokens,
                                   size_t first, size_t last, bool capitals, FoldedTokens* folded = nullptr);

// A verb that asks for the answer ("find", "solve", "tell"): negated, it takes
// the question back.
bool ask_is_request_verb(std::string_view word);

// A word that bears on a value or a count: a number word, an ordinal, a
// relation, a comparison, a bound, a quantifier or a quantity, an operation, a
// qualifier or a negation ("seven", "next", "fewer", "few", "halve", "not").
bool ask_bears_on_value(std::string_view word);

// Chat written as a word ("lol", "btw", "thx"), a part of its own wherever it stands.
bool ask_is_chat_word(std::string_view word);

// Two letters or more, none lower-case: a message, a key or an acronym.
bool ask_in_capitals(std::string_view raw);

}  // namespace wy
