// The first window's size and place: 1320 x 860 where the screen's free area
// has room for it, else that area, never below 760 x 520.
#include <gtest/gtest.h>

#include "app/window_placement.hpp"

namespace velmor {
namespace {

TEST(WindowPlacement, TheFirstWindowFitsTheScreensFreeArea) {
    using R = ScreenRect;
    const struct {
        const char* screen;
        std::optional<ScreenRect> usable, bounds;
        WindowFrame frame;
        WindowPlacement window;
    } cases[] = {
        {"1920 x 1080", R{0, 0, 1920, 1080}, R{0, 0, 1920, 1080}, {}, {300, 110, 1320, 860}},
        {"1280 x 800", R{0, 0, 1280, 800}, R{0, 0, 1280, 800}, {}, {0, 0, 1280, 800}},
        {"1366 x 768", R{0, 0, 1366, 768}, R{0, 0, 1366, 768}, {}, {23, 0, 1320, 768}},
        {"1320 x 860 exactly", R{0, 0, 1320, 860}, R{0, 0, 1320, 860}, {}, {0, 0, 1320, 860}},
        // A panel of 32 across the top and one of 48 on the left: the window keeps clear of both.
        {"1280 x 800 with panels", R{48, 32, 1232, 768}, R{0, 0, 1280, 800}, {}, {48, 32, 1232, 768}},
        // A title bar of 30 and borders of 2: the inner area leaves room for them.
        {"1280 x 800 with a frame", R{0, 0, 1280, 800}, R{0, 0, 1280, 800}, {30, 2, 2, 2}, {2, 30, 1276, 768}},
        {"1920 x 1080 with a frame", R{0, 0, 1920, 1080}, R{0, 0, 1920, 1080}, {30, 2, 2, 2}, {300, 124, 1320, 860}},
        // Too small even for the minimum: the minimum, from the top-left corner.
        {"640 x 480", R{0, 0, 640, 480}, R{0, 0, 640, 480}, {}, {0, 0, 760, 520}},
        {"800 x 500", R{0, 0, 800, 500}, R{0, 0, 800, 500}, {}, {0, 0, 800, 520}},  // wide enough, not high enough
        // A second display to the right of the first.
        {"1280 x 800 right of another", R{1920, 0, 1280, 800}, R{1920, 0, 1280, 800}, {}, {1920, 0, 1280, 800}},
        // No free area known: the display's bounds.
        {"bounds only", std::nullopt, R{0, 0, 1280, 800}, {}, {0, 0, 1280, 800}},
        {"an empty free area", R{0, 0, 0, 0}, R{0, 0, 1280, 800}, {}, {0, 0, 1280, 800}},
    };
    for (const auto& c : cases) {
        const FirstPlacement p = window_first_placement(1320, 860, 760, 520, c.usable, c.bounds, c.frame);
        EXPECT_TRUE(p.placed) << c.screen;
        EXPECT_EQ(p.window, c.window) << c.screen << ": " << p.window.width << " x " << p.window.height << " at ("
                                      << p.window.x << ", " << p.window.y << ")";
    }
}

TEST(WindowPlacement, WithoutAnyKnownScreenTheWindowIsTheSizeItAsksFor) {
    const FirstPlacement p = window_first_placement(1320, 860, 760, 520, std::nullopt, std::nullopt);
    EXPECT_FALSE(p.placed);
    EXPECT_EQ(p.window.width, 1320);
    EXPECT_EQ(p.window.height, 860);
}

}  // namespace
}  // namespace velmor
