// Where the marked point's label goes: beside the point, in the first place
// whose box stays inside the frame and crosses nothing drawn there.
#include <algorithm>
#include <cmath>

#include "figures/plots.hpp"

namespace wy {

namespace {

struct Box {
    double left, top, right, bottom;
};

// The box of a 15-unit label with its baseline at y: cap height above, descenders below.
Box box_of(const MarkerLabelPlace& p, double width) {
    const double left = p.anchor == std::string_view("start") ? p.x
                        : p.anchor == std::string_view("end") ? p.x - width
                                                              : p.x - width / 2;
    return {left - 2, p.y - 12, left + width + 2, p.y + 4};
}

bool inside_frame(const Box& b) {
    return b.left >= FRAME_LEFT && b.right <= FRAME_LEFT + FRAME_WIDTH && b.top >= FRAME_TOP &&
           b.bottom <= FRAME_TOP + FRAME_HEIGHT;
}

}  // namespace

bool fig_segment_crosses_box(double left, double top, double right, double bottom, std::pair<double, double> a,
                             std::pair<double, double> b) {
    const Box box{left, top, right, bottom};
    double t0 = 0, t1 = 1;
    const double dx = b.first - a.first, dy = b.second - a.second;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.first - box.left, box.right - a.first, a.second - box.top, box.bottom - a.second};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

namespace {

bool crosses(const Box& box, std::pair<double, double> a, std::pair<double, double> b) {
    return fig_segment_crosses_box(box.left, box.top, box.right, box.bottom, a, b);
}

size_t collisions(const Box& box, const std::vector<std::vector<std::pair<double, double>>>& lines,
                  std::pair<double, double> marker) {
    size_t n = 0;
    for (const auto& line : lines) {
        if (line.size() == 1 && crosses(box, line[0], line[0])) ++n;
        for (size_t i = 1; i < line.size(); ++i) n += crosses(box, line[i - 1], line[i]);
    }
    // The marker's own dot (radius 6) counts as drawn.
    const Box dot{marker.first - 6, marker.second - 6, marker.first + 6, marker.second + 6};
    if (dot.left < box.right && box.left < dot.right && dot.top < box.bottom && box.top < dot.bottom) ++n;
    return n;
}

}  // namespace

MarkerLabelPlace fig_place_marker_label(double X, double Y, double width,
                                        const std::vector<std::vector<std::pair<double, double>>>& lines) {
    const double right_edge = FRAME_LEFT + FRAME_WIDTH;
    const double centred = std::min(right_edge - width / 2 - 2, std::max(FRAME_LEFT + width / 2 + 2, X));
    // Beside the point first (right, then left; above, then below), then
    // farther up or down, then the frame's corners.
    std::vector<MarkerLabelPlace> places;
    for (double dy : {-10.0, 22.0, -28.0, 40.0, -46.0, 58.0}) {
        places.push_back({X + 10, Y + dy, "start"});
        places.push_back({X - 10, Y + dy, "end"});
        places.push_back({centred, Y + dy, "middle"});
    }
    for (double y : {FRAME_TOP + 16, FRAME_TOP + FRAME_HEIGHT - 8}) {
        places.push_back({FRAME_LEFT + 8, y, "start"});
        places.push_back({right_edge - 8, y, "end"});
    }
    const MarkerLabelPlace* best = nullptr;
    size_t fewest = SIZE_MAX;
    for (const MarkerLabelPlace& p : places) {
        const Box box = box_of(p, width);
        if (!inside_frame(box)) continue;
        const size_t n = collisions(box, lines, {X, Y});
        if (n < fewest) {
            fewest = n;
            best = &p;
        }
        if (n == 0) break;
    }
    if (best) return *best;
    // Wider than the frame: centred on it, above the point (below it near the top).
    return {std::min(right_edge - width / 2, std::max(FRAME_LEFT + width / 2, 300.0)), Y < 74 ? Y + 22 : Y - 10,
            "middle"};
}

}  // namespace wy
