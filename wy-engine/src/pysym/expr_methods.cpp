// The methods of Expr values.
#include "pysym/pysym.hpp"
#include "sym/expr.hpp"

namespace wy {

namespace {

using ExprMethod = PyValueResult (*)(const PyValue& receiver, const ExprRef& e, std::span<const PyValue> args);

// Several arguments are alternatives: the first one found in e gives true, and a call without
// arguments gives false.
PyValueResult has(const PyValue&, const ExprRef& e, std::span<const PyValue> args) {
    for (const PyValue& a : args)  // arguments that are no expression are passed over
        if (a.is(Kind::Expr) && sym_has(*e, *a.payload<ExprObj>().e)) return PyValue(true);
    return PyValue(false);
}

// Takes either one dict of replacements or a variable and its value; arguments after the second
// are ignored.
PyValueResult subs(const PyValue&, const ExprRef& e, std::span<const PyValue> args) {
    if (args.empty()) return type_error(".subs() missing an argument");
    if (args.size() == 1) {
        if (!args[0].is(Kind::Dict)) return type_error("subs() arguments");
        // A bad key or value ends the call before any substitution, and all pairs go to sym_subs
        // in one call.
        return sym_expr_to_value(sym_subs(e, TRY(sym_subs_pairs(args[0]))));
    }
    std::string name = TRY(sym_variable_name(args[0]));  // read before the value, so its error wins
    ExprRef value = TRY(sym_value_to_expr(args[1]));
    return sym_expr_to_value(sym_subs(e, {{std::move(name), std::move(value)}}));
}

// Puts the receiver before the arguments, so e.diff(x, 2) runs as diff(e, x, 2) and shares the
// module function's counts, work budget and errors, including the one for a missing variable.
PyValueResult diff(const PyValue& receiver, const ExprRef&, std::span<const PyValue> args) {
    std::vector<PyValue> call{receiver};
    call.insert(call.end(), args.begin(), args.end());
    return sym_module_call("diff", call);
}

// Arguments are ignored, so a requested number of digits has no effect. An expression without a
// numeric value, such as one with a free symbol, gives a NaN result and not an error.
PyValueResult evalf(const PyValue& receiver, const ExprRef&, std::span<const PyValue>) {
    return sym_module_call("N", std::span<const PyValue>(&receiver, 1));
}

PyValueResult expand(const PyValue&, const ExprRef& e, std::span<const PyValue>) {
    // sym_expand_within takes the budget by name, so each call starts with a fresh one; an empty
    // result means that it did not suffice.
    size_t budget = SYM_EXPANSION_WORK;
    std::optional<ExprRef> x = sym_expand_within(e, budget);
    if (!x) return sym_expansion_too_large();
    return sym_expr_to_value(std::move(*x));
}

PyValueResult as_expr(const PyValue&, const ExprRef& e, std::span<const PyValue>) { return sym_expr_to_value(e); }

// Each argument is a variable or a (variable, lower, upper) tuple, applied from left to right by
// sym_integrate.
PyValueResult integrate(const PyValue&, const ExprRef& e, std::span<const PyValue> args) {
    return sym_integrate(e, args);
}

struct NamedMethod {
    std::string_view name;
    ExprMethod fn;
};
constexpr NamedMethod kExprMethods[] = {
    {"has", has},       {"subs", subs},       {"diff", diff},           {"evalf", evalf},
    {"expand", expand}, {"as_expr", as_expr}, {"integrate", integrate},
};

}  // namespace

// The receiver must be an Expr, as its payload is read without a check. It is passed on beside its
// expression because diff and evalf hand the whole value to sym_module_call.
PyValueResult py_expr_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args) {
    for (const auto& m : kExprMethods)
        if (m.name == name) return m.fn(receiver, receiver.payload<ExprObj>().e, args);
    return unsupported("expression method ." + std::string(name));
}

}  // namespace wy
