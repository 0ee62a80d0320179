// Which least cover the minimisation reports. It is the first least cover of
// a plain depth-first search, written out below as it reads: branch on the
// uncovered row with the fewest candidate primes (then the smallest row), try
// the candidates covering the most uncovered rows first (then fewer literals,
// then the smaller term), and keep a later cover only when strictly cheaper.
// The minimisation must report exactly that cover on every function small
// enough for the plain search, and its cost must be the least that an
// exhaustive search over all product terms finds. The symmetric functions of
// six variables, on which the plain search runs for hours, must be minimised
// within a bounded number of work steps, to the least cost an integer
// programme gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../support/property.hpp"
#include "procedure_fixture.hpp"
#include "procedures/logic/minimization_checks.hpp"
#include "procedures/logic/minimize.hpp"
#include "py/work_limit.hpp"

namespace wy::dm::testing {
namespace {

class PlainSearch {
public:
    // Gives up (finished() false) after `most_nodes` nodes of its tree.
    PlainSearch(int n, uint64_t rows, const std::vector<Term>& primes, uint64_t most_nodes = UINT64_MAX)
        : n_(n), primes_(primes), nodes_left_(most_nodes) {
        for (const Term& p : primes) {
            uint64_t covered = 0;
            for (int r = 0; r < 64; ++r)
                if ((rows >> r & 1) && logic_term_covers(p, r)) covered |= uint64_t{1} << r;
            sets_.push_back(covered);
        }
        search(rows, {0, 0});
    }

    bool finished() const { return nodes_left_ > 0; }

    std::vector<Term> cover() const {
        std::vector<Term> out = best_terms_;
        auto key = [&](Term t) {
            std::vector<int> k;
            for (int i = n_ - 1; i >= 0; --i) k.push_back((t.dash >> i & 1) ? 2 : (t.bits >> i & 1) ? 0 : 1);
            return k;
        };
        std::sort(out.begin(), out.end(), [&](Term a, Term b) { return key(a) < key(b); });
        return out;
    }

private:
    using Cost = std::pair<int, int>;

    size_t candidates(int row) const {
        return static_cast<size_t>(std::count_if(sets_.begin(), sets_.end(), [&](uint64_t s) { return s >> row & 1; }));
    }

    void search(uint64_t remaining, Cost cost) {
        if (nodes_left_ == 0) return;
        --nodes_left_;
        if (best_ && *best_ <= cost) return;
        if (remaining == 0) {
            best_ = cost, best_terms_ = chosen_;
            return;
        }
        if (best_ && *best_ <= Cost{cost.first + 1, cost.second}) return;
        int branch = -1;
        for (int r = 0; r < 64; ++r)
            if ((remaining >> r & 1) && (branch < 0 || candidates(r) < candidates(branch))) branch = r;
        std::vector<size_t> order;
        for (size_t i = 0; i < primes_.size(); ++i)
            if (sets_[i] >> branch & 1) order.push_back(i);
        auto key = [&](size_t i) {
            return std::tuple(-std::popcount(sets_[i] & remaining), logic_term_literal_count(primes_[i], n_), primes_[i]);
        };
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
        for (size_t i : order) {
            chosen_.push_back(primes_[i]);
            search(remaining & ~sets_[i], {cost.first + 1, cost.second + logic_term_literal_count(primes_[i], n_)});
            chosen_.pop_back();
        }
    }

    int n_;
    const std::vector<Term>& primes_;
    std::vector<uint64_t> sets_;
    std::optional<Cost> best_;
    std::vector<Term> best_terms_, chosen_;
    uint64_t nodes_left_;
};

// A function as 2^n codes: 1 a minterm, 2 a don't-care, 0 a zero row.
struct Rows {
    std::vector<int64_t> ones, dont_cares;
};

Rows rows_of(int n, const std::vector<int>& codes) {
    Rows out;
    for (int r = 0; r < (1 << n); ++r) {
        if (codes[r] == 1) out.ones.push_back(r);
        if (codes[r] == 2) out.dont_cares.push_back(r);
    }
    return out;
}

std::string text_of(const std::vector<Term>& ts) {
    std::string out;
    for (Term t : ts) out += std::to_string(t.bits) + "/" + std::to_string(t.dash) + " ";
    return out;
}

std::string text_of(const Rows& f) {
    std::string out = "ones";
    for (int64_t r : f.ones) out += " " + std::to_string(r);
    out += ", don't-cares";
    for (int64_t r : f.dont_cares) out += " " + std::to_string(r);
    return out;
}

std::vector<Term> primes_of(int n, const Rows& f) {
    std::vector<int64_t> all = f.ones;
    all.insert(all.end(), f.dont_cares.begin(), f.dont_cares.end());
    return logic_prime_implicants(n, all).value();
}

// "" when the minimisation reports the plain search's cover, else both covers;
// none when the plain search gives up after `most_nodes` nodes.
std::optional<std::string> disagreement(int n, const Rows& f, uint64_t most_nodes = UINT64_MAX) {
    std::vector<Term> primes = primes_of(n, f);
    uint64_t mask = 0;
    for (int64_t r : f.ones) mask |= uint64_t{1} << r;
    std::vector<Term> plain;
    if (mask) {
        PlainSearch search(n, mask, primes, most_nodes);
        if (!search.finished()) return std::nullopt;
        plain = search.cover();
    }
    std::vector<Term> reported = logic_minimum_cover(n, f.ones, primes).value();
    if (reported == plain) return "";
    return text_of(f) + ": reported " + text_of(reported) + "plain search " + text_of(plain);
}

TEST(LogicMinimumCover, ReportsThePlainSearchsCover) {
    int failures = 0;
    auto expect_same = [&](int n, const std::vector<int>& codes) {
        if (failures >= 5) return;
        std::string d = disagreement(n, rows_of(n, codes)).value();
        if (!d.empty()) ++failures, ADD_FAILURE() << n << " variables, " << d;
    };
    // Every function of three variables with don't-cares, and of four without.
    for (int code = 0; code < 6561; ++code) {
        std::vector<int> codes;
        for (int r = 0, c = code; r < 8; ++r, c /= 3) codes.push_back(c % 3);
        expect_same(3, codes);
    }
    for (int f = 0; f < 65536; ++f) {
        std::vector<int> codes;
        for (int r = 0; r < 16; ++r) codes.push_back(f >> r & 1);
        expect_same(4, codes);
    }
    // Every symmetric function of five variables with don't-cares: the most cyclic covers there.
    for (int code = 0; code < 729; ++code) {
        std::vector<int> by_weight;
        for (int w = 0, c = code; w <= 5; ++w, c /= 3) by_weight.push_back(c % 3);
        std::vector<int> codes;
        for (int r = 0; r < 32; ++r) codes.push_back(by_weight[std::popcount(static_cast<unsigned>(r))]);
        expect_same(5, codes);
    }
    // Seeded functions of five variables, sparse to dense, some with many don't-cares.
    Draws d(36);
    for (int round = 0; round < 400; ++round) {
        const int64_t one_in_8 = d.integer(1, 6), dont_care_in_8 = d.integer(0, 3);
        std::vector<int> codes;
        for (int r = 0; r < 32; ++r) {
            const int64_t x = d.integer(0, 7);
            codes.push_back(x < dont_care_in_8 ? 2 : x < dont_care_in_8 + one_in_8 ? 1 : 0);
        }
        expect_same(5, codes);
    }
    // Seeded functions of six variables, as far as the plain search finishes
    // them: it gives up on the most cyclic ones, which the tests below take.
    Draws six(61);
    for (int compared = 0, round = 0; compared < 150 && round < 600 && failures < 5; ++round) {
        const int64_t one_in_8 = six.integer(1, 6), dont_care_in_8 = six.integer(0, 3);
        std::vector<int> codes;
        for (int r = 0; r < 64; ++r) {
            const int64_t x = six.integer(0, 7);
            codes.push_back(x < dont_care_in_8 ? 2 : x < dont_care_in_8 + one_in_8 ? 1 : 0);
        }
        std::optional<std::string> d = disagreement(6, rows_of(6, codes), 200000);
        if (!d) continue;
        ++compared;
        if (!d->empty()) ++failures, ADD_FAILURE() << "6 variables, " << *d;
    }
}

// The least cost of a cover, by dynamic programming over the sets of minterms
// left, with every product term inside the allowed rows (not only the primes):
// (terms, literals) as terms * 1024 + literals.
int64_t least_cost_by_exhaustion(int n, const Rows& f) {
    uint64_t allowed = 0;
    for (int64_t r : f.ones) allowed |= uint64_t{1} << r;
    for (int64_t r : f.dont_cares) allowed |= uint64_t{1} << r;
    std::vector<std::pair<uint32_t, int64_t>> terms;  // (the minterms taken in, as positions in f.ones; cost)
    for (uint64_t dash = 0; dash < (uint64_t{1} << n); ++dash)
        for (uint64_t bits = 0; bits < (uint64_t{1} << n); ++bits) {
            if (bits & dash) continue;
            bool inside = true;
            uint32_t taken = 0;
            for (uint64_t r = 0; r < (uint64_t{1} << n); ++r) {
                if ((r & ~dash) != bits) continue;
                inside = inside && (allowed >> r & 1);
                for (size_t i = 0; i < f.ones.size(); ++i)
                    if (f.ones[i] == static_cast<int64_t>(r)) taken |= uint32_t{1} << i;
            }
            if (inside && taken) terms.emplace_back(taken, 1024 + n - std::popcount(dash));
        }
    const uint32_t all = (uint32_t{1} << f.ones.size()) - 1;
    std::vector<int64_t> least(all + 1, INT64_MAX);
    least[0] = 0;
    for (uint32_t left = 1; left <= all; ++left) {
        const uint32_t first = left & -left;
        for (const auto& [taken, cost] : terms)
            if ((taken & first) && least[left & ~taken] != INT64_MAX)
                least[left] = std::min(least[left], cost + least[left & ~taken]);
    }
    return least[all];
}

int64_t reported_cost(int n, const Rows& f) {
    int64_t cost = 0;
    for (Term t : logic_minimum_cover(n, f.ones, primes_of(n, f)).value()) cost += 1024 + logic_term_literal_count(t, n);
    return cost;
}

TEST(LogicMinimumCover, LeastCostAsAnExhaustiveSearchFindsIt) {
    int failures = 0;
    auto expect_least = [&](int n, const std::vector<int>& codes) {
        const Rows f = rows_of(n, codes);
        const int64_t reported = reported_cost(n, f), least = least_cost_by_exhaustion(n, f);
        if (reported != least && ++failures <= 5)
            ADD_FAILURE() << n << " variables, " << text_of(f) << ": reported " << reported / 1024 << " terms "
                          << reported % 1024 << " literals, least " << least / 1024 << " terms " << least % 1024
                          << " literals";
    };
    // Every function of three variables with don't-cares.
    for (int code = 0; code < 6561; ++code) {
        std::vector<int> codes;
        for (int r = 0, c = code; r < 8; ++r, c /= 3) codes.push_back(c % 3);
        expect_least(3, codes);
    }
    // Seeded functions of four variables, sparse to dense, with and without don't-cares.
    Draws d(4);
    for (int round = 0; round < 600; ++round) {
        const int64_t one_in_8 = d.integer(1, 7), dont_care_in_8 = d.integer(0, 3);
        std::vector<int> codes;
        for (int r = 0; r < 16; ++r) {
            const int64_t x = d.integer(0, 7);
            codes.push_back(x < dont_care_in_8 ? 2 : x < dont_care_in_8 + one_in_8 ? 1 : 0);
        }
        expect_least(4, codes);
    }
}

// Every symmetric function of six variables: 1 where the number of true
// variables is in the set, the sets numbered by their bits (bit w for w true
// variables). Their least (terms, literals), in that order, are those of an
// integer programme over all their prime implicants, solved apart from this
// code. Each is found within a bounded number of work steps.
TEST(LogicMinimumCover, EverySymmetricSixVariableFunction) {
    constexpr std::pair<int, int> kLeast[128] = {
        {0, 0}, {1, 6}, {6, 36}, {6, 30}, {15, 90}, {16, 96}, {15, 75}, {15, 60}, {20, 120}, {21, 126}, {26, 156},
        {26, 150}, {20, 100}, {21, 106}, {20, 80}, {20, 60}, {15, 90}, {16, 96}, {21, 126}, {21, 120}, {30, 180},
        {31, 186}, {30, 165}, {30, 150}, {20, 100}, {21, 106}, {26, 136}, {26, 130}, {15, 60}, {16, 66}, {15, 45},
        {15, 30}, {6, 36}, {7, 42}, {12, 72}, {12, 66}, {21, 126}, {22, 132}, {21, 111}, {21, 96}, {26, 156},
        {27, 162}, {32, 192}, {32, 186}, {26, 136}, {27, 142}, {26, 116}, {26, 96}, {15, 75}, {16, 81}, {21, 111},
        {21, 105}, {30, 165}, {31, 171}, {30, 150}, {30, 135}, {20, 80}, {21, 86}, {26, 116}, {26, 110}, {15, 45},
        {16, 51}, {6, 12}, {6, 6}, {1, 6}, {2, 12}, {7, 42}, {7, 36}, {16, 96}, {17, 102}, {16, 81}, {16, 66},
        {21, 126}, {22, 132}, {27, 162}, {27, 156}, {21, 106}, {22, 112}, {21, 86}, {21, 66}, {16, 96}, {17, 102},
        {22, 132}, {22, 126}, {31, 186}, {32, 192}, {31, 171}, {31, 156}, {21, 106}, {22, 112}, {27, 142}, {27, 136},
        {16, 66}, {17, 72}, {16, 51}, {16, 36}, {6, 30}, {7, 36}, {12, 66}, {12, 60}, {21, 120}, {22, 126}, {21, 105},
        {21, 90}, {26, 150}, {27, 156}, {32, 186}, {32, 180}, {26, 130}, {27, 136}, {26, 110}, {26, 90}, {15, 60},
        {16, 66}, {21, 96}, {21, 90}, {30, 150}, {31, 156}, {30, 135}, {30, 120}, {20, 60}, {21, 66}, {26, 96},
        {26, 90}, {15, 30}, {16, 36}, {6, 6}, {1, 0},
    };
    constexpr uint64_t kBudget = 100000;
    for (int weights = 0; weights < 128; ++weights) {
        BooleanFunction f{6, {}, {}, {"A", "B", "C", "D", "E", "F"}};
        for (int64_t r = 0; r < 64; ++r)
            if (weights >> std::popcount(static_cast<uint64_t>(r)) & 1) f.minterms.push_back(r);
        SCOPED_TRACE(weights);
        work_set_budget(work_steps() + kBudget);
        PyValueResult sop = logic_minimal_sop(f);
        work_reset_budget();
        work_take_limit_hit();
        ASSERT_TRUE(sop.ok()) << py_error_debug_fmt(sop.error());
        EXPECT_EQ(py_repr(py_getitem(sop.value(), PyValue("terms")).value()), std::to_string(kLeast[weights].first));
        EXPECT_EQ(py_repr(py_getitem(sop.value(), PyValue("literals")).value()), std::to_string(kLeast[weights].second));
        EXPECT_TRUE(sum_of_products_holds(f, sop.value()).value());
    }
}

// The least (terms, literals) below are those of an integer programme over
// the same prime implicants, solved apart from this code.
TEST(LogicMinimumCover, SymmetricSixVariableFunctionsWithinAWorkBudget) {
    struct Case {
        std::vector<int> ones, dont_cares;  // by the number of true variables
        int terms, literals;
    };
    const Case cases[] = {
        {{2, 3, 4}, {}, 15, 60},  // ran for more than 15 minutes
        {{2, 3, 4, 6}, {}, 16, 66},
        {{0, 2, 3, 4}, {}, 16, 66},
        {{2, 3}, {}, 20, 100},
        {{2, 5}, {}, 21, 126},
        {{0, 3, 6}, {}, 22, 132},
        {{1, 2, 4, 5}, {}, 30, 150},
        {{3}, {2, 4}, 10, 40},
        {{1, 2, 3}, {4}, 8, 24},        // no bound of the linear relaxation helps here
        {{2, 3, 6}, {1, 4}, 9, 30},
    };
    constexpr uint64_t kBudget = 100000;  // the plain search finishes two of these within it
    for (const Case& c : cases) {
        BooleanFunction f{6, {}, {}, {"A", "B", "C", "D", "E", "F"}};
        for (int64_t r = 0; r < 64; ++r) {
            const int w = std::popcount(static_cast<uint64_t>(r));
            if (std::count(c.ones.begin(), c.ones.end(), w)) f.minterms.push_back(r);
            if (std::count(c.dont_cares.begin(), c.dont_cares.end(), w)) f.dont_cares.push_back(r);
        }
        SCOPED_TRACE(f.minterms.size());
        work_set_budget(work_steps() + kBudget);
        PyValueResult sop = logic_minimal_sop(f);
        work_reset_budget();
        work_take_limit_hit();
        ASSERT_TRUE(sop.ok()) << py_error_debug_fmt(sop.error());
        EXPECT_EQ(py_repr(py_getitem(sop.value(), PyValue("terms")).value()), std::to_string(c.terms));
        EXPECT_EQ(py_repr(py_getitem(sop.value(), PyValue("literals")).value()), std::to_string(c.literals));
        EXPECT_TRUE(sum_of_products_holds(f, sop.value()).value());
    }
}

}  // namespace
}  // namespace wy::dm::testing
