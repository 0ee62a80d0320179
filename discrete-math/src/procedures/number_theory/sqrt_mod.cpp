// Square roots modulo a prime: every x in 0..p-1 with x² ≡ a (mod p). Euler's
// criterion decides whether there is one; Tonelli-Shanks finds a root r and the
// other is p - r.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/procedures.hpp"
#include "procedures/shared/primality.hpp"
#include "procedures/shared/quadratic_residues.hpp"

namespace wy::dm {

namespace {

// a^((p-1)/2) mod p: 1 for a non-zero square, p - 1 for a non-square (p an odd prime).
PyValueResult euler_criterion(const PyValue& a, const PyValue& p) {
    return py_pow_mod(a, TRY(floordiv(TRY(p - 1), 2)), p);
}

PyValueResult sorted_distinct(const PyValue& xs) { return py_sorted(TRY(py_set_from_iterable(xs)), false); }

// Counts the roots again by Euler's criterion, written out here so that it
// shares nothing with the body, and squares every listed root.
PyValueResult check_sqrt_mod(const PyValue& inputs, const PyValue& outputs) {
    PyValue a = TRY(TRY(py_int(TRY(item(inputs, "a")))) % TRY(py_int(TRY(item(inputs, "p")))));
    PyValue p = TRY(py_int(TRY(item(inputs, "p"))));
    PyValue roots = TRY(item(outputs, "roots"));
    PyValue expected;
    if (a == 0 || p == 2)
        expected = 1;
    else
        expected = TRY(py_pow_mod(a, TRY(floordiv(TRY(p - 1), 2)), p)) == 1 ? 2 : 0;

    if (!(roots == TRY(py_sorted(TRY(py_set_from_iterable(roots)), false)))) return false;
    // Every root is judged before any verdict, as all() over a built list.
    bool all_square = true;
    for (const PyValue& x : TRY(py_iter_items(roots))) {
        bool ok = is_int_value(x) && TRY(PyValue(0) <= x) && TRY(x < p) && TRY(x * x % p) == a;
        all_square = all_square && ok;
    }
    if (!all_square) return false;
    if (!(TRY(py_len(roots)) == expected)) return false;
    if (!(TRY(item(outputs, "count")) == expected)) return false;
    PyValue smallest = py_truthy(roots) ? TRY(py_getitem(roots, 0)) : PyValue();
    return TRY(item(outputs, "smallest")) == smallest;
}

}  // namespace

PyValueResult sqrt_mod(const PyValue& a_in, const PyValue& p_in) {
    PyValue a = TRY(require_int(a_in, "a", PyValue(), INPUT_LIMIT()));
    PyValue p = TRY(require_int(p_in, "p", 2, INPUT_LIMIT()));
    if (!TRY(primality_test(p))) return value_error("p must be prime");
    a = TRY(a % p);
    PyValue roots;
    if (a == 0) {
        roots = make_list({0});
    } else if (p == 2) {
        roots = make_list({1});  // a is odd here
    } else if (!(TRY(euler_criterion(a, p)) == 1)) {
        roots = make_list({});  // a non-residue: no root, and no failure
    } else {
        PyValue r = TRY(sqrt_mod_tonelli_shanks(a, p));
        // p is odd and r is not 0, so r and p - r differ: the set drops neither.
        roots = TRY(sorted_distinct(make_list({r, TRY(p - r)})));
    }
    PyValue smallest = py_truthy(roots) ? TRY(py_getitem(roots, 0)) : PyValue();
    return make_dict({{"roots", roots}, {"count", TRY(py_len(roots))}, {"smallest", smallest}});
}

void finish_sqrt_mod(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_sqrt_mod);
}

}  // namespace wy::dm
