#pragma once
// A number written as a power, or as a product of powers, with a whole number
// added or taken away: "2^31 - 1", "10**9 + 7", "10⁴" (the tokenizer writes a
// superscript as "^"), "2^10 · 3^5", "2^3 * 3 * 5". Where no input takes an
// exponent it is the one number it writes (2147483647, 248832), never its
// bases or exponents alone.
//
//   "Is 2^31 - 1 prime?"    -> the number 2147483647, written "2^31 - 1"
//   "τ(2^10 · 3^5)"          -> the number 248832
//   "Is 2^100 + 1 prime?"   -> the power, but no value: beyond 64 bits
//   "3^4 + 5^2", "x * 2^5"  -> the power, but no value: more arithmetic around it
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ask/forms.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

struct WrittenPower {
    size_t last = 0;                   // its last token
    std::string written;               // as typed, "2^31 - 1"
    std::optional<std::string> value;  // its digits; none when it is beyond 64 bits or not read whole
    bool beyond = false;               // no value because it is beyond 64 bits, not for more arithmetic around it
};

// The number whose first factor is the number at p: whole numbers joined by
// "^" (or "**") and "*", at least one power, the first not itself an exponent,
// at most one whole number added or taken away. None when p starts no such number.
std::optional<WrittenPower> ask_written_power(TokenSpan tokens, size_t p);

// Whether the token is a number read whole from a power (its `text` as written).
bool ask_is_written_power(const QuestionToken& token);

// The tokens with each written power that reads as the one number it is (its
// `raw` the digits, its `text` as written), and a bracketed run of numbers
// that then holds only numbers ("gcd(2^10, 768)") the tuple the tokenizer
// makes of "(1024, 768)". Every token's `at` is its position in the new list.
// None when the tokens write no power that reads.
std::optional<QuestionTokens> ask_with_written_powers(TokenSpan tokens);

// The tokens with each exponent that is itself a power of whole numbers read
// as the one number it is, powers grouping from the right as mathematics
// writes them: "5^(2^3)" and "3^2^3" are "5^8" and "3^8", the exponent's `text`
// as typed. An exponent beyond 64 bits ("2^(2^100)") is left as typed. None
// when the tokens write no such exponent.
std::optional<QuestionTokens> ask_with_power_exponents(TokenSpan tokens);

// The tokens with arithmetic on whole numbers written where one number stands
// ("8 × 9 mod 7", "2^(2^100) mod 7") as one number in its place: the value
// where it is small enough to be exact, else a stand-in. Only for choosing
// which capability the question means, never for its answer. None when the
// tokens write no such arithmetic.
std::optional<QuestionTokens> ask_with_arithmetic_as_numbers(TokenSpan tokens);

// The tokens with a letter bound to a whole number ("Let n = 100.", "where x =
// 100") written as that number where the question uses the letter, the binding
// and the word that brings it in taken out: "What is x mod 7 where x = 100?"
// is "What is 100 mod 7?". Only for choosing which capability the question
// means, never for its answer. None where no letter bound is used elsewhere.
std::optional<QuestionTokens> ask_with_bound_letters_as_values(TokenSpan tokens);

// A question that gives a letter a whole number in its own clause and asks with
// the letter ("If x = 1002, then: what is x mod 7?"): the question with the
// number written where the letter is used, the binding and its words taken
// out, and each token taken out with what it is. The number keeps the places
// of the letter it stands for. Only where each letter is bound once, every
// binding is used, and every use stands alone (no "2x", no "x²", no word glued).
struct BoundLetters {
    struct Taken {
        size_t token = 0;      // in the question's tokens
        size_t use = SIZE_MAX; // for the bound number: its first use in the question's tokens
    };
    QuestionTokens tokens;
    std::vector<Taken> taken;
};
std::optional<BoundLetters> ask_bound_letters_read(TokenSpan tokens);

// An input whose meaning or symbol says "exponent" or "power": the one input a
// number written after "^" may fill ("a^b mod m" states the exponent b, "x^3
// in (2x + 1)^5" the powers k and n of a binomial term).
bool ask_is_exponent_input(const InputDecl& in);
// Whether some input of the procedure is one: it reads a power's parts, where
// every other reads the one number the power writes (written_power.hpp).
bool ask_takes_an_exponent(const Procedure& procedure);

}  // namespace wy
