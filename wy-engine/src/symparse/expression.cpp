// The calculator-notation reader: implicit products (2x, xy, (x+1)(x-1)), "^"
// for powers, sin^2(x) for (sin(x))^2, superscripts, e and pi, arcsin ... ln,
// rewritten into Python expression syntax, parsed and converted.
#include <array>

#include "py/re/regex.hpp"
#include "py/text.hpp"
#include "sym/expr.hpp"
#include "symparse/expression_tree.hpp"
#include "symparse/readers.hpp"
#include "symparse/syntax.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// At most this many sin^2(x) forms are rewritten; later ones are left as typed.
constexpr int kPowerRewriteLimit = 4;

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kRewrites = {{
    {"^", "**"},
    {"\u2212", "-"},      // minus sign
    {"\u00B7", "*"},      // middle dot
    {"\u00D7", "*"},      // multiplication sign
    {"\u03C0", "pi"},     // Greek small letter pi
    {"\u00B2", "**2"},    // superscript two
    {"\u00B3", "**3"},    // superscript three
    {"\u03B8", "theta"},  // Greek small letter theta
    {"{", "("},
    {"}", ")"},
    {"[", "("},
    {"]", ")"},
}};

void replace_all(std::string& s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

bool is_name(const VariableNames& names, std::string_view w) {
    for (const std::string& n : names)
        if (n == w) return true;
    return false;
}

// sin**2(x+1) becomes (sin(x+1))**2, at most four times.
std::string rewrite_function_powers(std::string text) {
    std::string alternation;
    for (std::string_view name : symparse_function_names()) {  // already longest first
        if (!alternation.empty()) alternation += '|';
        alternation += name;
    }
    auto pattern = pyre_compile("\\b(" + alternation + ")\\s*\\*\\*\\s*(\\d+)\\s*\\(", 0);
    if (!pattern.ok()) return text;
    for (int round = 0; round < kPowerRewriteLimit; ++round) {
        auto m = pyre_match("search", pattern.value(), make_str(text));
        if (!m.ok() || !m.value().is(Kind::Match)) break;
        const auto& spans = m.value().payload<MatchObj>().spans;
        size_t start = static_cast<size_t>(spans[0].first), open = static_cast<size_t>(spans[0].second) - 1;
        size_t close = open;
        long depth = 0;
        for (; close < text.size(); ++close) {
            if (text[close] == '(') ++depth;
            if (text[close] == ')' && --depth == 0) break;
        }
        if (close == text.size()) break;  // not closed: left as typed
        std::string name = text.substr(static_cast<size_t>(spans[1].first), static_cast<size_t>(spans[1].second - spans[1].first));
        std::string power = text.substr(static_cast<size_t>(spans[2].first), static_cast<size_t>(spans[2].second - spans[2].first));
        text = text.substr(0, start) + "(" + name + text.substr(open, close - open + 1) + ")**" + power + text.substr(close + 1);
    }
    return text;
}

// Runs of letters: names, e and pi stay (with "*" before a "("); a function name
// stays; a run made of one-letter names (or e) is their product.
std::string identifier_pass(const std::string& text, const VariableNames& names) {
    auto pattern = pyre_compile("[A-Za-z_]+", 0);
    if (!pattern.ok()) return text;
    auto spans = pyre_match_spans(*pattern.value(), text);
    if (!spans.ok()) return text;
    const auto& functions = symparse_function_names();
    std::string out;
    size_t copied = 0;
    for (auto [start, end] : spans.value()) {
        auto s = static_cast<size_t>(start), e = static_cast<size_t>(end);
        out.append(text, copied, s - copied);
        copied = e;
        std::string_view word(text.data() + s, e - s);
        std::string_view suffix = e < text.size() && text[e] == '(' ? "*" : "";
        auto letter_ok = [&](char c) { return c == 'e' || is_name(names, std::string_view(&c, 1)); };
        if (is_name(names, word) || word == "e" || word == "pi") {
            out += word;
            out += suffix;
        } else if (std::find(functions.begin(), functions.end(), word) != functions.end()) {
            out += word;
        } else if (std::all_of(word.begin(), word.end(), letter_ok)) {
            for (size_t i = 0; i < word.size(); ++i) {
                if (i) out += '*';
                out += word[i];
            }
            out += suffix;
        } else {
            out += word;
        }
    }
    out.append(text, copied, std::string::npos);
    return out;
}

}  // namespace

PyResult<ExprRef> symparse_expression(std::string_view text, const VariableNames& names) {
    std::string_view trimmed = trim_white_space(text);
    if (trimmed.empty() || utf8_length(text) > EXPRESSION_TEXT_LIMIT)
        return value_error("the expression is missing or too long");
    std::string s(trimmed);
    for (auto [from, to] : kRewrites) replace_all(s, from, to);
    s = rewrite_function_powers(std::move(s));
    s = identifier_pass(s, names);
    s = TRY(symparse_regex_replace(R"((\d)\s*(?![eE][-+]?\d)([A-Za-z(]))", R"(\1*\2)", std::move(s)));
    s = TRY(symparse_regex_replace(R"(\)\s*([A-Za-z0-9(]))", R"()*\1)", std::move(s)));
    SyntaxTree tree = symparse_parse(s);
    if (!tree) return value_error("cannot read the expression " + py_str_repr(text));
    if (symparse_node_weight(*tree) >= EXPRESSION_TREE_LIMIT) return value_error("the expression is too complex");
    ExprRef e = TRY(symparse_tree_to_expr(*tree, text, names));
    if (sym_has_undefined(*e)) return value_error("the expression is undefined");
    return e;
}

}  // namespace wy
