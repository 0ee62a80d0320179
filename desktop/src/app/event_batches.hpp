#pragma once
// The window's events cut into the batches that one frame each sees.
//
// ImGui 1.86 reads keys as a down state once per frame, so a key pressed and
// released between two frames (a quick tap, or a tool that types) would never
// be seen; Ctrl released right after K would turn Ctrl+K into K; and a click
// whose press and release reach one frame is acted on in the next, with no
// frame after it to show the result. A batch therefore ends before any release
// that follows a press in the same batch; that release and everything after it
// go to the next batch.
//
//   Ctrl down, K down, Ctrl up, K up  ->  [Ctrl down, K down] [Ctrl up, K up]
//   A down, "a", A up                 ->  [A down, "a"] [A up]
#include <SDL_events.h>

#include <deque>
#include <functional>

namespace velmor {

class EventBatches {
public:
    // Gives the next event of the window, waiting for one when asked to; false
    // when there is none (SDL_WaitEvent or SDL_PollEvent in the window).
    using Source = std::function<bool(SDL_Event& event, bool wait)>;
    explicit EventBatches(Source source) : source_(std::move(source)) {}

    // The next event of this batch, waiting for one when `wait` is set and none
    // is held back; false when the batch is over.
    bool next(SDL_Event& event, bool wait);

    // A frame has seen this batch: the next one starts.
    void frame_drawn();

private:
    Source source_;
    std::deque<SDL_Event> held_;  // taken from the source, for a later batch
    bool pressed_ = false;        // this batch holds a press
    bool ended_ = false;
};

}  // namespace velmor
