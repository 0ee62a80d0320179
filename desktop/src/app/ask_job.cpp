// Reading a question on a worker.
#include "app/ask_job.hpp"

#include "compute/worker_thread.hpp"

namespace velmor {

namespace {

// The matcher's refusals come back as outcomes; this covers a failure that
// unwinds out of it, so the question is answered and the window stops waiting.
// The outcome keeps the question it was read from: the ask box may hold
// another text by the time it is shown.
AskOutcome read_safely(const std::function<AskOutcome(std::string_view)>& read, const std::string& question) {
    AskOutcome outcome;
    try {
        outcome = read(question);
    } catch (...) {
        outcome = AskNotice{std::string(kInternalErrorMessage), {}};
    }
    std::visit([&](auto& o) { o.question = question; }, outcome);
    return outcome;
}

void fill(AskSlot& slot, AskOutcome outcome) {
    std::lock_guard<std::mutex> guard(slot.lock);
    slot.outcome = std::move(outcome);
}

}  // namespace

std::shared_ptr<AskSlot> app_start_reading(std::string question,
                                           std::function<AskOutcome(std::string_view)> read,
                                           RepaintRequest repaint) {
    auto slot = std::make_shared<AskSlot>();
    auto body = [slot, question, read, repaint] {
        fill(*slot, read_safely(read, question));
        if (repaint) repaint();
    };
    if (!compute_spawn_worker(body)) {
        fill(*slot, read_safely(read, question));
    }
    return slot;
}

std::optional<AskOutcome> app_take_answer(AskSlot& slot) {
    std::lock_guard<std::mutex> guard(slot.lock);
    std::optional<AskOutcome> out = std::move(slot.outcome);
    slot.outcome.reset();
    return out;
}

}  // namespace velmor
