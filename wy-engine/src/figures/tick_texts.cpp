// An axis's ticks and the texts under them. Every tick label is measured where
// it stands: on the x axis no two labels come within a gap of each other and
// none leaves the document; on the y axis each ends 6 left of the frame and
// starts inside the document. The values are written as they are where that
// fits (a whole number by its grouped digits), else with fewer ticks (x), else
// divided by the step's power of ten, else less a common base; a note then
// says which.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "figures/document.hpp"
#include "figures/number_texts.hpp"
#include "figures/plots.hpp"
#include "figures/text_width.hpp"
#include "num/number_text.hpp"
#include "py/math/pymath.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr double kExactDoubles = 9007199254740992.0;  // 2^53: every whole number up to it has its own double
constexpr double kGap = 8;                            // between two x labels: they read as two
constexpr double kDocumentLeft = 1, kDocumentRight = 519;
constexpr double kYLabelEnd = 90;  // y labels end 6 left of the frame
constexpr double kYTitleRight = 22;  // and start right of the y axis's title, which runs upwards about x = 16
constexpr size_t kMostTicks = 12;

double pow10(int k) {
    std::string text = "1e" + std::to_string(k);
    double x = 0;
    std::from_chars(text.data(), text.data() + text.size(), x);
    return x;
}

int saturating_int(double x) {
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}

bool whole(double x) { return std::isfinite(x) && x == std::trunc(x) && std::fabs(x) <= kExactDoubles; }

double label_width(std::string_view text) { return fig_text_width(text, FigFace::Mono, FIG_TICK_SIZE); }

// A linear axis's ticks at one step: the multiples of it within the range, the
// step added (not multiplied) so that the last lands within a billionth of it
// on the range's end; a sum within that of 0 is 0.
std::vector<double> ticks_at(const PlotAxis& axis, double step) {
    const double eps = 1e-9 * step;
    std::vector<double> ticks;
    for (double v = std::ceil(axis.lower / step) * step; v <= axis.upper + eps && ticks.size() < kMostTicks; v += step)
        ticks.push_back(std::fabs(v) < eps ? 0.0 : v);
    return ticks;
}

// One of the steps 1, 2, 5 times a power of ten, with that power.
struct Step {
    double value = 1;
    int exponent = 0;  // value = nice × 10^exponent
    int nice = 1;      // 1, 2 or 5

    Step next() const {
        if (nice == 5) return {pow10(exponent + 1), exponent + 1, 1};
        const int larger = nice == 1 ? 2 : 5;
        return {larger * pow10(exponent), exponent, larger};
    }
};

// The step that puts about five ticks on the axis: a fifth of the span, up to
// 1, 2, 5 or 10 times its power of ten (the 10 written as the next power's 1,
// its value as 10 times the power).
Step first_step(const PlotAxis& axis) {
    const double raw = (axis.upper - axis.lower) / 5;
    const int e = saturating_int(std::floor(soft_log10(raw)));
    const double f = raw / pow10(e);
    const int nice = f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10;
    const double value = nice * pow10(e);
    // A tick at 0.5 between counts labels a value nothing drawn can take.
    if (axis.whole && value < 1) return Step{1, 0, 1};
    return nice == 10 ? Step{value, e + 1, 1} : Step{value, e, nice};
}

// The powers of ten inside the axis, at most about six, every m-th one where
// there are more: the multiples of m, so that 10⁰ is a tick wherever the axis
// holds it. Where the values' own span is known, the ticks keep to the powers
// of ten just around it: a free band the range grew by (for a legend) shows
// no power of ten that no value comes near.
std::vector<double> log_ticks(const PlotAxis& axis) {
    int g = saturating_int(std::ceil(soft_log10(axis.lower)));
    int h = saturating_int(std::floor(soft_log10(axis.upper)));
    if (h < g) return {axis.lower * std::sqrt(axis.upper / axis.lower)};
    if (axis.values_lower > 0 && axis.values_upper >= axis.values_lower) {
        const int low = saturating_int(std::floor(soft_log10(axis.values_lower)));
        const int high = saturating_int(std::ceil(soft_log10(axis.values_upper)));
        if (std::max(g, low) <= std::min(h, high)) {
            g = std::max(g, low);
            h = std::min(h, high);
        }
    }
    const int64_t count = int64_t{h} - g + 1 >= 2 ? int64_t{h} - g + 1 : 1;
    const int64_t m = std::max<int64_t>((count + 5) / 6, 1);
    // The first multiple of m from g on; g itself when that leaves fewer than two ticks.
    int64_t first = g;
    if (m > 1) {
        const int64_t aligned = (g >= 0 ? (g + m - 1) / m : -((-int64_t{g}) / m)) * m;
        if (aligned + m <= h) first = aligned;
    }
    std::vector<double> ticks;
    for (int64_t k = first; k <= h; k += m) ticks.push_back(pow10(static_cast<int>(k)));
    // The level of the smallest value, where the lowest power of ten stands
    // far above it (values of 2 to 10⁹ ticked at 100, 10⁴, ...): the points
    // standing there are read by a label of their own, while its digits are few.
    if (axis.values_lower >= axis.lower && axis.values_lower > 0 && axis.values_lower < 1e6 && !ticks.empty() &&
        ticks.front() > axis.values_lower * 1.5 &&
        fig_axis_map(axis, axis.values_lower) - fig_axis_map(axis, ticks.front()) >= 18)
        ticks.insert(ticks.begin(), axis.values_lower);
    return ticks;
}

// 4 significant digits, more where 4 would write two ticks alike: ticks 999990
// to 1000010 are not all "1e+06".
std::vector<std::string> significant(const std::vector<double>& values) {
    std::vector<std::string> labels;
    for (int digits = 4; digits <= 17; ++digits) {
        labels.clear();
        for (double v : values) labels.push_back(num_format_significant(v, digits));
        bool distinct = true;
        for (size_t i = 1; i < labels.size(); ++i) distinct = distinct && labels[i] != labels[i - 1];
        if (distinct) break;
    }
    return labels;
}

// The values as they are: whole numbers at a whole step by their digits, others with 4 significant digits.
std::vector<std::string> plain(const std::vector<double>& values, double step) {
    if (whole(step) && std::all_of(values.begin(), values.end(), whole)) {
        std::vector<std::string> labels;
        for (double v : values) labels.push_back(fig_number(v));
        return labels;
    }
    return significant(values);
}

bool has_exponent(const std::vector<std::string>& labels) {
    return std::any_of(labels.begin(), labels.end(), [](const std::string& s) { return s.find('e') != std::string::npos; });
}

// Whether the labels fit; on the x axis it places them too: each centred under
// its tick, or moved in from the document's edge as far as it still stands
// under its tick (4 units of it on either side).
bool fits(const PlotAxis& axis, AxisTicks& t, bool horizontal) {
    if (t.labels.empty() || has_exponent(t.labels)) return false;
    if (!horizontal)
        return std::all_of(t.labels.begin(), t.labels.end(),
                           [](const std::string& s) { return label_width(s) <= kYLabelEnd - kYTitleRight; });
    t.label_x.clear();
    double previous_right = -INFINITY;
    for (size_t i = 0; i < t.values.size(); ++i) {
        const double X = fig_axis_map(axis, t.values[i]), w = label_width(t.labels[i]);
        const double centre = std::clamp(X, kDocumentLeft + w / 2, kDocumentRight - w / 2);
        if (std::fabs(centre - X) > std::max(w / 2 - 4, 0.0) || centre - w / 2 < previous_right + kGap) return false;
        t.label_x.push_back(centre);
        previous_right = centre + w / 2;
    }
    return true;
}

AxisTicks plain_ticks(const PlotAxis& axis, const Step& step) {
    std::vector<double> values = ticks_at(axis, step.value);
    std::vector<std::string> labels = plain(values, step.value);
    return {std::move(values), std::move(labels), "", {}};
}

// Divided by the step's power of ten (at least a thousand, or at most a
// thousandth), each is a small whole number: 0, 2, 4, ... with "(× 10⁸)".
std::optional<AxisTicks> factor_ticks(const PlotAxis& axis, const Step& step) {
    if (std::abs(step.exponent) < 3) return std::nullopt;
    std::vector<double> values = ticks_at(axis, step.value);
    const double unit = pow10(step.exponent);
    std::vector<std::string> labels;
    for (double v : values) {
        const double multiple = std::round(v / unit);
        if (!whole(multiple)) return std::nullopt;
        labels.push_back(fig_number(multiple));
    }
    return AxisTicks{std::move(values), std::move(labels), "\u00d7 " + fig_power_of_ten(step.exponent), {}};
}

// Less a common whole base (the first tick, or its whole part): 0, 10, 20, ... with "+ 999 999 990".
std::optional<AxisTicks> offset_ticks(const PlotAxis& axis, const Step& step) {
    std::vector<double> values = ticks_at(axis, step.value);
    if (values.size() < 2) return std::nullopt;
    const double base = whole(step.value) ? values.front() : std::floor(values.front());
    if (!whole(base) || base == 0) return std::nullopt;
    std::vector<double> differences;
    for (size_t i = 0; i < values.size(); ++i)
        differences.push_back(whole(step.value) ? static_cast<double>(i) * step.value : values[i] - base);
    std::vector<std::string> labels = plain(differences, step.value);
    const std::string note = base < 0 ? "\u2212 " + fig_number(-base) : "+ " + fig_number(base);
    return AxisTicks{std::move(values), std::move(labels), note, {}};
}

AxisTicks linear_tick_texts(const PlotAxis& axis, bool horizontal) {
    const double span = axis.upper - axis.lower;
    if (!(span > 0) || !std::isfinite(span)) return {{axis.lower}, significant({axis.lower}), "", {}};
    const Step first = first_step(axis);
    // The steps to try: the first, and on the x axis larger ones while two ticks remain.
    std::vector<Step> steps = {first};
    if (horizontal)
        for (Step s = first.next(); ticks_at(axis, s.value).size() >= 2; s = s.next()) steps.push_back(s);

    for (const Step& s : steps) {
        AxisTicks t = plain_ticks(axis, s);
        if (t.values.size() >= 3 && fits(axis, t, horizontal)) return t;
    }
    for (const Step& s : steps)
        if (std::optional<AxisTicks> t = factor_ticks(axis, s); t && fits(axis, *t, horizontal)) return *t;
    for (const Step& s : steps) {
        AxisTicks t = plain_ticks(axis, s);
        if (t.values.size() < 3 && fits(axis, t, horizontal)) return t;
    }
    for (const Step& s : steps)
        if (std::optional<AxisTicks> t = offset_ticks(axis, s); t && fits(axis, *t, horizontal)) return *t;
    // Nothing fits (a range far narrower than its values' precision): the middle
    // tick alone on x; on y the labels cut to their room.
    AxisTicks t = plain_ticks(axis, first);
    if (horizontal) {
        const size_t middle = t.values.size() / 2;
        return {{t.values[middle]}, {t.labels[middle]}, "", {}};
    }
    for (std::string& label : t.labels) label = fig_fit_text(label, FigFace::Mono, FIG_TICK_SIZE, kYLabelEnd - kYTitleRight);
    return t;
}

// A lone tick between two powers of ten with 4 significant digits ("3.162",
// "3.162×10⁷"); powers of ten by their digits while they are short ("1000",
// "0.01"), else all as powers ("10⁵").
AxisTicks log_tick_texts(const PlotAxis& axis) {
    AxisTicks t;
    t.values = log_ticks(axis);
    const auto exponent_of = [](double v) { return saturating_int(std::floor(soft_log10(v))); };
    if (t.values.size() == 1 && t.values[0] != pow10(exponent_of(t.values[0]))) {
        const double v = t.values[0];
        t.labels = significant({v});
        if (has_exponent(t.labels))
            t.labels = {num_format_significant(v / pow10(exponent_of(v)), 4) + "\u00d7" + fig_power_of_ten(exponent_of(v))};
        return t;
    }
    const auto whole_number = [](double v) { return v >= 1 && v == std::trunc(v) && v <= kExactDoubles; };
    for (double v : t.values) t.labels.push_back(whole_number(v) ? fig_number(v) : num_format_significant(v, 4));
    const bool short_digits = !has_exponent(t.labels) && std::all_of(t.labels.begin(), t.labels.end(), [](const std::string& s) {
        return utf8_length(s) <= 6;
    });
    if (short_digits) return t;
    // Powers of ten as powers; a level that is none (the smallest value's) by its value.
    for (size_t i = 0; i < t.values.size(); ++i) {
        const double v = t.values[i];
        const int e = saturating_int(std::round(soft_log10(v)));
        if (v == pow10(e)) t.labels[i] = fig_power_of_ten(e);
        else if (has_exponent({t.labels[i]}) || utf8_length(t.labels[i]) > 6)
            t.labels[i] = num_format_significant(v / pow10(exponent_of(v)), 3) + "\u00d7" + fig_power_of_ten(exponent_of(v));
    }
    return t;
}

// A symmetric logarithmic axis: 0 where the range holds it, and the powers of
// ten from its linear unit outwards on each side, every m-th of them so that
// at most about seven ticks stand on the axis. When m is more than 1 the
// first power on each side is the m-th past the unit, so that no label
// stands within one power of ten of the 0 (there the unit's stretch is short).
std::vector<double> symmetric_ticks(const PlotAxis& axis) {
    const int unit = saturating_int(std::round(soft_log10(axis.linear_unit)));
    const auto top_exponent = [&](double end) {
        return end >= axis.linear_unit ? saturating_int(std::floor(soft_log10(end) + 1e-9)) : unit - 1;
    };
    const int above = top_exponent(axis.upper), below = top_exponent(-axis.lower);
    const int64_t decades = std::max<int64_t>(int64_t{above} - unit + 1, 0) + std::max<int64_t>(int64_t{below} - unit + 1, 0);
    const int64_t m = std::max<int64_t>((decades + 5) / 6, 1);
    // The unit itself is always a tick: values stand on it (a count of 1), and
    // the axis draws its stretch from 0 long enough for both labels.
    const int64_t first = unit;
    std::vector<double> ticks;
    for (int64_t k = first + (int64_t{below} - first) / m * m; k >= first && k <= below; k -= m)
        ticks.push_back(-pow10(static_cast<int>(k)));
    if (axis.lower <= 0 && axis.upper >= 0) ticks.push_back(0);
    for (int64_t k = first; k <= above; k += m) ticks.push_back(pow10(static_cast<int>(k)));
    return ticks;
}

// 0 and the powers of ten by their digits while they are short ("-100",
// "0.01"), else all as signed powers ("10⁵", "-10⁵").
AxisTicks symmetric_tick_texts(const PlotAxis& axis) {
    AxisTicks t;
    t.values = symmetric_ticks(axis);
    for (double v : t.values) t.labels.push_back(v == 0 ? "0" : std::fabs(v) >= 1 ? fig_number(v) : num_format_significant(v, 4));
    const bool short_digits = !has_exponent(t.labels) && std::all_of(t.labels.begin(), t.labels.end(), [](const std::string& s) {
        return utf8_length(s) <= 6;
    });
    if (short_digits) return t;
    for (size_t i = 0; i < t.values.size(); ++i) {
        const double v = t.values[i];
        if (v != 0)
            t.labels[i] = (v < 0 ? "-" : "") + fig_power_of_ten(saturating_int(std::round(soft_log10(std::fabs(v)))));
    }
    return t;
}

const char* const kSuperscripts[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                     "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};

}  // namespace

std::vector<double> fig_axis_ticks(const PlotAxis& axis) {
    if (axis.log) return log_ticks(axis);
    if (axis.linear_unit > 0) return symmetric_ticks(axis);
    const double span = axis.upper - axis.lower;
    if (!(span > 0) || !std::isfinite(span)) return {axis.lower};
    return ticks_at(axis, first_step(axis).value);
}

std::string fig_power_of_ten(int exponent) {
    std::string digits = std::to_string(exponent), out = "10";
    for (char c : digits) out += c == '-' ? "\u207b" : kSuperscripts[c - '0'];
    return out;
}

AxisTicks fig_axis_tick_texts(const PlotAxis& axis, bool horizontal) {
    AxisTicks t = axis.log                ? log_tick_texts(axis)
                  : axis.linear_unit > 0 ? symmetric_tick_texts(axis)
                                         : linear_tick_texts(axis, horizontal);
    if (horizontal && t.label_x.size() != t.values.size() && !fits(axis, t, true)) {
        // Labels that cannot all be placed (the last resort's lone tick): under their ticks.
        t.label_x.clear();
        for (double v : t.values) t.label_x.push_back(fig_axis_map(axis, v));
    }
    return t;
}

}  // namespace wy
