#pragma once
// The values a question writes, each read whole with every mark that belongs
// to it, and the calls a mark applies to the value of: one expression grammar
// over the question's tokens, so that no mark is nothing. A sign, digit
// groups, a decimal point, a power (a superscript is one: the tokenizer writes
// "6²" as "6^2"), a factorial, a subscript, a multiplier word, an ordinal
// suffix and a percent sign each belong to the value they are written on; a
// power or a factorial written after a call ("gcd(12, 18)^2", "F_7^3",
// "F(7)!") applies to the call's value, so the call is the capability's call
// only where nothing applies to its value.
//
//   "a = 6²"          -> the value "6^2" (tokens 6, ^, 2): 36, its power a mark that changes it
//   "b = - 5"         -> the value "- 5": -5, its sign a mark of its own token
//   "gcd(12, 18)^2"   -> the call gcd(12, 18), "^2" applied to its value; its values 12 and 18 inside it
//   "F_7^3"           -> the call F_7 (7 its subscript), "^3" applied to its value; never 7^3
//   "F(7)!"           -> the call F(7), "!" applied to its value
//   "the 30th prime"  -> the value "30th": 30, with its ordinal suffix
//   "gcd(1.000, 250)" -> the list (1.000, 250), its entry 1.000 one of 1 and 1000: no value
//
// Pure: the tokens in, what they write out. A reading's account asks where a
// step read a value's digits and left a mark of it unread
// (ask_unclaimed_marks).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ask/tokens.hpp"

namespace wy {

enum class ValueMark : uint8_t {
    Sign,        // "- 5": a sign set apart from its digits (a sign glued to them is the number's own token)
    Groups,      // "1,000,037", "10 000": digit groups, read whole by the tokenizer
    Point,       // "1.000": a point before three zeros, one of two values
    Power,       // "^2", "**3", a superscript: on a value, or on a call's value
    Factorial,   // "!" or "!!" glued to a value or a call
    Subscript,   // "_2" on a number ("101_2")
    Multiplier,  // "dozen", "score": read whole with their count by the tokenizer ("two score" is 40)
    Ordinal,     // "th" of "30th": the value with its suffix, the same value
    Percent,     // "%"
};

// "sign", "digit groups", "decimal point", "power", "factorial", "subscript",
// "multiplier", "ordinal suffix", "percent sign".
std::string_view ask_value_mark_name(ValueMark mark);

struct MarkSpan {
    ValueMark kind = ValueMark::Sign;
    size_t first = 0, last = 0;  // its tokens [first, last); a mark inside one token spans that token
};

struct WrittenValue {
    size_t first = 0, last = 0;        // every token of the value as written, its marks included
    size_t digits = 0;                 // the token its marks are written on: the number, or the list
    std::vector<MarkSpan> marks;
    std::optional<std::string> value;  // what it writes, in plain digits; none where it is not one number read whole
    bool changed = false;              // a mark makes it another value than the digits alone
    std::optional<std::string> either; // a point before three zeros: the value it also writes ("1000" of "1.000")
    std::optional<size_t> call;        // the call it is an argument or the subscript of
};

struct WrittenCall {
    size_t name = 0;               // the function's name
    size_t first = 0, last = 0;    // the call as written: its name to its closing bracket or subscript
    std::vector<MarkSpan> applied; // what applies to its value: a power, a factorial
};

// Two values written as the ends of a range: "1 to 49", "from 1 to 49",
// "1 through 49", "between 10 and 50". A slot takes the range whole or one of
// its ends by what its words say of it (a bound, a source and a target), never
// one end alone as if it were written by itself.
struct WrittenRange {
    size_t first = 0, last = 0;  // its tokens, "from" or "between" included
    size_t low = 0, high = 0;    // the tokens of its ends
};

struct WrittenValues {
    std::vector<WrittenValue> values;  // in the question's order
    std::vector<WrittenCall> calls;
    std::vector<WrittenRange> ranges;
};

WrittenValues ask_written_values(std::span<const QuestionToken> tokens);

// Single marks, for steps that read one shape of a value:
// whether the word at i is an ordinal suffix glued to the number before it ("30th");
bool ask_ordinal_suffix_at(std::span<const QuestionToken> tokens, size_t i);
// whether the word at i is an ordinal's suffix glued to what writes its value: a number, a
// list or a bracketed expression ("6th", "(n+1)th");
bool ask_ordinal_suffix_glued_at(std::span<const QuestionToken> tokens, size_t i);
// whether the word at i is the "one" an ordinal stands on ("the 6th one", "the sixth one"): it
// stands for the things counted and names none of its own;
bool ask_ordinal_pronoun_at(std::span<const QuestionToken> tokens, size_t i);
// whether the "!" at i is a factorial: one or two glued to a number, a closing
// bracket or a subscript ("5!", "F(7)!", "n!!"); three or more only exclaim;
bool ask_factorial_at(std::span<const QuestionToken> tokens, size_t i);
// whether the number at p is the subscript of a name ("7" of "F_7"): what is
// written after it applies to the name's value, not to the number.
bool ask_subscript_index_at(std::span<const QuestionToken> tokens, size_t p);
// whether the number at p indexes one of a family of unknowns, the letter
// written with other indices too before an "=" ("1" of "x_1 + x_2 = 9",
// "x₁ + x₂ = 9"): it tells the unknowns apart and is no value of the question.
bool ask_family_index_at(std::span<const QuestionToken> tokens, size_t p);

// "1.000", "25.000": the number a point between digit groups writes ("1000"),
// none for any other ("1.5", "1.0", "1.000001").
std::optional<std::string> ask_thousands_with_point(std::string_view raw);

// The tokens [first, last) as written, each number as typed ("2^31 - 1", "1,024").
std::string ask_written_text(std::span<const QuestionToken> tokens, size_t first, size_t last);

// A mark of a value or of a call that a reading leaves unread where it read
// what the mark is written on: the doubt that names it as written, and the
// token of the bare number the reading took in its place, if any.
struct UnclaimedMark {
    std::string doubt;
    std::optional<size_t> bare;
    std::string written, mark;  // a value's mark: the value as written ("- 10") and the mark's name ("sign")
};

// `read` holds a flag per token: read by the reading's path.
std::vector<UnclaimedMark> ask_unclaimed_marks(const WrittenValues& values, std::span<const QuestionToken> tokens,
                                               const std::vector<bool>& read);

}  // namespace wy
