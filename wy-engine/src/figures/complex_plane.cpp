// The complex-plane figure: the answer's complex outputs as points, each
// traced while the first sweep candidate runs over its range.
#include <algorithm>
#include <cmath>

#include "figures/answer_outputs.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/plots.hpp"
#include "figures/sweep_sampling.hpp"

namespace wy {

namespace {

// Draws the complex outputs of an answer as labelled points on a plane with equal scales, with a
// path for each showing how it moves as one input varies. Output names are collected first, and
// their order links samples, paths and line colours. The sweep spends what the evaluation budget
// allows, then axes are fitted to all the points before anything is drawn. Axes, clipped curves
// and markers are appended in that order, so markers lie on top.
constexpr size_t kMostSamples = 31;

struct Marker {
    std::string name;
    double re, im;
};

// One solved position of the sweep. The pairs run parallel to the list of output names; an output
// without a complex value keeps an empty entry so that later indices still match.
struct Sample {
    double x;
    std::vector<std::optional<std::pair<double, double>>> pairs;  // per complex output
};

// Gives nothing both when the output is absent and when its value does not read as a complex
// number.
std::optional<std::pair<double, double>> complex_of(const std::vector<OutputRecord>& outputs, const std::string& name) {
    const OutputRecord* o = fig_find_output(outputs, name);
    return o ? fig_json_complex(o->value) : std::nullopt;
}

// The samples of the first candidate, solved in bisection order until the budget is spent.
std::vector<Sample> trace(const FigurePlan& plan, FigureEvalContext& ctx, const SweepCandidate& candidate,
                          const std::vector<std::string>& names) {
    const uint64_t n = fig_evaluations_left(ctx);
    // Takes about 30 percent of the solves left, but at least 9 when that many remain: 20 left
    // give 9 samples, 100 give 30, and 400 are held to 31. The lower bound of 2 holds even when
    // fewer solves remain, and the loop below then stops at the budget check.
    const uint64_t k = std::min<uint64_t>(
        std::max<uint64_t>(std::max<uint64_t>(std::min<uint64_t>(n, 9), static_cast<uint64_t>(0.3 * static_cast<double>(n))), 2),
        kMostSamples);
    const std::vector<double> values = fig_sweep_samples(candidate, static_cast<size_t>(k));
    std::vector<Sample> samples;
    // Bisection order spreads the early solves over the range, so a budget that runs out midway
    // still leaves a coarse trace of the whole sweep instead of a detailed piece of one end.
    for (size_t i : fig_bisection_order(values.size())) {
        if (fig_budget_refuses(ctx)) break;
        const std::optional<std::vector<OutputRecord>> outputs =
            fig_resolve_outputs(ctx, fig_inputs_at_sample(plan.given, candidate, values[i]));
        // A failed solve drops just this sample; the sweep goes on with the next value.
        if (!outputs) continue;
        Sample s{values[i], {}};
        for (const std::string& name : names) s.pairs.push_back(complex_of(*outputs, name));
        samples.push_back(std::move(s));
    }
    // The paths join points in sequence, so the samples must go back to ascending input values;
    // left in solving order, the lines would jump to and fro.
    std::stable_sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.x < b.x; });
    return samples;
}

}  // namespace

std::optional<DrawnFigure> fig_draw_complex_plane(const FigurePlan& plan, FigureEvalContext& ctx,
                                                  const std::vector<SweepCandidate>& candidates) {
    std::vector<std::string> names;
    for (const OutputRecord& o : plan.outputs)
        if (o.value.is_object() && o.value.find("re") && o.value.find("im")) names.push_back(o.name);
    if (names.empty()) return std::nullopt;

    std::vector<Marker> markers;
    // An output whose value cannot be read as a complex number gets no marker, so marker indices
    // need not match those of the names and traces.
    for (const std::string& name : names)
        if (std::optional<std::pair<double, double>> z = complex_of(plan.outputs, name))
            markers.push_back({name, z->first, z->second});

    // Without a candidate no solves are spent and just the markers of the given answer are drawn.
    const SweepCandidate* candidate = candidates.empty() ? nullptr : &candidates.front();
    std::vector<std::vector<PathPoint>> traces(names.size());
    if (candidate)
        for (const Sample& s : trace(plan, ctx, *candidate, names))
            for (size_t j = 0; j < names.size(); ++j)
                if (s.pairs[j]) traces[j].push_back({true, s.pairs[j]->first, s.pairs[j]->second});

    // The unit circle is drawn when an output is named exactly "radius" or has that word, in lower
    // case, in its meaning.
    bool circle = false;
    for (const OutputRecord& o : plan.outputs)
        circle |= o.name == "radius" || o.meaning.find("radius") != std::string::npos;

    // The origin is always in view, and with the circle the whole unit circle.
    std::vector<double> res, ims;
    for (const std::vector<PathPoint>& t : traces)
        for (const PathPoint& p : t) {
            res.push_back(p.x);
            ims.push_back(p.y);
        }
    for (const Marker& m : markers) {
        res.push_back(m.re);
        ims.push_back(m.im);
    }
    for (double extra : circle ? std::vector<double>{0, -1, 1} : std::vector<double>{0}) {
        res.push_back(extra);
        ims.push_back(extra);
    }
    // Needs the origin added above, which also keeps both lists from being empty when there are no
    // traces or markers.
    const auto [x_axis, y_axis] = fig_equal_scale_axes(res, ims);

    DrawnFigure figure;
    std::string& body = figure.body;
    fig_draw_axes(body, x_axis, y_axis, "Real part", "Imaginary part", plan.summary);
    // Opens the clipped group that the "</g>" below closes. Circle and traces stay inside the
    // frame, while markers and their labels are added after it and are not cut off.
    body += FRAME_CLIP_OPEN;
    if (circle) {
        const double ox = fig_axis_map(x_axis, 0), oy = fig_axis_map(y_axis, 0);
        // The radius is the pixel distance from 0 to 1 on the real axis; it fits the imaginary
        // axis as well because both share one scale.
        body += "<circle class=\"wyp-c4\" stroke-dasharray=\"5 4\" cx=\"" + fig_coord(ox) + "\" cy=\"" + fig_coord(oy) +
                "\" r=\"" + fig_coord(std::fabs(fig_axis_map(x_axis, 1) - ox)) + "\"/>";
    }
    // The class follows the output's index, so a trace keeps its colour even when an earlier one
    // is empty and skipped.
    for (size_t j = 0; j < traces.size(); ++j) {
        const std::string d = fig_path_data(traces[j], x_axis, y_axis);
        if (!d.empty()) body += "<path class=\"" + fig_series_class("wyp-c", j) + "\" d=\"" + d + "\"/>";
    }
    body += "</g>";
    std::string given;
    for (size_t i = 0; i < markers.size(); ++i) {
        const Marker& m = markers[i];
        const std::string label = m.name + " = " + fig_complex_text(m.re, m.im);
        const double px = fig_axis_map(x_axis, m.re), py = fig_axis_map(y_axis, m.im);
        // Each label sits 16 units lower relative to its point than the one before: 8 above the
        // first point, 8 below the second, 24 below the third. Labels of coinciding points
        // therefore do not overprint each other.
        body += "<circle class=\"wyp-m\" cx=\"" + fig_coord(px) + "\" cy=\"" + fig_coord(py) +
                "\" r=\"6\"/><text class=\"wyp-mt\" x=\"" + fig_coord(px + 9) + "\" y=\"" +
                fig_coord(py + 16 * static_cast<double>(i) - 8) + "\">" + fig_xml_escape(label) + "</text>";
        given += (i ? ", " : "") + label;
    }

    figure.title = "The roots in the complex plane";
    figure.caption = "Your inputs give " + given + ".";
    if (candidate) {
        const std::string label = fig_sweep_element_name(*candidate);
        const auto [lo, hi] = fig_sweep_range(*candidate);
        figure.title += " as " + label + " varies";
        figure.caption += " The lines trace each root as " + label + " runs from " + fig_number(lo) + " to " +
                          fig_number(hi) + " (the other inputs as entered).";
    }
    if (circle) figure.caption += " Dashed: the unit circle.";
    return figure;
}

}  // namespace wy
