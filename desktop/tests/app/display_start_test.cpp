// The window's connection to the named display: tried again after short pauses
// while the display turns it away (an X server resetting as its last client
// leaves), within a bound, and reported by name when it never comes.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/display_start.hpp"

namespace velmor {
namespace {

using std::chrono::milliseconds;

// A display that refuses the first `refusals` connections, and the pauses taken.
struct Display {
    explicit Display(int refusals = 0) : refusals(refusals) {}
    int refusals;
    std::vector<std::string> tried;
    std::vector<milliseconds> pauses;

    DisplayStart start() {
        return [this](const NamedDisplay& d) -> std::optional<std::string> {
            tried.push_back(d.driver + " " + d.name);
            if (refusals-- > 0) return std::string(d.driver + " not available");
            return std::nullopt;
        };
    }
    DisplayPause pause() {
        return [this](milliseconds m) { pauses.push_back(m); };
    }
    milliseconds waited() const {
        milliseconds sum{0};
        for (milliseconds m : pauses) sum += m;
        return sum;
    }
};

TEST(DisplayStart, TheEnvironmentNamesTheDisplaysWaylandFirst) {
    struct Case {
        const char* wayland;
        const char* x11;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {nullptr, ":5", {"x11 :5"}},
        {"wayland-0", ":0", {"wayland wayland-0", "x11 :0"}},
        {"", "", {}},  // set but empty names nothing
        {nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const NamedDisplay& d : window_named_displays(c.wayland, c.x11)) got.push_back(d.driver + " " + d.name);
        EXPECT_EQ(got, c.expected) << (c.wayland ? c.wayland : "(unset)") << " / " << (c.x11 ? c.x11 : "(unset)");
    }
}

TEST(DisplayStart, ADisplayThatRefusesForAMomentIsTriedAgain) {
    for (int refusals : {0, 1, 4}) {
        Display display(refusals);
        EXPECT_EQ(window_start_display({{"x11", ":5"}}, display.start(), display.pause()), std::nullopt) << refusals;
        EXPECT_EQ(display.tried.size(), size_t(refusals + 1));
        EXPECT_EQ(display.pauses.size(), size_t(refusals));
    }
    // The second display of a round is tried before any pause.
    Display display(1);
    EXPECT_EQ(window_start_display({{"wayland", "wayland-0"}, {"x11", ":0"}}, display.start(), display.pause()),
              std::nullopt);
    EXPECT_EQ(display.tried, (std::vector<std::string>{"wayland wayland-0", "x11 :0"}));
    EXPECT_TRUE(display.pauses.empty());
}

TEST(DisplayStart, ADisplayThatStaysAwayIsReportedByNameWithinTheBound) {
    Display display(1000);
    const std::optional<std::string> failure =
        window_start_display({{"wayland", "wayland-0"}, {"x11", ":5"}}, display.start(), display.pause());
    ASSERT_TRUE(failure);
    // Short pauses first, so a reset that is over at once costs little; never past the bound.
    ASSERT_FALSE(display.pauses.empty());
    EXPECT_EQ(display.pauses.front(), milliseconds(25));
    EXPECT_LE(display.waited(), kDisplayPatience);
    EXPECT_GT(display.waited(), kDisplayPatience / 2);
    const std::string tries = std::to_string(display.pauses.size() + 1);
    EXPECT_EQ(*failure, "the Wayland display wayland-0 did not take the window's connection (" + tries +
                            " tries over 2.8 s: wayland not available); the X11 display :5 did not take the "
                            "window's connection (" + tries + " tries over 2.8 s: x11 not available)");
}

TEST(DisplayStart, NoDisplayNamedFailsAtOnce) {
    Display display;
    EXPECT_EQ(window_start_display({}, display.start(), display.pause()),
              "no display is named: neither WAYLAND_DISPLAY nor DISPLAY is set");
    EXPECT_TRUE(display.tried.empty());
    EXPECT_TRUE(display.pauses.empty());
}

}  // namespace
}  // namespace velmor
