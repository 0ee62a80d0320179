#pragma once
// The per-thread work limit. "+", "-", "*", "/", "<" and "<=" each count one
// step first; past the budget they fail with Unsupported "work limit" and set
// the hit flag, which stays set until the caller that set the budget clears it.
#include <algorithm>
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

// n work steps at once, for native code standing in for n counted operations:
// past the budget it stops where the n-th single step would have, refused.
inline PyStatus work_steps_add(uint64_t n) {
    WorkLimit& w = work_limit();
    if (n > w.work_budget - std::min(w.work_steps, w.work_budget)) {
        w.work_steps = std::max(w.work_steps, w.work_budget) + 1;
        w.work_limit_hit = true;
        return unsupported("work limit");
    }
    w.work_steps += n;
    return {};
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
