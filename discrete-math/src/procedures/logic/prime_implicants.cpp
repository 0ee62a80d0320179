// Quine-McCluskey prime implicants and the exact minimum cover. Rows are below
// 2^6, so a set of rows is one 64-bit mask.
#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

#include "procedures/logic/minimize.hpp"
#include "py/work_limit.hpp"

namespace wy::dm {

namespace {

using Cost = std::pair<int, int>;  // (terms, literals)

void add_unique(std::vector<Term>& set, Term t) {
    if (std::find(set.begin(), set.end(), t) == set.end()) set.push_back(t);
}

uint64_t row_mask(std::span<const int64_t> rows) {
    uint64_t m = 0;
    for (int64_t r : rows) m |= uint64_t{1} << r;
    return m;
}

// Output order: per variable from the first, 0 plain, 1 negated, 2 left out.
std::vector<int> order_key(Term t, int n) {
    std::vector<int> key;
    for (int i = n - 1; i >= 0; --i) {
        const uint64_t bit = uint64_t{1} << i;
        key.push_back((t.dash & bit) ? 2 : (t.bits & bit) ? 0 : 1);
    }
    return key;
}

class CoverSearch {
public:
    CoverSearch(int n, std::span<const int64_t> rows, std::span<const Term> primes) : n_(n), primes_(primes) {
        for (const Term& p : primes) {
            uint64_t covered = 0;
            for (int64_t r : rows)
                if (logic_term_covers(p, r)) covered |= uint64_t{1} << r;
            row_sets_.push_back(covered);
        }
        for (int64_t r : rows) {
            std::vector<size_t> c;
            for (size_t i = 0; i < primes.size(); ++i)
                if (row_sets_[i] >> r & 1) c.push_back(i);
            candidates_[r] = std::move(c);
        }
    }

    PyStatus search(uint64_t remaining, Cost cost) {
        TRY(work_step());
        if (best_ && *best_ <= cost) return {};  // cannot become cheaper
        if (remaining == 0) {
            best_ = cost;
            best_terms_ = chosen_;
            return {};
        }
        TRY(work_step());
        if (best_ && *best_ <= Cost{cost.first + 1, cost.second}) return {};  // one more term is needed
        // The row with the fewest candidates (all of them counted), then the smallest row.
        int64_t branch = -1;
        for (uint64_t rest = remaining; rest; rest &= rest - 1) {
            const int64_t r = std::countr_zero(rest);
            if (branch < 0 || candidates_[r].size() < candidates_[branch].size()) branch = r;
        }
        // Most rows still uncovered first, then fewer literals, then the smaller term.
        std::vector<size_t> order = candidates_[branch];
        auto key = [&](size_t i) {
            return std::tuple(-std::popcount(row_sets_[i] & remaining), logic_term_literal_count(primes_[i], n_),
                              primes_[i]);
        };
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
        for (size_t i : order) {
            chosen_.push_back(primes_[i]);
            TRY(work_step());
            TRY(search(remaining & ~row_sets_[i], {cost.first + 1, cost.second + logic_term_literal_count(primes_[i], n_)}));
            chosen_.pop_back();
        }
        return {};
    }

    std::vector<Term> result() const { return best_terms_; }

private:
    int n_;
    std::span<const Term> primes_;
    std::vector<uint64_t> row_sets_;                 // per prime: the rows to cover it covers
    std::vector<size_t> candidates_[64];             // per row: the primes covering it, in their order
    std::optional<Cost> best_;
    std::vector<Term> best_terms_, chosen_;
};

}  // namespace

bool logic_term_covers(Term term, int64_t row) { return (static_cast<uint64_t>(row) & ~term.dash) == term.bits; }

int logic_term_literal_count(Term term, int n) { return n - std::popcount(term.dash); }

PyResult<std::vector<Term>> logic_prime_implicants(int n, std::span<const int64_t> rows) {
    std::vector<Term> terms, primes;
    for (int64_t r : rows) add_unique(terms, {static_cast<uint64_t>(r), 0});
    while (!terms.empty()) {
        TRY(work_step());
        std::vector<Term> merged, used;
        // Groups of one dash, in the order of their first term; bits ascending within.
        std::vector<Term> sorted = terms;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::pair<uint64_t, std::vector<uint64_t>>> groups;
        for (const Term& t : sorted) {
            auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& x) { return x.first == t.dash; });
            if (g == groups.end()) g = groups.insert(groups.end(), {t.dash, {}});
            g->second.push_back(t.bits);
        }
        for (const auto& [dash, members] : groups)
            for (uint64_t bits : members)
                for (int i = 0; i < n; ++i) {
                    const uint64_t bit = uint64_t{1} << i;
                    if ((dash & bit) || (bits & bit)) continue;
                    if (std::find(members.begin(), members.end(), bits | bit) == members.end()) continue;
                    add_unique(merged, {bits, dash | bit});
                    add_unique(used, {bits, dash});
                    add_unique(used, {bits | bit, dash});
                }
        for (const Term& t : terms)
            if (std::find(used.begin(), used.end(), t) == used.end()) add_unique(primes, t);
        terms = std::move(merged);
    }
    return primes;
}

PyResult<std::vector<Term>> logic_minimum_cover(int n, std::span<const int64_t> rows, std::span<const Term> primes) {
    std::vector<int64_t> unique;
    for (int64_t r : rows)
        if (std::find(unique.begin(), unique.end(), r) == unique.end()) unique.push_back(r);
    if (unique.empty()) return std::vector<Term>{};
    CoverSearch search(n, unique, primes);
    TRY(search.search(row_mask(unique), {0, 0}));
    std::vector<Term> cover = search.result();
    std::sort(cover.begin(), cover.end(), [&](Term a, Term b) { return order_key(a, n) < order_key(b, n); });
    return cover;
}

std::vector<std::string> logic_term_literals(Term term, const std::vector<std::string>& names, bool complement) {
    std::vector<std::string> out;
    const size_t n = names.size();
    for (size_t i = 0; i < n; ++i) {
        const uint64_t bit = uint64_t{1} << (n - 1 - i);
        if (term.dash & bit) continue;
        const bool one = (term.bits & bit) != 0;
        out.push_back(one != complement ? names[i] : "~" + names[i]);
    }
    return out;
}

}  // namespace wy::dm
