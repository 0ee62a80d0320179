#pragma once
// A budget of work units that the symbolic routines draw on, so that a request
// past what they may spend is refused before it costs seconds and gigabytes.
#include <cstddef>

namespace wy {

// Takes n units from the budget; false, leaving it spent, once it cannot pay.
// A null budget is unbounded.
inline bool charge_work(size_t* budget, size_t n) {
    if (!budget) return true;
    if (*budget < n) {
        *budget = 0;
        return false;
    }
    *budget -= n;
    return true;
}

}  // namespace wy
