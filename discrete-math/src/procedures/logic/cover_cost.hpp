#pragma once
// The least cost of covering a set of rows (at most 64, one bit each) with
// columns, each a set of rows and a weight, by branch and bound. A column is a
// product term and weighs kTermWeight plus its literal count, so that costs
// compare as the pairs (terms, literals) do: at most 64 terms of at most 6
// literals each stay below one term's weight.
//
// Within one set of rows left:
// - a column whose rows there are all taken in by a column no dearer is
//   dropped: a least cover can always use the other one instead;
// - rows no two of which share a column each need one of their own, so the
//   sum of their cheapest columns bounds the cost from below;
// - any charges y >= 0 on the rows give the Lagrangian bound sum(y) + the sum
//   over the columns of min(0, weight - y of its rows). The charges come from
//   the linear programme solved once for all the rows: below a choice the
//   charges of the rows left still bound well, and in a cyclic core they
//   often meet the least cost exactly;
// - a column whose weight above its rows' charges lifts that bound to the
//   ceiling cannot be in a cover below it, nor can, when the ceiling leaves
//   no term beyond one per independent row, a column that covers none of them;
// - the search branches on the row with the fewest columns, trying those that
//   cover the most rows first, and stops once a cover meets the bound.
// What is learnt of a set of rows (its least cost, or a lower bound) is kept,
// so that questions about the same rows again cost nothing.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "py/result.hpp"

namespace wy::dm {

inline constexpr int64_t kTermWeight = 1024;

class CoverCost {
public:
    static constexpr int64_t kNoCover = INT64_MAX / 4;

    CoverCost(std::vector<uint64_t> sets, std::vector<int64_t> weights);

    // The least cost of covering `rows`; kNoCover when some row has no column.
    // Asked first within the fewest terms the bounds allow, then one term more
    // at a time, so that every search runs under a tight ceiling.
    PyResult<int64_t> least(uint64_t rows);

    // The least cost of covering `rows` when it is below `ceiling`; otherwise
    // a lower bound of it that is at least `ceiling`. Each set of rows
    // examined counts one work step.
    PyResult<int64_t> below(uint64_t rows, int64_t ceiling) { return search(rows, ceiling, 0, top_charges_); }

private:
    using Columns = std::vector<uint64_t>;  // a set of columns, one bit each

    struct Known {
        int64_t cost;
        bool exact;  // else a lower bound
    };

    PyResult<int64_t> search(uint64_t rows, int64_t ceiling, uint64_t independent_hint, const double* charges);
    int64_t remember(uint64_t rows, int64_t cost, bool exact);

    Columns undominated(uint64_t rows) const;
    uint64_t independent_rows(uint64_t rows, const Columns& live) const;
    int64_t cheapest_of_each(uint64_t independent, const Columns& live) const;
    int64_t one_per_independent_row(uint64_t rows, uint64_t independent, Columns& live) const;
    double lagrangian(uint64_t rows, const Columns& live, const double* charges, std::vector<double>& reduced) const;
    void solve_charges(uint64_t rows, const Columns& live, double* charges) const;

    size_t count_of(int row, const Columns& live) const;
    template <class F>
    void for_each_column(int row, const Columns& live, F f) const;
    template <class F>
    void for_each_live(const Columns& live, F f) const;

    std::vector<uint64_t> sets_;
    std::vector<int64_t> weights_;
    size_t words_;
    Columns columns_of_[64];  // per row: the columns covering it
    double top_charges_[64] = {};
    std::unordered_map<uint64_t, Known> known_;
};

}  // namespace wy::dm
