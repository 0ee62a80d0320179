// The expression reader behind the formula reader: Python expression syntax
// within a length and a weight limit, converted into an expression accepting
// only numbers, the caller's names, pi, the arithmetic operators, powers with a
// small constant exponent, the unary signs and nine named functions.
#include "py/fraction.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"
#include "symparse/readers.hpp"
#include "symparse/syntax.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

using Node = SyntaxNode::Kind;

PyError unsupported_syntax() { return value_error("unsupported syntax"); }

// The functions a call may name; sqrt is the power 1/2.
std::optional<FuncKind> read_function(std::string_view name) {
    // Only names in this list are looked up, so the accepted set does not grow with whatever
    // sym_func_from_name knows. sqrt is absent because convert handles it apart.
    static constexpr std::string_view kNames[] = {"sin", "cos", "tan", "asin", "acos", "atan", "exp", "log"};
    for (std::string_view n : kNames)
        if (n == name) return sym_func_from_name(name);
    return std::nullopt;
}

PyResult<ExprRef> convert(const SyntaxNode& n, const VariableNames& names);

// Limits constant exponents only: x**y goes straight to sym_pow. A constant that is not a number
// node is refused with the same message as one beyond 8 in absolute value, so x**8 passes and x**9
// does not.
PyResult<ExprRef> power(ExprRef a, ExprRef e) {
    if (!sym_is_constant(*e)) return sym_pow(std::move(a), std::move(e));
    // The is_number test must come first, since e->number is read right after it.
    if (!node::is_number(*e) || abs(e->number) > 8) return value_error("only small rational exponents are allowed");
    if (node::is_zero(*a) && e->number < 0) return sym_zoo();
    return sym_pow(std::move(a), std::move(e));
}

PyResult<ExprRef> binary(const SyntaxNode& n, const VariableNames& names) {
    // The left operand is converted first, so when both sides are bad its error is the one
    // reported.
    ExprRef a = TRY(convert(*n.children[0], names));
    ExprRef b = TRY(convert(*n.children[1], names));
    switch (n.op) {
        case '+': return sym_add2(std::move(a), std::move(b));
        case '-': return sym_sub(std::move(a), std::move(b));
        case '*': return sym_mul2(std::move(a), std::move(b));
        case '/':
            // Division by zero is settled before sym_div: 0/0 gives NaN and 1/0 gives zoo. The
            // test looks at the converted divisor, not at the text.
            if (node::is_zero(*b)) return node::is_zero(*a) ? sym_nan() : sym_zoo();
            return sym_div(std::move(a), std::move(b));
        // The remaining operator is '^', as the parser makes a BinOp only for + - * / and the
        // power.
        default: return power(std::move(a), std::move(b));
    }
}

PyResult<ExprRef> convert(const SyntaxNode& n, const VariableNames& names) {
    switch (n.kind) {
        case Node::Int: return sym_number(mpq_class(n.integer));
        case Node::Float: {
            auto q = pyfrac_from_f64(n.number);
            // A float enters as a fraction, not as a double; one that has no fraction is refused.
            if (!q) return unsupported_syntax();
            return sym_number(std::move(*q));
        }
        case Node::Name:
            // The caller's names are tried before pi, so a caller that lists "pi" gets a symbol
            // and not the constant.
            for (const std::string& v : names)
                if (v == n.name) return sym_symbol(n.name);
            if (n.name == "pi") return sym_pi();
            return value_error("unknown name: " + n.name);
        case Node::UnaryOp: {
            ExprRef u = TRY(convert(*n.children[0], names));
            return n.op == '-' ? sym_neg(std::move(u)) : u;
        }
        case Node::BinOp: return binary(n, names);
        case Node::Call: {
            bool root = n.name == "sqrt";
            auto kind = read_function(n.name);
            if (!root && !kind) return unsupported_syntax();
            // Exactly one positional argument and no keyword: "log(x, 2)" is refused. Each keyword
            // argument adds at least 1 to keyword_weight, so zero proves there was none.
            if (n.children.size() != 1 || n.keyword_weight != 0) return unsupported_syntax();
            ExprRef u = TRY(convert(*n.children[0], names));
            return root ? sym_sqrt(std::move(u)) : sym_func(*kind, std::move(u));
        }
        case Node::Constant:
        case Node::Opaque: return unsupported_syntax();
    }
    return unsupported_syntax();
}

}  // namespace

PyResult<ExprRef> symparse_read(std::string_view text, const VariableNames& names) {
    std::string_view trimmed = trim_white_space(text);
    // The length is counted in characters over the untrimmed text, so surrounding blanks use up
    // the limit too.
    if (trimmed.empty() || utf8_length(text) > SYMPARSE_MAX_CHARS) return value_error("expression missing or too long");
    SyntaxTree tree = symparse_parse(trimmed);
    if (!tree) return value_error("cannot parse: " + std::string(text));
    // Checked before convert, so the symbolic work starts only on a tree within the limit. A
    // weight of 119 passes, 120 does not.
    if (symparse_node_weight(*tree) > SYMPARSE_MAX_WEIGHT) return value_error("expression too complex");
    return convert(*tree, names);
}

}  // namespace wy
