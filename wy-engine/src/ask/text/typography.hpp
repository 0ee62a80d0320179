#pragma once
// A question as it shows, not as it was marked up. Pasted from a worksheet, a
// chat or a notebook, a question comes with typography: emphasis and code
// marks ("**...**", "_..._", backticks), LaTeX ("$\gcd(12, 18)$",
// "\binom{9}{4}"), HTML's tags, comments and character references ("&nbsp;"),
// a forum's BBCode ("[b]...[/b]"), bullets and numbering ("- ", "• ", "1.",
// "(b)"), worksheet labels with their marks ("Q2 (3 marks):", "Question 7 (5
// points):", "Exercise 4.2:", "Problem 3 —"), rules ("*****") and characters
// that show nothing (a zero-width space, a direction mark, a soft hyphen, a
// terminal's colour code). A digit of another script or a fullwidth sign shows
// the ASCII one it dresses ("９７", "٩٧"). None of it is a word
// or a value of the question: the marks go, what they mark stays as it shows,
// and the labels, bullets and numbering are set aside whole.
//
//   "Question 7 (5 points): **What is $\varphi(36)$?**"
//       -> text "What is φ(36)?", set aside "Question 7 (5 points):"
//
// A sign that is an operator or part of a formula stays what it is: the "*" of
// "p * q" and "a*b mod m", the "_" of "x_1", the "-" of "- 5 mod 3" (a minus
// sign may follow a line's start), the "$" of "$5 and $10".
#include <string>
#include <string_view>
#include <vector>

#include "ask/account.hpp"

namespace wy {

struct PlainQuestion {
    std::string text;  // the question as it shows
    // The labels, bullets and numbering set aside, each as typed (without the
    // emphasis around it): "Question 7 (5 points):", "-", "3)". Marks of
    // emphasis, code and LaTeX are not listed: they are read as what they show.
    std::vector<std::string> set_aside;
    // Where each byte of `text` was typed: the typography's own record of what
    // it took out, however long ("<div class=...><p><strong>Is 97 prime?"
    // shows "Is 97 prime?" from the bytes after the tags).
    TypedPlaces typed;
};

PlainQuestion ask_plain_typography(std::string_view question);

}  // namespace wy
