// Arithmetic functions read off the factorisation of n: Euler's totient, and
// the divisors with their count, sum and the perfect/abundant/deficient verdict.
#include <algorithm>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/shared/divisors.hpp"
#include "procedures/shared/factorize.hpp"
#include "py/equality.hpp"

namespace wy::dm {

namespace {

// "perfect" when the proper divisors add up to n, "abundant" above, "deficient" below.
PyValueResult classify(const PyValue& n, const PyValue& proper) {
    if (proper == n) return PyValue("perfect");
    return PyValue(TRY(n < proper) ? "abundant" : "deficient");
}

}  // namespace

PyValueResult euler_phi(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 1, INPUT_LIMIT()));
    PyValue phi = n;
    PyValue factors = TRY(factorize(n));
    // φ(n) = n·∏(1 - 1/p), dividing before multiplying: every step stays exact and small.
    for (const auto& [p, e] : factors.dict_items()) phi = TRY(floordiv(phi, p) * (p - 1));
    return make_dict({{"phi", phi}});
}

// Small n by counting the k coprime to n directly, larger n by the product of
// p^(e-1)·(p - 1) over the prime powers (the body divides by each p instead).
PyValueResult check_euler_phi(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue phi = TRY(item(outputs, "phi"));
    if (!is_int_value(phi)) return false;
    if (TRY(n <= 3000)) {
        int64_t count = 0, end = TRY(py_to_i64(n));
        for (int64_t k = 1; k <= end; ++k) count += TRY(py_gcd2(k, n)) == 1;
        return phi == count;
    }
    PyValue factors = TRY(factorize(n));
    std::vector<PyValue> terms;
    for (const auto& [p, e] : factors.dict_items()) {
        PyValue p1 = TRY(p - 1);
        terms.push_back(TRY(pow(p, e - 1) * p1));
    }
    return phi == TRY(py_prod(py_list_from_vec(std::move(terms))));
}

PyValueResult divisor_functions(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 1, int64_t{1000000000000}));
    PyValue factors = TRY(factorize(n));
    PyValue divisors = TRY(divisors_from_factorization(factors));
    PyValue total = TRY(py_sum(divisors));
    PyValue proper = TRY(total - n);
    PyValue classification = TRY(classify(n, proper));
    return make_dict({{"count", divisors.list_items().size()},
                      {"sum", total},
                      {"proper_sum", proper},
                      {"classification", classification},
                      {"divisors", divisors}});
}

// The count against d(n) from a factorisation of the check's own (trial
// division up to 10**10), the list strictly ascending and dividing n, and the
// sums and the verdict recomputed from the list.
PyValueResult check_divisor_functions(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue divisors = TRY(item(outputs, "divisors"));
    bool small = TRY(n <= int64_t{10000000000});
    PyValue f = TRY(small ? factorize_trial(n) : factorize(n));
    std::vector<PyValue> counts;  // e + 1 choices of the power of each prime
    for (const auto& [p, e] : f.dict_items()) counts.push_back(TRY(e + 1));
    PyValue tau = TRY(py_prod(py_list_from_vec(std::move(counts))));
    PyValue proper = TRY(item(outputs, "sum") - n);
    PyValue expected_word = TRY(classify(n, proper));

    PyValue count = TRY(item(outputs, "count"));
    if (!is_int_value(count) || count != tau || tau != TRY(py_len(divisors))) return false;
    // Strictly ascending: each member below the next by the runtime's ordering,
    // which, like sorting, counts no work steps.
    std::vector<PyValue> copied;
    if (!divisors.is(Kind::List)) copied = TRY(py_iter_items(divisors));
    const std::vector<PyValue>& listed = divisors.is(Kind::List) ? divisors.list_items() : copied;
    for (size_t i = 1; i < listed.size(); ++i)
        if (TRY(py_compare(listed[i - 1], listed[i])) != Ordering::Less) return false;
    std::vector<PyValue> remainders;
    remainders.reserve(listed.size());
    for (const PyValue& d : listed) remainders.push_back(TRY(n % d));
    if (std::any_of(remainders.begin(), remainders.end(), [](const PyValue& r) { return r != 0; })) return false;
    if (!TRY(item_equals(outputs, "sum", py_sum(divisors)))) return false;
    if (!TRY(item_equals(outputs, "proper_sum", proper))) return false;
    return TRY(item_equals(outputs, "classification", expected_word));
}

}  // namespace wy::dm
