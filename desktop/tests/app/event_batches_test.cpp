// The window's events cut into the batches that frames see.
#include <gtest/gtest.h>

#include <deque>

#include "app/event_batches.hpp"

namespace velmor {
namespace {

// SDL_Event is a union whose type says which member is valid, so pass only SDL_KEYDOWN or
// SDL_KEYUP here.
SDL_Event key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
}
SDL_Event text() {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    return e;
}
SDL_Event button(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    return e;
}

// The batches as the window loop would take them: each until next() says it is over.
std::vector<std::vector<Uint32>> batches_of(std::deque<SDL_Event> events) {
    // Stands in for the window's event queue. It ignores the flag and returns false once drained,
    // so it never blocks. It empties the by-value parameter, which leaves the case table
    // untouched.
    EventBatches batches([&](SDL_Event& e, bool) {
        if (events.empty()) return false;
        e = events.front();
        events.pop_front();
        return true;
    });
    std::vector<std::vector<Uint32>> out;
    // The bound ends the loop even if the batches never run dry; the longest case needs three,
    // plus an empty one to stop.
    for (int frame = 0; frame < 20; ++frame) {
        std::vector<Uint32> batch;
        SDL_Event e;
        while (batches.next(e, false)) batch.push_back(e.type);
        // Tells the batcher that a frame has shown this batch, so a release held back from it can
        // open the next one.
        batches.frame_drawn();
        if (batch.empty()) break;
        out.push_back(batch);
    }
    return out;
}

// A batch may hold a release followed by a press, but not a press followed by a release. Two taps
// therefore take three frames: A down; A up with B down; B up. Text input after a press stays in
// the press's batch.
TEST(EventBatches, AReleaseAfterAPressWaitsForTheNextFrame) {
    const Uint32 down = SDL_KEYDOWN, up = SDL_KEYUP, in = SDL_TEXTINPUT;
    const Uint32 press = SDL_MOUSEBUTTONDOWN, release = SDL_MOUSEBUTTONUP;
    const struct {
        const char* what;
        std::deque<SDL_Event> events;
        std::vector<std::vector<Uint32>> batches;
    } cases[] = {
        {"a quick tap", {key(down, SDL_SCANCODE_A), text(), key(up, SDL_SCANCODE_A)}, {{down, in}, {up}}},
        // xdotool's order: Ctrl goes up before K; the frame must see both down.
        {"Ctrl+K",
         {key(down, SDL_SCANCODE_LCTRL), key(down, SDL_SCANCODE_K), key(up, SDL_SCANCODE_LCTRL),
          key(up, SDL_SCANCODE_K)},
         {{down, down}, {up, up}}},
        {"two taps",
         {key(down, SDL_SCANCODE_A), key(up, SDL_SCANCODE_A), key(down, SDL_SCANCODE_B), key(up, SDL_SCANCODE_B)},
         {{down}, {up, down}, {up}}},
        {"a click", {button(press), button(release)}, {{press}, {release}}},
        {"releases alone stay together", {key(up, SDL_SCANCODE_A), key(up, SDL_SCANCODE_B)}, {{up, up}}},
    };
    for (const auto& c : cases) EXPECT_EQ(batches_of(c.events), c.batches) << c.what;
}

}  // namespace
}  // namespace velmor
