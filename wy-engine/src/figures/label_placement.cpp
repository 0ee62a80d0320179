// Where the marked point's label goes: beside the point when a place there is
// free, else the free place nearest the point anywhere in the frame, and only
// when the frame has none the place that crosses the fewest drawn things.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "figures/plots.hpp"

namespace wy {

namespace {

constexpr double kHaloPad = 2.5;

using Point = std::pair<double, double>;
using Runs = std::vector<std::vector<Point>>;

// The box a label of 15-unit lines takes with its first baseline at y: cap
// height above, descenders below, and around the glyphs the ground they are
// drawn on (".wyp-bg", 2.5 units).
FigBox box_of(const MarkerLabelPlace& p, double width, int lines) {
    const double left = p.anchor == std::string_view("start") ? p.x
                        : p.anchor == std::string_view("end") ? p.x - width
                                                              : p.x - width / 2;
    return {left - kHaloPad, p.y - 11 - kHaloPad, left + width + kHaloPad,
            p.y + 3.5 + kHaloPad + FIG_LINE_STEP * (lines - 1)};
}

// Inside the frame's outline (half its stroke, and a little more, in from its edges).
constexpr double kInset = 1;

bool inside_frame(const FigBox& b) {
    return b.left >= FRAME_LEFT + kInset && b.right <= FRAME_LEFT + FRAME_WIDTH - kInset && b.top >= FRAME_TOP + kInset &&
           b.bottom <= FRAME_TOP + FRAME_HEIGHT - kInset;
}

// A curve's ink is 2.6 units wide: a label keeps this far from the line it avoids.
constexpr double kClearance = 1.5;

FigBox widened(const FigBox& b, double by) { return {b.left - by, b.top - by, b.right + by, b.bottom + by}; }

bool overlaps(const FigBox& a, const FigBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

bool fig_segment_crosses_box(double left, double top, double right, double bottom, std::pair<double, double> a,
                             std::pair<double, double> b) {
    double t0 = 0, t1 = 1;
    const double dx = b.first - a.first, dy = b.second - a.second;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.first - left, right - a.first, a.second - top, bottom - a.second};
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

bool crosses(const FigBox& box, Point a, Point b) {
    return fig_segment_crosses_box(box.left, box.top, box.right, box.bottom, a, b);
}

}  // namespace

bool fig_runs_cross_box(const Runs& runs, const FigBox& box) {
    for (const auto& line : runs) {
        if (line.size() == 1 && crosses(box, line[0], line[0])) return true;
        for (size_t i = 1; i < line.size(); ++i)
            if (crosses(box, line[i - 1], line[i])) return true;
    }
    return false;
}

namespace {

// Each segment of each run (a lone point as a segment of no length) and each box the label would cover.
size_t collisions(const FigBox& label, const Runs& lines, const std::vector<FigBox>& drawn) {
    const FigBox box = widened(label, kClearance);
    size_t n = 0;
    for (const auto& line : lines) {
        if (line.size() == 1 && crosses(box, line[0], line[0])) ++n;
        for (size_t i = 1; i < line.size(); ++i) n += crosses(box, line[i - 1], line[i]);
    }
    for (const FigBox& d : drawn) n += overlaps(label, d);
    return n;
}

// The x extent of the segment's part inside the rows from top to bottom, if it has one.
std::optional<std::pair<double, double>> extent_in_rows(Point a, Point b, double top, double bottom) {
    double t0 = 0, t1 = 1;
    const double dy = b.second - a.second;
    if (dy == 0) {
        if (a.second < top || a.second > bottom) return std::nullopt;
    } else {
        const double u = (top - a.second) / dy, v = (bottom - a.second) / dy;
        t0 = std::max(t0, std::min(u, v));
        t1 = std::min(t1, std::max(u, v));
        if (t0 > t1) return std::nullopt;
    }
    const double x0 = a.first + t0 * (b.first - a.first), x1 = a.first + t1 * (b.first - a.first);
    return std::pair{std::min(x0, x1), std::max(x0, x1)};
}

// Searches every row of the frame, one unit apart, for a box of the label's
// size that no segment nor drawn box comes within the clearance of; of those
// the one nearest the point (X, Y), and among equally near the one most
// nearly centred over it. In each row the blocked left edges are intervals,
// so the free ones are found exactly rather than tried one by one.
std::optional<MarkerLabelPlace> nearest_free_place(double X, double Y, double width, int text_lines,
                                                   const Runs& lines, const std::vector<FigBox>& drawn, double reach) {
    // The box of box_of.
    const double W = width + 2 * kHaloPad, H = 14.5 + 2 * kHaloPad + FIG_LINE_STEP * (text_lines - 1);
    const double lowest_left = FRAME_LEFT + kInset, highest_left = FRAME_LEFT + FRAME_WIDTH - kInset - W;
    if (highest_left < lowest_left) return std::nullopt;
    std::optional<MarkerLabelPlace> best;
    double best_distance = INFINITY, best_offset = INFINITY;
    std::vector<std::pair<double, double>> blocked;
    for (double top = FRAME_TOP + kInset; top + H <= FRAME_TOP + FRAME_HEIGHT - kInset; top += 1) {
        const double row_top = top - kClearance, row_bottom = top + H + kClearance;
        blocked.clear();
        // The box's left edge L collides with an extent [x0, x1] when L - c <= x1 and L + W + c >= x0.
        auto block = [&](double x0, double x1) { blocked.push_back({x0 - kClearance - W, x1 + kClearance}); };
        for (const auto& line : lines) {
            if (line.size() == 1)
                if (auto e = extent_in_rows(line[0], line[0], row_top, row_bottom)) block(e->first, e->second);
            for (size_t i = 1; i < line.size(); ++i)
                if (auto e = extent_in_rows(line[i - 1], line[i], row_top, row_bottom)) block(e->first, e->second);
        }
        for (const FigBox& d : drawn)
            if (d.top < top + H && top < d.bottom) blocked.push_back({d.left - W, d.right});
        std::sort(blocked.begin(), blocked.end());
        const double dy = std::max({top - Y, 0.0, Y - (top + H)});
        if (dy > reach) continue;
        auto consider = [&](double lo, double hi) {
            if (lo > hi) return;
            const double ideal = X - W / 2;
            const double L = std::clamp(ideal, lo, hi);
            const double dx = std::max({L - X, 0.0, X - (L + W)});
            const double distance = std::hypot(dx, dy), offset = std::fabs(L - ideal);
            if (distance > reach) return;
            if (distance < best_distance || (distance == best_distance && offset < best_offset)) {
                best_distance = distance;
                best_offset = offset;
                best = MarkerLabelPlace{L + kHaloPad, top + 11 + kHaloPad, "start"};
            }
        };
        // The free stretches between the blocked intervals, a tenth away from each.
        double lo = lowest_left;
        for (const auto& [b0, b1] : blocked) {
            consider(lo, std::min(b0 - 0.1, highest_left));
            lo = std::max(lo, b1 + 0.1);
            if (lo > highest_left) break;
        }
        consider(lo, highest_left);
    }
    return best;
}

}  // namespace

MarkerLabelPlace fig_place_marker_label(double X, double Y, double width, const Runs& lines,
                                        const std::vector<FigBox>& drawn_boxes, int text_lines, double reach) {
    // The marker's own dot (radius 6) counts as drawn.
    std::vector<FigBox> drawn = drawn_boxes;
    drawn.push_back({X - 6, Y - 6, X + 6, Y + 6});
    const double below = FIG_LINE_STEP * (text_lines - 1);  // how far the last line is below the first

    const double right_edge = FRAME_LEFT + FRAME_WIDTH;
    const double centred =
        std::min(right_edge - kInset - width / 2 - kHaloPad, std::max(FRAME_LEFT + kInset + width / 2 + kHaloPad, X));
    // Beside the point first (right, then left; above, then below), then
    // farther up or down; never a corner far from it, where the label would
    // read as nobody's.
    std::vector<MarkerLabelPlace> places;
    for (double dy : {-10.0, 22.0, -28.0, 40.0, -46.0, 58.0}) {
        const double y = Y + (dy < 0 ? dy - below : dy);  // a label above the point ends above it
        places.push_back({X + 10, y, "start"});
        places.push_back({X - 10, y, "end"});
        places.push_back({centred, y, "middle"});
    }
    const MarkerLabelPlace* best = nullptr;
    size_t fewest = SIZE_MAX;
    for (const MarkerLabelPlace& p : places) {
        const FigBox box = box_of(p, width, text_lines);
        if (!inside_frame(box)) continue;
        const size_t n = collisions(box, lines, drawn);
        if (n == 0) return p;
        if (n < fewest) {
            fewest = n;
            best = &p;
        }
    }
    if (std::optional<MarkerLabelPlace> free = nearest_free_place(X, Y, width, text_lines, lines, drawn, reach)) return *free;
    if (best) {
        MarkerLabelPlace crossed = *best;
        crossed.clear = false;
        return crossed;
    }
    // Wider than the frame: centred on it, above the point (below it near the top).
    return {std::min(right_edge - width / 2, std::max(FRAME_LEFT + width / 2, 300.0)), Y < 74 ? Y + 22 : Y - 10 - below,
            "middle", false};
}

}  // namespace wy
