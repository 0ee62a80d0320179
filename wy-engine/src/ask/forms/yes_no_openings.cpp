// Yes-or-no questions opened by a verb of checking or of wondering compare
// as the question they wrap, where questions meet documented forms.
//
// "Check whether 144 is a perfect square", "Find out if 144 is a perfect
// square", "Verify that 144 is a perfect square", "I wonder whether 144 is a
// perfect square" and "Is 144 a perfect square?" ask the same. The form
// matcher compares word for word, so every opening would need a documented
// question of its own, for every yes-or-no question of every capability. Both sides are brought to the question
// itself: an opening verb (or none, when a filler such as "determine" or "tell
// me" already went), then "if", "whether" or "that", then a value and "is",
// read as "is" and the value. Only a single value before "is" is moved, so a
// clause about anything longer ("whether 2^61 - 1 is prime") keeps its words.
//
//   "Check whether 144 is a perfect square"  ->  "is 144 a perfect square"
//   "whether 97 is prime"                     ->  "is 97 prime"
#include <array>
#include <iterator>
#include <string_view>

#include "ask/forms.hpp"

namespace wy {

namespace {

// Openings, each a run of words; "out" stands for "find out" and "work out",
// whose first word the core has already left out.
constexpr std::array<std::array<std::string_view, 3>, 19> kOpenings = {{
    {"check"}, {"test"}, {"decide"}, {"verify"}, {"see"}, {"confirm"}, {"show"}, {"prove"},
    {"establish"}, {"examine"}, {"ascertain"}, {"say"}, {"out"}, {"figure", "out"}, {"is", "it", "true"},
    {"wonder"}, {"wondering"}, {"i", "wonder"}, {"i", "was", "wondering"},
}};

bool word(const QuestionToken& t, std::string_view text) { return t.kind == TokenKind::WordToken && t.text == text; }

// How many tokens the opening at the front takes (0 when there is none).
size_t opening_length(const QuestionTokens& tokens) {
    for (const auto& opening : kOpenings) {
        size_t n = 0;
        while (n < opening.size() && !opening[n].empty()) ++n;
        if (n > tokens.size()) continue;
        size_t k = 0;
        while (k < n && word(tokens[k], opening[k])) ++k;
        if (k == n) return n;
    }
    return 0;
}

}  // namespace

QuestionTokens ask_yes_no_as_question(QuestionTokens&& tokens) {
    const size_t clause = opening_length(tokens);
    if (tokens.size() < clause + 4) return std::move(tokens);  // the clause word, the value, "is" and more
    if (!word(tokens[clause], "if") && !word(tokens[clause], "whether") && !word(tokens[clause], "that"))
        return std::move(tokens);
    const size_t value = clause + 1;
    const TokenKind kind = tokens[value].kind;
    // A formula of one-letter variables and signs before "is" ("whether (p & q) -> p is a tautology")
    // stays where it is: only the opening and the clause word go, as "F is a tautology" is asked.
    size_t formula_end = value;
    bool sign = false;
    while (formula_end < tokens.size() && !word(tokens[formula_end], "is") &&
           (tokens[formula_end].kind == TokenKind::PunctToken ||
            (tokens[formula_end].kind == TokenKind::WordToken && tokens[formula_end].text.size() == 1))) {
        static constexpr std::array<std::string_view, 12> kSigns = {"&", "|", "~", "->", ">", "\u2227", "\u2228", "\u00AC",
                                                                   "\u2192", "\u2194", "\u21D2", "\u21D4"};
        for (std::string_view s : kSigns) sign = sign || tokens[formula_end].raw == s;
        ++formula_end;
    }
    if (sign && formula_end > value + 1 && formula_end < tokens.size() && word(tokens[formula_end], "is"))
        return QuestionTokens(std::make_move_iterator(tokens.begin() + static_cast<std::ptrdiff_t>(value)),
                              std::make_move_iterator(tokens.end()));
    if ((kind != TokenKind::NumberToken && kind != TokenKind::ListToken) || !word(tokens[value + 1], "is"))
        return std::move(tokens);
    QuestionTokens question;
    question.reserve(tokens.size() - value);
    question.push_back(std::move(tokens[value + 1]));
    question.push_back(std::move(tokens[value]));
    for (size_t i = value + 2; i < tokens.size(); ++i) question.push_back(std::move(tokens[i]));
    return question;
}

}  // namespace wy
