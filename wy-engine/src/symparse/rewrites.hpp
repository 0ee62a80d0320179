#pragma once
// The text rewrites the formula reader and the calculator reader share;
// internal to the readers.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "py/result.hpp"
#include "symparse/readers.hpp"

namespace wy {

// Every occurrence of `from` replaced by `to`, left to right.
void symparse_replace_all(std::string& s, std::string_view from, std::string_view to);

// "^" as "**", the minus sign, middle dot and multiplication sign as "-" and
// "*", the Greek pi as "pi", superscript two and three as "**2" and "**3".
void symparse_typographic_signs(std::string& s);

bool symparse_is_name(const VariableNames& names, std::string_view word);

// A run of letters written as the product of its letters: "xyz" -> "x*y*z".
std::string symparse_letter_product(std::string_view run);

// The byte position of the ")" that closes the "(" at `open`, or none when the
// text ends first.
std::optional<size_t> symparse_closing_paren(std::string_view text, size_t open);

// Every match of the fixed pattern (a run of letters) replaced by what `word`
// makes of it, told whether a "(" follows the run directly; the text is left as
// it is when the matches cannot be found.
using WordRewrite = std::function<std::string(std::string_view word, bool called)>;
PyResult<std::string> symparse_rewrite_words(std::string_view pattern, const std::string& text, const WordRewrite& word);

// A digit followed by a letter or "(" gets a "*" between them (2x, 3 (x+1)),
// unless the letter starts a decimal exponent (1e5, 2.5E-3).
PyResult<std::string> symparse_digit_products(std::string text);
// A ")" followed by a letter, a digit or "(" gets a "*": (x+1)(x-1).
PyResult<std::string> symparse_paren_products(std::string text);

}  // namespace wy
