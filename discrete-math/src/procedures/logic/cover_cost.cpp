// The branch and bound of the least cover cost; what each step is for is told
// in the header.
#include "procedures/logic/cover_cost.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>

#include "py/work_limit.hpp"

namespace wy::dm {

namespace {

// Costs are whole numbers, so a bound computed in floating point is rounded up
// after giving up far more than its rounding error.
int64_t whole(double bound) { return static_cast<int64_t>(std::ceil(bound - 1e-6)); }

// The packing programme max sum(y) over y >= 0 with, for every column, the y
// of its rows summing to at most its weight: the dual of the covering
// programme, whose optimum is the best Lagrangian charge. Dense simplex from
// the slack basis with Bland's rule (no cycling on these degenerate 0/1
// programmes); y stays feasible after every pivot, so a programme cut short by
// the pivot limit still gives a valid bound.
class PackingProgramme {
public:
    PackingProgramme(const std::vector<uint64_t>& sets, const std::vector<double>& weights, const std::vector<int>& rows)
        : m_(sets.size()), n_(rows.size()), table_(m_ * n_), rhs_(weights), gain_(n_, 1.0), basic_(m_), free_(n_) {
        for (size_t i = 0; i < m_; ++i) {
            for (size_t j = 0; j < n_; ++j) table_[i * n_ + j] = (sets[i] >> rows[j] & 1) ? 1.0 : 0.0;
            basic_[i] = n_ + i;  // the slack of column i
        }
        for (size_t j = 0; j < n_; ++j) free_[j] = j;
    }

    // y per row, in the order of the rows given.
    std::vector<double> solve() {
        const size_t most_pivots = 8 * (m_ + n_);
        for (size_t pivots = 0; pivots < most_pivots; ++pivots) {
            size_t enter = n_;
            for (size_t j = 0; j < n_; ++j)
                if (gain_[j] > kTolerance && (enter == n_ || free_[j] < free_[enter])) enter = j;
            if (enter == n_) break;
            size_t leave = m_;
            double least_ratio = 0;
            for (size_t i = 0; i < m_; ++i) {
                const double a = table_[i * n_ + enter];
                if (a <= kTolerance) continue;
                const double ratio = rhs_[i] / a;
                if (leave == m_ || ratio < least_ratio - kTolerance ||
                    (ratio <= least_ratio + kTolerance && basic_[i] < basic_[leave]))
                    leave = i, least_ratio = ratio;
            }
            if (leave == m_) break;  // unbounded: a row no column covers, ruled out by the caller
            pivot(leave, enter);
        }
        std::vector<double> y(n_, 0.0);
        for (size_t i = 0; i < m_; ++i)
            if (basic_[i] < n_) y[basic_[i]] = std::max(0.0, rhs_[i]);
        return y;
    }

private:
    static constexpr double kTolerance = 1e-9;

    void pivot(size_t leave, size_t enter) {
        double* row = &table_[leave * n_];
        const double p = row[enter];
        for (size_t j = 0; j < n_; ++j) row[j] /= p;
        row[enter] = 1.0 / p;
        rhs_[leave] /= p;
        for (size_t i = 0; i < m_; ++i) {
            if (i == leave) continue;
            double* other = &table_[i * n_];
            const double f = other[enter];
            if (f == 0.0) continue;
            for (size_t j = 0; j < n_; ++j) other[j] -= f * row[j];
            other[enter] = -f * row[enter];
            rhs_[i] -= f * rhs_[leave];
        }
        const double f = gain_[enter];
        for (size_t j = 0; j < n_; ++j) gain_[j] -= f * row[j];
        gain_[enter] = -f * row[enter];
        std::swap(basic_[leave], free_[enter]);
    }

    size_t m_, n_;
    std::vector<double> table_;  // m_ by n_: basic = rhs - table * free
    std::vector<double> rhs_, gain_;
    std::vector<size_t> basic_, free_;  // variable ids: row j is j, the slack of column i is n_ + i
};

}  // namespace

CoverCost::CoverCost(std::vector<uint64_t> sets, std::vector<int64_t> weights)
    : sets_(std::move(sets)), weights_(std::move(weights)), words_((sets_.size() + 63) / 64) {
    for (int r = 0; r < 64; ++r) {
        columns_of_[r].assign(words_, 0);
        for (size_t c = 0; c < sets_.size(); ++c)
            if (sets_[c] >> r & 1) columns_of_[r][c / 64] |= uint64_t{1} << (c % 64);
    }
}

PyResult<int64_t> CoverCost::least(uint64_t rows) {
    if (rows == 0) return int64_t{0};
    const Columns live = undominated(rows);
    for (uint64_t rest = rows; rest; rest &= rest - 1)
        if (count_of(std::countr_zero(rest), live) == 0) return kNoCover;
    solve_charges(rows, live, top_charges_);
    std::vector<double> reduced;
    int64_t floor = std::max(cheapest_of_each(independent_rows(rows, live), live),
                             whole(lagrangian(rows, live, top_charges_, reduced)));
    for (;;) {
        const int64_t ceiling = (floor / kTermWeight + 1) * kTermWeight;
        floor = TRY(search(rows, ceiling, 0, top_charges_));
        if (floor < ceiling) return floor;
    }
}

PyResult<int64_t> CoverCost::search(uint64_t rows, int64_t ceiling, uint64_t independent_hint, const double* charges) {
    TRY(work_step());
    if (rows == 0) return int64_t{0};
    int64_t floor = 0;
    if (auto known = known_.find(rows); known != known_.end()) {
        if (known->second.exact) return known->second.cost;
        floor = known->second.cost;
        if (floor >= ceiling) return floor;
    }
    Columns live = undominated(rows);
    for (uint64_t rest = rows; rest; rest &= rest - 1)
        if (count_of(std::countr_zero(rest), live) == 0) return remember(rows, kNoCover, true);
    uint64_t independent = independent_rows(rows, live);
    if (std::popcount(independent_hint) > std::popcount(independent)) independent = independent_hint;
    floor = std::max(floor, cheapest_of_each(independent, live));
    if (floor >= ceiling) return remember(rows, floor, false);

    double own[64] = {};
    for (uint64_t rest = rows; rest; rest &= rest - 1) own[std::countr_zero(rest)] = charges[std::countr_zero(rest)];
    std::vector<double> reduced;
    const double lagrange = lagrangian(rows, live, own, reduced);
    floor = std::max(floor, whole(lagrange));
    if (floor >= ceiling) return remember(rows, floor, false);

    // From here on only covers below the ceiling are sought, among fewer columns.
    for_each_live(Columns(live), [&](size_t c) {
        if (reduced[c] > 0 && whole(lagrange + reduced[c]) >= ceiling) live[c / 64] &= ~(uint64_t{1} << (c % 64));
    });
    if (std::popcount(independent) == (ceiling - 1) / kTermWeight) {
        floor = std::max(floor, std::min(ceiling, one_per_independent_row(rows, independent, live)));
        if (floor >= ceiling) return remember(rows, floor, false);
    }

    // The row with the fewest columns left (none: nothing below the ceiling;
    // one: an essential column).
    int branch = -1;
    size_t fewest = SIZE_MAX;
    for (uint64_t rest = rows; rest; rest &= rest - 1) {
        const int r = std::countr_zero(rest);
        const size_t count = count_of(r, live);
        if (count < fewest) fewest = count, branch = r;
    }
    std::vector<size_t> columns;
    for_each_column(branch, live, [&](size_t c) { columns.push_back(c); });
    auto rank = [&](size_t c) { return std::tuple(-std::popcount(sets_[c] & rows), weights_[c], c); };
    std::sort(columns.begin(), columns.end(), [&](size_t a, size_t b) { return rank(a) < rank(b); });

    int64_t limit = ceiling, best = kNoCover;
    for (size_t c : columns) {
        const int64_t weight = weights_[c];
        if (weight >= limit) continue;
        const int64_t rest = TRY(search(rows & ~sets_[c], limit - weight, independent & ~sets_[c], own));
        const int64_t total = weight + rest;
        if (total < limit) {
            best = limit = total;
            if (best <= floor) break;  // the bound is met: nothing is cheaper
        }
    }
    if (best < kNoCover) return remember(rows, best, true);
    // No cover below the ceiling: the least one costs at least the ceiling.
    return remember(rows, std::max(floor, ceiling), false);
}

int64_t CoverCost::remember(uint64_t rows, int64_t cost, bool exact) {
    known_[rows] = {cost, exact};
    return cost;
}

// A column is dominated by one that covers all its rows at no greater weight,
// ties going to the larger set of rows and then to the earlier column.
CoverCost::Columns CoverCost::undominated(uint64_t rows) const {
    Columns live(words_, 0), covering_all(words_);
    for (size_t c = 0; c < sets_.size(); ++c) {
        const uint64_t mine = sets_[c] & rows;
        if (mine == 0) continue;
        // The columns covering every row of c there, c among them.
        std::fill(covering_all.begin(), covering_all.end(), ~uint64_t{0});
        for (uint64_t rest = mine; rest; rest &= rest - 1) {
            const Columns& of_row = columns_of_[std::countr_zero(rest)];
            for (size_t w = 0; w < words_; ++w) covering_all[w] &= of_row[w];
        }
        bool dominated = false;
        for_each_live(covering_all, [&](size_t d) {
            if (dominated || d == c || weights_[d] > weights_[c]) return;
            dominated = weights_[d] < weights_[c] || (sets_[d] & rows) != mine || d < c;
        });
        if (!dominated) live[c / 64] |= uint64_t{1} << (c % 64);
    }
    return live;
}

// Rows no two of which share a column, chosen greedily from those with the
// fewest columns.
uint64_t CoverCost::independent_rows(uint64_t rows, const Columns& live) const {
    std::vector<std::pair<size_t, int>> by_count;  // (columns, row)
    for (uint64_t rest = rows; rest; rest &= rest - 1) {
        const int r = std::countr_zero(rest);
        by_count.emplace_back(count_of(r, live), r);
    }
    std::sort(by_count.begin(), by_count.end());
    uint64_t blocked = 0, chosen = 0;
    for (const auto& [count, r] : by_count) {
        if (blocked >> r & 1) continue;
        chosen |= uint64_t{1} << r;
        for_each_column(r, live, [&](size_t c) { blocked |= sets_[c]; });
    }
    return chosen;
}

int64_t CoverCost::cheapest_of_each(uint64_t independent, const Columns& live) const {
    int64_t total = 0;
    for (uint64_t rest = independent; rest; rest &= rest - 1) {
        int64_t cheapest = kNoCover;
        for_each_column(std::countr_zero(rest), live, [&](size_t c) { cheapest = std::min(cheapest, weights_[c]); });
        total = std::min(kNoCover, total + cheapest);
    }
    return total;
}

// With a budget of one column per independent row: narrows `live` to the
// columns each independent row may still take, and gives the least cost such
// a cover can have (kNoCover when there is none). A row outside the
// independent ones that the columns of only one independent row can cover
// narrows that row's choice to those columns, until nothing changes.
int64_t CoverCost::one_per_independent_row(uint64_t rows, uint64_t independent, Columns& live) const {
    std::vector<Columns> choices;  // per independent row: the columns it may take
    for (uint64_t rest = independent; rest; rest &= rest - 1) {
        const Columns& of_row = columns_of_[std::countr_zero(rest)];
        Columns mine(words_);
        for (size_t w = 0; w < words_; ++w) mine[w] = of_row[w] & live[w];
        choices.push_back(std::move(mine));
    }
    const uint64_t others = rows & ~independent;
    for (bool narrowed = true; narrowed;) {
        narrowed = false;
        for (uint64_t rest = others; rest; rest &= rest - 1) {
            const Columns& of_row = columns_of_[std::countr_zero(rest)];
            Columns* only = nullptr;
            size_t able = 0;
            for (Columns& mine : choices)
                for (size_t w = 0; w < words_; ++w)
                    if (mine[w] & of_row[w]) {
                        ++able, only = &mine;
                        break;
                    }
            if (able == 0) return kNoCover;
            if (able > 1) continue;
            for (size_t w = 0; w < words_; ++w)
                if ((*only)[w] & ~of_row[w]) (*only)[w] &= of_row[w], narrowed = true;
        }
    }
    std::fill(live.begin(), live.end(), 0);
    int64_t cost = 0;
    for (const Columns& mine : choices) {
        int64_t cheapest = kNoCover;
        for_each_live(mine, [&](size_t c) { cheapest = std::min(cheapest, weights_[c]); });
        cost = std::min(kNoCover, cost + cheapest);
        for (size_t w = 0; w < words_; ++w) live[w] |= mine[w];
    }
    return cost;
}

// sum(charges) + the sum over the columns of min(0, reduced weight); the
// reduced weights (weight less the charges of its rows) are left per column.
double CoverCost::lagrangian(uint64_t rows, const Columns& live, const double* charges, std::vector<double>& reduced) const {
    reduced.assign(sets_.size(), 0.0);
    double value = 0;
    for (uint64_t rest = rows; rest; rest &= rest - 1) value += charges[std::countr_zero(rest)];
    for_each_live(live, [&](size_t c) {
        double r = static_cast<double>(weights_[c]);
        for (uint64_t rest = sets_[c] & rows; rest; rest &= rest - 1) r -= charges[std::countr_zero(rest)];
        reduced[c] = r;
        value += std::min(0.0, r);
    });
    return value;
}

void CoverCost::solve_charges(uint64_t rows, const Columns& live, double* charges) const {
    std::vector<uint64_t> sets;
    std::vector<double> weights;
    for_each_live(live, [&](size_t c) {
        sets.push_back(sets_[c] & rows);
        weights.push_back(static_cast<double>(weights_[c]));
    });
    std::vector<int> row_list;
    for (uint64_t rest = rows; rest; rest &= rest - 1) row_list.push_back(std::countr_zero(rest));
    const std::vector<double> y = PackingProgramme(sets, weights, row_list).solve();
    std::fill(charges, charges + 64, 0.0);
    for (size_t j = 0; j < row_list.size(); ++j) charges[row_list[j]] = y[j];
}

size_t CoverCost::count_of(int row, const Columns& live) const {
    size_t count = 0;
    for (size_t w = 0; w < words_; ++w) count += std::popcount(columns_of_[row][w] & live[w]);
    return count;
}

template <class F>
void CoverCost::for_each_column(int row, const Columns& live, F f) const {
    for (size_t w = 0; w < words_; ++w)
        for (uint64_t bits = columns_of_[row][w] & live[w]; bits; bits &= bits - 1) f(w * 64 + std::countr_zero(bits));
}

template <class F>
void CoverCost::for_each_live(const Columns& live, F f) const {
    for (size_t w = 0; w < words_; ++w)
        for (uint64_t bits = live[w]; bits; bits &= bits - 1) f(w * 64 + std::countr_zero(bits));
}

}  // namespace wy::dm
