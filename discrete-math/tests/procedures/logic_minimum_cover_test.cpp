// Which least cover the minimisation reports. It is the first least cover of
// a plain depth-first search, written out below as it reads: branch on the
// uncovered row with the fewest candidate primes (then the smallest row), try
// the candidates covering the most uncovered rows first (then fewer literals,
// then the smaller term), and keep a later cover only when strictly cheaper.
// The minimisation must report exactly that cover on every function small
// enough for the plain search. The symmetric functions of six variables, on
// which the plain search runs for hours, must be minimised within a bounded
// number of work steps, to the least cost an integer programme gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <string>
#include <tuple>

#include "../support/property.hpp"
#include "procedure_fixture.hpp"
#include "procedures/logic/minimization_checks.hpp"
#include "procedures/logic/minimize.hpp"
#include "py/work_limit.hpp"

namespace wy::dm::testing {
namespace {

class PlainSearch {
public:
    PlainSearch(int n, uint64_t rows, const std::vector<Term>& primes) : n_(n), primes_(primes) {
        for (const Term& p : primes) {
            uint64_t covered = 0;
            for (int r = 0; r < 64; ++r)
                if ((rows >> r & 1) && logic_term_covers(p, r)) covered |= uint64_t{1} << r;
            sets_.push_back(covered);
        }
        search(rows, {0, 0});
    }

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

// "" when the minimisation reports the plain search's cover, else both covers.
std::string disagreement(int n, const Rows& f) {
    std::vector<int64_t> all = f.ones;
    all.insert(all.end(), f.dont_cares.begin(), f.dont_cares.end());
    std::vector<Term> primes = logic_prime_implicants(n, all).value();
    uint64_t mask = 0;
    for (int64_t r : f.ones) mask |= uint64_t{1} << r;
    std::vector<Term> reported = logic_minimum_cover(n, f.ones, primes).value();
    std::vector<Term> plain = mask ? PlainSearch(n, mask, primes).cover() : std::vector<Term>{};
    if (reported == plain) return "";
    auto text = [](const std::vector<Term>& ts) {
        std::string out;
        for (Term t : ts) out += std::to_string(t.bits) + "/" + std::to_string(t.dash) + " ";
        return out;
    };
    std::string where = "ones";
    for (int64_t r : f.ones) where += " " + std::to_string(r);
    where += ", don't-cares";
    for (int64_t r : f.dont_cares) where += " " + std::to_string(r);
    return where + ": reported " + text(reported) + "plain search " + text(plain);
}

TEST(LogicMinimumCover, ReportsThePlainSearchsCover) {
    int failures = 0;
    auto expect_same = [&](int n, const std::vector<int>& codes) {
        if (failures >= 5) return;
        std::string d = disagreement(n, rows_of(n, codes));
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
