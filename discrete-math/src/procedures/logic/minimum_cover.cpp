// The exact minimum cover of the rows by prime implicants, and which of
// several least covers is the answer.
//
// The answer is the cover that a plain depth-first search reaches first among
// the cheapest: branch on the uncovered row with the fewest candidates (then
// the smallest row), try its candidates covering the most uncovered rows first
// (then fewer literals, then the smaller term), and keep a later cover only
// when it is strictly cheaper. Run as it stands, that search is exponential on
// cyclic functions of six variables (a symmetric function has a great many
// covers of equal cost), so it is not run. Its answer is the first leaf of
// least cost in its own order, and that leaf is reached by walking the same
// tree from the top without ever going back: at each level take the first
// candidate after which the least cost can still be reached. Whether it can
// is a question about the least cost of the rows left, which `CoverCost`
// answers with pruning that need not respect the search's order.
#include <algorithm>
#include <bit>
#include <tuple>

#include "procedures/logic/cover_cost.hpp"
#include "procedures/logic/minimize.hpp"
#include "py/work_limit.hpp"

namespace wy::dm {

namespace {

// Output order: per variable from the first, 0 plain, 1 negated, 2 left out.
std::vector<int> order_key(Term t, int n) {
    std::vector<int> key;
    for (int i = n - 1; i >= 0; --i) {
        const uint64_t bit = uint64_t{1} << i;
        key.push_back((t.dash & bit) ? 2 : (t.bits & bit) ? 0 : 1);
    }
    return key;
}

}  // namespace

PyResult<std::vector<Term>> logic_minimum_cover(int n, std::span<const int64_t> rows, std::span<const Term> primes) {
    uint64_t all = 0;
    for (int64_t r : rows) all |= uint64_t{1} << r;
    if (all == 0) return std::vector<Term>{};
    std::vector<uint64_t> row_sets;  // per prime: the rows to cover it covers
    std::vector<int64_t> weights;
    for (const Term& p : primes) {
        uint64_t covered = 0;
        for (uint64_t rest = all; rest; rest &= rest - 1)
            if (logic_term_covers(p, std::countr_zero(rest))) covered |= rest & -rest;
        row_sets.push_back(covered);
        weights.push_back(kTermWeight + logic_term_literal_count(p, n));
    }
    std::vector<size_t> candidates[64];  // per row: the primes covering it, in their order
    for (uint64_t rest = all; rest; rest &= rest - 1) {
        const int r = std::countr_zero(rest);
        for (size_t i = 0; i < primes.size(); ++i)
            if (row_sets[i] >> r & 1) candidates[r].push_back(i);
    }

    CoverCost cost(row_sets, weights);
    int64_t left = TRY(cost.least(all));
    if (left >= CoverCost::kNoCover) return internal_defect("a row that no prime covers");
    std::vector<Term> cover;
    for (uint64_t remaining = all; remaining;) {
        // The search's branch row: the fewest candidates (all of them counted), then the smallest row.
        int branch = -1;
        for (uint64_t rest = remaining; rest; rest &= rest - 1) {
            const int r = std::countr_zero(rest);
            if (branch < 0 || candidates[r].size() < candidates[branch].size()) branch = r;
        }
        // Its order: most rows still uncovered first, then fewer literals, then the smaller term.
        std::vector<size_t> order = candidates[branch];
        auto key = [&](size_t i) {
            return std::tuple(-std::popcount(row_sets[i] & remaining), logic_term_literal_count(primes[i], n), primes[i]);
        };
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
        // The first candidate after which the least cost is still within reach.
        size_t taken = SIZE_MAX;
        for (size_t i : order) {
            TRY(work_step());
            if (weights[i] > left) continue;
            const int64_t rest = TRY(cost.below(remaining & ~row_sets[i], left - weights[i] + 1));
            if (weights[i] + rest == left) {
                taken = i;
                break;
            }
        }
        if (taken == SIZE_MAX) return internal_defect("the least cover left the walk's reach");
        cover.push_back(primes[taken]);
        left -= weights[taken];
        remaining &= ~row_sets[taken];
    }
    std::sort(cover.begin(), cover.end(), [&](Term a, Term b) { return order_key(a, n) < order_key(b, n); });
    return cover;
}

}  // namespace wy::dm
