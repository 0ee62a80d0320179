#pragma once
// What a question asks, read from its grammar rather than from the words it
// shares with a capability: the form of the question (a count, an object or a
// value, a yes-or-no of being or of having) and the noun phrase it asks about,
// with the words that qualify it. A reading answers the question only when its
// result has that form and names that noun (role_account.hpp).
//
//   "How many edges does the graph ... have?"   count of "edges"
//   "Find an Euler circuit in ..."              object "euler circuit"
//   "An Euler circuit in ..."                   named "euler circuit" (its documented reading holds)
//   "Is the graph ... a cycle?"                 being "cycle" (not: contains one)
//   "Does the graph ... have a cycle?"          having "cycle"
//   "Which Fibonacci number is 233?"            object "fibonacci number", 233 stated as its value
//   "What is the edge chromatic number of ..."  object "edge chromatic number"
//
// It also finds what contradicts itself: two opposite words ("prime ... and
// composite") and the bases a question names ("decimal 255 (base 16)").
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/asked_form.hpp"
#include "ask/words/contradiction_words.hpp"
#include "ask/tokens.hpp"

namespace wy {

// A noun phrase of the question, folded word by word: the qualifying words,
// then the head noun last.
struct AskedNoun {
    std::vector<std::string> words;
    std::vector<std::string> of;  // the words of an "of" phrase after it ("the sum of the proper divisors")
    size_t of_first = 0;          // the token of its first word
    size_t first = 0, last = 0;  // its tokens [first, last)
    const std::string& head() const { return words.back(); }
    bool empty() const { return words.empty(); }
};

struct QuestionRole {
    AskedForm form = AskedForm::None;
    AskedNoun noun;
    // An object asked as the things themselves ("list the bridges", "find a
    // cycle", "what are the divisors"), not as a value of them ("compute the
    // permutations of 8 items" may ask how many).
    bool listing = false;
    // Asked by a verb that hands over its object ("give", "find", "show",
    // "write down"), not one that works out a value ("compute"): a plural
    // object that a result only counts is asked as the things themselves
    // ("give the partitions of 5"), not as how many there are.
    bool handed = false;
    // Asked by "which": one of several things is to be picked ("which graph has ...").
    bool which = false;
    // A yes-or-no question's subject when it is one number ("Is 233 a Fibonacci number?").
    std::optional<size_t> subject_number;
    // The yes or no is asked by a lone word after the clause that sets its subject ("n=561; prime?"):
    // a word that names no yes or no may name the result asked of the value instead ("n=20; catalan?").
    bool lone_predicate = false;
    // A yes-or-no question's subject written as a function on its arguments,
    // its tokens [first, last): what is asked of is the function's value, not
    // of what the function is given ("Is isqrt(1000) a perfect square?").
    std::optional<std::pair<size_t, size_t>> computed_subject;
    // A number stated as the value of the asked noun, not as what it is of:
    // "which Fibonacci number is 233", "the index of 144 among ...".
    std::optional<size_t> stated_value;
    bool stated_by_position = false;  // "the index of 144", not "which ... is 144"
    // The question asks for something given a condition on it: "for which n is
    // n! = 120", "find n such that ...": the word asked for.
    std::optional<std::string> asked_unknown;
    // The given is asked written anew: by a verb ("convert", "encode", "write")
    // or in a base ("What is 255 in binary?"), not only as the noun after "as"
    // ("factor 360 into primes", "415/93 as a continued fraction").
    bool written_anew = false;
    std::vector<OppositeWords> opposites;
    std::vector<NamedBase> bases;
    // The word the form is read from, after a request's opening words ("Count"
    // of "Please count the partitions of 12").
    std::optional<size_t> asked_at;
};

// The verb that opens the asking ("Count the partitions of 12", "List the
// divisors of 100", "Solve x^2 ≡ 10 (mod 13)") where the form of the question
// is read from it: a word of the question's grammar, whose form the reading's
// roles judge against the result it gives (role_account.hpp). None where no
// such verb opens the asking, or it gives no form ("Explain p(12)").
std::optional<size_t> ask_asking_verb(const QuestionTokens& tokens, const QuestionRole& role);

// Whether the comma at `comma` closes a value given and the clause after it asks of that value by a
// pronoun ("graph 1-2 2-3 3-4, is it a tree?", "[[1, 2], [2, 3]], is it connected?"), as a comma after a
// value set ("n = 5, is it prime?") does.
bool ask_comma_closes_a_value(const QuestionTokens& tokens, size_t comma);

QuestionRole ask_question_role(const QuestionTokens& tokens);
// The form and noun alone, without the opposites and bases.
QuestionRole ask_question_form(const QuestionTokens& tokens);

// A word that may say what a value is ("prime", "bipartite"): no word of grammar, asking or ordering.
bool ask_terse_predicate_word(const QuestionToken& word);
// A terse yes-or-no question, the sentence [start, end) closed by "?" at
// `end`: a complete notation, then a predicate of it ("97 prime?", "phi(36)
// prime?", "C(10,3) even?", "F(12) a square?"), said with its copula too
// ("97 is prime?"). It asks as "is ... prime?" does; the position of the
// predicate's first word, or none.
std::optional<size_t> ask_terse_predicate(const QuestionTokens& tokens, size_t start, size_t end);

// The same terse question with its predicate asked first ("prime? 561", "bipartite? [[1, 2], [2, 3]]"):
// the predicate's words open the sentence [start, end), "?" closes them, and a complete notation runs to
// its end. The position of that "?", or none.
std::optional<size_t> ask_predicate_first(const QuestionTokens& tokens, size_t start, size_t end);

// The end of the notation a terse predicate at `predicate` is said of: the
// copula before it ("97 is prime?"), or the predicate itself.
size_t ask_terse_notation_end(const QuestionTokens& tokens, size_t predicate);

// A verb that acts on what the question gives ("convert", "colour", "sort").
// "perform", "run": a verb that runs the capability's procedure on what is given.
bool ask_is_performing_verb(std::string_view word);
bool ask_is_action_verb(std::string_view word);

}  // namespace wy
