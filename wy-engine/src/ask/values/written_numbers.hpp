#pragma once
// Numbers as people write them, each read as one number: digits in groups of
// three ("1,000,037", "10 000", "1_000_003", "1'000'037") and a count of a
// scale word ("10 million", "2.5 billion", "ten thousand", "a million").
//
//   "Is 1,000,037 prime?"      -> word is, number 1000037 (text "1,000,037"), word prime
//   "primes below 10 million"  -> word primes, word below, number 10000000 (text "10 million")
//   "Is one thousand, one prime?" -> number 1001 (text "one thousand, one"): the comma after a
//                                    thousand sets off the lower groups as in "1,001"
//   "gcd of 1,0000"            -> unchanged: 0000 is no group of three
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/tokens.hpp"

namespace wy {

// Merges the tokens of each such number into one NumberToken: `raw` its plain
// digits (a fraction kept: "2.5 thousand" is 2500, "1.2345 thousand" 1234.5),
// `text` the number as written, lower-cased. Tokens without one are left alone.
void ask_merge_written_numbers(QuestionTokens& tokens);

// A mark glued between digit groups: "," "_" or "'".
inline bool ask_group_mark(std::string_view raw) { return raw == "," || raw == "_" || raw == "'"; }

// Whether `next`, following `before`, may be part of such a number: a number
// after a number, a group mark glued to a number, or a word that may be a
// scale word. A cheap test made while tokenizing, so that most texts skip the merge.
inline bool ask_may_write_number(const QuestionTokens& before, const QuestionToken& next) {
    if (next.kind == TokenKind::WordToken) {
        const size_t n = next.text.size();
        const char c = n ? next.text[0] : '\0';
        return (n >= 7 && n <= 9 && (c == 'h' || c == 't' || c == 'm' || c == 'b')) || (n == 5 && (c == 'd' || c == 's' || c == 'g'));
    }
    if (before.empty() || before.back().kind != TokenKind::NumberToken) return false;
    return next.kind == TokenKind::NumberToken ||
           (next.kind == TokenKind::PunctToken && !next.space_before && ask_group_mark(next.raw));
}

// A number written in groups of digits ("1,024", "10 000").
bool ask_written_in_groups(const QuestionToken& token);

// A token as the question writes it, for a message to quote: a number read
// whole from several ("1,000,037", "10 million", "2^61 - 1") or a list with
// powers ("[2^10, 768]") as written, never its digits alone; any other token
// as typed.
std::string ask_as_written(const QuestionToken& token);

// The groups of a number written with commas that may as well be a list typed
// without blanks ("gcd of 120,180"): no group led by a zero, no other number
// joined to it by a comma or "and" (in "gcd of 1,234 and 5,678" the commas
// are digit groups), and no operation on it ("123,456,789 ÷ 97" is one
// number divided). Empty for any other token.
std::vector<std::string> ask_comma_list(std::span<const QuestionToken> tokens, size_t i);

// The tokens with each such list typed without blanks cut into its numbers
// and commas, as a documented question writes a list; none when there is none.
std::optional<QuestionTokens> ask_with_comma_lists(std::span<const QuestionToken> tokens);

// In a bracketed list, the first entry written in digit groups: "1,000" of
// "[1,000, 2]", whose other entries are set apart by a comma and a blank, or
// of "[1,000,2]", whose "000" is no entry of its own. None for "[120,180]".
std::optional<std::string> ask_group_in_list(const QuestionToken& list);

// The tokens with each plain count word ("seven", "twenty", "fifty-two")
// as the number it writes, its `text` as written; never "a" or "zero", nor "one"
// but right after a sign of equality,
// and none at all where a count word is signed ("minus three") or begins an
// ordinal or a scale ("ten thousandth"). None when there is no count word.
// Ordinals in words ("hundredth", "twentieth", "two hundredth") are written as
// "100th" is; never "first" nor "second".
std::optional<QuestionTokens> ask_with_number_words(const QuestionTokens& tokens);

// Whether the word "one" at i stands for a thing named before or after it,
// as a pronoun: after a determiner ("another one", "this one", "which one")
// or after an article and a word describing it ("a tricky one"). Such a
// "one" writes no number.
bool ask_one_is_pronoun(std::span<const QuestionToken> tokens, size_t i);

// The count a single word writes ("two", "sixteen", "thirty-six"), never "a"; none for any other token.
std::optional<int> ask_count_word(const QuestionToken& word);

// Whether ask_with_number_words reads this word as a number or an ordinal.
bool ask_reads_number_word(const QuestionToken& word);
// Whether the lower-cased word is a number word with a plural "s" ("ones" of "the red ones",
// "twos"): a pronoun or a noun, no number.
bool ask_plural_of_number_word(std::string_view typed);

// A word written with a possessive "'s" ("one's" of "one's complement"): a name
// or a noun, not a number written in words.
bool ask_possessive_word(std::string_view raw);
// Whether the tokens write the (lower-case, folded or not) word only with a
// possessive "'s": "one" of "Find the one's complement".
bool ask_written_as_possessive(std::span<const QuestionToken> tokens, std::string_view word);
// What each word token is compared as there: its stem without the "'s", lower-cased, with
// and without an "s", each folded too. A reader asking of many words works them out once.
struct PossessiveForms {
    bool marked = false;  // written with the "'s"
    std::string stem, stem_s, folded, folded_s;
};
std::vector<PossessiveForms> ask_possessive_forms(std::span<const QuestionToken> tokens);
bool ask_written_as_possessive(const std::vector<PossessiveForms>& forms, std::string_view word);

// The whole number in words that the word at i stands in, [first, end): a
// count, an ordinal, a scale, a multiplier or a fraction with the words that
// join them ("a dozen and a half" of "half"), so that it is quoted whole.
std::pair<size_t, size_t> ask_number_words_span(const QuestionTokens& tokens, size_t i);

// Groups separated by blanks of which each could be a number of its own
// ("12 345": two numbers or one), unlike "10 000", whose "000" is none.
bool ask_blank_groups_stand_alone(const QuestionToken& token);

// Whether a number token is written in words with a comma setting off its lower
// groups: "one thousand, two hundred".
bool ask_words_with_comma(const QuestionToken& token);

}  // namespace wy
