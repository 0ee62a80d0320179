// The split of a term into geometric groups R**n·E(n). Every exact power is
// bounded before it is computed, so no term can make the split build an
// enormous number; a term that does not split is summed as a whole.
#include <algorithm>
#include <cstdint>
#include <variant>

#include "pysum/summation.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"
#include "sym/poly.hpp"

namespace wy {

namespace {

// These bounds fit together: a base of 256 bits to the power 64 needs at most 16384 bits, which is
// MAX_RATIO_BITS, and to the power 4096 about a million, well under MAX_POWER_BITS. Raising one of
// them means checking the others.
constexpr uint64_t MAX_BASE_BITS = 256;
constexpr int64_t MAX_RATIO_COEFFICIENT = 64;
constexpr int64_t MAX_OFFSET_COEFFICIENT = 4096;
constexpr uint64_t MAX_POWER_BITS = 4000000;
constexpr uint64_t MAX_RATIO_BITS = 16384;
constexpr int MAX_DEPTH = 8;

// A factor b**(a·n + c) read as C·R**n with C = b**c, R = b**a.
struct IndexPower {
    mpq_class coefficient, ratio;
};
// A factor of this kind stays in E(n), while a Failure gives up the split of the whole term.
struct NotIndexPower {};
struct Failure {};  // the term does not split
using Classified = std::variant<IndexPower, NotIndexPower, Failure>;

// Numerator and denominator bits together: 3/4 counts 2 + 3 = 5.
uint64_t bits(const mpq_class& q) {
    return mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2);
}

// q**k exactly, or none when it would be too large or is 0 to a negative power.
std::optional<mpq_class> rational_power(mpq_class q, int64_t k) {
    if (k == 0) return mpq_class(1);
    if (q == 0) return k > 0 ? std::optional<mpq_class>(0) : std::nullopt;
    // Negating k + 1 instead of k keeps the most negative int64_t from overflowing.
    const uint64_t magnitude = k < 0 ? uint64_t(-(k + 1)) + 1 : uint64_t(k);
    // A k-th power has at most k times the bits of q, so the size is bounded before any
    // multiplication. Dividing the limit avoids an overflowing product: k = 4096 admits a q of up
    // to 976 bits.
    if (bits(q) > MAX_POWER_BITS / magnitude) return std::nullopt;
    if (k < 0) q = 1 / q;
    mpq_class result = 1;
    for (uint64_t e = magnitude; e > 0; e >>= 1) {
        if (e & 1) result *= q;
        // The last squaring is skipped because nothing would use it, and it would double the size
        // of q.
        if (e > 1) q *= q;
    }
    return result;
}

// Reads one factor as C·R**n: 2**(3·n - 1) gives C = 1/2 and R = 8. Anything that is not a power,
// or is nested too deeply, is NotIndexPower.
Classified classify(const ExprRef& f, int depth) {
    if (depth > MAX_DEPTH || f->form != ExprForm::Pow) return NotIndexPower{};
    const ExprRef &base = f->args[0], &exponent = f->args[1];
    if (sym_contains_symbol(*exponent, "n")) {
        if (base->form != ExprForm::Number) return Failure{};
        const mpq_class& b = base->number;
        if (b == 0 || bits(b) > MAX_BASE_BITS) return Failure{};
        PolyReading p = sym_poly_coeffs_rational(exponent, "n");
        // Exactly two coefficients, constant first, means the exponent is linear in n; 2**(n**2)
        // has no fixed ratio and fails.
        if (!p.poly || p.poly->coeffs.size() != 2) return Failure{};
        const mpq_class &c = p.poly->coeffs[0], &a = p.poly->coeffs[1];
        if (c.get_den() != 1 || a.get_den() != 1 || !c.get_num().fits_slong_p() || !a.get_num().fits_slong_p())
            return Failure{};
        const int64_t ai = a.get_num().get_si(), ci = c.get_num().get_si();
        if (ai < -MAX_RATIO_COEFFICIENT || ai > MAX_RATIO_COEFFICIENT || ci < -MAX_OFFSET_COEFFICIENT ||
            ci > MAX_OFFSET_COEFFICIENT)
            return Failure{};
        std::optional<mpq_class> coefficient = rational_power(b, ci), ratio = rational_power(b, ai);
        if (!coefficient || !ratio) return Failure{};
        return IndexPower{*coefficient, *ratio};
    }
    // (C·R**n)**k for a positive integer k.
    if (!sym_contains_symbol(*base, "n") || !node::is_int_number(*exponent) || exponent->number <= 0)
        return NotIndexPower{};
    if (!exponent->number.get_num().fits_slong_p()) return Failure{};
    const int64_t k = exponent->number.get_num().get_si();
    Classified inner = classify(base, depth + 1);
    const IndexPower* power = std::get_if<IndexPower>(&inner);
    // Both other outcomes pass through unchanged, so n**2 stays a plain factor and a failure
    // inside the base still ends the split.
    if (!power) return inner;
    // Both parts take the power: (2**(n + 1))**3 has C = 2 and R = 2 inside, and becomes 8·8**n.
    std::optional<mpq_class> coefficient = rational_power(power->coefficient, k);
    std::optional<mpq_class> ratio = rational_power(power->ratio, k);
    if (!coefficient || !ratio) return Failure{};
    return IndexPower{*coefficient, *ratio};
}

}  // namespace

std::optional<std::vector<SumGroup>> sum_decompose(const ExprRef& term) {
    const std::vector<ExprRef> summands = node::terms_of(term);
    if (summands.size() > SUM_MAX_TERMS) return std::nullopt;
    std::vector<SumGroup> groups;
    for (const ExprRef& summand : summands) {
        mpq_class coefficient = 1, ratio = 1;
        std::vector<ExprRef> plain;
        for (const ExprRef& factor : node::factors_of(summand)) {
            Classified c = classify(factor, 0);
            if (std::holds_alternative<Failure>(c)) return std::nullopt;
            if (std::holds_alternative<NotIndexPower>(c)) {
                plain.push_back(factor);
                continue;
            }
            const IndexPower& p = std::get<IndexPower>(c);
            coefficient *= p.coefficient;
            ratio *= p.ratio;
            // Each factor is bounded on its own, but a summand may have many, so the running
            // products are checked after every multiplication.
            if (bits(coefficient) > MAX_POWER_BITS || bits(ratio) > MAX_RATIO_BITS) return std::nullopt;
        }
        // The constant C moves into E(n), so a group is identified by its ratio alone.
        ExprRef e = sym_mul({sym_number(coefficient), sym_mul(std::move(plain))});
        // Ratios are exact, so equality is reliable: 4**n and 2**(2·n) both have R = 4 and share a
        // group, their E(n) added.
        auto same = std::find_if(groups.begin(), groups.end(), [&](const SumGroup& g) { return g.ratio == ratio; });
        if (same != groups.end())
            same->e = sym_add({same->e, e});
        else
            groups.push_back({ratio, e});
    }
    return groups;
}

}  // namespace wy
