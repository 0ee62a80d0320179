// The text of an expression, in the syntax the expression readers accept. The
// writer does not simplify: it orders the terms of a sum for display (highest
// degree first, which differs from the stored order), splits a product into a
// numerator and a denominator, and decides where parentheses are needed.
#include <algorithm>

#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

std::string number_text(const mpq_class& q) {
    if (q.get_den() == 1) return q.get_num().get_str();
    return q.get_num().get_str() + "/" + q.get_den().get_str();
}

// The degree a sum term is ordered by: x is 1, x**n is n, a product the sum of
// its factors' degrees, anything else 0.
mpq_class text_degree(const ExprNode& e) {
    switch (e.form) {
        case ExprForm::Symbol: return 1;
        case ExprForm::Pow:
            if (e.args[0]->form == ExprForm::Symbol && node::is_number(*e.args[1])) return e.args[1]->number;
            return 0;
        case ExprForm::Mul: {
            mpq_class d = 0;
            for (const ExprRef& f : e.args) d += text_degree(*f);
            return d;
        }
        default: return 0;
    }
}

// Display order of sum terms: the higher degree first; at equal degree a term
// that is not a number before a number. Degrees are worked out once per term,
// not once per comparison.
struct DisplayTerm {
    const ExprNode* term;
    mpq_class degree;
};
bool text_term_less(const DisplayTerm& x, const DisplayTerm& y) {
    int c = cmp(x.degree, y.degree);
    if (c != 0) return c > 0;
    return !node::is_number(*x.term) && node::is_number(*y.term);
}

void append_factor_texts(const std::vector<ExprRef>& factors, std::vector<std::string>& out) {
    for (const ExprRef& f : factors) {
        std::string t = sym_expr_to_text(*f);
        out.push_back(f->form == ExprForm::Add ? "(" + t + ")" : std::move(t));
    }
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

std::string sum_text(const ExprNode& e) {
    std::vector<DisplayTerm> terms;
    terms.reserve(e.args.size());
    for (const ExprRef& t : e.args) terms.push_back({t.get(), text_degree(*t)});
    std::stable_sort(terms.begin(), terms.end(), text_term_less);
    std::string out = sym_expr_to_text(*terms[0].term);
    for (size_t i = 1; i < terms.size(); ++i) {
        std::string t = sym_expr_to_text(*terms[i].term);
        if (!t.empty() && t[0] == '-') {
            out += " - ";
            out.append(t, 1);
        } else {
            out += " + ";
            out += t;
        }
    }
    return out;
}

std::string product_text(const ExprNode& e) {
    // A product's coefficient, when it has one, is its first factor.
    bool has_coefficient = node::is_number(*e.args[0]);
    mpq_class c = has_coefficient ? e.args[0]->number : mpq_class(1);
    std::vector<ExprRef> numerator, denominator;
    for (size_t i = has_coefficient ? 1 : 0; i < e.args.size(); ++i) {
        const ExprRef& f = e.args[i];
        if (f->form == ExprForm::Pow && node::is_number(*f->args[1]) && f->args[1]->number < 0)
            denominator.push_back(sym_pow(f->args[0], sym_number(-f->args[1]->number)));
        else
            numerator.push_back(f);
    }
    std::vector<std::string> num_texts, den_texts;
    mpz_class c_num = abs(c.get_num());
    if (c_num != 1 || numerator.empty()) num_texts.push_back(c_num.get_str());
    append_factor_texts(numerator, num_texts);
    if (c.get_den() != 1) den_texts.push_back(c.get_den().get_str());
    append_factor_texts(denominator, den_texts);

    std::string out = c < 0 ? "-" : "";
    out += join(num_texts, "*");
    if (den_texts.size() == 1) out += "/" + den_texts[0];
    if (den_texts.size() > 1) out += "/(" + join(den_texts, "*") + ")";
    return out;
}

std::string power_text(const ExprNode& e) {
    const ExprNode& b = *e.args[0];
    const ExprNode& x = *e.args[1];
    std::string bare = sym_expr_to_text(b);
    bool wrap = b.form == ExprForm::Add || b.form == ExprForm::Mul || b.form == ExprForm::Pow ||
                (node::is_number(b) && (b.number < 0 || b.number.get_den() != 1));
    std::string base = wrap ? "(" + bare + ")" : bare;
    if (!node::is_number(x)) {
        bool bare_exponent = x.form == ExprForm::Pi || x.form == ExprForm::E || x.form == ExprForm::Symbol;
        std::string t = sym_expr_to_text(x);
        return base + "**" + (bare_exponent ? t : "(" + t + ")");
    }
    const mpq_class& q = x.number;
    if (q == mpq_class(1, 2)) return "sqrt(" + bare + ")";
    if (q == -1) return "1/" + base;
    if (q == mpq_class(-1, 2)) return "1/sqrt(" + bare + ")";
    if (q.get_den() == 1 && q >= 0) return base + "**" + q.get_num().get_str();
    return base + "**(" + number_text(q) + ")";
}

}  // namespace

std::string sym_expr_to_text(const ExprNode& e) {
    switch (e.form) {
        case ExprForm::Number: return number_text(e.number);
        case ExprForm::Pi: return "pi";
        case ExprForm::E: return "E";
        case ExprForm::ComplexInfinity: return "zoo";
        case ExprForm::NaN: return "nan";
        case ExprForm::Symbol: return e.name;
        case ExprForm::Func: return std::string(sym_func_name(e.func)) + "(" + sym_expr_to_text(*e.args[0]) + ")";
        case ExprForm::Add: return sum_text(e);
        case ExprForm::Mul: return product_text(e);
        case ExprForm::Pow: return power_text(e);
    }
    return {};
}

std::string sym_to_caret_text(const ExprNode& e) {
    std::string text = sym_expr_to_text(e);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "**") == 0) {
            out.push_back('^');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace wy
