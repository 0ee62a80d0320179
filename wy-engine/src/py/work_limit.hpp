#pragma once
// The per-thread work limit. "+", "-", "*", "/", "<" and "<=" each count one
// step first; past the budget they fail with Unsupported "work limit" and set
// the hit flag, which stays set until the caller that set the budget clears it.
#include <cstdint>

#include "py/result.hpp"

namespace wy {

struct WorkLimit {
    uint64_t work_steps = 0;           // only ever grows; callers take differences
    uint64_t work_budget = UINT64_MAX; // highest step count at which an operation may run
    bool work_limit_hit = false;
};

WorkLimit& work_limit();  // this thread's

// The work step: counts, then refuses past the budget.
inline PyStatus work_step() {
    WorkLimit& w = work_limit();
    if (++w.work_steps > w.work_budget) {
        w.work_limit_hit = true;
        return unsupported("work limit");
    }
    return {};
}

// n steps at once, counted as n calls of work_step() in a row would count them:
// past the budget the count stops one above it and the call refuses. A native
// routine that stands in for counted runtime arithmetic adds its steps here.
inline PyStatus work_steps_add(uint64_t n) {
    WorkLimit& w = work_limit();
    if (n == 0) return {};
    if (w.work_steps <= w.work_budget && n <= w.work_budget - w.work_steps) {
        w.work_steps += n;
        return {};
    }
    w.work_steps = (w.work_steps > w.work_budget ? w.work_steps : w.work_budget) + 1;
    w.work_limit_hit = true;
    return unsupported("work limit");
}

inline uint64_t work_steps() { return work_limit().work_steps; }
inline void work_set_budget(uint64_t ceiling) { work_limit().work_budget = ceiling; }
inline void work_reset_budget() { work_limit().work_budget = UINT64_MAX; }
// Reads the hit flag and clears it.
inline bool work_take_limit_hit() {
    bool hit = work_limit().work_limit_hit;
    work_limit().work_limit_hit = false;
    return hit;
}

}  // namespace wy
