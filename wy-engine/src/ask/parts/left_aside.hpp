#pragma once
// What a reply left aside of the question: the texts, in the user's words, of
// the parts it did not read because they speak only of the asker or the
// exchange (a greeting, "I'm revising for my exam.", "Thanks, Sam"), and the
// worksheet labels, numbering and bullets the typography set aside before them
// ("Question 7 (5 points):", "-"). Every reply that carries a reading names
// them in "left_aside", so that the page can show the user what was not used;
// nothing left aside is an empty list.
//
//   "Q2 (3 marks): I'm revising for my exam. Is 97 prime? Thanks, Sam"
//     -> "left_aside": ["Q2 (3 marks):", "I'm revising for my exam.", "Thanks, Sam"]
#include <string>
#include <vector>

#include "ask/tokens.hpp"
#include "json/json.hpp"

namespace wy {

// Tokens [first, last) as typed: their words in their case with the blanks
// between them, without the marks and the "but" that only joined them to the
// question (", but", " — ", a colon). Empty when no word is left.
std::string ask_typed_part(const QuestionTokens& tokens, size_t first, size_t last);

// Adds "left_aside" to a reply that carries a reading (its "capability" is a
// key): the texts, in the order given, each once.
void ask_set_left_aside(JsonValue& reply, const std::vector<std::string>& texts);

}  // namespace wy
