// Temporary definitions of functions other branches own, so that the
// integer functions link before those branches land. Each is deleted at merge.
#include <cmath>

namespace wy {

// pending: owned elsewhere
double math_log2_dd(double x) { return std::log2(x); }

}  // namespace wy
