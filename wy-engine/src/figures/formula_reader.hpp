#pragma once
// The figures' own reading of two kinds of text input: a propositional formula
// (its variables, and where each occurrence stands, so a row of a truth table
// can be written into the text) and an assignment list (where each truth value
// stands). Neither evaluates anything: the value of a rewritten text always
// comes from solving the capability again. Neither checks a grammar beyond its
// tokens, so parentheses need not balance and tokens may come in any order.
//
//   "not P or p"      -> formula over P, p (letter case makes two variables)
//   "p - q", "1 & 0"  -> not formulas (a lone "-"; no variable)
//   "p = T; q: 0"     -> assignments p, q;   "p = yes", "p=1q=0" -> not assignments
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wy {

inline constexpr size_t MAX_FIGURE_FORMULA_TEXT = 400;  // bytes, for both readers
inline constexpr size_t MAX_FIGURE_VARIABLES = 6;      // distinct variables, or entries

// One occurrence of a variable: its byte range in the text and its name as written.
struct VariableOccurrence {
    size_t start = 0, end = 0;
    std::string name;
};

struct FigureFormula {
    std::vector<std::string> variables;             // distinct, in byte order
    std::vector<VariableOccurrence> occurrences;     // every one, in text order
};

// One entry of an assignment list: the name and the byte range of its value word.
struct AssignmentEntry {
    std::string name;
    size_t value_start = 0, value_end = 0;
};

// At least one operator and 1 to 6 distinct variables; nothing otherwise.
std::optional<FigureFormula> fig_read_formula(std::string_view text);
// 1 to 6 entries "name = value" or "name: value", the values true/false/t/f/1/0
// in any case, separated by white space, commas or semicolons; nothing otherwise.
std::optional<std::vector<AssignmentEntry>> fig_read_assignments(std::string_view text);

// A value word reads as true when, in lower case, it is "true", "t" or "1".
bool fig_assignment_word_true(std::string_view word);

}  // namespace wy
