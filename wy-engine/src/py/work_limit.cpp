/*
 * Gives each thread its own step counter, budget and hit flag.
 */
#include "py/work_limit.hpp"

namespace wy {

WorkLimit& work_limit() {
    thread_local WorkLimit w;
    return w;
}

}  // namespace wy
