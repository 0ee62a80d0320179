#pragma once
// Where an expression in one variable is defined, finite and real. The tree is
// walked once for every place it could leave its domain (asin and acos
// arguments within [-1, 1], log arguments positive, even-root bases
// non-negative, denominators, also the hidden ones of tan, sec, csc, cot, non-zero);
// each such condition is then decided on an interval, exactly for rational
// polynomials and by dense sampling otherwise.
//
//   1/x on [-1, 1]    -> the condition x != 0 fails at 0
//   sqrt(x) on [0, 1] -> x >= 0 holds, the root on the end included
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "py/value.hpp"
#include "sym/kinds.hpp"

namespace wy {

enum class ConditionKind : unsigned char { NonZero, Positive, NonNegative, WithinUnit };

struct DomainCondition {
    ConditionKind kind;
    ExprRef e;  // holds the variable
};

enum class DomainVerdict : unsigned char {
    Discontinuous,  // certainly undefined somewhere, or a denominator that cannot be analysed
    Undecided,      // the tree cannot settle it: sample the function
    Collected,      // the conditions decide it
};

// Appends the conditions of e to `list`; its verdict.
DomainVerdict calc_domain_conditions(const ExprRef& e, std::vector<DomainCondition>& list, std::string_view var);

// Whether the condition holds on [lo, hi] (exact rationals, lo <= hi). An
// evaluation failure inside makes it false; it fails only where a
// polynomial's real roots would take more work than a search may
// (Unsupported "a polynomial too large to find its real roots").
PyResult<bool> calc_condition_holds_on(const DomainCondition& c, const std::string& var, const mpq_class& lo,
                                       const mpq_class& hi);

// A condition on a rational polynomial, decided exactly on [lo, hi], or on
// [lo, infinity) without hi, from its real roots; refused as above when
// finding them would take too much work. Not for WithinUnit.
PyResult<bool> calc_polynomial_condition_holds(ConditionKind kind, const Poly& p, const mpq_class& lo,
                                               const std::optional<mpq_class>& hi);

// Success when e is defined, finite and real on the closed interval between a
// and b; else Value "the function is not continuous (or not real) on the whole
// interval [{lo}, {hi}]", or the failure of a sampled value. An infinite or NaN
// end is Value "not a finite number".
PyStatus calc_continuous_on(const ExprRef& e, const std::string& var, double a, double b);

}  // namespace wy
