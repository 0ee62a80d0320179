// The figures' formula and assignment readers: one pass over the tokens each.
#include "figures/formula_reader.hpp"

#include <algorithm>
#include <array>

#include "figures/label_texts.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool name_start(char c) { return ascii_letter(c) || c == '_'; }
bool name_char(char c) { return name_start(c) || ascii_digit(c); }

// Takes a decoded code point, since the arrows and logic signs span several bytes in UTF-8.
bool one_character_operator(char32_t c) {
    constexpr std::array<char32_t, 13> kOperators = {U'!', U'&', U'^', U'|', U'~', 0x00AC, 0x2192,
                                                     0x2194, 0x21D2, 0x21D4, 0x2227, 0x2228, 0x2295};
    return std::find(kOperators.begin(), kOperators.end(), c) != kOperators.end();
}

// The word must already be in lower case; the formula reader lowers each name first, so "AND" and
// "And" count too.
bool operator_word(std::string_view lower) {
    constexpr std::string_view kWords[] = {"or", "and", "not", "xor", "iff", "nor", "nand", "xnor", "implies"};
    return std::find(std::begin(kWords), std::end(kWords), lower) != std::end(kWords);
}

// Returns the end of the name as an exclusive byte offset, or `at` itself when no name character
// stands there.
size_t name_end(std::string_view text, size_t at) {
    while (at < text.size() && name_char(text[at])) ++at;
    return at;
}

// The separators between assignment entries, and the white space around "=".
bool assignment_space(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }

}  // namespace

// Splits the text into tokens and refuses it at the first one it doesn't know. Order and bracket
// balance are not checked, so a result means only that the tokens are known, with at least one
// operator and 1 to MAX_FIGURE_VARIABLES distinct variables.
std::optional<FigureFormula> fig_read_formula(std::string_view text) {
    if (text.size() > MAX_FIGURE_FORMULA_TEXT) return std::nullopt;
    size_t operators = 0;
    FigureFormula formula;
    for (size_t at = 0; at < text.size();) {
        const char b = text[at];
        size_t next = at;
        // Moves `next` past the whole character, while `b` keeps its first byte for the ASCII
        // branches below.
        const char32_t c = utf8_decode_at(text, next);
        if (c == U'(' || c == U')' || is_unicode_white_space(c) || one_character_operator(c)) {
            if (one_character_operator(c)) ++operators;
            at = next;
        } else if (b == '-' || b == '=') {
            // Only "->" and "=>" pass. A lone "=" ends the reading, so an assignment list such as
            // "a=1" is not taken for a formula.
            if (at + 1 >= text.size() || text[at + 1] != '>') return std::nullopt;
            ++operators;
            at += 2;
        } else if (b == '<') {
            // Near the end of the text substr just returns fewer characters, which match neither
            // arrow.
            if (text.substr(at, 3) != "<->" && text.substr(at, 3) != "<=>") return std::nullopt;
            ++operators;
            at += 3;
        } else if (b == '0' || b == '1') {
            // '10', '0.5' and '1a' are no constants; '1_x' is 1 and the name _x.
            if (at + 1 < text.size() && (text[at + 1] == '.' || ascii_letter(text[at + 1]) || ascii_digit(text[at + 1])))
                return std::nullopt;
            at += 1;
        } else if (name_start(b)) {
            const size_t end = name_end(text, at);
            const std::string_view name = text.substr(at, end - at);
            // The lowered copy only serves to recognise operators and constants. The variable
            // keeps its own spelling, so "A" and "a" are two variables.
            const std::string lower = fig_ascii_lower(name);
            if (operator_word(lower)) ++operators;
            else if (lower != "true" && lower != "false") formula.occurrences.push_back({at, end, std::string(name)});
            at = end;
        } else {
            return std::nullopt;
        }
    }
    // The occurrences stay in text order with their byte ranges, while the names are sorted first
    // because std::unique removes only neighbouring duplicates: "b & a | b" gives three
    // occurrences and the variables a, b.
    for (const VariableOccurrence& o : formula.occurrences) formula.variables.push_back(o.name);
    std::sort(formula.variables.begin(), formula.variables.end());
    formula.variables.erase(std::unique(formula.variables.begin(), formula.variables.end()), formula.variables.end());
    // A lone name such as "a" has no operator, and "1 & 0" has no variable; neither counts as a
    // formula.
    if (operators == 0 || formula.variables.empty() || formula.variables.size() > MAX_FIGURE_VARIABLES)
        return std::nullopt;
    return formula;
}

std::optional<std::vector<AssignmentEntry>> fig_read_assignments(std::string_view text) {
    if (text.empty() || text.size() > MAX_FIGURE_FORMULA_TEXT) return std::nullopt;
    std::vector<AssignmentEntry> entries;
    size_t at = 0;
    // Each round reads one entry: separators, name, "=" or ":", value. White space alone separates
    // entries, so "a=1 b=0" reads like "a=1, b=0", and a trailing separator is harmless.
    for (;;) {
        while (at < text.size() && (assignment_space(text[at]) || text[at] == ',' || text[at] == ';')) ++at;
        if (at == text.size()) break;
        if (!name_start(text[at])) return std::nullopt;
        const size_t end = name_end(text, at);
        std::string name(text.substr(at, end - at));
        at = end;
        while (at < text.size() && assignment_space(text[at])) ++at;
        if (at == text.size() || (text[at] != '=' && text[at] != ':')) return std::nullopt;
        ++at;
        while (at < text.size() && assignment_space(text[at])) ++at;
        const size_t start = at;
        while (at < text.size() && (ascii_letter(text[at]) || ascii_digit(text[at]))) ++at;
        // Nothing after the "=" leaves an empty word, which is not in the list below and so
        // refuses the whole text, as "a=10" does.
        const std::string word = fig_ascii_lower(text.substr(start, at - start));
        constexpr std::string_view kWords[] = {"true", "false", "t", "f", "1", "0"};
        if (std::find(std::begin(kWords), std::end(kWords), word) == std::end(kWords)) return std::nullopt;
        // Names are compared with their case, so "a=1, A=0" holds two entries, but "a=1, a=1" is
        // refused even though the values agree.
        const bool repeated = std::any_of(entries.begin(), entries.end(), [&](const AssignmentEntry& e) { return e.name == name; });
        if (repeated || entries.size() == MAX_FIGURE_VARIABLES) return std::nullopt;
        // start and at bound the value word, not the entry: "a = true" gives 4 and 8.
        entries.push_back({std::move(name), start, at});
    }
    if (entries.empty()) return std::nullopt;
    return entries;
}

// Every word other than these three reads as false, including words fig_read_assignments would
// refuse, so the word should be one that reader accepted.
bool fig_assignment_word_true(std::string_view word) {
    const std::string lower = fig_ascii_lower(word);
    return lower == "true" || lower == "t" || lower == "1";
}

}  // namespace wy
