#pragma once
// Tanh-sinh (double-exponential) quadrature on runtime numbers at the working
// precision: the abscissas x = tanh(π/2·sinh t) crowd towards the ends, so an
// integrand with end-point singularities is still summed accurately. Each
// degree halves the step of t and adds only the new abscissas; node lists are
// kept per thread, per (degree, precision), and never change once stored.
//   calc_tanh_sinh_nodes(1, 70)  -> the nodes for t = 1/2, 1, 3/2, ... until x is 1 within 2^-80
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "py/value.hpp"

namespace wy {

// An abscissa 0 < x < 1 and its weight on [-1, 1]; it stands for ±x.
struct TanhSinhNode {
    PyValue x, w;
};
using TanhSinhNodes = std::shared_ptr<const std::vector<TanhSinhNode>>;

// The nodes of degree k >= 1 at p bits, from the thread's memo or computed
// (and stored) at p + 40 bits.
PyResult<TanhSinhNodes> calc_tanh_sinh_nodes(uint64_t k, uint64_t p);

// The thread's node memo: the record under (a, b) replaced by `record`; the
// earlier one, or none.
TanhSinhNodes calc_memo_insert(uint64_t a, uint64_t b, TanhSinhNodes record);
// The record under (a, b), or none.
TanhSinhNodes calc_memo_lookup(uint64_t a, uint64_t b);

// The integral over consecutive pairs of points, with the sum of the pieces'
// error estimates (each at most 1) and the sum of the errors they indicate
// past that cap: the last level's change where an estimate reached it, the
// estimate itself elsewhere.
struct TanhSinhSum {
    PyValue value;
    double error;
    double indicated;
};

// The integral of f over consecutive pairs of the points (runtime numbers) with
// degrees 1 .. m, at the working precision p in force plus 20 bits, and the
// error estimates. The working precision is restored before it returns.
PyResult<TanhSinhSum> calc_tanh_sinh_sum(const PyValue& f, const std::vector<PyValue>& points, uint64_t m);

// f(x) as a runtime number: Type "object is not callable" for a value that is
// no function, Value "the expression is not real there" for a complex answer.
PyValueResult calc_eval_integrand(const PyValue& f, const PyValue& x);

}  // namespace wy
