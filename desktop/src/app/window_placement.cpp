// The first window's size and place on the screen.
#include "app/window_placement.hpp"

#include <algorithm>

namespace velmor {

namespace {

bool has_room(const std::optional<ScreenRect>& r) { return r && r->width > 0 && r->height > 0; }

// One axis: the length asked for where it fits, else the room, never below the
// minimum; centred in the room, or at its start when it does not fit.
void fit(int asked, int minimum, int room_start, int room, int frame_before, int frame_after, int& at, int& length) {
    const int inner_room = room - frame_before - frame_after;
    length = std::max(std::min(asked, inner_room), minimum);
    const int spare = inner_room - length;
    at = room_start + frame_before + std::max(spare / 2, 0);
}

}  // namespace

FirstPlacement window_first_placement(int width, int height, int min_width, int min_height,
                                      std::optional<ScreenRect> usable, std::optional<ScreenRect> bounds,
                                      WindowFrame frame) {
    const std::optional<ScreenRect> room = has_room(usable) ? usable : has_room(bounds) ? bounds : std::nullopt;
    FirstPlacement out;
    if (!room) {
        out.window = {0, 0, std::max(width, min_width), std::max(height, min_height)};
        return out;
    }
    WindowPlacement& w = out.window;
    fit(width, min_width, room->x, room->width, frame.left, frame.right, w.x, w.width);
    fit(height, min_height, room->y, room->height, frame.top, frame.bottom, w.y, w.height);
    out.placed = true;
    return out;
}

}  // namespace velmor
