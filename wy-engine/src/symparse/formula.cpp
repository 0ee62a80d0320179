// The formula reader: the notation people type by hand rewritten into the
// expression syntax of symparse_read. Hyperbolic functions, which that reader
// does not know, are read one by one and stand in the text as placeholders H0,
// H1, ... that are substituted back at the end.
#include <array>

#include "py/re/regex.hpp"
#include "py/text.hpp"
#include "sym/expr.hpp"
#include "symparse/readers.hpp"
#include "symparse/rewrites.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr std::array<std::string_view, 13> kKnownWords = {"pi",   "sin",  "cos",  "tan",  "exp",  "log", "sqrt",
                                                          "asin", "acos", "atan", "sinh", "cosh", "tanh"};

// Runs of letters not preceded by a word character or a point: e is Euler's
// number, a run of one-letter names is their product (xy is x*y), and a name
// directly before "(" multiplies it.
PyResult<std::string> formula_identifier_pass(const std::string& text, const VariableNames& names) {
    return symparse_rewrite_words(R"((?<![\w.])[A-Za-z_]+)", text, [&](std::string_view m, bool called) {
        std::string times = called ? "*" : "";
        if (m == "e") return std::string("exp(1)");
        if (std::find(kKnownWords.begin(), kKnownWords.end(), m) != kKnownWords.end()) return std::string(m);
        if (symparse_is_name(names, m)) return std::string(m) + times;
        auto letter = [&](char c) { return symparse_is_name(names, std::string_view(&c, 1)); };
        if (std::all_of(m.begin(), m.end(), letter)) return symparse_letter_product(m) + times;
        return std::string(m);
    });
}

// The text with every hyperbolic call read and replaced by a placeholder.
struct Placeholders {
    std::string text;
    std::vector<std::pair<std::string, ExprRef>> pairs;
};

PyResult<Placeholders> read_hyperbolics(std::string text, const VariableNames& names) {
    constexpr std::array<std::string_view, 3> kinds = {"sinh", "cosh", "tanh"};
    bool any = false;
    for (std::string_view k : kinds) {
        if (text.find(k) == std::string::npos) continue;
        any = true;
        text = TRY(symparse_regex_replace("\\b" + std::string(k) + "\\(", "_" + std::string(k) + "(", std::move(text)));
    }
    if (!any) return Placeholders{std::move(text), {}};
    auto pattern = pyre_compile(R"(_(sinh|cosh|tanh)\()", 0);
    if (!pattern.ok()) return internal_defect("a fixed pattern");
    PyValue subject = make_str(text);
    Placeholders out;
    size_t p = 0;
    for (;;) {
        auto m = pyre_match("search", pattern.value(), subject, static_cast<int64_t>(utf8_index_of(text, p)));
        if (!m.ok() || !m.value().is(Kind::Match)) break;
        const MatchObj& match = m.value().payload<MatchObj>();
        auto [start, open_end] = match.spans[0];
        auto [name_start, name_end] = match.spans[1];
        size_t open = static_cast<size_t>(open_end) - 1;
        auto closing = symparse_closing_paren(text, open);
        if (!closing) return value_error("unbalanced parentheses");
        size_t close = *closing;
        ExprRef argument = TRY(symparse_read(std::string_view(text).substr(open + 1, close - open - 1), names));
        auto kind = sym_func_from_name(std::string_view(text).substr(name_start, name_end - name_start));
        std::string placeholder = "H" + std::to_string(out.pairs.size());
        out.text.append(text, p, static_cast<size_t>(start) - p);
        out.text += placeholder;
        out.pairs.emplace_back(std::move(placeholder), sym_func(*kind, std::move(argument)));
        p = close + 1;
    }
    out.text.append(text, p, std::string::npos);
    return out;
}

// Steps 2 to 8 of the reading; a failure's message goes into the caller's wording.
PyResult<ExprRef> read_rewritten(std::string text, const VariableNames& names) {
    symparse_typographic_signs(text);
    symparse_replace_all(text, "[", "(");
    symparse_replace_all(text, "]", ")");
    text = TRY(symparse_regex_replace(R"(\bln\b)", "log", std::move(text)));
    text = TRY(symparse_digit_products(std::move(text)));
    text = TRY(formula_identifier_pass(text, names));
    text = TRY(symparse_paren_products(std::move(text)));
    Placeholders h = TRY(read_hyperbolics(std::move(text), names));
    VariableNames all = names;
    for (const auto& [placeholder, value] : h.pairs) all.push_back(placeholder);
    ExprRef e = TRY(symparse_read(h.text, all));
    if (!h.pairs.empty()) e = sym_subs(e, h.pairs);
    return e;
}

}  // namespace

PyResult<ExprRef> symparse_formula(std::string_view text, const VariableNames& names) {
    std::string_view trimmed = trim_white_space(text);
    if (trimmed.empty()) return value_error("the expression is missing");
    auto e = read_rewritten(std::string(trimmed), names);
    if (!e.ok()) {
        if (e.error().kind != ErrorKind::Value) return std::move(e).error();  // an engine defect stays one
        return value_error("cannot read the expression " + py_str_repr(text) + ": " + e.error().message);
    }
    if (sym_has_undefined(*e.value())) return value_error("the expression is undefined");
    return std::move(e).value();
}

}  // namespace wy
