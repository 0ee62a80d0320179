// The plot frame: grid lines and tick labels, axis labels, headline, legend
// and series paths.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "figures/document.hpp"
#include "figures/label_texts.hpp"
#include "figures/plots.hpp"
#include "figures/text_width.hpp"
#include "py/math/pymath.hpp"

namespace wy {

namespace {

constexpr double kXLabelRoom = 432;  // centred on 300, 4 short of the right edge on each side
constexpr double kYLabelRoom = 314;  // centred on 161, 4 short of the top on each side

// An axis label with the ticks' note in brackets after it, cut to its room:
// first its aside in brackets goes, then the end of what remains; the note
// stays whole.
std::string axis_label(std::string_view label, std::string_view tick_note, double room) {
    const std::string note = tick_note.empty() ? "" : " (" + std::string(tick_note) + ")";
    if (label.empty()) return tick_note.empty() ? "" : note.substr(1);
    const double left = room - fig_text_width(note, FigFace::Bold, FIG_LABEL_SIZE);
    std::string text(label);
    if (fig_text_width(text, FigFace::Bold, FIG_LABEL_SIZE) > left) {
        const std::string bare = fig_title_phrase(text);  // a list element keeps its ", entry k"
        if (!bare.empty()) text = bare;
    }
    return fig_fit_text(text, FigFace::Bold, FIG_LABEL_SIZE, left) + std::string(note);
}

}  // namespace

double fig_axis_scale(const PlotAxis& a, double v) {
    if (a.log) return soft_log10(v);
    if (a.linear_unit > 0) {
        const double m = std::fabs(v) / a.linear_unit, L = a.linear_length;
        return m <= 1 ? L * v / a.linear_unit : std::copysign(L + soft_log10(m), v);
    }
    return v;
}

double fig_axis_unscale(const PlotAxis& a, double s) {
    if (a.log) return std::pow(10.0, s);
    if (a.linear_unit > 0) {
        const double L = a.linear_length;
        return std::fabs(s) <= L ? s * a.linear_unit / L
                                 : std::copysign(a.linear_unit * std::pow(10.0, std::fabs(s) - L), s);
    }
    return s;
}

double fig_axis_map(const PlotAxis& a, double v) {
    const double low = fig_axis_scale(a, a.lower);
    const double t = (fig_axis_scale(a, v) - low) / (fig_axis_scale(a, a.upper) - low);
    return a.pixel_lower + t * (a.pixel_upper - a.pixel_lower);
}

void fig_draw_axes(std::string& body, const std::optional<PlotAxis>& x_axis, const std::optional<PlotAxis>& y_axis,
                   std::string_view x_label, std::string_view y_label, std::string_view headline) {
    std::string x_note, y_note;
    if (x_axis) {
        const AxisTicks ticks = fig_axis_tick_texts(*x_axis, true);
        for (size_t i = 0; i < ticks.values.size(); ++i) {
            const std::string X = fig_coord(fig_axis_map(*x_axis, ticks.values[i]));
            body += "<line class=\"wyp-g\" x1=\"" + X + "\" y1=\"44\" x2=\"" + X + "\" y2=\"278\"/><text class=\"wyp-t\" x=\"" +
                    fig_coord(ticks.label_x[i]) + "\" y=\"298\" text-anchor=\"middle\">" + fig_xml_escape(ticks.labels[i]) +
                    "</text>";
        }
        x_note = ticks.note;
    }
    if (y_axis) {
        const AxisTicks ticks = fig_axis_tick_texts(*y_axis, false);
        for (size_t i = 0; i < ticks.values.size(); ++i) {
            const double Y = fig_axis_map(*y_axis, ticks.values[i]);
            body += "<line class=\"wyp-g\" x1=\"96\" y1=\"" + fig_coord(Y) + "\" x2=\"504\" y2=\"" + fig_coord(Y) +
                    "\"/><text class=\"wyp-t\" x=\"90\" y=\"" + fig_coord(Y + 5) + "\" text-anchor=\"end\">" +
                    fig_xml_escape(ticks.labels[i]) + "</text>";
        }
        y_note = ticks.note;
        // Above the tick labels, where it fits there ("× 10⁸"), else after the axis label.
        if (!y_note.empty() && fig_text_width(y_note, FigFace::Mono, FIG_TICK_SIZE) <= 86) {
            body += "<text class=\"wyp-t\" x=\"90\" y=\"36\" text-anchor=\"end\">" + fig_xml_escape(y_note) + "</text>";
            y_note.clear();
        }
    }
    body += "<rect class=\"wyp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>";
    // Axis labels are cut to the room they have, centred where they stand: the
    // x label on 300 (220 to the document's right edge), the y label on 161.
    if (!x_label.empty() || !x_note.empty())
        body += "<text class=\"wyp-l\" x=\"300.0\" y=\"326\" text-anchor=\"middle\">" +
                fig_xml_escape(axis_label(x_label, x_note, kXLabelRoom)) + "</text>";
    if (!y_label.empty() || !y_note.empty())
        body += "<text class=\"wyp-l\" transform=\"translate(16,161.0) rotate(-90)\" text-anchor=\"middle\">" +
                fig_xml_escape(axis_label(y_label, y_note, kYLabelRoom)) + "</text>";
    fig_draw_headline(body, headline);
}

void fig_draw_headline(std::string& body, std::string_view headline) {
    if (headline.empty()) return;
    // From x 96 to 4 short of the right edge. A long headline is set smaller,
    // down to the least figure text size, then starts left of the frame (right
    // of the y label's column), and only then is cut: so it never runs past
    // the figure nor shrinks below what a narrow window can show.
    constexpr double kFrameLeft = 96, kFarLeft = 24, kRight = 516;
    // Values that cannot all be shown whole lose the last of them rather than
    // be cut inside one: "is_prime = yes", not "is_prime = yes; smallest_prime_factor =...".
    std::string shown(headline);
    for (size_t cut; fig_text_width(shown, FigFace::Mono, FIG_LEAST_TEXT_SIZE) > kRight - kFarLeft &&
                     (cut = shown.rfind(";  ")) != std::string::npos;)
        shown.resize(cut);
    headline = shown;
    const double width = fig_text_width(headline, FigFace::Mono, FIG_LABEL_SIZE);
    if (width <= kRight - kFrameLeft) {
        body += "<text class=\"wyp-mt\" x=\"96\" y=\"20\">" + fig_xml_escape(headline) + "</text>";
        return;
    }
    const double size = std::max(FIG_LEAST_TEXT_SIZE, std::floor(FIG_LABEL_SIZE * (kRight - kFrameLeft) / width * 10) / 10);
    const double x = std::max(kFarLeft, std::min(kFrameLeft, kRight - fig_text_width(headline, FigFace::Mono, size)));
    // A style, not a font-size attribute: the class's own size would win over an attribute.
    body += "<text class=\"wyp-mt\" x=\"" + fig_coord(x) + "\" y=\"20\" style=\"font-size:" + fig_shortest(size) +
            "px\">" + fig_xml_escape(fig_fit_text(headline, FigFace::Mono, size, kRight - x)) + "</text>";
}

void fig_draw_legend(std::string& body, const std::vector<LegendEntry>& entries) {
    // The last four named entries, right to left above the frame. Each takes its
    // swatch (12), the gap to its text (4), its text as drawn and 6 before the
    // next entry's swatch; the names are whole while the row over the frame
    // holds them all, else each is cut to an equal share of it.
    std::vector<const LegendEntry*> shown;
    for (size_t i = entries.size(); i-- > 0 && shown.size() < 4;)
        if (!entries[i].name.empty()) shown.push_back(&entries[i]);
    double whole = 0;
    for (const LegendEntry* e : shown) whole += fig_text_width(e->name, FigFace::Sans, FIG_SMALL_SIZE) + 22;
    const double share = FRAME_WIDTH / static_cast<double>(std::max<size_t>(shown.size(), 1)) - 22;
    double cursor = FRAME_LEFT + FRAME_WIDTH;
    for (const LegendEntry* e : shown) {
        const std::string name = whole <= FRAME_WIDTH ? e->name : fig_fit_text(e->name, FigFace::Sans, FIG_SMALL_SIZE, share);
        cursor -= fig_text_width(name, FigFace::Sans, FIG_SMALL_SIZE) + 22;
        body += "<rect class=\"" + e->css_class + "\" x=\"" + fig_coord(cursor) +
                "\" y=\"28\" width=\"12\" height=\"10\"/><text class=\"wyp-lt\" x=\"" + fig_coord(cursor + 16) +
                "\" y=\"37\">" + fig_xml_escape(name) + "</text>";
    }
}

std::string fig_path_data(const std::vector<PathPoint>& points, const PlotAxis& x_axis, const PlotAxis& y_axis) {
    // One rule joins the points: each drawn point to the one before it, unless
    // a point between them is missing. A steep change is drawn as steep as it
    // is (a jump from -1 to 1 is a jump, not a pole), so no two neighbours of
    // one figure are left apart for their values alone.
    std::string d;
    bool pen_down = false;
    for (const PathPoint& p : points) {
        bool drawable = p.present && (!x_axis.log || p.x > 0) && (!y_axis.log || p.y > 0);
        const double X = drawable ? fig_axis_map(x_axis, p.x) : 0;
        const double Y = drawable ? fig_axis_map(y_axis, p.y) : 0;
        if (!drawable || !std::isfinite(X) || !std::isfinite(Y)) {
            pen_down = false;
            continue;
        }
        d += pen_down ? "L" : "M";
        d += fig_coord(X) + "," + fig_coord(Y) + " ";
        pen_down = true;
    }
    while (!d.empty() && d.back() == ' ') d.pop_back();
    return d;
}

std::string fig_series_class(std::string_view family, size_t i) {
    const size_t k = i % 4 + 1;
    return std::string(family) + (k == 1 ? std::string() : std::to_string(k));
}

std::vector<size_t> fig_category_colours(const std::vector<std::string>& categories) {
    std::vector<size_t> colours(categories.size(), SIZE_MAX);
    std::vector<bool> taken(4, false);
    for (size_t k = 0; k < categories.size(); ++k)
        if (categories[k] == "yes" || categories[k] == "no") {
            colours[k] = categories[k] == "yes" ? FIG_YES_COLOUR : FIG_NO_COLOUR;
            taken[colours[k]] = true;
        }
    size_t next = 0;
    for (size_t& c : colours) {
        if (c != SIZE_MAX) continue;
        while (next < taken.size() && taken[next]) ++next;
        c = next < taken.size() ? next++ : 3;
    }
    return colours;
}

}  // namespace wy
