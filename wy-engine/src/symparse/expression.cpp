// The calculator-notation reader: implicit products (2x, xy, (x+1)(x-1)), "^"
// for powers, sin^2(x) for (sin(x))^2, superscripts, e and pi, arcsin ... ln,
// rewritten into Python expression syntax, parsed and converted.
#include <array>

#include "py/re/regex.hpp"
#include "py/text.hpp"
#include "sym/expr.hpp"
#include "symparse/expression_tree.hpp"
#include "symparse/readers.hpp"
#include "symparse/rewrites.hpp"
#include "symparse/syntax.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// At most this many sin^2(x) forms are rewritten; later ones are left as typed.
constexpr int kPowerRewriteLimit = 4;

// After the typographic signs: theta by name, and every bracket a parenthesis.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kRewrites = {{
    {"\u03B8", "theta"},  // Greek small letter theta
    {"{", "("},
    {"}", ")"},
    {"[", "("},
    {"]", ")"},
}};

// sin**2(x+1) becomes (sin(x+1))**2, at most four times.
PyResult<std::string> rewrite_function_powers(std::string text) {
    std::string alternation;
    for (std::string_view name : symparse_function_names()) {  // already longest first
        if (!alternation.empty()) alternation += '|';
        alternation += name;
    }
    auto pattern = pyre_compile("\\b(" + alternation + ")\\s*\\*\\*\\s*(\\d+)\\s*\\(", 0);
    if (!pattern.ok()) return internal_defect("a fixed pattern");
    for (int round = 0; round < kPowerRewriteLimit; ++round) {
        auto m = pyre_match("search", pattern.value(), make_str(text));
        if (!m.ok() || !m.value().is(Kind::Match)) break;
        const auto& spans = m.value().payload<MatchObj>().spans;
        size_t start = static_cast<size_t>(spans[0].first), open = static_cast<size_t>(spans[0].second) - 1;
        auto closing = symparse_closing_paren(text, open);
        if (!closing) break;  // not closed: left as typed
        size_t close = *closing;
        std::string name = text.substr(static_cast<size_t>(spans[1].first), static_cast<size_t>(spans[1].second - spans[1].first));
        std::string power = text.substr(static_cast<size_t>(spans[2].first), static_cast<size_t>(spans[2].second - spans[2].first));
        text = text.substr(0, start) + "(" + name + text.substr(open, close - open + 1) + ")**" + power + text.substr(close + 1);
    }
    return text;
}

// Runs of letters: names, e and pi stay (with "*" before a "("); a function name
// stays; a run made of one-letter names (or e) is their product.
PyResult<std::string> identifier_pass(const std::string& text, const VariableNames& names) {
    const auto& functions = symparse_function_names();
    return symparse_rewrite_words("[A-Za-z_]+", text, [&](std::string_view word, bool called) {
        std::string times = called ? "*" : "";
        if (symparse_is_name(names, word) || word == "e" || word == "pi") return std::string(word) + times;
        if (std::find(functions.begin(), functions.end(), word) != functions.end()) return std::string(word);
        auto letter = [&](char c) { return c == 'e' || symparse_is_name(names, std::string_view(&c, 1)); };
        if (std::all_of(word.begin(), word.end(), letter)) return symparse_letter_product(word) + times;
        return std::string(word);
    });
}

}  // namespace

PyResult<ExprRef> symparse_expression(std::string_view text, const VariableNames& names) {
    std::string_view trimmed = trim_white_space(text);
    if (trimmed.empty() || utf8_length(text) > EXPRESSION_TEXT_LIMIT)
        return value_error("the expression is missing or too long");
    std::string s(trimmed);
    symparse_typographic_signs(s);
    for (auto [from, to] : kRewrites) symparse_replace_all(s, from, to);
    s = TRY(rewrite_function_powers(std::move(s)));
    s = TRY(identifier_pass(s, names));
    s = TRY(symparse_digit_products(std::move(s)));
    s = TRY(symparse_paren_products(std::move(s)));
    SyntaxTree tree = symparse_parse(s);
    if (!tree) return value_error("cannot read the expression " + py_str_repr(text));
    if (symparse_node_weight(*tree) >= EXPRESSION_TREE_LIMIT) return value_error("the expression is too complex");
    ExprRef e = TRY(symparse_tree_to_expr(*tree, text, names));
    if (sym_has_undefined(*e)) return value_error("the expression is undefined");
    return e;
}

}  // namespace wy
