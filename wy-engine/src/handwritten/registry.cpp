/*
 * Turns a name into a C++ routine and calls it with the caller's arguments. hw_call splits the
 * name, picks the model and scans that model's table through find_routine; the
 * differential-equations model then falls back on ode_dispatch, and the Debye integral is computed
 * here. A name that nothing matches ends in an unsupported error, and no state is kept between
 * calls.
 */
#include "handwritten/registry.hpp"

#include <cmath>
#include <string>

#include "handwritten/calculus/routines.hpp"
#include "handwritten/differential_equations/routines.hpp"
#include "handwritten/discrete_math/routines.hpp"
#include "input/records.hpp"
#include "num/number_text.hpp"
#include "py/math/pymath.hpp"

namespace wy {

namespace {

PyError no_hand_written(std::string_view model, std::string_view routine) {
    return unsupported("no hand-written " + std::string(model) + "." + std::string(routine));
}

constexpr HwNamedRoutine kDiscreteMath[] = {
    {"_dfs", dm_dfs},
    {"_odd_sieve_count", dm_odd_sieve_count},
    {"nth_prime", dm_nth_prime},
    {"prime_counting", dm_prime_counting},
};

// A Debye argument: a bool is 0 or 1, a number goes through float(); anything
// else is not a number (nullopt).
PyResult<std::optional<double>> debye_number(const PyValue* v) {
    // A null pointer stands for an argument that was not passed, so a missing temperature gets the
    // same error as an unusable one.
    if (!v) return std::optional<double>{};
    if (v->is(Kind::Bool)) return std::optional<double>{v->bool_value() ? 1.0 : 0.0};
    if (v->is(Kind::Int) || v->is(Kind::BigInt) || v->is(Kind::Float)) return std::optional<double>{TRY(py_to_f64(*v))};
    return std::optional<double>{};
}

// Molar heat capacity of a solid in the Debye model, by a 20-point
// Gauss-Legendre rule over unit-width panels.
PyValueResult debye_heat_capacity(std::span<const PyValue> args) {
    if (args.empty()) return type_error("debye_heat_capacity() missing argument theta_D");
    const PyError bad = value_error("the Debye temperature and the temperature must be a positive number");
    auto positive = [](std::optional<double> x) { return x && std::isfinite(*x) && *x > 0; };
    auto theta = TRY(debye_number(&args[0]));
    if (!positive(theta)) return bad;
    auto T = TRY(debye_number(args.size() >= 2 ? &args[1] : nullptr));
    if (!positive(T)) return bad;
    double x = *theta / *T;
    if (x > 300) return value_error("T is below theta_D/300: use the low-temperature T^3 law");
    if (x < 3.371339845587423e-05) return zero_division();

    double nodes[20], weights[20];
    for (int i = 0; i < 10; ++i) {
        // Starting guess for Newton's method on a root of the Legendre polynomial P20. The roots
        // are symmetric about 0, so ten searches give all twenty nodes.
        double z = std::cos((i + 0.75) * M_PI / 20.5), d = 0;
        for (int step = 0; step < 100; ++step) {
            double p0 = 1, p1 = z;
            // The three-term recurrence leaves P20(z) in p1 and P19(z) in p0; the derivative below
            // needs both.
            for (int k = 2; k <= 20; ++k) {
                double p2 = ((2.0 * k - 1) * z * p1 - (k - 1.0) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            d = 20 * (z * p1 - p0) / (z * z - 1);
            double delta = p1 / d;
            z -= delta;
            if (std::fabs(delta) <= 1e-16) break;
        }
        nodes[i] = z;
        nodes[19 - i] = -z;
        weights[i] = weights[19 - i] = 2 / ((1 - z * z) * d * d);
    }
    // Equals t^4 e^t / (e^t - 1)^2, written with e^-t so the exponentials stay at or below 1.
    // expm1 keeps the digits that 1 - e^-t would lose for small t. At t = 0 this would be 0/0, but
    // Gauss nodes lie strictly inside a panel.
    auto f = [](double t) {
        double em = soft_expm1(-t);
        return soft_exp(-t) * soft_pow(t, 4) / (em * em);
    };
    // Rounding up keeps panels at most one unit wide: x = 2.5 gives m = 3 and h = 0.8333. The
    // limit of 300 on x also bounds the number of panels.
    int64_t m = std::max<int64_t>(static_cast<int64_t>(std::ceil(x)), 1);
    double h = x / static_cast<double>(m), integral = 0;
    // Runs from the top panel down, so for large x the tiny tail is summed before the large terms;
    // another order can change the last bits.
    for (int64_t k = m; k >= 1; --k) {
        // The top edge is x itself, because m * h may round to a neighbouring double.
        double hi = k == m ? x : static_cast<double>(k) * h;
        double lo = static_cast<double>(k - 1) * h;
        double half = (hi - lo) / 2, mid = (hi + lo) / 2, sum = 0;
        for (int i = 0; i < 20; ++i) sum += weights[i] * f(mid + half * nodes[i]);
        integral += half * sum;
    }
    double cv = integral * (soft_pow(*T / *theta, 3) * 74.83016356337916);
    // The ratio is taken from the unrounded cv, so neither result is rounded twice.
    return py_dict_from_vec({{PyValue("Cv"), PyValue(hw_round12(cv))},
                             {PyValue("Cv_over_3R"), PyValue(hw_round12(cv / 24.94338785445972))}});
}

HwRoutine find_routine(std::span<const HwNamedRoutine> table, std::string_view routine) {
    for (const HwNamedRoutine& r : table)
        if (r.name == routine) return r.fn;
    return nullptr;
}

}  // namespace

double hw_round12(double y) {
    if (y == 0) return 0.0;
    if (!std::isfinite(y)) return y;
    // Rounds by way of decimal text: 1.0 / 3 is written with 12 digits and read back as
    // 0.333333333333.
    auto back = py_parse_float(num_format_significant(y, 12));
    return back ? *back : y;
}

PyValueResult registry_arg(std::span<const PyValue> args, size_t index, std::string_view name,
                           std::string_view routine) {
    if (index >= args.size())
        return type_error(std::string(routine) + "() missing argument " + std::string(name));
    return args[index];
}

PyValueResult hw_call(std::string_view name, std::span<const PyValue> args) {
    // Only the first colon separates: "a:b:c" is routine "b:c" of model "a". With an empty model
    // part, as in ":f", the default model is not used.
    size_t colon = name.find(':');
    std::string_view model = colon == std::string_view::npos ? HW_DEFAULT_MODEL : name.substr(0, colon);
    std::string_view routine = colon == std::string_view::npos ? name : name.substr(colon + 1);
    if (model == HW_DISCRETE_MATH) {
        if (HwRoutine fn = find_routine(kDiscreteMath, routine)) return fn(args);
        return no_hand_written(model, routine);
    }
    if (model == HW_DEFAULT_MODEL) {
        if (HwRoutine fn = find_routine(hw_calculus_routines(), routine)) return fn(args);
        return unsupported("helper " + std::string(routine));
    }
    if (model == HW_ODE_MODEL) {
        if (HwRoutine fn = find_routine(hw_ode_formula_routines(), routine)) return fn(args);
        // Reached only when the formula table has no such name. An empty hook result means the
        // name is unknown here too; otherwise the result inside is passed on, error or value.
        if (PyHookResult r = ode_dispatch(routine, args)) return std::move(*r);
        return no_hand_written(model, routine);
    }
    if (model == HW_DEBYE_MODEL && routine == "debye_heat_capacity") return debye_heat_capacity(args);
    return no_hand_written(model, routine);
}

}  // namespace wy
