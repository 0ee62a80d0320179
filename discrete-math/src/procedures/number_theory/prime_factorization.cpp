// Prime factorisation: the pairs [p, e] of n, their counts and extremes, and
// the factorisation written out ("2^3 × 3^2 × 5").
#include "procedures/number_theory/prime_factorization.hpp"

#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/procedures.hpp"
#include "procedures/shared/factorize.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {

namespace {

// One factor written out: "p" alone, or "p^e" when the exponent exceeds 1.
PyValueResult factor_text(const PyValue& p, const PyValue& e) {
    if (TRY(PyValue(1) < e)) return PyValue(TRY(pyfmt_format(p, "")) + "^" + TRY(pyfmt_format(e, "")));
    return PyValue(py_str(p));
}

// A member of the factorization as its (prime, exponent) pair.
PyResult<std::pair<PyValue, PyValue>> unpack_pair(const PyValue& member) {
    std::vector<PyValue> pe = TRY(py_iter_items(member));
    if (pe.size() != 2) return value_error("unpack");
    return std::pair{pe[0], pe[1]};
}

// p and e are whole, 1 <= e, and p is prime; stops at the first part that fails.
PyResult<bool> valid_pair(const PyValue& p, const PyValue& e) {
    if (!is_int_value(p) || !is_int_value(e)) return false;
    if (!TRY(PyValue(1) <= e)) return false;
    return verify_prime(p);
}

}  // namespace

PyValueResult check_prime_factorization(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(py_int(TRY(item(inputs, "n"))));
    PyValue members = TRY(item(outputs, "factorization"));
    std::vector<PyValue> primes, powers, exponents;
    for (const PyValue& m : TRY(py_iter_items(members))) primes.push_back(TRY(unpack_pair(m)).first);
    PyValue listed = py_list_from_vec(primes);
    // Strictly ascending: the list equals the sorted list of its distinct members.
    if (!(listed == TRY(py_sorted(TRY(py_set_from_iterable(listed)), false)))) return false;
    // Every member is judged only after all were evaluated, so an error in a
    // later member is the result even when an earlier one is already wrong.
    std::vector<bool> valid;
    for (const PyValue& m : TRY(py_iter_items(members))) {
        auto [p, e] = TRY(unpack_pair(m));
        valid.push_back(TRY(valid_pair(p, e)));
    }
    for (bool v : valid)
        if (!v) return false;
    for (const PyValue& m : TRY(py_iter_items(members))) {
        auto [p, e] = TRY(unpack_pair(m));
        powers.push_back(TRY(pow(p, e)));
    }
    if (!(TRY(py_prod(py_list_from_vec(powers))) == n)) return false;
    // An empty list fails the product above (1 is no n >= 2), so primes is not empty here.
    PyValue largest = TRY(item(outputs, "largest_prime_factor"));
    if (!(largest == primes.back())) return false;
    if (!is_int_value(largest)) return false;
    if (!(TRY(item(outputs, "smallest_prime_factor")) == primes.front())) return false;
    if (!(TRY(item(outputs, "distinct_primes")) == TRY(py_len(listed)))) return false;
    for (const PyValue& m : TRY(py_iter_items(members))) exponents.push_back(TRY(unpack_pair(m)).second);
    return TRY(item(outputs, "prime_factors_with_multiplicity")) == TRY(py_sum(py_list_from_vec(exponents)));
}

PyValueResult prime_factorization(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", int64_t{2}, INPUT_LIMIT()));
    PyValue f = TRY(factorize(n));
    std::vector<PyValue> pairs;
    for (const auto& [p, e] : f.dict_items()) pairs.push_back(make_list({p, e}));
    PyValue distinct = TRY(py_len(f));
    PyValue with_multiplicity = TRY(py_sum(TRY(method(f, "values"))));
    PyValue largest = TRY(py_min_max(&f, 1, true));
    PyValue smallest = TRY(py_min_max(&f, 1, false));
    std::vector<PyValue> pieces;
    for (const auto& [p, e] : f.dict_items()) pieces.push_back(TRY(factor_text(p, e)));
    PyValue text = TRY(method(PyValue(" × "), "join", {py_list_from_vec(std::move(pieces))}));
    return make_dict({{"factorization", py_list_from_vec(std::move(pairs))},
                      {"distinct_primes", distinct},
                      {"prime_factors_with_multiplicity", with_multiplicity},
                      {"largest_prime_factor", largest},
                      {"smallest_prime_factor", smallest},
                      {"text", text}});
}

void finish_prime_factorization(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_prime_factorization);
}

}  // namespace wy::dm
