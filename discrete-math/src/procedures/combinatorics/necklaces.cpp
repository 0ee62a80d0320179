// Necklaces and bracelets of n beads in k colours: colourings of a ring up to
// rotation, and up to rotation and reflection, by Burnside's lemma.
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/shared/divisors.hpp"
#include "procedures/shared/factorize.hpp"

namespace wy::dm {

PyValueResult necklaces(const PyValue& beads, const PyValue& colours) {
    PyValue n = TRY(require_int(beads, "beads", 1, 60));
    PyValue k = TRY(require_int(colours, "colours", 1, 60));
    // N = (1/n) ∑_{d | n} φ(d) k^(n/d): a rotation by n/d·j positions fixes
    // the colourings with period dividing n/d.
    PyValue necklace_count = k;
    if (TRY(PyValue(1) < n)) {
        PyValue factors = TRY(factorize(n));
        std::vector<PyValue> terms;
        PyValue divisors = TRY(divisors_from_factorization(factors));
        for (const PyValue& d : divisors.list_items()) {
            PyValue totient = TRY(euler_phi(d));
            PyValue phi = TRY(item(totient, "phi"));
            terms.push_back(TRY(phi * pow(k, floordiv(n, d))));
        }
        necklace_count = TRY(floordiv(py_sum(py_list_from_vec(std::move(terms))), n));
    }
    // The reflections: through a bead for odd n, through beads or between
    // beads (half each) for even n. Every division is exact.
    PyValue bracelet_count;
    if (TRY(n % 2) == 1) {
        PyValue fixed = TRY(pow(k, floordiv(n + 1, 2)));
        bracelet_count = TRY(floordiv(necklace_count + fixed, 2));
    } else {
        PyValue fixed = TRY(floordiv((k + 1) * pow(k, floordiv(n, 2)), 2));
        bracelet_count = TRY(floordiv(necklace_count + fixed, 2));
    }
    return make_dict({{"necklaces", necklace_count}, {"bracelets", bracelet_count}});
}

PyValueResult bracelets(const PyValue& beads, const PyValue& colours) {
    PyValue counts = TRY(necklaces(beads, colours));
    auto [b, c] = TRY(items(counts, "bracelets", "necklaces"));
    return make_dict({{"bracelets", b}, {"necklaces", c}});
}

// Burnside's sums written out: the rotation by i fixes k^gcd(i, n) colourings,
// and the n reflections fix k^((n+1)/2) each (n odd) or, half of them each,
// k^(n/2) and k^(n/2 + 1) (n even).
PyValueResult check_necklaces(const PyValue& inputs, const PyValue& outputs) {
    auto [n, k] = TRY(int_items(inputs, "beads", "colours"));
    std::vector<PyValue> rotations;
    for (int64_t i = 0, end = TRY(py_to_i64(n)); i < end; ++i)
        rotations.push_back(TRY(pow(k, gcd_of(PyValue(i), n))));
    PyValue r = TRY(py_sum(py_list_from_vec(std::move(rotations))));
    PyValue half = TRY(floordiv(n, 2));
    bool odd = TRY(n % 2) == 1;
    PyValue f = odd ? TRY(n * pow(k, floordiv(n + 1, 2))) : TRY(half * (pow(k, half) + pow(k, half + 1)));
    auto [necklace_count, bracelet_count] = TRY(items(outputs, "necklaces", "bracelets"));
    if (!is_int_value(necklace_count) || !is_int_value(bracelet_count)) return false;
    if (TRY(necklace_count * n) != r) return false;
    PyValue all = TRY(r + f);
    return TRY(bracelet_count * 2 * n) == all;
}

}  // namespace wy::dm
