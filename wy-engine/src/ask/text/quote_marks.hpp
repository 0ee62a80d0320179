#pragma once
// How a reply quotes a stretch of the question: in single marks, or in double
// marks where the stretch holds a quote mark of its own (not a word's
// apostrophe), so that its own mark is not read as the quote's end.
//
//   "lcm(4, 6)"  -> 'lcm(4, 6)'
//   "p' + q"     -> "p' + q"
//   "don't"      -> 'don't'
#include <cstddef>
#include <string>
#include <string_view>

namespace wy {

// A byte of a word as typed: a letter or a digit, or any byte of a character
// beyond ASCII but the blanks, dashes and quotation marks of general
// punctuation and a few signs (superscript digits and vulgar fractions are a value's).
bool ask_word_byte(std::string_view s, size_t i);

// Whether `text` holds a "'" that is no apostrophe between two letters or digits.
bool ask_holds_quote_mark(std::string_view text);

std::string ask_quoted(std::string_view text);

// A stretch of the question as a message says it: whole, as typed. The question itself is
// bounded (its characters are counted before it is read), so a quote of it is too; a quote cut
// short would say a stretch the question does not hold.
inline std::string ask_whole_text(std::string_view text) { return std::string(text); }

}  // namespace wy
