// Connecting to the named display, with a bounded retry (see display_start.hpp).
#include "app/display_start.hpp"

#include <algorithm>
#include <cstdio>

namespace velmor {

namespace {

constexpr std::chrono::milliseconds kFirstPause{25};
constexpr std::chrono::milliseconds kLongestPause{400};

std::string title_of(const NamedDisplay& display) {
    return display.driver == "wayland" ? "the Wayland display " + display.name : "the X11 display " + display.name;
}

// Takes the summed pauses, not the time spent inside the start attempts: 2775 ms reads "2.8 s".
std::string seconds_text(std::chrono::milliseconds waited) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", double(waited.count()) / 1000.0);
    return text;
}

}  // namespace

std::vector<NamedDisplay> window_named_displays(const char* wayland_display, const char* x11_display) {
    std::vector<NamedDisplay> displays;
    if (wayland_display && *wayland_display) displays.push_back({"wayland", wayland_display});
    if (x11_display && *x11_display) displays.push_back({"x11", x11_display});
    return displays;
}

std::optional<std::string> window_start_display(const std::vector<NamedDisplay>& displays, const DisplayStart& start,
                                                const DisplayPause& pause, std::chrono::milliseconds patience) {
    if (displays.empty()) return std::string("no display is named: neither WAYLAND_DISPLAY nor DISPLAY is set");
    // One slot per display, overwritten each round, so the reason quotes only the latest failure.
    std::vector<std::string> last(displays.size());
    std::chrono::milliseconds waited{0}, next = kFirstPause;
    int tries = 0;
    for (;;) {
        ++tries;
        for (size_t i = 0; i < displays.size(); ++i) {
            std::optional<std::string> failure = start(displays[i]);
            // The first display that starts ends everything, so within a round an earlier one wins
            // over a later one.
            if (!failure) return std::nullopt;
            last[i] = std::move(*failure);
        }
        // Tested before pausing, so the pauses never add up to more than `patience`; with zero
        // patience there is a single round. With 3000 ms: 25, 50, 100 and 200, then six of 400
        // make 2775; another 400 would give 3175, so it stops after 11 tries.
        if (waited + next > patience) break;
        pause(next);
        waited += next;
        next = std::min(next * 2, kLongestPause);
    }
    std::string reason;
    // Displays are joined by "; " in the order they were tried.
    for (size_t i = 0; i < displays.size(); ++i) {
        if (!reason.empty()) reason += "; ";
        reason += title_of(displays[i]) + " did not take the window's connection (" + std::to_string(tries) +
                  (tries == 1 ? " try" : " tries") + " over " + seconds_text(waited) + ": " + last[i] + ")";
    }
    return reason;
}

}  // namespace velmor
