// The factorial limit of the combinatorics procedures.
#include "procedures/combinatorics/combinatorics.hpp"

namespace wy::dm {

PyValue FACTORIAL_LIMIT() { return PyValue(int64_t{170}); }

}  // namespace wy::dm
