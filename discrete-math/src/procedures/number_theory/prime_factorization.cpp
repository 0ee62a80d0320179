// Prime factorisation: the pairs [p, e] of n with their counts and extremes,
// and the factorisation written out ("2^3 × 3^2 × 5").
#include <algorithm>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/shared/factorize.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {

namespace {

// One factor written out: "p" alone, or "p^e" when the exponent exceeds 1.
PyValueResult factor_text(const PyValue& p, const PyValue& e) {
    if (TRY(1 < e)) return PyValue(py_str(p) + "^" + py_str(e));
    return PyValue(py_str(p));
}

// p and e are whole, e >= 1, and p is prime; stops at the first part that fails.
PyResult<bool> prime_power(const PyValue& p, const PyValue& e) {
    if (!is_int_value(p) || !is_int_value(e) || !TRY(1 <= e)) return false;
    return verify_prime(p);
}

}  // namespace

PyValueResult prime_factorization(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 2, INPUT_LIMIT()));
    PyValue f = TRY(factorize(n));  // {p: e}, primes ascending
    std::vector<PyValue> pairs, factors;
    for (const auto& [p, e] : f.dict_items()) pairs.push_back(make_list({p, e}));
    PyValue exponents = TRY(method(f, "values"));
    PyValue with_multiplicity = TRY(py_sum(exponents));
    PyValue largest = TRY(max_of(f));
    PyValue smallest = TRY(min_of(f));
    for (const auto& [p, e] : f.dict_items()) factors.push_back(TRY(factor_text(p, e)));
    PyValue text = TRY(method(" × ", "join", {py_list_from_vec(std::move(factors))}));
    return make_dict({{"factorization", py_list_from_vec(std::move(pairs))},
                      {"distinct_primes", f.dict_items().size()},
                      {"prime_factors_with_multiplicity", with_multiplicity},
                      {"largest_prime_factor", largest},
                      {"smallest_prime_factor", smallest},
                      {"text", text}});
}

// The listed primes are strictly ascending and prime (by the check's own test),
// the exponents whole and positive, the product of the powers is n, and the
// counts and extremes agree with the list. It never factorises.
PyValueResult check_prime_factorization(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue members = TRY(item(outputs, "factorization"));
    std::vector<std::pair<PyValue, PyValue>> pairs = TRY(unpack_pairs(members));
    std::vector<PyValue> primes, exponents, powers;
    for (const auto& [p, e] : pairs) {
        primes.push_back(p);
        exponents.push_back(e);
    }
    PyValue listed = py_list_from_vec(primes);
    // Strictly ascending: the list equals the sorted list of its distinct members.
    PyValue distinct = TRY(py_set_from_iterable(listed));
    if (listed != TRY(py_sorted(distinct, false))) return false;
    // Every pair is judged before any verdict, so an error in a later pair is the
    // result even when an earlier one is already wrong.
    std::vector<bool> valid;
    for (const auto& [p, e] : pairs) valid.push_back(TRY(prime_power(p, e)));
    if (std::find(valid.begin(), valid.end(), false) != valid.end()) return false;
    for (const auto& [p, e] : pairs) powers.push_back(TRY(pow(p, e)));
    if (TRY(py_prod(py_list_from_vec(powers))) != n) return false;
    // An empty list fails the product above (1 is no n >= 2), so primes is not empty here.
    PyValue largest = TRY(item(outputs, "largest_prime_factor"));
    if (largest != primes.back() || !is_int_value(largest)) return false;
    if (!TRY(item_equals(outputs, "smallest_prime_factor", primes.front()))) return false;
    if (!TRY(item_equals(outputs, "distinct_primes", primes.size()))) return false;
    return TRY(item_equals(outputs, "prime_factors_with_multiplicity", py_sum(py_list_from_vec(exponents))));
}

}  // namespace wy::dm
