// Points and vectors in the plane: the rows of a two-column matrix input as
// points, or the two-entry vectors of the inputs and the answer drawn from
// the origin.
#include <algorithm>
#include <cmath>

#include "figures/answer_outputs.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/planner.hpp"
#include "figures/plots.hpp"

namespace wy {

namespace {

// Draws either a scatter of points or a set of arrows' worth of lines from the origin, as SVG text
// inside a DrawnFigure. fig_draw_vectors coerces the given inputs once, sorts them into two-entry
// vectors and one matrix of points, and hands them on: a fitting matrix leads to points_form,
// anything else to vectors_form. Both forms first collect all coordinates, then fix a pair of axes
// of equal scale, and only then write shapes, since each shape is placed through those axes. The
// order of drawing is also the order of stacking, later shapes lying on top.
constexpr size_t kLeastPoints = 3, kMostPoints = 400;
constexpr size_t kMostDrawnVectors = 5;
constexpr size_t kMostInputSetRows = 20;
constexpr size_t kMostSquares = 40;
constexpr size_t kMostLegendLabels = 4;

using Point = std::pair<double, double>;

// One two-entry vector with its source. from_answer decides both where its unit is looked up and
// how it is styled, since an input and an output may share a name.
struct VectorEntry {
    std::string name;
    double x, y;
    bool from_answer;
};

struct PointSet {
    std::string name;
    std::vector<Point> points;
};

// The coerced given inputs that have a declaration, in request order.
std::vector<std::pair<const NamedInput*, CoercedInput>> coerced_inputs(const FigurePlan& plan) {
    std::vector<std::pair<const NamedInput*, CoercedInput>> out;
    // The stored pointers lead into plan.given, so the result must not outlive the plan. Inputs
    // that do not coerce are left out without notice.
    for (const NamedInput& in : plan.given)
        if (std::optional<CoercedInput> c = fig_coerce_given(plan, in)) out.push_back({&in, std::move(*c)});
    return out;
}

// Each row needs at least one number. Callers check the width of the first row only, so a later
// row with a single number gets NAN as its second instead of a read past its end.
std::vector<Point> two_columns(const std::vector<std::vector<double>>& rows) {
    std::vector<Point> out;
    for (const std::vector<double>& row : rows) out.push_back({row[0], row.size() > 1 ? row[1] : NAN});
    return out;
}

std::string point_text(double x, double y) { return "(" + fig_number(x) + ", " + fig_number(y) + ")"; }

// The unit text of an entry, from its output or its input record; empty without either.
std::string entry_unit(const FigurePlan& plan, const VectorEntry& e) {
    if (e.from_answer) {
        const OutputRecord* o = fig_find_output(plan.outputs, e.name);
        return o ? o->unit : std::string();
    }
    const FigureInputInfo* info = fig_input_info(plan, e.name);
    return info ? info->unit : std::string();
}

// Takes pixel coordinates, where y grows downwards. The path visits the tips top, lower right,
// upper left, upper right, lower left and closes, so a single stroke crosses itself into a
// five-pointed star.
std::string star(double X, double Y) {
    auto p = [](double x, double y) { return fig_coord(x) + "," + fig_coord(y); };
    return "<path class=\"wyp-m\" d=\"M" + p(X, Y - 9) + " L" + p(X + 8, Y + 6) + " L" + p(X - 8, Y - 3) + " L" +
           p(X + 8, Y - 3) + " L" + p(X - 8, Y + 6) + " Z\"/>";
}

std::optional<DrawnFigure> points_form(const FigurePlan& plan,
                                       const std::vector<std::pair<const NamedInput*, CoercedInput>>& inputs,
                                       const std::string& points_name, const std::vector<Point>& points,
                                       const std::vector<VectorEntry>& input_vectors) {
    const size_t n = points.size();
    // Labels per point: a list output of as many numbers or texts, else a vector input of as many numbers.
    std::optional<std::pair<std::string, std::vector<std::string>>> colouring;
    for (const OutputRecord& o : plan.outputs) {
        if (!o.value.is_array() || o.value.items().size() != n) continue;
        // An entry that is neither text nor number ends the loop early, leaving fewer than n
        // labels, and the size test then rejects the output. The rows of a matrix with n rows are
        // turned down this way too.
        std::vector<std::string> labels;
        for (const JsonValue& item : o.value.items())
            if (item.is_string()) labels.push_back(item.as_string());
            else if (std::optional<std::string> x = fig_json_number_text(item)) labels.push_back(*x);
            else break;
        if (labels.size() == n) {
            colouring = std::pair{o.name, std::move(labels)};
            break;
        }
    }
    // Inputs are asked only when no output fits, so a computed grouping of the points wins over a
    // given one.
    if (!colouring)
        for (const auto& [in, c] : inputs)
            if (const auto* v = std::get_if<CoercedInput::Vector>(&c.v); v && v->values.size() == n) {
                std::vector<std::string> labels;
                for (double x : v->values) labels.push_back(fig_number(x));
                colouring = std::pair{in->name, std::move(labels)};
                break;
            }

    // Further two-column matrices, drawn as squares. Those of the answer may have any number of
    // rows; those of the inputs are limited to 20 and must not be the matrix already drawn as
    // points.
    std::vector<PointSet> sets;
    for (const OutputRecord& o : plan.outputs)
        if (std::optional<std::vector<std::vector<double>>> rows = fig_json_matrix(o.value); rows && rows->front().size() == 2)
            sets.push_back({o.name, two_columns(*rows)});
    for (const auto& [in, c] : inputs)
        if (const auto* m = std::get_if<CoercedInput::Matrix>(&c.v);
            m && in->name != points_name && m->rows.front().size() == 2 && m->rows.size() <= kMostInputSetRows)
            sets.push_back({in->name, two_columns(m->rows)});

    // The line w.x + b = 0, from a vector input w and a number input b.
    std::optional<std::pair<Point, double>> line;
    const VectorEntry* w = nullptr;
    for (const VectorEntry& v : input_vectors)
        if (v.name == "w") {
            w = &v;
            break;
        }
    // The line needs both w and b. Only the number read from b counts, and the first input of that
    // name settles it: if it cannot be read, there is no line.
    if (w)
        for (const NamedInput& in : plan.given)
            if (in.name == "b") {
                const std::optional<std::string> text = fig_input_text(in.value);
                if (const auto b = text ? fig_read_number_with_unit(*text) : std::nullopt) line = std::pair{Point{w->x, w->y}, b->first};
                break;
            }
    // A vector named "w" is never a star, even when no b turns it into a line, because it is a
    // direction and not a place among the points.
    std::vector<const VectorEntry*> stars;
    for (const VectorEntry& v : input_vectors)
        if (v.name != "w") stars.push_back(&v);

    // Everything with a place of its own is measured before the axes are made. The line is left
    // out, so it cannot stretch the range and is cut at the frame instead.
    std::vector<double> xs, ys;
    auto take = [&](const Point& p) {
        xs.push_back(p.first);
        ys.push_back(p.second);
    };
    for (const Point& p : points) take(p);
    for (const PointSet& s : sets)
        for (const Point& p : s.points) take(p);
    for (const VectorEntry* s : stars) take({s->x, s->y});
    // Named, not a structured binding: clang 14 cannot capture one in a lambda.
    const std::pair<PlotAxis, PlotAxis> axes = fig_equal_scale_axes(xs, ys);
    const PlotAxis& x_axis = axes.first;
    const PlotAxis& y_axis = axes.second;
    auto X = [&](double x) { return fig_axis_map(x_axis, x); };
    auto Y = [&](double y) { return fig_axis_map(y_axis, y); };

    DrawnFigure figure;
    std::string& body = figure.body;
    fig_draw_axes(body, x_axis, y_axis, "First column", "Second column", plan.summary);
    // Opens the clipping group that the "</g>" after the stars closes. Shapes that must stay
    // inside the frame belong between the two.
    body += FRAME_CLIP_OPEN;
    if (line) {
        const auto [w1, w2] = line->first;
        const double b = line->second;
        // Takes data coordinates and maps them itself. w1 and w2 are structured bindings, so they
        // are used in the arguments and kept out of the lambda's body.
        auto segment = [&](double x1, double y1, double x2, double y2) {
            body += "<line class=\"wyp-c4\" stroke-dasharray=\"6 4\" x1=\"" + fig_coord(X(x1)) + "\" y1=\"" +
                    fig_coord(Y(y1)) + "\" x2=\"" + fig_coord(X(x2)) + "\" y2=\"" + fig_coord(Y(y2)) + "\"/>";
        };
        // Solved for y at the left and right ends of the frame: w = (1, 2) and b = -4 give y = 2
        // at x = 0 and y = 0 at x = 4. When w2 is practically 0 the line is upright at x = -b /
        // w1, so w = (2, 0) and b = -6 give x = 3. With both near 0 no segment is drawn.
        if (std::fabs(w2) > 1e-300)
            segment(x_axis.lower, -(w1 * x_axis.lower + b) / w2, x_axis.upper, -(w1 * x_axis.upper + b) / w2);
        else if (std::fabs(w1) > 1e-300)
            segment(-b / w1, y_axis.lower, -b / w1, y_axis.upper);
    }
    std::vector<std::string> distinct;
    for (size_t i = 0; i < n; ++i) {
        std::string css = "wyp-d";
        if (colouring) {
            const std::string& label = colouring->second[i];
            // Colours go by first appearance: the labels "b", "a", "b" get k = 0, 1, 0. The legend
            // below walks the same list with the same k, which keeps its colours in step with the
            // circles.
            size_t k = std::find(distinct.begin(), distinct.end(), label) - distinct.begin();
            if (k == distinct.size()) distinct.push_back(label);
            css = fig_series_class("wyp-d", k);
        }
        body += "<circle class=\"" + css + "\" cx=\"" + fig_coord(X(points[i].first)) + "\" cy=\"" +
                fig_coord(Y(points[i].second)) + "\" r=\"5\"/>";
    }
    // Each square is 12 wide, so shifting its corner by 6 centres it on the point. A set draws at
    // most its first 40, though all its points have counted for the axes.
    for (const PointSet& s : sets)
        for (size_t i = 0; i < s.points.size() && i < kMostSquares; ++i)
            body += "<rect class=\"wyp-k\" x=\"" + fig_coord(X(s.points[i].first) - 6) + "\" y=\"" +
                    fig_coord(Y(s.points[i].second) - 6) + "\" width=\"12\" height=\"12\"/>";
    for (const VectorEntry* s : stars) body += star(X(s->x), Y(s->y));
    body += "</g>";
    // Beyond 4 different labels the legend is dropped, as for numbers that nearly all differ; the
    // caption still names what the colours follow.
    if (colouring && distinct.size() <= kMostLegendLabels) {
        std::vector<LegendEntry> legend;
        for (size_t k = 0; k < distinct.size(); ++k)
            legend.push_back({colouring->first + " " + distinct[k], fig_series_class("wyp-d", k)});
        fig_draw_legend(body, legend);
    }

    figure.title = "The points of " + points_name + " in the plane";
    std::string& caption = figure.caption;
    caption = "The " + std::to_string(n) + " rows of " + points_name + " as points (first column across, second up)";
    if (colouring) caption += ", coloured by " + colouring->first;
    caption += ".";
    for (const PointSet& s : sets) caption += " Squares: " + s.name + " (" + std::to_string(s.points.size()) + " points).";
    for (const VectorEntry* s : stars) caption += " Star: " + s->name + " = " + point_text(s->x, s->y) + ".";
    if (line) caption += " Line: where w.x + b = 0.";
    return figure;
}

// Takes the entries by value because it adds to them and thins them out. The given vectors come
// first and the answer's follow, an order that the filters below keep. Nothing is drawn unless at
// least two vectors remain, one of them from the answer.
std::optional<DrawnFigure> vectors_form(const FigurePlan& plan, std::vector<VectorEntry> entries) {
    for (const OutputRecord& o : plan.outputs) {
        if (!o.value.is_array() || o.value.items().size() != 2) continue;
        if (std::optional<std::vector<double>> xy = fig_json_numbers(o.value.items()))
            entries.push_back({o.name, (*xy)[0], (*xy)[1], true});
    }
    const auto first_answer =
        std::find_if(entries.begin(), entries.end(), [](const VectorEntry& e) { return e.from_answer; });
    if (first_answer == entries.end()) return std::nullopt;
    // Only vectors of the first answer's unit share one picture.
    const std::string unit = entry_unit(plan, *first_answer);
    // Erasing shifts the entries, so first_answer must not be used from here on; its unit was
    // copied for that reason.
    std::erase_if(entries, [&](const VectorEntry& e) { return entry_unit(plan, e) != unit; });
    std::vector<std::string> zeros;
    // Zero vectors have no direction to draw, but their names are kept for the caption. This runs
    // after the unit filter, so only zeros of the shared unit are named.
    std::erase_if(entries, [&](const VectorEntry& e) {
        if (e.x != 0 || e.y != 0) return false;
        zeros.push_back(e.name);
        return true;
    });
    // The answer is looked for again because its only vector may just have been removed as zero.
    if (entries.size() < 2 || std::none_of(entries.begin(), entries.end(), [](const VectorEntry& e) { return e.from_answer; }))
        return std::nullopt;
    if (entries.size() > kMostDrawnVectors) entries.resize(kMostDrawnVectors);

    // Starting with 0 brings the origin into the range of both axes, as every line begins there.
    std::vector<double> xs{0}, ys{0};
    for (const VectorEntry& e : entries) {
        xs.push_back(e.x);
        ys.push_back(e.y);
    }
    // Named, not a structured binding: clang 14 cannot capture one in a lambda.
    const std::pair<PlotAxis, PlotAxis> axes = fig_equal_scale_axes(xs, ys);
    const PlotAxis& x_axis = axes.first;
    const PlotAxis& y_axis = axes.second;
    DrawnFigure figure;
    std::string& body = figure.body;
    fig_draw_axes(body, x_axis, y_axis, "First entry", "Second entry", plan.summary);
    const double ox = fig_axis_map(x_axis, 0), oy = fig_axis_map(y_axis, 0);
    std::string listing;
    for (size_t k = 0; k < entries.size(); ++k) {
        const VectorEntry& e = entries[k];
        const double X = fig_axis_map(x_axis, e.x), Y = fig_axis_map(y_axis, e.y);
        // Given vectors all share one style, while the answer's cycle through three by position. k
        // counts the given ones too: after two of them, the first answer has k = 2 and the next is
        // back at 0.
        const std::string line_css = e.from_answer ? fig_series_class("wyp-c", k % 3) : "wyp-c4";
        const std::string dot_css = e.from_answer ? fig_series_class("wyp-d", k % 3) : "wyp-d4";
        body += "<line class=\"" + line_css + "\" x1=\"" + fig_coord(ox) + "\" y1=\"" + fig_coord(oy) + "\" x2=\"" +
                fig_coord(X) + "\" y2=\"" + fig_coord(Y) + "\"/><circle class=\"" + dot_css + "\" cx=\"" + fig_coord(X) +
                "\" cy=\"" + fig_coord(Y) + "\" r=\"4.5\"/><text class=\"wyp-bt\" x=\"" + fig_coord(X + 7) + "\" y=\"" +
                fig_coord(Y - 7) + "\">" + fig_xml_escape(e.name + " " + point_text(e.x, e.y)) + "</text>";
        listing += (k ? ", " : "") + e.name + " = " + point_text(e.x, e.y);
    }
    figure.title = "The vectors in the plane";
    figure.caption = "Each vector drawn from the origin: " + listing + " (answers drawn bold).";
    if (!zeros.empty()) {
        std::string names;
        for (size_t i = 0; i < zeros.size(); ++i) names += (i ? ", " : "") + zeros[i];
        figure.caption += " Zero (not drawn): " + names + ".";
    }
    return figure;
}

}  // namespace

// Returns nothing for a graph's inputs or when vectors_form finds too little to draw; once a
// matrix of points is found, a figure always results.
std::optional<DrawnFigure> fig_draw_vectors(const FigurePlan& plan) {
    for (const NamedInput& in : plan.given) {
        const FigureInputInfo* info = fig_input_info(plan, in.name);
        if (info && info->type == "edges") return std::nullopt;  // a graph has its own figure
    }
    const std::vector<std::pair<const NamedInput*, CoercedInput>> inputs = coerced_inputs(plan);
    std::vector<VectorEntry> input_vectors;
    std::optional<std::pair<std::string, std::vector<Point>>> points;
    for (const auto& [in, c] : inputs) {
        if (const auto* v = std::get_if<CoercedInput::Vector>(&c.v); v && v->values.size() == 2)
            input_vectors.push_back({in->name, v->values[0], v->values[1], false});
        // The first matrix in request order with two columns and 3 to 400 rows becomes the points.
        // A later one is not lost: points_form may still show it as squares.
        if (const auto* m = std::get_if<CoercedInput::Matrix>(&c.v);
            m && !points && m->rows.front().size() == 2 && m->rows.size() >= kLeastPoints && m->rows.size() <= kMostPoints)
            points = std::pair{in->name, two_columns(m->rows)};
    }
    if (points) return points_form(plan, inputs, points->first, points->second, input_vectors);
    return vectors_form(plan, std::move(input_vectors));
}

}  // namespace wy
