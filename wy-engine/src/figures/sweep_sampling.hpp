#pragma once
// Where a swept input is tried: its range, its sample values, the order in
// which they are solved, and the request inputs with the swept value written in.
//
//   range of a real input with value 2 -> [0.5, 3.5];  an integer input 12 -> [-8, 32]
//   samples of a real input 2, count 4 -> 0.5, 1.5, 2, 2.5, 3.5 (the given value always takes part)
//   fig_bisection_order(5) -> 0, 4, 2, 1, 3 (a pass cut short still covers the whole range)
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/figure_plan.hpp"
#include "input/records.hpp"

namespace wy {

// The interval the candidate is varied over, from its step and flags, held to its bounds.
std::pair<double, double> fig_sweep_range(const SweepCandidate& candidate);
// The values to try, ascending (or the explicit samples in their order), with the given value among them.
std::vector<double> fig_sweep_samples(const SweepCandidate& candidate, size_t count);
// Whether x is the given value: equal for a whole-number candidate (a
// sample 2 off at 10^15 is another number), within a millionth of a
// millionth of it otherwise.
bool fig_is_given_value(const SweepCandidate& candidate, double x);
// n values spread evenly over the list, first and last kept (n >= 2).
std::vector<double> fig_subsample_evenly(const std::vector<double>& values, size_t n);
// 0, n - 1, then midpoints breadth first.
std::vector<size_t> fig_bisection_order(size_t n);
// False for a whole-number value that names a vertex, on an input of type
// "number" or "vector", and for a number written in a text inside a word that
// names a vertex (the source "1" on the vertices 1, 2, 3): a name is no quantity.
bool fig_sweep_allowed(const std::vector<std::string>& vertex_names, const std::vector<FigureInputInfo>& infos,
                       const SweepCandidate& candidate);

// The inputs with the candidate's input holding x (only that element or that
// written number replaced), as a text; every other input copied.
std::vector<NamedInput> fig_inputs_at_sample(const std::vector<NamedInput>& inputs, const SweepCandidate& candidate,
                                             double x);
// The inputs with every input of that name holding the text.
std::vector<NamedInput> fig_inputs_with_text(const std::vector<NamedInput>& inputs, std::string_view name,
                                             std::string_view text);

// x rounded half away from zero to a 64-bit whole number (saturating; NaN gives 0).
int64_t fig_round_whole(double x);

}  // namespace wy
