// Arithmetic functions read off the factorisation of n: Euler's totient, and
// the divisors with their count, sum and the perfect/abundant/deficient verdict.
#include "procedures/number_theory/totient_divisors.hpp"

#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/procedures.hpp"
#include "procedures/shared/divisors.hpp"
#include "procedures/shared/factorize.hpp"

namespace wy::dm {

namespace {

// "perfect" when the proper divisors add up to n, "abundant" above, "deficient" below.
PyValueResult classify(const PyValue& n, const PyValue& proper) {
    if (proper == n) return PyValue("perfect");
    if (TRY(n < proper)) return PyValue("abundant");
    return PyValue("deficient");
}

// Small n by counting the k coprime to n directly, larger n by the product of
// p^(e-1)(p-1) over the prime powers (the body divides by each p instead).
PyValueResult check_euler_phi(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(py_int(TRY(item(inputs, "n"))));
    PyValue phi = TRY(item(outputs, "phi"));
    if (!is_int_value(phi)) return false;
    if (TRY(n <= 3000)) {
        int64_t count = 0;
        for (int64_t k = 1, end = TRY(py_to_i64(n)); k <= end; ++k)
            if (TRY(py_gcd2(k, n)) == 1) ++count;
        return phi == count;
    }
    PyValue factors = TRY(factorize(n));
    std::vector<PyValue> terms;
    for (const auto& [p, e] : factors.dict_items())
        terms.push_back(TRY(TRY(pow(p, TRY(e - 1))) * TRY(p - 1)));
    return phi == TRY(py_prod(py_list_from_vec(std::move(terms))));
}

}  // namespace

PyValueResult check_divisor_functions(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(py_int(TRY(item(inputs, "n"))));
    PyValue divisors = TRY(item(outputs, "divisors"));
    PyValue f = TRY(n <= int64_t{10000000000}) ? TRY(factorize_trial(n)) : TRY(factorize(n));
    std::vector<PyValue> counts;
    for (const PyValue& e : TRY(py_iter_items(TRY(method(f, "values"))))) counts.push_back(TRY(e + 1));
    PyValue tau = TRY(py_prod(py_list_from_vec(std::move(counts))));
    PyValue proper = TRY(TRY(item(outputs, "sum")) - n);
    PyValue expected_word = TRY(classify(n, proper));

    PyValue count = TRY(item(outputs, "count"));
    if (!is_int_value(count)) return false;
    if (!(count == tau && tau == TRY(py_len(divisors)))) return false;
    // Strictly ascending: equal to the sorted list of its distinct members.
    if (!(divisors == TRY(py_sorted(TRY(py_set_from_iterable(divisors)), false)))) return false;
    std::vector<PyValue> remainders;
    for (const PyValue& d : TRY(py_iter_items(divisors))) remainders.push_back(TRY(n % d));
    for (const PyValue& r : remainders)
        if (!(r == 0)) return false;
    if (!(TRY(item(outputs, "sum")) == TRY(py_sum(divisors)))) return false;
    if (!(TRY(item(outputs, "proper_sum")) == proper)) return false;
    return TRY(item(outputs, "classification")) == expected_word;
}

PyValueResult euler_phi(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", int64_t{1}, INPUT_LIMIT()));
    PyValue phi = n;
    PyValue factors = TRY(factorize(n));
    // Divide before multiplying: every step stays exact and small.
    for (const auto& [p, e] : factors.dict_items()) phi = TRY(TRY(floordiv(phi, p)) * TRY(p - 1));
    return make_dict({{"phi", phi}});
}

PyValueResult divisor_functions(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", int64_t{1}, TRY(pow(PyValue(10), 12))));
    PyValue divisors = TRY(divisors_from_factorization(TRY(factorize(n))));
    PyValue total = TRY(py_sum(divisors));
    PyValue proper = TRY(total - n);
    PyValue classification = TRY(classify(n, proper));
    return make_dict({{"count", TRY(py_len(divisors))},
                      {"sum", total},
                      {"proper_sum", proper},
                      {"classification", classification},
                      {"divisors", divisors}});
}

void finish_euler_phi(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_euler_phi);
}

void finish_divisor_functions(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_divisor_functions);
}

}  // namespace wy::dm
