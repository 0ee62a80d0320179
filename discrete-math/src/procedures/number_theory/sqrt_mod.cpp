// Square roots modulo a prime: every x in 0..p-1 with x² ≡ a (mod p). Euler's
// criterion decides whether there is one; Tonelli-Shanks finds a root r and the
// other is p - r.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/shared/primality.hpp"
#include "procedures/shared/quadratic_residues.hpp"

namespace wy::dm {

namespace {

// sorted(set(xs))
PyValueResult sorted_distinct(const PyValue& xs) { return py_sorted(TRY(py_set_from_iterable(xs)), false); }

// roots[0], or None when there is no root.
PyValueResult smallest_root(const PyValue& roots) { return py_truthy(roots) ? py_getitem(roots, 0) : None(); }

// x is a whole number in 0..p-1 with x² ≡ a (mod p); stops at the first part that fails.
PyResult<bool> is_root(const PyValue& x, const PyValue& a, const PyValue& p) {
    if (!is_int_value(x) || !TRY(0 <= x)) return false;
    if (!TRY(x < p)) return false;
    return TRY(x * x % p) == a;
}

}  // namespace

PyValueResult sqrt_mod(const PyValue& a_in, const PyValue& p_in) {
    PyValue a = TRY(require_int(a_in, "a", None(), INPUT_LIMIT()));
    PyValue p = TRY(require_int(p_in, "p", 2, INPUT_LIMIT()));
    if (!TRY(primality_test(p))) return value_error("p must be prime");
    a = TRY(a % p);
    PyValue roots;
    if (a == 0) {
        roots = make_list({0});
    } else if (p == 2) {
        roots = make_list({1});  // a is odd here
    } else if (TRY(pow_mod(a, floordiv(p - 1, 2), p)) != 1) {  // Euler's criterion
        roots = make_list({});  // a non-residue: no root, and no failure
    } else {
        PyValue r = TRY(sqrt_mod_tonelli_shanks(a, p));
        // p is odd and r is not 0, so r and p - r differ: the set drops neither.
        PyValue other = TRY(p - r);
        roots = TRY(sorted_distinct(make_list({r, other})));
    }
    PyValue smallest = TRY(smallest_root(roots));
    return make_dict({{"roots", roots}, {"count", roots.list_items().size()}, {"smallest", smallest}});
}

// Counts the roots again by Euler's criterion and squares every listed root.
PyValueResult check_sqrt_mod(const PyValue& inputs, const PyValue& outputs) {
    PyValue p = TRY(int_item(inputs, "p"));
    PyValue a = TRY(int_item(inputs, "a") % p);
    PyValue roots = TRY(item(outputs, "roots"));
    PyValue expected = 1;
    if (a != 0 && p != 2) expected = TRY(pow_mod(a, floordiv(p - 1, 2), p)) == 1 ? 2 : 0;
    if (roots != TRY(sorted_distinct(roots))) return false;
    // Every root is judged before any verdict, as all() over a built list.
    bool all_roots = true;
    for (const PyValue& x : TRY(py_iter_items(roots)))
        all_roots = TRY(is_root(x, a, p)) && all_roots;
    if (!all_roots || TRY(py_len(roots)) != expected) return false;
    if (!TRY(item_equals(outputs, "count", expected))) return false;
    return TRY(item_equals(outputs, "smallest", smallest_root(roots)));
}

}  // namespace wy::dm
