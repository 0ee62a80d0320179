// The calculator reader's conversion of a syntax tree: only the arithmetic
// subset is accepted, each refusal named.
#include <array>
#include <cmath>

#include "py/fraction.hpp"
#include "py/text.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"
#include "symparse/expression_tree.hpp"

namespace wy {

namespace {

using Node = SyntaxNode::Kind;

// Above this absolute value a constant exponent is refused.
constexpr double kMaxExponent = 64;

struct FunctionName {
    std::string_view name;
    std::optional<FuncKind> kind;  // none: the square root
};
// Keep the longest names first: symparse_function_names hands them out in this order, and
// rewrite_function_powers joins them into a regex alternation as they come.
constexpr std::array<FunctionName, 19> kFunctions = {{
    {"arcsin", FuncKind::Asin}, {"arccos", FuncKind::Acos}, {"arctan", FuncKind::Atan}, {"sinh", FuncKind::Sinh},
    {"cosh", FuncKind::Cosh},   {"tanh", FuncKind::Tanh},   {"asin", FuncKind::Asin},   {"acos", FuncKind::Acos},
    {"atan", FuncKind::Atan},   {"sqrt", std::nullopt},     {"sin", FuncKind::Sin},     {"cos", FuncKind::Cos},
    {"tan", FuncKind::Tan},     {"sec", FuncKind::Sec},     {"csc", FuncKind::Csc},     {"cot", FuncKind::Cot},
    {"exp", FuncKind::Exp},     {"log", FuncKind::Log},     {"ln", FuncKind::Log},
}};

// Built at compile time from kFunctions, so a name added there appears here too. Static storage
// keeps the span returned by symparse_function_names valid.
constexpr auto kFunctionNames = [] {
    std::array<std::string_view, kFunctions.size()> names{};
    for (size_t i = 0; i < kFunctions.size(); ++i) names[i] = kFunctions[i].name;
    return names;
}();

// Converts a tree from the leaves up. TRY leaves at the first failure, so the leftmost bad operand
// gives the message. The object keeps only views of the caller's text and names, which must
// outlive it.
class Converter {
public:
    Converter(std::string_view text, const VariableNames& names) : text_(text), names_(names) {}

    PyResult<ExprRef> convert(const SyntaxNode& n) {
        switch (n.kind) {
            case Node::Int: return sym_number(mpq_class(n.integer));
            case Node::Float: {
                // A float enters the expression as a fraction, 0.5 as 1/2, so later arithmetic
                // stays rational. A double that has no fraction is refused.
                auto q = pyfrac_from_f64(n.number);
                if (!q) return unsupported();
                return sym_number(std::move(*q));
            }
            case Node::Name: return name(n.name);
            case Node::UnaryOp: {
                ExprRef u = TRY(convert(*n.children[0]));
                return n.op == '-' ? sym_neg(std::move(u)) : u;
            }
            case Node::BinOp: return binary(n);
            case Node::Call: return call(n);
            case Node::Constant:
            case Node::Opaque: return unsupported();
        }
        return unsupported();
    }

private:
    PyError unsupported() const { return value_error("unsupported syntax in " + py_str_repr(text_)); }

    PyResult<ExprRef> name(const std::string& n) const {
        // The caller's names are tried before the constants, so the order of these tests decides
        // what e means.
        for (const std::string& v : names_)
            if (v == n) return sym_symbol(n);  // a variable named e or pi shadows the constant
        if (n == "e") return sym_e();
        if (n == "pi") return sym_pi();
        std::string listed;
        for (const std::string& v : names_) listed += (listed.empty() ? "" : ", ") + v;
        return value_error("unknown name " + py_str_repr(n) + " (this capability uses " + listed + ")");
    }

    PyResult<ExprRef> binary(const SyntaxNode& n) {
        ExprRef a = TRY(convert(*n.children[0]));
        ExprRef b = TRY(convert(*n.children[1]));
        switch (n.op) {
            case '+': return sym_add2(std::move(a), std::move(b));
            case '-': return sym_sub(std::move(a), std::move(b));
            case '*': return sym_mul2(std::move(a), std::move(b));
            case '/':
                // Tested on the converted divisor, not on the syntax, so 1/(x - x) is refused as
                // well once the difference has normalised to 0.
                if (node::is_zero(*b)) return value_error("division by zero in the expression");
                return sym_div(std::move(a), std::move(b));
            default:
                // Checked before sym_pow runs, so a power with an oversized exponent is never
                // built.
                if (exponent_too_large(*b)) return value_error("exponents are limited to 64 in size");
                return sym_pow(std::move(a), std::move(b));
        }
    }

    // A number with no finite double (such as (2**64)**64) is beyond the limit
    // too: judged by its double alone it would slip through as "no magnitude".
    static bool exponent_too_large(const ExprNode& b) {
        // Written as a negated <= so that a NaN is refused too. Both 64 and -64 pass, 65 does not.
        if (node::is_number(b)) return !(std::fabs(sym_rational_to_f64(b.number)) <= kMaxExponent);
        // An exponent that is constant but not a plain number is judged by its value: pi**3, about
        // 31, passes and pi**4, about 97.4, is refused. One with a free symbol has no magnitude
        // and passes, so x**y can be read.
        auto m = symparse_const_magnitude(b);
        return m && *m > kMaxExponent;
    }

    PyResult<ExprRef> call(const SyntaxNode& n) {
        const FunctionName* f = nullptr;
        for (const FunctionName& k : kFunctions)
            if (k.name == n.name) f = &k;
        // Exactly one positional argument is accepted: log(x, 2) and any call with keyword
        // arguments are refused.
        if (!f || n.children.size() != 1 || n.keyword_weight != 0) return unsupported();
        ExprRef u = TRY(convert(*n.children[0]));
        // The square root has no FuncKind of its own, so an empty kind leads to sym_sqrt.
        return f->kind ? sym_func(*f->kind, std::move(u)) : sym_sqrt(std::move(u));
    }

    std::string_view text_;
    const VariableNames& names_;
};

}  // namespace

std::span<const std::string_view> symparse_function_names() { return kFunctionNames; }

PyResult<ExprRef> symparse_tree_to_expr(const SyntaxNode& tree, std::string_view text, const VariableNames& names) {
    // The temporary converter lives until convert returns, and the result holds no reference to
    // it.
    return Converter(text, names).convert(tree);
}

std::optional<double> symparse_const_magnitude(const ExprNode& e) {
    // Constancy is settled first, so the evaluation with sym_no_symbols has no symbol to look up.
    if (!sym_is_constant(e)) return std::nullopt;
    auto v = sym_eval_f64_with(e, sym_no_symbols);
    if (!v.ok()) return std::nullopt;
    return std::fabs(v.value);
}

}  // namespace wy
