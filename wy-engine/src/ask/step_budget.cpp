// The step budget of the question being read on this thread.
#include "ask/step_budget.hpp"

namespace wy {

namespace {

struct HeldSteps {
    bool held = false;
    uint64_t spent = 0;
};

// Per thread: the window's warm-up and its asking thread read questions at once.
thread_local HeldSteps t_steps;

}  // namespace

AskStepBudget::AskStepBudget() : outermost_(!t_steps.held) {
    if (outermost_) t_steps = {true, 0};
}

AskStepBudget::~AskStepBudget() {
    if (outermost_) t_steps = {};
}

uint64_t AskStepBudget::spent() const { return t_steps.spent; }

bool ask_spend_steps(uint64_t steps) {
    if (!t_steps.held) return true;
    // Past the limit nothing more is done, so nothing more is spent: what a
    // question spent is the work it did.
    if (t_steps.spent > ASK_STEP_LIMIT) return false;
    t_steps.spent += steps;  // the limit and one search's steps are far from overflowing
    return t_steps.spent <= ASK_STEP_LIMIT;
}

bool ask_out_of_steps() { return t_steps.held && t_steps.spent > ASK_STEP_LIMIT; }

uint64_t ask_steps_spent() { return t_steps.held ? t_steps.spent : 0; }

}  // namespace wy
