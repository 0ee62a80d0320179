#pragma once
// Exact symbolic expressions: numbers (exact rationals), pi, E, named symbols,
// sums, products, powers and fifteen elementary functions, plus the two values of
// undefined results, ComplexInfinity ("zoo") and NaN.
//
// A tree is never assembled freely. Apart from the leaves, every node comes from
// a normalising constructor (sym_add, sym_mul, sym_pow, sym_func and the ones
// built on them), so two equal inputs built the same way give identical trees.
// The canonical form rests on one total order, sym_expr_cmp: in a sum the number
// comes first, then pi, E, symbols by name, sums, products, powers, functions.
//
//   sym_add({x, 1, x})      -> Add[1, Mul[2, x]]      (written "2*x + 1")
//   Add[Mul[2, x], 1]       -> never built: a sum's number stands first
//   Mul[2, Add[x, 1]]       -> never built: the coefficient is multiplied in
//
// The constructors never fail: undefined results are the values zoo and NaN.
// Trees are immutable and share their children; they never cross threads.
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "sym/kinds.hpp"

namespace wy {

// ---- leaves ----

ExprRef sym_number(mpq_class q);  // q must be canonical (lowest terms, positive denominator)
ExprRef sym_integer(long n);
ExprRef sym_symbol(std::string name);
ExprRef sym_pi();
ExprRef sym_e();
ExprRef sym_zoo();  // ComplexInfinity
ExprRef sym_nan();

// ---- normalising constructors (operands are taken) ----

ExprRef sym_add(std::vector<ExprRef> terms);  // empty: 0
ExprRef sym_add2(ExprRef a, ExprRef b);
ExprRef sym_sub(ExprRef a, ExprRef b);        // a + (-1)*b
ExprRef sym_mul(std::vector<ExprRef> factors);  // empty: 1
ExprRef sym_mul2(ExprRef a, ExprRef b);
ExprRef sym_pow(ExprRef base, ExprRef exponent);
ExprRef sym_neg(ExprRef u);             // (-1)*u
ExprRef sym_div(ExprRef a, ExprRef b);  // a * b**(-1): 1/0 is zoo, 0/0 is NaN
ExprRef sym_sqrt(ExprRef u);            // u**(1/2)
ExprRef sym_func(FuncKind kind, ExprRef argument);

// The exact power b**x of two rationals, or none when it stays unevaluated (a
// negative base to a fractional power, exponents beyond 64 bits, a denominator of
// the exponent of 2**32 or more, or a result longer than MAX_INT_BITS bits).
std::optional<ExprRef> sym_rational_pow(const mpq_class& b, const mpq_class& x);
// (r, s) with n = r**d * s, r as large as trial divisors up to 99999 and one exact
// d-th root find; n >= 0, d >= 1.
std::pair<mpz_class, mpz_class> sym_perfect_power_split(mpz_class n, unsigned long d);

// ---- order and shared queries ----

// The canonical order; equal exactly when the two trees are the same expression.
std::strong_ordering sym_expr_cmp(const ExprNode& a, const ExprNode& b);
// Structural equality: the same form, numbers, names, function kinds and
// children; Pi, E, zoo and NaN each equal themselves.
bool sym_expr_eq(const ExprNode& a, const ExprNode& b);
// (c, rest) with e = c*rest: a number is (n, 1); a product with a leading number
// c is (c, the other factors); anything else (1, e).
std::pair<mpq_class, ExprRef> sym_split_coefficient(const ExprRef& e);
// c*rest rebuilt after coefficients were summed; distributes c over a sum.
ExprRef sym_coeff_mul(const mpq_class& c, ExprRef rest);
// Distinct symbol names in order of first appearance (a power's base before its exponent).
std::vector<std::string> sym_free_symbols(const ExprNode& e);
bool sym_is_constant(const ExprNode& e);
bool sym_contains_symbol(const ExprNode& e, std::string_view name);
// -x, -2*x*y, -x - y and 3 - x read as negative; x - y and x - 3 do not.
bool sym_reads_negative(const ExprRef& e);
// The negation of e when e reads as negative and the negation is no worse; else none.
std::optional<ExprRef> sym_extract_minus(const ExprRef& e);

// "sin", ..., "Abs": the name of the text and of the module function.
std::string_view sym_func_name(FuncKind kind);
std::optional<FuncKind> sym_func_from_name(std::string_view name);

// ---- whole-tree operations ----

// The memory a tree holds, in units: one per distinct node (a shared subtree
// counts once) plus the limbs of the numbers.
size_t sym_expr_footprint(const ExprNode& e);

// Every symbol named in `pairs` replaced by its expression, all at once.
ExprRef sym_subs(const ExprRef& e, const std::vector<std::pair<std::string, ExprRef>>& pairs);
// t occurs in e as a sub-expression (e itself included).
bool sym_has(const ExprNode& e, const ExprNode& t);
// zoo or NaN occurs somewhere in e.
bool sym_has_undefined(const ExprNode& e);
// "ComplexInfinity" or "NaN": the first of them met depth first (children in
// stored order, a power's base before its exponent); none when neither occurs.
std::optional<std::string_view> sym_find_undefined_name(const ExprNode& e);
// Products multiplied out over sums, and powers of sums with a positive integer
// exponent of at most 64, bottom-up; the exponents of powers are left alone.
ExprRef sym_expand(const ExprRef& e);
// The same expansion, with its work taken from `budget`: each product of two
// terms costs units (more on the general road than between polynomials, more
// for long coefficients). None, and the budget spent, once the expansion would
// cost more than is left.
std::optional<ExprRef> sym_expand_within(const ExprRef& e, size_t& budget);
// The work one expansion that a caller asks for may take: the product of 2,000
// linear factors, or (x + y + z + t + 1)**30, fits; past it the request is
// refused with sym_expansion_too_large().
inline constexpr size_t SYM_EXPANSION_WORK = 40'000'000;
// Unsupported "an expansion too large to compute".
PyError sym_expansion_too_large();
// Every term of a times every term of b, summed (a's terms outer).
ExprRef sym_expand_product(const ExprRef& a, const ExprRef& b);

// ---- text ----

// One line in the syntax the expression readers accept: "x**2 + 2*x + 1",
// "sqrt(2)/2", "x/(2*y)", "zoo", "nan". Sum terms go highest degree first.
std::string sym_expr_to_text(const ExprNode& e);
// The same text with every "**" written "^" (scanned left to right, no
// overlaps: "x***2" gives "x^*2").
std::string sym_to_caret_text(const ExprNode& e);

}  // namespace wy
