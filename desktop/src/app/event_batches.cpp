// Cutting the window's events into batches.
#include "app/event_batches.hpp"

namespace velmor {

// Passes events through until a release would follow a press, then keeps that release and returns
// false until frame_drawn() clears both flags.
bool EventBatches::next(SDL_Event& event, bool wait) {
    if (ended_) return false;
    if (!held_.empty()) {
        event = held_.front();
        held_.pop_front();
    } else if (!source_(event, wait)) {
        return false;
    }
    const bool release = event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONUP;
    if (release && pressed_) {
        // The next batch takes it from here before asking the source; with pressed_ cleared by
        // then, it passes.
        held_.push_front(event);
        ended_ = true;
        return false;
    }
    pressed_ = pressed_ || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN;
    return true;
}

void EventBatches::frame_drawn() {
    pressed_ = false;
    ended_ = false;
}

}  // namespace velmor
