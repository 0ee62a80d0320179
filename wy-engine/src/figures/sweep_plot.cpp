// The sweep plot: the answer re-solved while one input moves and every other
// input stays as the user entered it.
#include <algorithm>
#include <cmath>

#include "figures/answer_outputs.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/plots.hpp"
#include "figures/prime_inputs.hpp"
#include "figures/sweep_sampling.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// One collected sample: each selector's number (or none) and the shade text.
struct SweepPoint {
    std::vector<std::optional<double>> values;
    double x = 0;
    std::optional<std::string> shade;

    bool defined() const {
        return shade || std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
    }
};

// Stable and ascending by x; a point moves left only past larger x.
void sort_points(std::vector<SweepPoint>& points) {
    for (size_t i = 1; i < points.size(); ++i)
        for (size_t j = i; j > 0 && points[j - 1].x > points[j].x; --j) std::swap(points[j - 1], points[j]);
}

// The largest step every computed x lies on from the first (the greatest
// common divisor of their distances), 0 for fewer than two points; found to
// a millionth of the smallest distance, so that steps of 0.1 read as 0.1.
double fig_sample_step(const std::vector<SweepPoint>& points) {
    std::vector<double> gaps;
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].x > points[i - 1].x) gaps.push_back(points[i].x - points[i - 1].x);
    if (gaps.empty()) return 0;
    double g = *std::min_element(gaps.begin(), gaps.end());
    const double tolerance = 1e-6 * g;
    for (double d : gaps) {
        double a = std::max(d, g), b = std::min(d, g);
        while (b > tolerance) {
            const double r = std::fmod(a, b);
            a = b;
            b = r < tolerance || b - r < tolerance ? 0 : r;
        }
        g = a;
    }
    return g;
}

class Sweep {
public:
    Sweep(const FigurePlan& plan, FigureEvalContext& ctx, const SweepCandidate& axis)
        : plan_(plan), ctx_(ctx), axis_(axis) {}

    std::optional<DrawnFigure> draw(size_t n);

private:
    SweepPoint read(const std::vector<OutputRecord>& outputs, double x) const {
        SweepPoint p;
        p.x = x;
        for (const SeriesSelector& s : axis_.plotted) p.values.push_back(fig_selector_value(outputs, s));
        if (!outputs.empty()) p.shade = fig_output_short_text(outputs, axis_.responsive_label);
        return p;
    }

    SweepPoint own_point() const { return read(plan_.outputs, axis_.value); }

    // The first plotted quantity of the user's own answer as the answer wrote it
    // (a whole number by its digits, which its double may have rounded).
    std::string own_value_text(double primary) const {
        const JsonValue* value = axis_.plotted.empty() ? nullptr : fig_selector_json(plan_.outputs, axis_.plotted[0]);
        std::optional<std::string> text = value ? fig_json_number_text(*value) : std::nullopt;
        return text ? *text : fig_number(primary);
    }

    // The swept input as the user typed it when that is a whole number, else its value.
    std::string own_input_text() const {
        if (axis_.kind == SweepCandidate::Kind::Whole && !axis_.holding)
            for (const NamedInput& in : plan_.given) {
                if (in.name != axis_.input_name) continue;
                const std::optional<std::string> typed = fig_input_text(in.value);
                const std::string_view digits = typed ? trim_white_space(*typed) : std::string_view();
                const size_t start = !digits.empty() && digits[0] == '-' ? 1 : 0;
                if (digits.size() > start && (digits.size() == start + 1 || digits[start] != '0') &&
                    std::all_of(digits.begin() + static_cast<std::ptrdiff_t>(start), digits.end(),
                                [](char c) { return c >= '0' && c <= '9'; }))
                    return fig_integer_text(digits);
                break;
            }
        return fig_number(axis_.value);
    }

    void evaluate(double x) {
        // A value computed already in an earlier pass is taken as it was.
        const auto known = std::find_if(computed_.begin(), computed_.end(), [&](const SweepPoint& p) { return p.x == x; });
        if (known != computed_.end()) {
            points_.push_back(*known);
            return;
        }
        const uint64_t before = ctx_.evaluations;
        std::optional<Answer> answer = fig_budgeted_solve(ctx_, fig_inputs_at_sample(plan_.given, axis_, x));
        if (answer) {
            points_.push_back(read(fig_answer_outputs(*ctx_.model, ctx_.key, *answer), x));
        } else if (ctx_.limit_hit) {
            too_long_.push_back(x);
        } else if (ctx_.evaluations == before) {
            return;  // the budget ran out before the solve: nothing is known of x
        } else {
            SweepPoint none;  // the inputs admit no answer here
            none.x = x;
            none.values.resize(axis_.plotted.size());
            points_.push_back(std::move(none));
        }
    }

    size_t defined_count() const {
        return std::count_if(points_.begin(), points_.end(), [](const SweepPoint& p) { return p.defined(); });
    }

    void walk_in_units(size_t n);
    void sample_pass(const std::vector<double>& samples);
    void sample(size_t n);
    std::string caption(const std::string& subject, const std::vector<const SweepPoint*>& defined,
                        const std::vector<SweepPoint>& kept_points, double xlo, double xhi, size_t no_answer,
                        size_t kept, const std::optional<double>& primary, bool marked,
                        const std::vector<std::string>& shade_texts, bool shading) const;

    const FigurePlan& plan_;
    FigureEvalContext& ctx_;
    const SweepCandidate& axis_;
    std::vector<SweepPoint> points_;
    std::vector<SweepPoint> computed_;  // the points of a pass given up for a walk in whole units
    std::vector<double> too_long_;
};

void Sweep::walk_in_units(size_t n) {
    points_.push_back(own_point());
    const size_t cap = 4 * std::max<size_t>(n, 24);
    size_t attempts = 0;
    for (int k = 1; k <= 400; ++k)
        for (double x : {axis_.value - k, axis_.value + k}) {
            if (attempts == cap || defined_count() > 15 || fig_budget_refuses(ctx_)) return;
            if ((axis_.lower && *axis_.lower > x) || (axis_.upper && *axis_.upper < x)) continue;  // costs no attempt
            if (axis_.primes && !fig_sample_is_prime(x)) continue;  // refused there: costs no attempt
            evaluate(x);
            ++attempts;
        }
}

void Sweep::sample_pass(const std::vector<double>& samples) {
    for (size_t i : fig_bisection_order(samples.size())) {
        const double x = samples[i];
        if (std::any_of(points_.begin(), points_.end(), [&](const SweepPoint& p) { return p.x == x; })) continue;
        if (std::find(too_long_.begin(), too_long_.end(), x) != too_long_.end()) continue;
        if (fig_is_given_value(axis_, x)) {
            points_.push_back(own_point());  // needs no solve
            continue;
        }
        if (fig_budget_refuses(ctx_)) continue;
        evaluate(x);
    }
}

void Sweep::sample(size_t n) {
    // An input that holds a prime is refused at every other number: the
    // sweep steps through the primes out from the user's value.
    if (axis_.primes) {
        walk_in_units(n);
        return;
    }
    sample_pass(fig_sweep_samples(axis_, std::max<size_t>(n, 3)));
    sort_points(points_);
    // Whole numbers tried a few apart, some of which admit no answer: the
    // answers may be at the numbers between (a prime between two composites),
    // so the input walks out from the user's value one by one instead, and
    // every whole number of the plotted range is one computed.
    if (axis_.integer && !axis_.explicit_samples && !axis_.step && points_.size() >= 2 &&
        std::any_of(points_.begin(), points_.end(), [](const SweepPoint& p) { return !p.defined(); }) &&
        fig_sample_step(points_) > 1) {
        computed_ = std::move(points_);
        points_.clear();
        walk_in_units(n);
        return;
    }
    const bool refinable = !axis_.step && !axis_.explicit_samples && !axis_.integer;
    const size_t d = defined_count();
    if (!refinable || d < 1 || 2 * d >= points_.size() || fig_evaluations_left(ctx_) < 8) return;
    // Most samples gave nothing: look again, more closely, where the answers are.
    const uint64_t r = fig_evaluations_left(ctx_);
    const size_t c = static_cast<size_t>(std::min<uint64_t>(std::max<uint64_t>(8, r / 2), 25));
    size_t first = 0, last = points_.size() - 1;
    while (!points_[first].defined()) ++first;
    while (!points_[last].defined()) --last;
    const double lo = points_[first == 0 ? 0 : first - 1].x;
    const double hi = points_[last + 1 < points_.size() ? last + 1 : last].x;
    std::vector<double> more;
    for (size_t k = 1; k < c; ++k) more.push_back(lo + static_cast<double>(k) * (hi - lo) / static_cast<double>(c));
    sample_pass(more);
    sort_points(points_);
}

std::optional<DrawnFigure> Sweep::draw(size_t n) {
    const std::vector<SeriesSelector>& selectors = axis_.plotted;
    if (selectors.empty() && !axis_.responsive_label) return std::nullopt;
    if (axis_.dense) walk_in_units(n);
    else sample(n);
    sort_points(points_);

    std::vector<const SweepPoint*> defined;
    for (const SweepPoint& p : points_)
        if (p.defined()) defined.push_back(&p);
    if (defined.size() < ((axis_.step || axis_.integer) ? 2u : 3u)) return std::nullopt;

    // Judging: a flat answer is worth a figure only when its categories change.
    std::vector<double> all;
    for (const SweepPoint* p : defined)
        for (const auto& v : p->values)
            if (v) all.push_back(*v);
    bool flat = all.empty();
    if (!flat) {
        auto [mn, mx] = std::minmax_element(all.begin(), all.end());
        flat = *mx - *mn <= 1e-12 * std::max(std::fabs(*mn), std::fabs(*mx));
    }
    std::vector<std::string> shade_texts;
    for (const SweepPoint* p : defined)
        if (p->shade && std::find(shade_texts.begin(), shade_texts.end(), *p->shade) == shade_texts.end())
            shade_texts.push_back(*p->shade);
    const bool shading = shade_texts.size() >= 2 && shade_texts.size() <= 4;
    if (flat && !shading) return std::nullopt;

    double xlo = defined.front()->x, xhi = defined.back()->x;
    if (!std::isnan(axis_.value)) {
        xlo = std::min(xlo, axis_.value);
        xhi = std::max(xhi, axis_.value);
    }
    std::vector<const SweepPoint*> kept;
    for (const SweepPoint& p : points_)
        if (p.x >= xlo && p.x <= xhi) kept.push_back(&p);

    std::vector<PlotSeries> series;
    if (!flat)
        for (size_t j = 0; j < selectors.size(); ++j) {
            PlotSeries s{fig_selector_name(selectors[j]), {}};
            size_t present = 0;
            for (const SweepPoint* p : kept) {
                const std::optional<double>& v = p->values[j];
                s.points.push_back({v.has_value(), p->x, v.value_or(0)});
                present += v.has_value();
            }
            if (present >= 2) series.push_back(std::move(s));
        }
    std::vector<ShadePoint> shades;
    if (shading)
        for (const SweepPoint* p : kept) shades.push_back({p->x, p->shade});

    const std::string element = fig_sweep_element_name(axis_);
    std::optional<double> primary;
    if (!selectors.empty()) primary = fig_selector_value(plan_.outputs, selectors[0]);
    const PlotMarker marker{!flat && primary.has_value(), axis_.value, primary.value_or(0)};
    std::string marker_label;
    if (marker.present)
        marker_label = fig_selector_name(selectors[0]) + " = " + own_value_text(*primary) + " at " + element + " = " +
                       own_input_text();

    std::string y_label;
    if (!series.empty()) {
        const OutputRecord* primary_output = nullptr;
        for (const OutputRecord& o : plan_.outputs)
            if (o.name == selectors[0].name) {
                primary_output = &o;
                break;
            }
        const std::string unit = primary_output ? fig_unit_label_suffix(primary_output->unit) : std::string();
        if (selectors.size() == 1 || series.size() == 1) {
            const std::string label = fig_series_label(plan_.outputs, selectors[0]);
            // The label while it reads in 34 characters without its aside, which the axis drops where it has no room.
            y_label = utf8_length(fig_title_phrase(label)) <= 34 ? label : fig_selector_name(selectors[0]) + unit;
        } else {
            y_label = !selectors[0].element && !unit.empty() ? "Value" + unit : "Value";
        }
    }

    DrawnFigure figure;
    figure.body = fig_draw_line_plot(series, shades, fig_sweep_axis_label(axis_), xlo, xhi, y_label, marker,
                                     marker_label, plan_.summary, axis_.step || axis_.integer, axis_.scale);

    // Title and caption name the output by its whole meaning without the aside
    // in brackets, and the input without its range in brackets ("the modulus",
    // not "the modulus (at least 1)"): the axis gives the range. Neither is
    // cut: the window wraps a title.
    std::string subject;
    if (!flat && !selectors.empty()) {
        subject = fig_output_display_name(plan_.outputs, selectors[0].name);
        if (selectors[0].element) subject += ", entry " + std::to_string(*selectors[0].element + 1);
    } else if (axis_.responsive_label) {
        subject = fig_output_display_name(plan_.outputs, *axis_.responsive_label);
    }
    figure.title = fig_capitalize_first(fig_title_phrase(subject)) + " as " +
                   fig_lowercase_leading_word(fig_title_phrase(axis_.label)) + " varies";
    size_t no_answer = 0;
    for (const SweepPoint* p : kept) no_answer += !p->defined();
    std::vector<SweepPoint> kept_points;
    for (const SweepPoint* p : kept) kept_points.push_back(*p);
    figure.caption = caption(subject, defined, kept_points, xlo, xhi, no_answer, kept.size(), primary, marker.present,
                             shade_texts, shading);
    return figure;
}

std::string Sweep::caption(const std::string& subject, const std::vector<const SweepPoint*>& defined,
                           const std::vector<SweepPoint>& kept_points, double xlo, double xhi, size_t no_answer,
                           size_t kept, const std::optional<double>& primary,
                           bool marked, const std::vector<std::string>& shade_texts, bool shading) const {
    const std::string element = fig_sweep_element_name(axis_);
    const std::string unit = fig_unit_suffix(axis_.unit);
    // The step between the values computed, where it is not the whole unit a
    // whole number moves by, or where the input moves in steps of its own.
    std::string step;
    const double g = fig_sample_step(kept_points);
    if ((axis_.integer || axis_.step) && g > 0 && (g != 1 || axis_.step))
        step = " in steps of " + fig_number(g);
    if (axis_.primes) step.clear();
    const std::string runs = axis_.primes ? " runs over the primes from " : " runs from ";
    std::string text = fig_capitalize_first(fig_title_phrase(subject)) + " as " + element + runs +
                       fig_number(defined.front()->x) + " to " + fig_number(defined.back()->x) + unit + step +
                       ", every other input as you entered it (" + std::to_string(defined.size()) + " solutions).";
    if (no_answer > 0)
        text += " Values in this range where the inputs admit no answer (" + std::to_string(no_answer) + " of the " +
                std::to_string(kept) + " computed) are left out.";
    const size_t t = std::count_if(too_long_.begin(), too_long_.end(), [&](double x) { return x >= xlo && x <= xhi; });
    if (t > 0)
        text += " " + std::to_string(t) + (t == 1 ? " value" : " values") + " that would take too long to compute here " +
                (t == 1 ? "is" : "are") + " left out.";
    if (marked)
        // "your n = 5", and "your number in digits = 1" rather than "your the number in digits".
        text += " Marked: your " + (element.rfind("the ", 0) == 0 ? element.substr(4) : element) + " = " +
                own_input_text() + unit + " gives " +
                fig_selector_name(axis_.plotted[0]) + " = " + own_value_text(*primary) + ".";
    if (shading) {
        text += " Shaded by " +
                fig_lowercase_leading_word(fig_output_display_name(plan_.outputs, *axis_.responsive_label)) + ": ";
        for (size_t i = 0; i < shade_texts.size() && i < 4; ++i) text += (i ? ", " : "") + shade_texts[i];
        text += ".";
    }
    return text;
}

}  // namespace

std::optional<DrawnFigure> fig_draw_sweep(const FigurePlan& plan, FigureEvalContext& ctx,
                                          const SweepCandidate& candidate, size_t n) {
    return Sweep(plan, ctx, candidate).draw(n);
}

}  // namespace wy
