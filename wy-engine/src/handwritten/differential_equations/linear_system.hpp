#pragma once
// The solution x(t) = e^{At} x0 of the linear system x' = A x, x(0) = x0, for a
// square matrix A of size 1 to 6:
//   A = [[1]], x0 = [1], t = 1  -> {"x": [2.71828182846], "x1": 2.71828182846}
//   A = [[0, 1], [1, 0]]·40, x0 = [1, -1] -> Value "a component is lost to
//       cancellation (it is near zero)" (e^{-40} from terms near e^{40})
#include <vector>

#include "py/value.hpp"

namespace wy {

using OdeMatrix = std::vector<std::vector<PyValue>>;

// The body of "linear_system_solution", after the entry has checked the shape
// (n rows of n entries, n entries of x0) and t. Computes at 133 bits and
// restores the caller's working precision.
PyValueResult ode_linear_system(const OdeMatrix& rows, const std::vector<PyValue>& x0, double t);

// P·Q for n × n matrices through the runtime's operators, each sum started
// from `zero` and taken in index order.
PyResult<OdeMatrix> ode_mat_mul(const PyValue& zero, size_t n, const OdeMatrix& P, const OdeMatrix& Q);

}  // namespace wy
