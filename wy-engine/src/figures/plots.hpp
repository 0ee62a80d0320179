#pragma once
// The plotted figures' shared drawing: one fixed plot frame (x 96 to 504, y 44
// to 278) with its ticks, grid, labels, headline and legend, the path of a
// series, the line plot and the bar chart. Each appends SVG element text (texts
// escaped, coordinates with one decimal) and never fails: with nothing to draw
// it draws less.
//
//   fig_axis_ticks({0, 10, ...})   -> 0, 2, 4, 6, 8, 10
//   fig_path_data((1,1), absent, (2,2)) -> "M… M…" (a gap lifts the pen)
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wy {

inline constexpr double FRAME_LEFT = 96;
inline constexpr double FRAME_TOP = 44;
inline constexpr double FRAME_WIDTH = 408;
inline constexpr double FRAME_HEIGHT = 234;
// From one line of a label to the next.
inline constexpr double FIG_LINE_STEP = 17;

// Opens a group that nothing drawn inside it leaves the frame; "</g>" closes it.
inline constexpr std::string_view FRAME_CLIP_OPEN =
    "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath>"
    "<g clip-path=\"url(#CLIPID)\">";

// A data axis mapped onto the frame; no clamping: values outside map outside.
// Linear, logarithmic (base 10, both ends above 0), or logarithmic on both
// sides of 0 ("symmetric": linear within ±linear_unit, a power of ten, and
// each further power of ten as far along as that stretch), which holds values
// that span many powers of ten together with 0 or negative ones.
//   linear_unit 1: 0, 1, 10, 100 and -1, -10 stand equally far apart
struct PlotAxis {
    double lower = 0, upper = 1;
    double pixel_lower = 0, pixel_upper = 0;
    bool log = false;  // base 10; callers keep both ends above 0
    bool whole = false;  // every value drawn on it is a whole number: no tick falls between two
    double linear_unit = 0;  // above 0 on a symmetric logarithmic axis
    // How far the linear stretch from 0 to linear_unit reaches along the
    // axis, in powers of ten: 1 draws it as long as one, more where that is
    // too short for the labels of 0 and of the unit to stand apart.
    double linear_length = 1;
    // On a logarithmic axis, the smallest and largest value drawn (0: the
    // axis's ends): its ticks stay within the powers of ten around them, not
    // in the free bands the range grows by for labels and legends.
    double values_lower = 0, values_upper = 0;
};

struct LegendEntry {
    std::string name;
    std::string css_class;
};

struct PathPoint {
    bool present = false;
    double x = 0, y = 0;
};

// The document coordinate of v on the axis.
double fig_axis_map(const PlotAxis& axis, double v);
// Where v stands along the axis's own scale (v, log10 v, or the symmetric
// logarithm), and back: equal steps of it are equal distances in the frame.
double fig_axis_scale(const PlotAxis& axis, double v);
double fig_axis_unscale(const PlotAxis& axis, double s);
// Tick values, ascending, at most 12 (a linear axis) or powers of ten (a log axis).
std::vector<double> fig_axis_ticks(const PlotAxis& axis);
// What an axis writes under its ticks: the tick values, their labels, and the
// note that turns a label into its value ("" when the labels are the values
// themselves). No two x labels come near each other or leave the document,
// and every y label ends left of the frame inside the document: where the
// values do not fit as they are, the x axis takes fewer ticks, then the labels
// are the values divided by a power of ten (note "× 10⁸"), then the values
// less a common base (note "+ 999 999 990").
//   x over [999 999 985, 1 000 000 029] -> 1 000 000 000 and 1 000 000 020, no note
//   y over [0, 7.5e8]                    -> 0, 1, ..., 7, note "× 10⁸"
struct AxisTicks {
    std::vector<double> values;
    std::vector<std::string> labels;
    std::string note;
    std::vector<double> label_x;  // x axis: where each label is centred (under its tick, or moved in from an edge)
};
AxisTicks fig_axis_tick_texts(const PlotAxis& axis, bool horizontal);
// "10" and the exponent in superscript digits: 8 -> "10⁸", -5 -> "10⁻⁵".
std::string fig_power_of_ten(int exponent);

// Ticks of the given axes, the frame, the axis labels and the headline.
void fig_draw_axes(std::string& body, const std::optional<PlotAxis>& x_axis, const std::optional<PlotAxis>& y_axis,
                   std::string_view x_label, std::string_view y_label, std::string_view headline);
// The headline at the top left, when not empty.
void fig_draw_headline(std::string& body, std::string_view headline);
// The last four named entries, right-aligned in a row above the frame, whole
// while the row holds them, else each cut to an equal share of it.
void fig_draw_legend(std::string& body, const std::vector<LegendEntry>& entries);
// The d attribute of a series: each point joined to the one before, a new
// subpath after a missing point.
std::string fig_path_data(const std::vector<PathPoint>& points, const PlotAxis& x_axis, const PlotAxis& y_axis);

// Axes of one scale for both directions (a unit as long across as up) around
// the points, with 8 % to spare on the longer side; NaN values are passed over.
// At least one point must be finite.
std::pair<PlotAxis, PlotAxis> fig_equal_scale_axes(const std::vector<double>& xs, const std::vector<double>& ys);

// The class of series i (0-based) of a family: "wyp-c", "wyp-c2", "wyp-c3", "wyp-c4", then again.
std::string fig_series_class(std::string_view family, size_t i);
// The colour (a series number for fig_series_class) of each category of a
// figure's categories, in their order: "yes" always takes the second
// series' green and "no" the first's pink, on every figure, whatever came
// first; other texts take the remaining numbers in their order.
//   {"no", "yes"} -> 0, 1;  {"yes", "no"} -> 1, 0;  {"abundant", "deficient"} -> 0, 1
std::vector<size_t> fig_category_colours(const std::vector<std::string>& categories);
// The colour of a truth value drawn as 1 or 0: 1 as "yes", 0 as "no".
inline constexpr size_t FIG_YES_COLOUR = 1, FIG_NO_COLOUR = 0;

// One curve of a line plot.
struct PlotSeries {
    std::string name;
    std::vector<PathPoint> points;  // in x order
};

// One background category sample; no text leaves a gap.
struct ShadePoint {
    double x = 0;
    std::optional<std::string> text;
};

// The user's own point.
struct PlotMarker {
    bool present = false;
    double x = 0, y = 0;
};

// Where the marked point's label stands: its baseline point and text anchor,
// and whether the place is clear of every drawn line and box.
struct MarkerLabelPlace {
    double x = 0, y = 0;
    std::string_view anchor;  // "start", "end" or "middle"
    bool clear = true;
};

// Whether the segment from a to b passes through the box (its edges included).
bool fig_segment_crosses_box(double left, double top, double right, double bottom, std::pair<double, double> a,
                             std::pair<double, double> b);

// A rectangle in document units.
struct FigBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Whether a line of the runs (each a run of document points, a lone point
// counting too) passes through the box.
bool fig_runs_cross_box(const std::vector<std::vector<std::pair<double, double>>>& runs, const FigBox& box);

// The place for a label of the given width and number of lines beside the
// point (X, Y): the first of a fixed list (right above first, then left,
// below, farther off) whose box (the glyphs and the background around them)
// lies inside the frame and comes near none of the drawn lines (each a run of
// document points, crossed anywhere between its points), the drawn boxes nor
// the point's dot; when none of those is free, the free place nearest the
// point within `reach` of it; when there is none, the listed place that
// crosses the fewest (clear is then false).
MarkerLabelPlace fig_place_marker_label(double X, double Y, double width,
                                        const std::vector<std::vector<std::pair<double, double>>>& lines,
                                        const std::vector<FigBox>& drawn_boxes = {}, int text_lines = 1,
                                        double reach = INFINITY);

// Bands for runs of equal categories, the frame and axes, the curves and dots
// inside the clip "CLIPID", the legends and the marked point. The bands'
// legend and the marked point's label come after the curves, on a ground
// (".wyp-bg") that hides the grid lines under them, and off the data: where
// no free place is left, the y range grows to leave a free band for them (the
// label's at the top, the legend's at the bottom), so that no text stands on a
// curve or hides a dot. A label too long for one line of the frame is set in
// two, before and from its " at ". whole_x widens the x range by a margin;
// log_x asks for a logarithmic x axis over a positive range.
std::string fig_draw_line_plot(const std::vector<PlotSeries>& series, const std::vector<ShadePoint>& shades,
                               std::string_view x_label, double xlo, double xhi, std::string_view y_label,
                               const PlotMarker& marker, std::string_view marker_label, std::string_view headline,
                               bool whole_x, bool log_x);

// One bar series: entry k belongs to category k. A whole number read from an
// answer may bring its own digits too (fig_json_integer_digits, "" for none),
// which its value text shows where a double would have rounded them.
struct BarSeries {
    std::string name;
    std::vector<std::optional<double>> values;
    std::vector<std::string> digits = {};
};

// Bars grouped by category over a linear axis through 0, or a logarithmic one
// when the values span more than 10000 to 1. Highlights count with one series
// only. Empty when there are no categories or no value. Category labels are cut
// to stay distinct (fig_distinct_shorten), a whole number's value text to the
// room of its bar (fig_integer_text).
std::string fig_draw_bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                               const std::vector<size_t>& highlighted, std::string_view x_label,
                               std::string_view y_label, std::string_view headline);
std::string fig_draw_bar_chart_one(const std::vector<std::string>& categories, const BarSeries& series,
                                   std::optional<size_t> highlighted, std::string_view x_label,
                                   std::string_view y_label, std::string_view headline);

}  // namespace wy

namespace wy {

// A grid of signed numbers as squares (shade by size, colour by sign) with row
// and column labels and the headline; NaN and infinite entries are outlined
// empty cells. The first row's length is the column count; rows must not be empty.
std::string fig_draw_value_grid(const std::vector<std::vector<double>>& rows, const std::vector<std::string>& row_labels,
                                const std::vector<std::string>& column_labels, std::string_view headline);

}  // namespace wy
