#pragma once
// The work one question may cost the reader, counted in steps, never timed:
// the same question gets the same reply on a loaded machine, a slow build or a
// fast one. The reader's searches whose work grows with the question's length
// (judging its parts, laying its words over documented forms with fillers,
// matching documented forms word for word) each spend steps as they go: a word
// judged (as fifty: the costliest), a cell of an alignment, a word of a form tried. Once a question has spent
// ASK_STEP_LIMIT, each such search gives up at its next step as having found
// nothing, and the ask entry refuses the question with ASK_OUT_OF_STEPS.
//
// A question holds one budget while it is read (the outermost, when a caller
// holds one around the entry to read what it spent, a fresh one per question:
// two questions' steps add up); without one nothing is counted and nothing is
// refused. The ask index, built once per process, is built outside it.
//
//   "Is 97 prime?"                                      -> some hundreds of steps, answered
//   "200 students, 1 mod mod ... (200 times) 2 months: ..." -> some hundreds of thousands, answered
//   a question whose searches would run past the limit    -> INVALID_INPUT, ASK_OUT_OF_STEPS
#include <cstdint>
#include <string_view>

namespace wy {

// The steps one question may spend. The questions people type spend at most
// about a hundred thousand (the longest stories of ask_real_bench's natural
// questions); a question stops at this limit within about half a second.
inline constexpr uint64_t ASK_STEP_LIMIT = 10000000;

// The message of the refusal of a question that spent the budget.
inline constexpr std::string_view ASK_OUT_OF_STEPS =
    "The question is too long or intricate to read: ask it in fewer words, one question at a time.";

class AskStepBudget {
public:
    AskStepBudget();
    ~AskStepBudget();
    AskStepBudget(const AskStepBudget&) = delete;
    AskStepBudget& operator=(const AskStepBudget&) = delete;

    // The steps the question held has spent so far: past the limit, only the
    // steps of the search that passed it.
    uint64_t spent() const;

private:
    bool outermost_;
};

// Spends `steps` of the held budget: false once the question has spent more
// than ASK_STEP_LIMIT (and from then on), and the search stops there. Always
// true without a budget.
bool ask_spend_steps(uint64_t steps);

// The question held has spent its budget: what the reader found is no reply.
bool ask_out_of_steps();

// The steps the question held has spent so far; 0 without one.
uint64_t ask_steps_spent();

}  // namespace wy
