// The symbolic module's functions by name. Each function of the table needs at
// least one argument; an expression argument goes through sym_value_to_expr and
// a variable through sym_variable_name, whose errors are the results.
#include <cmath>
#include <limits>

#include "py/iter.hpp"
#include "py/ops.hpp"
#include "pysym/pysym.hpp"
#include "sym/calculus.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"
#include "symparse/readers.hpp"

namespace wy {

namespace {

using ModuleFn = PyValueResult (*)(std::string_view name, std::span<const PyValue> args);

PyValueResult expr_value(ExprRef e) { return sym_expr_to_value(std::move(e)); }

// ---- N, S and sign ----

PyValueResult numeric(std::string_view, std::span<const PyValue> args) {
    const PyValue& v = args[0];
    if (v.is(Kind::Int) || v.is(Kind::BigInt) || v.is(Kind::Float)) return PyValue(TRY(py_to_f64(v)));
    ExprRef e = TRY(sym_value_to_expr(v));
    auto r = sym_const_f64(*e, sym_no_symbols);
    if (r.ok()) return PyValue(r.value);
    double nan = std::numeric_limits<double>::quiet_NaN();
    if (*r.failure == EvalFailure::NotReal) return PyValue::make_complex(nan, nan);
    return PyValue(nan);
}

PyValueResult sympify(std::string_view, std::span<const PyValue> args) {
    const PyValue& v = args[0];
    if (v.is(Kind::Str)) return expr_value(TRY(symparse_expression(v.text(), {"x", "y", "z", "t"})));
    if (v.is(Kind::Poly)) return v;
    return expr_value(TRY(sym_value_to_expr(v)));
}

PyValueResult sign(std::string_view, std::span<const PyValue> args) {
    auto e = sym_expr_from_value(args[0]);
    if (!e) return type_error("sign() of this value");
    if (node::is_number(**e)) return expr_value(sym_integer(sgn((*e)->number)));
    auto r = sym_const_f64(**e, sym_no_symbols);
    if (!r.ok()) return unsupported("sign");
    return expr_value(sym_integer(r.value > 0 ? 1 : r.value < 0 ? -1 : 0));  // NaN gives 0
}

// ---- functions of one expression ----

PyValueResult square_root(std::string_view, std::span<const PyValue> args) {
    return expr_value(sym_sqrt(TRY(sym_value_to_expr(args[0]))));
}

PyValueResult elementary(std::string_view name, std::span<const PyValue> args) {
    return expr_value(sym_func(*sym_func_from_name(name), TRY(sym_value_to_expr(args[0]))));
}

// ---- diff ----

// Past this many steps a repeated derivative that has neither settled at 0 nor
// come round to an earlier result is refused: differentiating 10**18 times
// would otherwise run for ever.
constexpr uint64_t kMaxDerivativeSteps = 1000;
// The work the derivatives of one call may take: each node a derivative builds
// costs its children plus one, and each derivative kept for the comparison
// with the earlier ones costs its footprint. Derivatives that grow without end
// (x**x, exp(sin(x)), tan(x)) are refused when it is spent, in about a second
// and well under a hundred megabytes; what fits (x**x to the 14th order,
// tan(x) to about the 150th) is what takes about a second to compute.
constexpr size_t kDerivativeWork = 500'000;

// The count after a variable: float() truncated toward zero, negative and NaN
// giving 0, large values saturating; none when the next argument is no number.
std::optional<uint64_t> derivative_count(const PyValue& v) {
    if (v.is(Kind::BigInt)) return sgn(v.bigint()) < 0 ? 0 : std::numeric_limits<uint64_t>::max();
    if (!v.is(Kind::Int) && !v.is(Kind::Float)) return std::nullopt;
    double x = v.is(Kind::Int) ? static_cast<double>(v.int_value()) : v.float_value();
    if (!(x > 0)) return 0;  // negative, zero or NaN
    if (x >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(x);
}

PyError derivative_too_large() { return unsupported("a derivative too large to compute"); }

// e differentiated `count` times. Once a result repeats an earlier one (0 after
// a polynomial, exp(x), the four-step cycle of sin and cos) the rest of the
// count is walked round that cycle without differentiating again.
PyResult<ExprRef> differentiate(ExprRef e, std::string_view var, uint64_t count, size_t& budget) {
    std::vector<ExprRef> seen{e};  // seen[k] is the k-th derivative
    for (uint64_t done = 0; done < count; ++done) {
        if (done == kMaxDerivativeSteps)
            return unsupported("a derivative order beyond " + std::to_string(kMaxDerivativeSteps));
        std::optional<ExprRef> d = sym_diff_within(e, var, budget);
        if (!d) return derivative_too_large();
        e = std::move(*d);
        size_t held = sym_expr_footprint(*e);
        if (held > budget) return derivative_too_large();
        budget -= held;
        for (size_t i = 0; i < seen.size(); ++i) {
            if (sym_expr_cmp(*seen[i], *e) != 0) continue;
            uint64_t period = seen.size() - i;  // seen[i] comes back every `period` steps
            uint64_t left = count - done - 1;
            return seen[i + left % period];
        }
        seen.push_back(e);
    }
    return e;
}

PyValueResult diff(std::string_view, std::span<const PyValue> args) {
    ExprRef e = TRY(sym_value_to_expr(args[0]));
    size_t budget = kDerivativeWork;  // for all the variables of the call
    if (args.size() < 2) return type_error("diff() needs a variable");
    for (size_t i = 1; i < args.size(); ++i) {
        std::string var = TRY(sym_variable_name(args[i]));
        uint64_t count = 1;
        if (i + 1 < args.size())
            if (auto c = derivative_count(args[i + 1])) {
                count = *c;
                ++i;
            }
        e = TRY(differentiate(std::move(e), var, count, budget));
    }
    return expr_value(std::move(e));
}

// ---- Poly and prod ----

PyValueResult polynomial(std::string_view, std::span<const PyValue> args) {
    if (args.size() < 2) return unsupported("Poly without a generator");
    std::string gen = TRY(sym_variable_name(args[1]));
    const PyValue& v = args[0];
    if (v.is(Kind::Poly) && !v.payload<PolyObj>().expr_coeffs)
        return sym_poly_to_value(sym_poly_from_coeffs(std::move(gen), v.payload<PolyObj>().coeffs));
    ExprRef e = TRY(sym_value_to_expr(v));
    PolyReading reading = sym_poly_coeffs_rational(e, gen);
    if (reading.poly) return sym_poly_to_value(std::move(*reading.poly));
    if (reading.not_polynomial) return other_error("PolynomialError");
    std::vector<ExprRef> coeffs = *sym_poly_coeffs_expr(e, gen);
    while (!coeffs.empty() && node::is_zero(*coeffs.back())) coeffs.pop_back();
    return sym_poly_to_value(Poly{std::move(gen), {}, std::move(coeffs)});
}

PyValueResult product(std::string_view, std::span<const PyValue> args) {
    PyValue acc = sym_expr_to_value(sym_integer(1));
    for (const PyValue& item : TRY(py_iter_items(args[0]))) acc = TRY(py_mul(acc, item));
    return acc;
}

struct ModuleFunction {
    std::string_view name;
    ModuleFn fn;
};
constexpr ModuleFunction kModuleFunctions[] = {
    {"N", numeric},         {"S", sympify},  {"sqrt", square_root}, {"diff", diff},
    {"Poly", polynomial},   {"sign", sign},  {"prod", product},
};

ModuleFn find_function(std::string_view name) {
    for (const auto& f : kModuleFunctions)
        if (f.name == name) return f.fn;
    if (sym_func_from_name(name)) return elementary;
    return nullptr;
}

}  // namespace

PyValueResult sym_module_call(std::string_view name, std::span<const PyValue> args) {
    ModuleFn fn = find_function(name);
    if (!fn) return unsupported("sympy." + std::string(name));
    if (args.empty()) return type_error("sympy." + std::string(name) + "() missing an argument");
    return fn(name, args);
}

PyValueResult sym_integrate(const ExprRef& e, std::span<const PyValue> args) {
    if (args.empty()) return unsupported("integrate without a variable");
    ExprRef acc = e;
    for (const PyValue& a : args) {
        if (a.is(Kind::Tuple) && a.tuple_items().size() == 3) {
            const auto& t = a.tuple_items();
            std::string var = TRY(sym_variable_name(t[0]));
            ExprRef lower = TRY(sym_value_to_expr(t[1]));
            ExprRef upper = TRY(sym_value_to_expr(t[2]));
            ExprRef f = TRY(sym_integrate_expr(acc, var));
            acc = sym_add({sym_subs(f, {{var, upper}}), sym_neg(sym_subs(f, {{var, lower}}))});
        } else {
            acc = TRY(sym_integrate_expr(acc, TRY(sym_variable_name(a))));
        }
    }
    size_t budget = SYM_EXPANSION_WORK;
    std::optional<ExprRef> expanded = sym_expand_within(acc, budget);
    if (!expanded) return sym_expansion_too_large();
    return expr_value(std::move(*expanded));
}

}  // namespace wy
