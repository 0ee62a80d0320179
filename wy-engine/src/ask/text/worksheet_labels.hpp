#pragma once
// The labels a worksheet or a list puts before a question, read line by line
// (a label also where a sentence starts):
// bullets ("- ", "• ", "[ ]"), numbering ("1.", "3)", "(b)", "iv."), labels
// with their numbers and marks ("Q2 (3 marks):", "Question 7 (5 points):",
// "Exercise 4.2:", "Problem 3 —", "[Q3]"), marks after the question ("(2
// pts)") and the quote, heading and table marks of Markdown ("> ", "## ",
// "| ... |"). None of their numbers is a value of the question.
//
//   "Q2 (3 marks): Is 97 prime?"  -> "Is 97 prime?", set aside "Q2 (3 marks):"
//   "- 5 mod 3"                   -> unchanged: a "-" before a number may be its sign
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wy {

// The text without them; each label, bullet and numbering is added to
// `set_aside` as typed (quote, heading and table marks are not: they only format).
// `kept`, when given, receives for each character of the result where it stands in `text`.
std::u32string ask_without_worksheet_labels(std::u32string_view text, std::vector<std::u32string>& set_aside,
                                            std::vector<uint32_t>* kept = nullptr);

}  // namespace wy
