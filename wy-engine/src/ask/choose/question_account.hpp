#pragma once
// A reading answers a question only when it accounts for the whole question.
// Every number written is placed on an input, or is part of the documented
// wording that was matched; every word is part of what was matched (the
// documented wording, the capability's own words, an input's or a result's
// words) or a word that cannot change the meaning (harmless_words.hpp). What is
// left over and could change the meaning (a relation such as "through",
// "after" or "index of", a qualifier such as "with repetition", "distinct" or
// "exactly", a token that looks like a number but does not read, a second
// question) becomes a doubt that names it, so the reply asks instead of
// answering another question.
//
// Bounds are read as the input takes them: "How many primes below 13?" is
// prime_counting with x = 12, since x counts the primes <= x.
//
//   "What is the Fibonacci number after 55?"  fibonacci, n = 55 -> doubt: the question says 'after', ...
//   "Fibonacci F_n for n = 0x10"              fibonacci, n = 0  -> doubt: the number '0x10' is not read
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/words/bound_words.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/reading.hpp"
#include "ask/tokens.hpp"
#include "ask/values/written_values.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// What the account needs of the question itself, worked out once for all its
// readings: the bound written on each number, the words as pairs compare them,
// how many questions the text asks, and the word it asks for in "what is the X
// of Y". It refers to the tokens, which must outlive it.
struct QuestionFacts {
    explicit QuestionFacts(const QuestionTokens& tokens);

    // A word piece (a word split at "-") and what it is, whatever the reading.
    struct Piece {
        size_t token = 0;
        std::string text;    // as written, lower-cased, without apostrophes
        std::string folded;
        bool harmless = false;     // harmless or a word of the question's frame
        bool negation = false;     // "not", "without" ("don't care" is none)
        bool number_word = false;  // "seven"
        bool data = false;         // "number", "items": a word naming data
        std::span<const std::string_view> same_extreme;  // the words naming its extreme ("biggest": "maximum", ...)
    };
    // A token that looks like a number but does not read: a number with a word
    // glued to it ("0x10", "12a"), digits of another script or a superscript
    // on a number ("٣", "7²"), a number under a root or factorial sign ("√9",
    // "5!"), a word or a
    // sign among the entries of a list ("2, 2, x", "(2, 3, n)", "-, 3, 2").
    struct Unreadable {
        size_t first = 0, last = 0;  // the tokens quoted
        size_t token = 0;            // the one that does not read
        bool list_entry = false;
        bool operated = false;       // "√9", "5!": the value is not the number written
        bool grouped = false;        // "1,024", "12 345": one number, or a list of its groups
        std::string in_list;         // "1,000" of the list "[1,000, 2]": one entry or two
        std::string thousands;       // "1000" of "1.000": the whole number 1, or a point between digit groups
    };

    const QuestionTokens& tokens;
    std::vector<std::optional<WrittenBound>> bounds;  // by token: the bound written on a number there
    std::vector<std::string> pair_words;              // ask_pair_words of the tokens
    std::vector<std::string> bare_words;              // by token: a word folded, without apostrophes; else empty
    std::vector<char> bare_stop;                      // by token: its bare word is a stop word
    std::vector<char> bare_data;                      // by token: its bare word names data ("numbers", "items")
    std::vector<char> qualifiers;                     // by token: its pair word is a qualifier ("distinct")
    std::vector<Piece> pieces;                        // of every word token, in order
    std::vector<Unreadable> unreadable;
    size_t questions = 0;                  // the questions the text asks
    // Sentences after the first that ask with a question word and at most two words more, and
    // no value ("What order?", "How many?"): each counted in `questions`, and the same question's
    // asking part where its words name what the capability gives. Tokens [first, last).
    std::vector<std::pair<size_t, size_t>> follow_ups;
    std::optional<std::string> asked_of;   // X of "what is the X of Y", folded
    QuestionRole role;                     // the form of the question and the noun it asks about
    WrittenValues values;                  // each value with its marks, and what applies to each call's value
    // The choice of both answers closing a yes or no ("..., yes or no?", "... or not?"): it asks that
    // yes or no, and is read so. Tokens [first, last); empty where there is none.
    std::pair<size_t, size_t> answer_choice{0, 0};
};

// The facts of these tokens, worked out once while a question is read: its
// readings are accounted for under the same tokens again and again. They refer
// to a copy of the tokens kept with them.
std::shared_ptr<const QuestionFacts> ask_question_facts(const QuestionTokens& tokens);

// The facts of these tokens where they were worked out already while this
// question is read; else none, and nothing is worked out.
std::shared_ptr<const QuestionFacts> ask_kept_question_facts(const QuestionTokens& tokens);

// Once per reading (it marks the reading accounted): bound inputs read as
// written, and a doubt for each thing the question says that the reading
// does not account for. The reading's `read` flags say which of the
// question's tokens its path took words or values from.
void ask_account_for_question(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                              Reading& reading);

// Whether the input's value counts things: its meaning says a number, size or
// count of them ("number of distinct items"), not a bare number ("the integer n").
bool ask_input_counts_things(const Procedure& p, const std::string& name);

struct WholeNames;  // index_memo.hpp

// The word sets each capability of the pack is named by whole (its name's and
// each keyword's), in the pack's order: made once per index, on first need.
std::shared_ptr<const WholeNames> ask_whole_names(const ModelPack& pack, const AskIndex& index);

}  // namespace wy
