#pragma once
// Connecting the window to the display the session names, again for a short
// while when the display turns it away. An X server started without -noreset
// (Xvfb's default) resets when its last client leaves, and closes every
// connection made meanwhile: a start that lands in that moment, right after a
// script's probe of the display left, would fail although the display is up.
// The start is tried again after short pauses, up to a bound; a display that
// stays away is then reported by name, with what the window layer said.
//
//   DISPLAY=:5, refused once, then taken       -> started, after one pause
//   DISPLAY=:5, refused for the whole bound    -> "the X11 display :5 did not take the
//                                                  window's connection (7 tries in 3 s: x11 not available)"
//   neither DISPLAY nor WAYLAND_DISPLAY set    -> at once: "no display is named: ..."
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

// A display the session names, and the video driver that serves it.
struct NamedDisplay {
    std::string driver;  // "wayland" or "x11"
    std::string name;    // as the environment names it: "wayland-0", ":5"
};

// The displays to try, in order: Wayland's when WAYLAND_DISPLAY names one, then
// X11's when DISPLAY does (null or empty: not named).
std::vector<NamedDisplay> window_named_displays(const char* wayland_display, const char* x11_display);

// Starts one display's video: nothing when it started, else why not.
using DisplayStart = std::function<std::optional<std::string>(const NamedDisplay&)>;
// Waits the given time (the tests count instead).
using DisplayPause = std::function<void(std::chrono::milliseconds)>;

// The pauses between rounds: 25 ms, doubling to at most 400 ms, while their
// sum stays within the bound.
constexpr std::chrono::milliseconds kDisplayPatience{3000};

// Tries the displays in order, round after round with a pause between, until
// one starts (nothing is returned) or the pauses would pass `patience` (the
// reason, naming each display and its last failure). No display named: the
// reason at once, no round is tried.
std::optional<std::string> window_start_display(const std::vector<NamedDisplay>& displays, const DisplayStart& start,
                                                const DisplayPause& pause,
                                                std::chrono::milliseconds patience = kDisplayPatience);

}  // namespace velmor
