#include "procedures/shared/quadratic_residues.hpp"

#include "procedures/frame/prelude.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {

PyValueResult jacobi_by_reciprocity(const PyValue& a_in, const PyValue& n_in) {
    PyValue n = n_in;
    PyValue a = TRY(a_in % n);
    int sign = 1;
    while (a != 0) {
        while (TRY(a % 2) == 0) {
            a = TRY(floordiv(a, 2));
            // The supplementary law: (2/n) = -1 exactly when n ≡ 3 or 5 (mod 8).
            PyValue r8 = TRY(n % 8);
            if (r8 == 3 || r8 == 5) sign = -sign;
        }
        std::swap(a, n);
        // Reciprocity: (a/n) = -(n/a) exactly when both are 3 modulo 4.
        if (TRY(a % 4) == 3 && TRY(n % 4) == 3) sign = -sign;
        a = TRY(a % n);
    }
    return PyValue(n == 1 ? sign : 0);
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

    // p - 1 = q·2^s with q odd.
    PyValue p1 = TRY(p - 1);
    PyValue q = p1, s = 0;
    while (TRY(q % 2) == 0) {
        q = TRY(floordiv(q, 2));
        s = TRY(s + 1);
    }
    // The least quadratic non-residue, by Euler's criterion.
    PyValue half = TRY(floordiv(p1, 2));
    PyValue z = 2;
    while (TRY(pow_mod(z, half, p)) != p1)
        z = TRY(z + 1);

    PyValue m = s;
    PyValue c = TRY(pow_mod(z, q, p));
    PyValue t = TRY(pow_mod(a, q, p));
    PyValue r = TRY(pow_mod(a, floordiv(q + 1, 2), p));
    // Invariant: r² ≡ a·t, c has order 2^m and t an order dividing 2^(m-1).
    while (t != 1) {
        // The least i with t^(2^i) ≡ 1.
        PyValue i = 0, u = t;
        while (u != 1) {
            u = TRY(u * u % p);
            i = TRY(i + 1);
        }
        PyValue b = TRY(pow_mod(c, 1 << (m - i - 1), p));
        c = TRY(b * b % p);
        t = TRY(t * b * b % p);
        r = TRY(r * b % p);
        m = i;
    }
    return r;
}

}  // namespace wy::dm
