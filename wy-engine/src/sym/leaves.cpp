// The leaves of expressions, the raw node makers, and the names of the function
// kinds. The constants are made once per thread: trees never cross threads.
#include <array>
#include <memory>

#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

// For forms without a payload: number, name and args keep their defaults, and the form alone
// identifies the node.
ExprRef make_leaf(ExprForm form) {
    auto n = std::make_shared<ExprNode>();
    n->form = form;
    return n;
}

// Indexed by the value of FuncKind, so the names must stand in the order of the enum. A new kind
// needs its name at the matching position, or both lookups below go wrong.
constexpr std::array<std::string_view, 15> kFuncNames = {
    "sin", "cos", "tan", "sec", "csc", "cot", "asin", "acos", "atan", "sinh", "cosh", "tanh", "exp", "log", "Abs",
};

}  // namespace

ExprRef sym_number(mpq_class q) { return make_number_expr(std::move(q)); }

ExprRef sym_integer(long n) {
    // The few integers the constructors use all the time are shared.
    if (n >= -1 && n <= 2) {
        // Slot n + 1 holds n: -1 is at index 0 and 2 at index 3. Changing the range means changing
        // the test, the array and this offset together.
        thread_local const std::array<ExprRef, 4> small = {
            make_number_expr(mpq_class(-1)), make_number_expr(mpq_class(0)), make_number_expr(mpq_class(1)),
            make_number_expr(mpq_class(2))};
        return small[static_cast<size_t>(n + 1)];
    }
    return make_number_expr(mpq_class(n));
}

ExprRef sym_symbol(std::string name) {
    auto n = std::make_shared<ExprNode>();
    n->form = ExprForm::Symbol;
    n->name = std::move(name);
    return n;
}

ExprRef sym_pi() {
    // One node per thread serves every use of pi, so comparisons within a tree usually end at the
    // pointer test.
    thread_local const ExprRef pi = make_leaf(ExprForm::Pi);
    return pi;
}
ExprRef sym_e() {
    thread_local const ExprRef e = make_leaf(ExprForm::E);
    return e;
}
ExprRef sym_zoo() {
    thread_local const ExprRef zoo = make_leaf(ExprForm::ComplexInfinity);
    return zoo;
}
ExprRef sym_nan() {
    thread_local const ExprRef nan = make_leaf(ExprForm::NaN);
    return nan;
}

std::string_view sym_func_name(FuncKind kind) { return kFuncNames[static_cast<size_t>(kind)]; }

std::optional<FuncKind> sym_func_from_name(std::string_view name) {
    // The match is exact and case-sensitive: "Abs" is found, "abs" gives none. The index found is
    // cast straight back to the kind.
    for (size_t i = 0; i < kFuncNames.size(); ++i)
        if (kFuncNames[i] == name) return static_cast<FuncKind>(i);
    return std::nullopt;
}

namespace node {

// Children are stored in the order given, neither sorted nor merged, so the caller must pass them
// already ordered.
ExprRef make(ExprForm form, std::vector<ExprRef> children) {
    auto n = std::make_shared<ExprNode>();
    n->form = form;
    n->args = std::move(children);
    return n;
}

// The argument is the only child; code that handles Func nodes reads it as args[0].
ExprRef make_func(FuncKind kind, ExprRef argument) {
    auto n = std::make_shared<ExprNode>();
    n->form = ExprForm::Func;
    n->func = kind;
    n->args.push_back(std::move(argument));
    return n;
}

}  // namespace node

}  // namespace wy
