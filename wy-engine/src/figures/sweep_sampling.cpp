// Ranges, sample values and sample order of a swept input, and the inputs of
// a re-solve at one sample.
#include "figures/sweep_sampling.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "num/number_text.hpp"
#include "py/math/pymath.hpp"

namespace wy {

namespace {

// Writes the whole list again with one entry replaced. A matrix puts spaces between entries and
// semicolons between rows: 1, 2, 3, 4 in two columns with position 2 set to 9 becomes "1 2; 9 4".
std::string number_list_text(const SweepCandidate& c, double x) {
    std::vector<double> entries = c.elements;
    if (c.position < entries.size()) entries[c.position] = x;
    // At least 1, since the row length is a divisor in the loop below.
    const size_t row = c.matrix ? std::max<size_t>(c.matrix_columns, 1) : 0;
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += !c.matrix ? ", " : (i % row == 0 ? "; " : " ");
        // Whole entries stay whole: "2, 4, 5", not "2.0, 4.0, 5.0".
        text += c.integer ? std::to_string(fig_round_whole(entries[i])) : num_float_repr(entries[i]);
    }
    return text;
}

// The text that replaces the input for one sample. A number held inside a longer text is tested
// first, because only its own characters may change.
std::string sample_text(const SweepCandidate& c, double x) {
    if (c.holding) {
        const std::string& t = c.holding->text;
        // end is one past the number: in "3, 5, 7" with start 3 and end 4, a sample of 6 gives "3,
        // 6, 7".
        return t.substr(0, c.holding->start) + std::to_string(fig_round_whole(x)) + t.substr(c.holding->end);
    }
    if (c.kind == SweepCandidate::Kind::Element) return number_list_text(c, x);
    if (c.integer) return std::to_string(fig_round_whole(x));
    return num_float_repr(x) + (c.written_unit.empty() ? "" : " " + c.written_unit);
}

}  // namespace

// Halves round away from zero (2.5 to 3, -2.5 to -3), and NaN becomes 0. Values beyond int64_t are
// clamped first, because converting them would be undefined behaviour.
int64_t fig_round_whole(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::round(x);
    // As a double this constant is 2^63, one more than INT64_MAX, so equality must be clamped too.
    if (r >= 9223372036854775807.0) return INT64_MAX;
    if (r <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(r);
}

// The first matching case decides, so a step outranks the scale and wide flags, and those outrank
// the defaults by size. The limits of the input are applied to the result afterwards.
std::pair<double, double> fig_sweep_range(const SweepCandidate& c) {
    const double v = c.value;
    double lo, hi;
    if (c.step) {
        lo = v - 8 * *c.step;
        hi = v + 8 * *c.step;
    } else if (c.scale && v > 0) {
        lo = v / 10;
        hi = 10 * v;
    } else if (c.wide) {
        const double w = v == 0 ? 3 : 2 * std::fabs(v);
        lo = v - w;
        hi = v + w;
    } else if (c.integer && v >= 10) {
        lo = v - 20;
        hi = v + 20;
    } else if (c.integer) {
        // A non-negative whole number never sweeps below 0.
        const double w = std::max(std::ceil(0.75 * std::fabs(v)), 4.0);
        // v = 6 gives a width of 5 and the range 1 to 11; v = 2 takes the minimum width of 4 and
        // gives 0 to 6.
        hi = v + w;
        lo = v < 0 ? v - w : std::max(v - w, 0.0);
    } else if (v == 0) {
        lo = -1;
        hi = 1;
    } else {
        // 8 gives 2 to 14 and -8 gives -14 to -2; min and max are needed because the two products
        // swap order for a negative v.
        lo = std::min(v / 4, 1.75 * v);  // keeps the sign of v
        hi = std::max(v / 4, 1.75 * v);
    }
    if (c.lower && !std::isnan(*c.lower)) lo = std::max(lo, *c.lower);
    if (c.upper && !std::isnan(*c.upper)) hi = std::min(hi, *c.upper);
    // Limits can leave a single point or nothing; the range is then reopened upward from lo, so a
    // whole input held to 5..5 gets 5..9.
    if (lo >= hi) hi = lo + (c.integer ? 4 : 1);
    return {lo, hi};
}

// The case order follows fig_sweep_range, with explicit samples ahead of everything. The result
// can hold one more than count, as the user's value is added when no sample matches it.
std::vector<double> fig_sweep_samples(const SweepCandidate& c, size_t count) {
    const auto [lower, upper] = fig_sweep_range(c);
    const double v = c.value;
    std::vector<double> out;
    if (c.explicit_samples) {
        for (double s : *c.explicit_samples)
            if (std::isfinite(s) && out.size() < 64) out.push_back(s);
    } else if (c.step) {
        // The number of steps on each side: a count of 9 gives 4, hence 9 samples. It stops at 8,
        // which is as far as the stepped range reaches.
        const int64_t h = count <= 1 ? 1 : count < 16 ? static_cast<int64_t>(count / 2) : 8;
        for (int64_t k = -h; k <= h; ++k) {
            const double s = v + static_cast<double>(k) * *c.step;
            if (s >= lower && s <= upper) out.push_back(s);
        }
    } else if (c.integer) {
        // Whole numbers at one step, on the given value's grid: the points a
        // caption says are "in steps of m" are exactly those.
        const double N = std::max(std::trunc(upper - lower) + 1, 1.0);
        // For v = 30, a range of 10 to 50 and a count of 9, N is 41 and m is 5. The loop starts at
        // 30 - 4 * 5 = 10 and gives 10, 15, ..., 50, with 30 among them.
        const double m = std::max(1.0, std::ceil(N / static_cast<double>(count)));
        for (double x = v - std::floor((v - lower) / m) * m; x <= upper; x += m)
            if (x >= lower) out.push_back(x);
    } else if (count <= 1) {
        out.push_back(lower);
    } else if (c.scale && lower > 0) {
        // Equal ratios instead of equal distances: 1 to 100 in five samples gives about 1, 3.16,
        // 10, 31.6 and 100. The lower end must be positive for the ratio to work.
        for (size_t i = 0; i < count; ++i)
            out.push_back(lower * soft_pow(upper / lower, static_cast<double>(i) / static_cast<double>(count - 1)));
    } else {
        for (size_t i = 0; i < count; ++i)
            out.push_back(lower + static_cast<double>(i) * (upper - lower) / static_cast<double>(count - 1));
    }
    // The user's value belongs in every sweep, as its answer is known without a solve. Sorting is
    // needed because it is appended at the end.
    if (std::none_of(out.begin(), out.end(), [&](double s) { return fig_is_given_value(c, s); })) {
        out.push_back(v);
        std::sort(out.begin(), out.end());
    }
    return out;
}

// Real samples come out of divisions and powers and may miss the value by rounding, so they match
// within a relative 1e-12. Whole numbers must match exactly.
bool fig_is_given_value(const SweepCandidate& c, double x) {
    if (c.integer) return x == c.value;
    return std::fabs(x - c.value) <= std::max(std::fabs(c.value), 1e-300) * 1e-12;
}

// Keeps the first and last values: 10 values cut to 4 take indexes 0, 3, 6 and 9. An n below 2
// returns the whole list, which also avoids dividing by zero.
std::vector<double> fig_subsample_evenly(const std::vector<double>& values, size_t n) {
    if (values.size() <= n || n < 2) return values;
    std::vector<double> out;
    for (size_t i = 0; i < n; ++i) out.push_back(values[i * (values.size() - 1) / (n - 1)]);
    return out;
}

// Both ends first, then midpoints of ever smaller gaps: 9 gives 0, 8, 4, 2, 6, 1, 3, 5, 7. If the
// budget runs out part way, the samples already solved are still spread over the range.
std::vector<size_t> fig_bisection_order(size_t n) {
    std::vector<size_t> order;
    if (n == 0) return order;
    order.push_back(0);
    if (n == 1) return order;
    order.push_back(n - 1);
    std::deque<std::pair<size_t, size_t>> queue{{0, n - 1}};
    while (!queue.empty()) {
        auto [a, b] = queue.front();
        queue.pop_front();
        const size_t mid = (a + b) / 2;
        // Neighbouring indexes have nothing between them; this ends the splitting and keeps any
        // index from appearing twice.
        if (mid == a || mid == b) continue;
        order.push_back(mid);
        queue.emplace_back(a, mid);
        queue.emplace_back(mid, b);
    }
    return order;
}

// False where the number to be moved also serves as a vertex name, since sweeping it would change
// which vertex is meant.
bool fig_sweep_allowed(const std::vector<std::string>& vertex_names, const std::vector<FigureInputInfo>& infos,
                       const SweepCandidate& candidate) {
    if (candidate.holding) {
        // A number written in a text is a vertex's name when the word holding it is one ("1" in the source "1").
        const std::string& t = candidate.holding->text;
        auto separator = [](char c) { return c == ',' || c == ';' || c == ' '; };
        // Grows the number's span to the whole word between separators, so the 12 in "a12" is
        // looked up as "a12".
        size_t start = candidate.holding->start, end = candidate.holding->end;
        while (start > 0 && !separator(t[start - 1])) --start;
        while (end < t.size() && !separator(t[end])) ++end;
        return std::find(vertex_names.begin(), vertex_names.end(), t.substr(start, end - start)) == vertex_names.end();
    }
    const double v = candidate.value;
    if (!std::isfinite(v) || v != std::trunc(v)) return true;
    const std::string text = std::to_string(fig_round_whole(v));
    if (std::find(vertex_names.begin(), vertex_names.end(), text) == vertex_names.end()) return true;
    // A match with a vertex name forbids the sweep only for inputs of type number or vector; an
    // input not listed in infos may be swept.
    for (const FigureInputInfo& info : infos)
        if (info.symbol == candidate.input_name) return info.type != "number" && info.type != "vector";
    return true;
}

std::vector<NamedInput> fig_inputs_at_sample(const std::vector<NamedInput>& inputs, const SweepCandidate& candidate,
                                             double x) {
    return fig_inputs_with_text(inputs, candidate.input_name, sample_text(candidate, x));
}

// Returns a copy and leaves the user's inputs as they were. If no input has the name, the copy is
// unchanged.
std::vector<NamedInput> fig_inputs_with_text(const std::vector<NamedInput>& inputs, std::string_view name,
                                             std::string_view text) {
    std::vector<NamedInput> out;
    out.reserve(inputs.size());
    for (const NamedInput& in : inputs)
        out.push_back(in.name == name ? NamedInput{in.name, InputValue::text(std::string(text))} : in);
    return out;
}

}  // namespace wy
