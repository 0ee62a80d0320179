#pragma once
// A function of t as a finite sum of exponential-polynomial terms
// C t^n e^{r t} with complex C and r and 0 <= n <= 12:
//   cos(3t)  -> [(0.5+0j, 0, 3j), (0.5+0j, 0, -3j)]
//   1/t      -> Value "supported: sums of c t^n e^{a t} sin/cos/sinh/cosh(b t)"
// Sines, cosines and their hyperbolic kin become complex exponentials. The
// expansion is exact (rational coefficients, symbolic constants) and each term
// becomes numbers only at the end.
#include <cstdint>
#include <vector>

#include <gmpxx.h>

#include "py/value.hpp"
#include "sym/kinds.hpp"

namespace wy {

// The term c · A · e^P · e^{iQ} · i^kind · t^n · e^{(a + ib) t}. A, P and Q are
// constants free of t; once normalised A is never a Number other than 1 (numbers
// live in c) and kind is 0 or 1 (i² = −1 lives in c too).
struct ExpoTerm {
    mpq_class c = 1;
    ExprRef A, a, b, P, Q;
    uint32_t n = 0;
    uint8_t kind = 0;
};
// A sum of terms; the empty list is the function 0.
using ExpoTerms = std::vector<ExpoTerm>;

inline constexpr unsigned EXPO_MAX_DEPTH = 64;
inline constexpr size_t EXPO_MAX_TERMS = 4000;      // in a sum's list and a product's merged list
inline constexpr size_t EXPO_MAX_PAIRS = 16000;     // term pairs multiplied in one product
inline constexpr int64_t EXPO_MAX_POWER = 400;      // |k| of an integer power of an expression in t
inline constexpr uint32_t EXPO_MAX_T_POWER = 12;    // the power of t of any term
inline constexpr int64_t EXPO_MAX_CONST_POWER = 64; // a power of a constant sum multiplied out

inline constexpr const char* EXPO_UNSUPPORTED = "supported: sums of c t^n e^{a t} sin/cos/sinh/cosh(b t)";
inline constexpr const char* EXPO_NOT_LINEAR =
    "supported: sums of c t^n e^{a t} sin/cos(b t) (an exponent not linear in t)";
inline constexpr const char* EXPO_T_POWER = "powers of t up to 12 are supported";

// The body of "_expo_terms": a list of (C: complex, n: int, r: complex) tuples.
PyValueResult ode_expo_terms(const ExprRef& e);
// The expansion of e (depth 0 for the whole expression); its refusals are Value
// errors with one of the three texts above.
PyResult<ExpoTerms> ode_expo_terms_of(const ExprRef& e, unsigned depth);
// e holds the symbol t.
bool ode_mentions_t(const ExprNode& e);

// ---- term algebra (inputs are only read) ----

// c = 1, A = 1, a = b = P = Q = 0, n = 0, kind = 0.
ExpoTerm ode_unit_term();
// Terms alike in A, a, b, P, Q, n and kind added into the first of them, then
// terms whose c is zero dropped; order of first appearance kept.
ExpoTerms ode_merge_terms(ExpoTerms x);
PyResult<ExpoTerms> ode_terms_product(const ExpoTerms& x, const ExpoTerms& y);
// x multiplied into the unit list k times.
PyResult<ExpoTerms> ode_terms_power(const ExpoTerms& x, uint64_t k);
// e^x as one term; x must be linear in t with no exponential factors.
PyResult<ExpoTerm> ode_terms_exp(const ExpoTerms& x);
// 1/u for a term with n = 0.
ExpoTerm ode_term_reciprocal(const ExpoTerm& u);
// u · q · i^j.
ExpoTerm ode_term_scale(const ExpoTerm& u, const mpq_class& q, unsigned j);
// Every term scaled so: (1, 1) multiplies by i, (−1, 1) by −i, (−1, 0) negates.
ExpoTerms ode_terms_scaled(const ExpoTerms& x, const mpq_class& q, unsigned j);
// Numbers of A folded into c, multiples of π/2 in Q turned into powers of i, and
// kind reduced to 0 or 1.
ExpoTerm ode_normalize_term(ExpoTerm u);

}  // namespace wy
