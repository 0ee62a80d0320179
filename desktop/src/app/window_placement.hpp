#pragma once
// Where the first window opens and how large: the size it asks for where the
// screen has room, else as much of the screen as is free for windows (the
// display less its panels), never below its minimum; centred in that room, or
// at its top-left corner when even the minimum does not fit, so that the top
// bar is never off the screen.
//
//   1320 x 860 asked, 1920 x 1080 free from (0, 0) -> 1320 x 860 at (300, 110)
//   1320 x 860 asked, 1280 x 800 free from (0, 0)  -> 1280 x 800 at (0, 0)
//   minimum 760 x 520, 640 x 480 free from (0, 0)  -> 760 x 520 at (0, 0)
#include <optional>

namespace velmor {

struct ScreenRect {
    int x = 0, y = 0;
    int width = 0, height = 0;
};

// The window's frame beyond its inner area, where the window system draws one:
// its title bar above, its borders round it.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowPlacement {
    int x = 0, y = 0;  // the inner area's top-left corner
    int width = 0, height = 0;
    bool operator==(const WindowPlacement&) const = default;
};

// `usable` is the display's area free for windows, `bounds` the whole display;
// either may be unknown (or empty). With neither, the window is the size it
// asks for, placed where the window system puts it: `placed` false.
struct FirstPlacement {
    WindowPlacement window;
    bool placed = false;
};
FirstPlacement window_first_placement(int width, int height, int min_width, int min_height,
                                      std::optional<ScreenRect> usable, std::optional<ScreenRect> bounds,
                                      WindowFrame frame = {});

}  // namespace velmor
