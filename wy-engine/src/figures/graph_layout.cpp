// The places of a graph figure's nodes, their names and their numbers.
#include "figures/graph_layout.hpp"

#include <algorithm>
#include <cmath>

#include "figures/document.hpp"
#include "figures/label_texts.hpp"
#include "figures/plots.hpp"
#include "figures/text_width.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr double kNameSize = FIG_SMALL_SIZE;  // the names' class, bold
constexpr double kValueSize = FIG_SMALL_SIZE;  // the numbers' class, monospace
constexpr double kLeft = 6, kRight = 514, kTop = 4, kBottom = 336;  // the room texts may take
constexpr double kCentreY = 165, kHalfHeight = 109;
constexpr double kCentreX = 300, kHalfWidth = 136.25;
constexpr double kNarrowest = 100;  // the least half width of the ellipse when names stand beside: nodes stay apart

// sin and cos of the fraction i / n of a full turn, from basic operations
// only (a libm may differ in the last bit, and the coordinates must not).
std::pair<double, double> turn_sin_cos(size_t i, size_t n) {
    const int64_t quarters = 4 * static_cast<int64_t>(i), N = static_cast<int64_t>(n);
    const int64_t q = (2 * quarters + N) / (2 * N);  // the nearest quarter turn
    const double a = 6.283185307179586 * static_cast<double>(quarters - q * N) / static_cast<double>(4 * N);
    const double a2 = a * a;
    // Taylor series to a^17 and a^16 in Horner form: |a| <= pi / 4 leaves an error below 1e-16.
    double s = 1, c = 1;
    for (int k = 8; k >= 1; --k) {
        s = 1 - a2 / static_cast<double>((2 * k) * (2 * k + 1)) * s;
        c = 1 - a2 / static_cast<double>((2 * k - 1) * (2 * k)) * c;
    }
    s *= a;
    switch (((q % 4) + 4) % 4) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
    }
}

enum class Side : uint8_t { Right, Left, Above, Below };

// Which side of its node a name goes to, for a node in direction (s, c) from
// the middle (c upward): only nodes near the top or the bottom take theirs
// above or below, where the neighbours' names cannot reach.
Side outward(double s, double c) {
    if (s > 0.15) return Side::Right;
    if (s < -0.15) return Side::Left;
    return c >= 0 ? Side::Above : Side::Below;
}

// The node's own reach: its ring, when it has one (radius r + 5, 2 wide).
double reach(const GraphLayout& layout, const std::vector<bool>& ringed, size_t i) {
    return i < ringed.size() && ringed[i] ? layout.r + 6 : layout.r;
}

GraphText name_at(const std::string& text, GraphPoint node, double gap, Side side) {
    switch (side) {
    case Side::Right: return {text, node.first + gap, node.second + 4.5, "start"};
    case Side::Left: return {text, node.first - gap, node.second + 4.5, "end"};
    case Side::Above: return {text, node.first, node.second - gap - 1, "middle"};
    default: return {text, node.first, node.second + gap + 10, "middle"};
    }
}

FigBox box_of(const GraphText& t, FigFace face, double size) {
    const double w = fig_text_width(t.text, face, size);
    const double left = t.anchor == "start" ? t.x : t.anchor == "end" ? t.x - w : t.x - w / 2;
    return {left, t.y - 10, left + w, t.y + 3};
}

bool overlap(const FigBox& a, const FigBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What a text must keep clear of: the lines, the nodes and the texts already placed.
struct Obstacles {
    std::vector<std::pair<GraphPoint, GraphPoint>> lines;
    std::vector<FigBox> boxes;

    // Inside the room and clear of every node and text; of every line too unless `lines_may_cross`.
    bool free(const FigBox& b, bool lines_may_cross = false) const {
        if (b.left < kLeft || b.right > kRight || b.top < kTop || b.bottom > kBottom) return false;
        if (!lines_may_cross)
            for (const auto& [p, q] : lines)
                if (fig_segment_crosses_box(b.left, b.top, b.right, b.bottom, p, q)) return false;
        return std::none_of(boxes.begin(), boxes.end(), [&](const FigBox& o) { return overlap(b, o); });
    }
};

Obstacles obstacles(const GraphLayout& layout, const std::vector<std::string>& nodes, const std::vector<Edge>& edges,
                    const std::vector<bool>& ringed, std::string_view headline) {
    Obstacles o;
    auto point = [&](const std::string& name) { return layout.at[std::find(nodes.begin(), nodes.end(), name) - nodes.begin()]; };
    for (const Edge& e : edges) o.lines.push_back({point(e.u), point(e.v)});
    for (size_t i = 0; i < nodes.size(); ++i) {
        const double d = reach(layout, ringed, i);
        o.boxes.push_back({layout.at[i].first - d, layout.at[i].second - d, layout.at[i].first + d, layout.at[i].second + d});
    }
    if (!headline.empty()) o.boxes.push_back({96, 8, 96 + std::min(fig_text_width(headline, FigFace::Mono, FIG_LABEL_SIZE), 420.0), 24});
    return o;
}

// Bounds on the ellipse's centre x that keep every name (beside its node, on
// its side) and every node inside the room, for half width a.
std::pair<double, double> centre_bounds(double a, const std::vector<std::pair<double, double>>& turns,
                                        const std::vector<double>& widths, const std::vector<double>& gaps, double r) {
    double lo = kLeft + a + r, hi = kRight - a - r;
    for (size_t i = 0; i < turns.size(); ++i) {
        const auto [s, c] = turns[i];
        const double x = a * s, w = widths[i];
        switch (outward(s, c)) {
        case Side::Right: hi = std::min(hi, kRight - x - gaps[i] - w); break;
        case Side::Left: lo = std::max(lo, kLeft - x + gaps[i] + w); break;
        default:
            lo = std::max(lo, kLeft - x + w / 2);
            hi = std::min(hi, kRight - x - w / 2);
        }
    }
    return {lo, hi};
}

// The names cut to n characters, distinct as the names are: a cut that meets
// another name's cut is made longer until it no longer does.
std::vector<std::string> distinct_cuts(const std::vector<std::string>& names, size_t n) {
    std::vector<std::string> cut = fig_distinct_shorten(names, std::max<size_t>(n, 4));
    for (size_t longer = n + 1; ; ++longer) {
        bool clash = false;
        for (size_t i = 0; i < cut.size() && !clash; ++i)
            for (size_t j = 0; j < i && !clash; ++j) clash = cut[i] == cut[j];
        if (!clash) return cut;
        cut = fig_distinct_shorten(names, longer);
    }
}

}  // namespace

GraphLayout fig_graph_layout(const std::vector<std::string>& nodes, const std::vector<Edge>& edges,
                             const std::optional<std::vector<GraphPoint>>& given, const std::vector<bool>& ringed,
                             std::string_view headline) {
    GraphLayout layout;
    const size_t n = nodes.size();
    layout.r = n <= 16 ? 13 : 9;
    // A name fits when it is no wider than its node, give or take the rim.
    layout.names_inside = std::all_of(nodes.begin(), nodes.end(), [&](const std::string& name) {
        return fig_text_width(name, FigFace::Bold, kNameSize) <= 2 * layout.r + 1;
    });

    std::vector<std::pair<double, double>> turns(n);  // each node's direction from the middle: (right, up)
    if (given) {
        layout.at = *given;
        double mx = 0, my = 0;
        for (const auto& [x, y] : *given) {
            mx += x / static_cast<double>(n);
            my += y / static_cast<double>(n);
        }
        for (size_t i = 0; i < n; ++i) {
            const double dx = (*given)[i].first - mx, dy = my - (*given)[i].second;
            const double d = std::hypot(dx, dy);
            turns[i] = d > 0 ? std::pair{dx / d, dy / d} : std::pair{1.0, 0.0};
        }
    } else {
        for (size_t i = 0; i < n; ++i) turns[i] = turn_sin_cos(i, n);
    }

    std::vector<std::string> texts = nodes;
    double a = kHalfWidth, cx = kCentreX;
    std::vector<double> gaps(n);
    for (size_t i = 0; i < n; ++i) gaps[i] = reach(layout, ringed, i) + 4;
    if (!layout.names_inside && !given) {
        // The widest ellipse, and the longest names, that leave every name whole inside the figure.
        size_t longest = 0;
        for (const std::string& name : nodes) longest = std::max(longest, utf8_length(name));
        bool fitted = false;
        for (size_t chars = longest;; --chars) {
            texts = distinct_cuts(nodes, chars);
            std::vector<double> widths;
            for (const std::string& t : texts) widths.push_back(fig_text_width(t, FigFace::Bold, kNameSize));
            for (a = kHalfWidth; a >= kNarrowest; a -= 2) {
                const auto [lo, hi] = centre_bounds(a, turns, widths, gaps, layout.r);
                if (lo <= hi) {
                    cx = (lo + hi) / 2;
                    fitted = true;
                    break;
                }
            }
            if (fitted || chars <= 4) break;
        }
        if (!fitted) {
            a = kNarrowest;
            cx = (kLeft + kRight) / 2;
        }
    }
    if (!given) {
        layout.at.resize(n);
        for (size_t i = 0; i < n; ++i) layout.at[i] = {cx + a * turns[i].first, kCentreY - kHalfHeight * turns[i].second};
    }

    if (layout.names_inside) {
        for (size_t i = 0; i < n; ++i) layout.names.push_back({nodes[i], layout.at[i].first, layout.at[i].second + 4.5, "middle"});
        return layout;
    }
    // Beside: on the outward side when that is free, else on the first free
    // other side; else on a background, where only lines cross it, or outward.
    Obstacles o = obstacles(layout, nodes, edges, ringed, headline);
    for (size_t i = 0; i < n; ++i) {
        const Side first = outward(turns[i].first, turns[i].second);
        std::optional<GraphText> placed;
        for (bool lines_may_cross : {false, true})
            for (Side side : {first, Side::Right, Side::Left, Side::Below, Side::Above}) {
                GraphText t = name_at(texts[i], layout.at[i], gaps[i], side);
                if (placed || !o.free(box_of(t, FigFace::Bold, kNameSize), lines_may_cross)) continue;
                t.halo = lines_may_cross;
                placed = std::move(t);
            }
        if (!placed) {
            placed = name_at(texts[i], layout.at[i], gaps[i], first);
            placed->halo = true;
        }
        o.boxes.push_back(box_of(*placed, FigFace::Bold, kNameSize));
        layout.names.push_back(std::move(*placed));
    }
    return layout;
}

std::vector<std::optional<GraphText>> fig_graph_value_places(const GraphLayout& layout, const std::vector<std::string>& nodes,
                                                             const std::vector<Edge>& edges,
                                                             const std::vector<std::optional<std::string>>& values,
                                                             const std::vector<bool>& ringed, std::string_view headline) {
    std::vector<std::optional<GraphText>> out(nodes.size());
    // Names beside their nodes leave the nodes free for the numbers, when every number fits in its node.
    const bool in_nodes = !layout.names_inside && std::all_of(values.begin(), values.end(), [&](const auto& v) {
        return !v || fig_text_width(*v, FigFace::Mono, kValueSize) <= 2 * layout.r - 1;
    });
    if (in_nodes) {
        for (size_t i = 0; i < nodes.size() && i < values.size(); ++i)
            if (values[i]) out[i] = GraphText{*values[i], layout.at[i].first, layout.at[i].second + 4.5, "middle", false, true};
        return out;
    }
    Obstacles o = obstacles(layout, nodes, edges, ringed, headline);
    if (!layout.names_inside)
        for (const GraphText& name : layout.names) o.boxes.push_back(box_of(name, FigFace::Bold, kNameSize));
    for (size_t i = 0; i < nodes.size() && i < values.size(); ++i) {
        if (!values[i]) continue;
        const auto [x, y] = layout.at[i];
        const double r = reach(layout, ringed, i);
        // A node's own box is no obstacle to its number; every other one is.
        const FigBox own = o.boxes[i];
        o.boxes[i] = FigBox{-1, -1, -1, -1};
        const double half = fig_text_width(*values[i], FigFace::Mono, kValueSize) / 2 + 1;
        const double beside = r + 4 + half;
        const std::pair<double, double> offsets[] = {{0, r + 15},       {0, -r - 6},      {beside, 4},
                                                     {-beside, 4},     {beside, r + 10}, {-beside, r + 10},
                                                     {beside, -r - 2}, {-beside, -r - 2}};
        GraphText placed{*values[i], x + offsets[0].first, y + offsets[0].second, "middle", true};
        for (const auto& [dx, dy] : offsets) {
            GraphText t{*values[i], x + dx, y + dy, "middle"};
            if (o.free(box_of(t, FigFace::Mono, kValueSize))) {
                placed = std::move(t);
                break;
            }
        }
        o.boxes[i] = own;
        o.boxes.push_back(box_of(placed, FigFace::Mono, kValueSize));
        out[i] = std::move(placed);
    }
    return out;
}

}  // namespace wy
