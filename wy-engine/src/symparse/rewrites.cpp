// The readers' shared rewrites, and the replacement of a fixed pattern through
// the runtime's regular expressions, so that \b, \d, \s and \w mean what they
// mean in Python.
#include "symparse/rewrites.hpp"

#include "py/re/regex.hpp"

namespace wy {

PyResult<std::string> symparse_regex_replace(std::string_view pattern, std::string_view replacement, std::string text) {
    auto compiled = pyre_compile(pattern, 0);
    if (!compiled.ok()) return internal_defect("a fixed pattern");
    auto r = pyre_sub(compiled.value(), make_str(std::string(replacement)), make_str(text), 0);
    // make_str was given text without a move, so it is still whole here and can be returned when
    // the substitution fails.
    if (!r.ok() || !r.value().is(Kind::Str)) return text;
    return r.value().text();
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, as an empty pattern is found at every position.
void symparse_replace_all(std::string& s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

void symparse_typographic_signs(std::string& s) {
    static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
        {"^", "**"},
        {"\u2212", "-"},   // minus sign
        {"\u00B7", "*"},   // middle dot
        {"\u00D7", "*"},   // multiplication sign
        {"\u03C0", "pi"},  // Greek small letter pi
        {"\u00B2", "**2"}, // superscript two
        {"\u00B3", "**3"}, // superscript three
    };
    // No replacement holds a sign from the table, so the rows do not feed each other. "x²" becomes
    // "x**2".
    for (auto [from, to] : kSigns) symparse_replace_all(s, from, to);
}

bool symparse_is_name(const VariableNames& names, std::string_view word) {
    for (const std::string& n : names)
        if (n == word) return true;
    return false;
}

// Steps byte by byte, so the run must be ASCII letters; a multi-byte character would be split. An
// empty run gives an empty string, a single letter comes back unchanged.
std::string symparse_letter_product(std::string_view run) {
    std::string out;
    for (size_t i = 0; i < run.size(); ++i) {
        if (i) out += '*';
        out += run[i];
    }
    return out;
}

// Counts nesting from `open`, which must be the position of a "(". In "(a(b)c)" starting at 0 the
// depth goes 1, 2, 1, 0 and the answer is 6; starting at 2 it is 4.
std::optional<size_t> symparse_closing_paren(std::string_view text, size_t open) {
    long depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return std::nullopt;
}

PyResult<std::string> symparse_rewrite_words(std::string_view pattern, const std::string& text, const WordRewrite& word) {
    auto compiled = pyre_compile(pattern, 0);
    if (!compiled.ok()) return internal_defect("a fixed pattern");
    auto spans = pyre_match_spans(*compiled.value(), text);
    if (!spans.ok()) return text;
    std::string out;
    size_t copied = 0;
    // Copies the gap before each match, then the rewritten word. The spans serve as byte offsets
    // and must come in ascending order without overlap, or s - copied would wrap around.
    for (auto [start, end] : spans.value()) {
        auto s = static_cast<size_t>(start), e = static_cast<size_t>(end);
        out.append(text, copied, s - copied);
        out += word(std::string_view(text).substr(s, e - s), e < text.size() && text[e] == '(');
        copied = e;
    }
    // The tail after the last match; with no match at all this copies the whole text.
    out.append(text, copied, std::string::npos);
    return out;
}

PyResult<std::string> symparse_digit_products(std::string text) {
    // The look-ahead wants a digit after the "e", so "2exp(x)" still becomes "2*exp(x)" while
    // "1e5" stays whole. Blanks between digit and letter are part of the match and disappear.
    return symparse_regex_replace(R"((\d)\s*(?![eE][-+]?\d)([A-Za-z(]))", R"(\1*\2)", std::move(text));
}

PyResult<std::string> symparse_paren_products(std::string text) {
    return symparse_regex_replace(R"(\)\s*([A-Za-z0-9(]))", R"()*\1)", std::move(text));
}

}  // namespace wy
