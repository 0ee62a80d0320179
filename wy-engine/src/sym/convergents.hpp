#pragma once
// The continued-fraction expansion of n / d, walked convergent by convergent:
// p1 / q1 is the latest convergent and p0 / q0 the one before it. Both the
// nearest rational with a bounded denominator and the guess of a rational
// root walk it.
#include <gmpxx.h>

namespace wy {

struct Convergents {
    mpz_class p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    mpz_class n, d;  // what is left to expand: the next quotient is floor(n / d)

    Convergents(mpz_class num, mpz_class den) : n(std::move(num)), d(std::move(den)) {}

    bool ended() const { return d == 0; }
    mpz_class quotient() const {
        mpz_class a;
        mpz_fdiv_q(a.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
        return a;
    }
    // Takes the quotient a, whose convergent p2 / q2 the caller computed.
    void advance(const mpz_class& a, mpz_class p2, mpz_class q2) {
        p0 = std::move(p1);
        q0 = std::move(q1);
        p1 = std::move(p2);
        q1 = std::move(q2);
        mpz_class rest = n - a * d;
        n = std::move(d);
        d = std::move(rest);
    }
};

}  // namespace wy
