#include "procedures/shared/quadratic_residues.hpp"

#include "procedures/frame/prelude.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {

namespace {

// n % 8 in (3, 5): the supplementary law, (2/n) = -1 exactly then.
bool two_flips_sign(const PyValue& r8) { return r8 == 3 || r8 == 5; }

}  // namespace

PyValueResult jacobi_by_reciprocity(const PyValue& a_in, const PyValue& n_in) {
    PyValue n = n_in;
    PyValue a = TRY(a_in % n);
    PyValue result = 1;
    while (!(a == 0)) {
        while (TRY(a % 2) == 0) {
            a = TRY(floordiv(a, 2));
            if (two_flips_sign(TRY(n % 8))) result = TRY(-result);
        }
        std::swap(a, n);
        // Reciprocity: (a/n) = -(n/a) exactly when both are 3 modulo 4.
        if (TRY(a % 4) == 3 && TRY(n % 4) == 3) result = TRY(-result);
        a = TRY(a % n);
    }
    return n == 1 ? result : PyValue(0);
}

PyValueResult sqrt_mod_tonelli_shanks(const PyValue& a, const PyValue& p) {
    // Guards: with a composite p the search for a non-residue z may never end,
    // and with a ≡ 0 the squaring of t never reaches 1.
    if (!TRY(primality_test(p)))
        return value_error("sqrt_mod_tonelli_shanks needs a prime modulus, got " + py_str(p));
    if (TRY(a % p) == 0)
        return value_error("sqrt_mod_tonelli_shanks needs a residue that is not 0, got " + py_str(a) + " modulo " +
                           py_str(p));
    if (p == 2) return a % 2;

    // p - 1 = q * 2**s with q odd.
    PyValue p1 = TRY(p - 1);
    PyValue q = p1, s = 0;
    while (TRY(q % 2) == 0) {
        q = TRY(floordiv(q, 2));
        s = TRY(s + 1);
    }
    // The least quadratic non-residue, by Euler's criterion.
    PyValue half = TRY(floordiv(p1, 2));
    PyValue z = 2;
    while (!(TRY(py_pow_mod(z, half, p)) == p1)) z = TRY(z + 1);

    PyValue m = s;
    PyValue c = TRY(py_pow_mod(z, q, p));
    PyValue t = TRY(py_pow_mod(a, q, p));
    PyValue r = TRY(py_pow_mod(a, TRY(floordiv(TRY(q + 1), 2)), p));
    // Invariant: r*r ≡ a*t, c has order 2**m and t an order dividing 2**(m-1).
    while (!(t == 1)) {
        PyValue i = 0, u = t;
        while (!(u == 1)) {
            u = TRY(u * u % p);
            i = TRY(i + 1);
        }
        PyValue b = TRY(py_pow_mod(c, TRY(PyValue(1) << TRY(TRY(m - i) - 1)), p));
        PyValue c_next = TRY(b * b % p);
        PyValue t_next = TRY(t * b * b % p);
        PyValue r_next = TRY(r * b % p);
        m = i;
        c = c_next;
        t = t_next;
        r = r_next;
    }
    return r;
}

}  // namespace wy::dm
