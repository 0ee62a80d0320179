#pragma once
// The two grids of the truth-table figure: a truth table (one row per
// assignment, the variables' 0 and 1 beside the value columns) for 1 to 4
// variables, and a Karnaugh map of one column for 5 or 6. With n variables,
// in assignment r variable i is true when bit n - 1 - i of r is set, so the
// first variable is the most significant bit. They draw cells as given and
// compute nothing.
//
//   variables p, q; one column "f" of 1, 0, -, 1  -> 4 rows, the third "-" (not computed)
//   5 variables -> map rows 00 01 11 10, columns 000 001 011 010 110 111 101 100
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wy {

// One value column: a name, one cell per assignment (absent when not computed),
// and for a formula's own column the formula as typed.
struct TruthColumn {
    std::string name;
    std::vector<std::optional<double>> cells;
    std::string formula = {};
};

// n binary digits of the number, most significant first.
std::string fig_binary_digits(size_t number, size_t n);

// The truth table's SVG body; the row of `ring` is ringed when given. Every
// header is read whole: when the columns' names do not fit their even share
// of the width, the columns that need it widen (the variables' narrow to what
// theirs need), and a name that still has no room is replaced by a short one
// that stays distinct: the column's formula when it fits, else F1, F2, ...
// (a formula's column) or A (the answer's), explained in a legend under the table.
std::string fig_truth_table_grid(const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                                 std::optional<size_t> ring, std::string_view headline);
// The Karnaugh map's SVG body: the first half of the variables (rounded down)
// index the rows, the rest the columns, both in Gray-code order.
std::string fig_karnaugh_map_grid(const std::vector<std::string>& variables,
                                  const std::vector<std::optional<double>>& cells, std::optional<size_t> ring,
                                  std::string_view headline);

}  // namespace wy
