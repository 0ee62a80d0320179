// Axes of one scale in both directions, for figures placed in the plane.
#include <algorithm>
#include <cmath>
#include <limits>

#include "figures/plots.hpp"

namespace wy {

namespace {

// An empty or infinite range opens up around its low end.
void open_up(double& lo, double& hi) {
    if (lo < hi && std::isfinite(hi - lo)) return;
    const double pad = lo == 0 ? 1 : std::fabs(lo) * 0.1;
    lo -= pad;
    hi += pad;
}

std::pair<double, double> extent(const std::vector<double>& values) {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (double v : values)
        if (!std::isnan(v)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    return {lo, hi};
}

}  // namespace

std::pair<PlotAxis, PlotAxis> fig_equal_scale_axes(const std::vector<double>& xs, const std::vector<double>& ys) {
    const auto [xmin, xmax] = extent(xs);
    const auto [ymin, ymax] = extent(ys);
    const double span = std::max(std::max(xmax - xmin, ymax - ymin), 1e-300);
    const double cx = (xmax + xmin) * 0.5, cy = (ymax + ymin) * 0.5;
    // The frame is 408 by 234: the half widths keep that ratio.
    const double hy = span * 0.58;
    const double hx = hy * FRAME_WIDTH / FRAME_HEIGHT;
    double x0 = cx - hx, x1 = cx + hx, y0 = cy - hy, y1 = cy + hy;
    open_up(x0, x1);
    open_up(y0, y1);
    return {PlotAxis{x0, x1, FRAME_LEFT, FRAME_LEFT + FRAME_WIDTH, false},
            PlotAxis{y0, y1, FRAME_TOP + FRAME_HEIGHT, FRAME_TOP, false}};
}

}  // namespace wy
