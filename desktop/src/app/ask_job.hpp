#pragma once
// A question read off the interface thread. The matcher solves the reading it
// answers, and a heavy one (a continued fraction near 10**12) takes seconds, so
// the window must not wait for it: a worker reads the question into the
// question's own slot and wakes the window; the frame update takes the answer
// from the slot the App still holds. A slot the App has let go (a newer
// question, an opening, Home) is filled unseen and freed with the worker.
//
//   slot = app_start_reading("is 97 prime", read, repaint)  -> app_take_answer(*slot) none, later the outcome
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/app_state.hpp"

namespace velmor {

struct AskSlot {
    std::mutex lock;
    std::optional<AskOutcome> outcome;  // set once by the worker
};

// Starts a worker that reads the question with `read`, puts the outcome into a
// new slot and calls `repaint`. When no thread can be started the question is
// read on the calling thread, so it is answered all the same.
std::shared_ptr<AskSlot> app_start_reading(std::string question,
                                           std::function<AskOutcome(std::string_view)> read,
                                           RepaintRequest repaint);

// The outcome, once the worker has put it there; taken, so a second call gives none.
std::optional<AskOutcome> app_take_answer(AskSlot& slot);

}  // namespace velmor
