// The float formatter. A spec with a width, an alignment or a space sign takes
// the padded form: the float is formatted by a reduced spec (sign '+', grouping,
// precision, type) and then padded. Every other spec takes the short form, which
// reads the raw text leniently: "+", then ",", then an optional ".N", then the
// type; anything it does not recognise leaves the default in place, so
// format(1.5, '-.2f') is "1.500000" and format(1.5, '.2q') the repr "1.5".
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "num/number_text.hpp"
#include "py/format.hpp"

namespace wy {

namespace {

enum class Limits { Clamp, Refuse };

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "." followed by an unsigned 64-bit number ("+" right after the point is
// accepted); none for anything else, which means "no precision".
std::optional<uint64_t> short_precision(std::string_view p) {
    if (!p.starts_with('.')) return std::nullopt;
    p.remove_prefix(1);
    if (p.starts_with('+')) p.remove_prefix(1);
    uint64_t n = 0;
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), n);
    if (ec != std::errc() || end != p.data() + p.size()) return std::nullopt;
    return n;
}

std::string general(double x, uint64_t digits) { return num_format_significant(x, static_cast<int>(digits)); }

std::string exponent_form(double x, uint64_t precision) {
    if (!std::isfinite(x)) return general(x, 6);
    std::vector<char> buf(precision + 32);
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific,
                           static_cast<int>(precision));
    return std::string(buf.data(), r.ptr);
}

PyResult<std::string> float_text(std::string_view spec, double x, Limits limits);

// A precision within `max`, clamped or refused past it.
PyResult<uint64_t> within(uint64_t precision, uint64_t max, Limits limits) {
    if (precision <= max) return precision;
    if (limits == Limits::Refuse) return value_error("precision too big");
    return max;
}

PyResult<std::string> short_form(std::string_view spec, double x, Limits limits) {
    bool plus = spec.starts_with('+');
    if (plus) spec.remove_prefix(1);
    bool comma = spec.starts_with(',');
    if (comma) spec.remove_prefix(1);
    size_t cut = 0;
    while (cut < spec.size() && spec[cut] != '%' && !is_ascii_letter(spec[cut])) ++cut;
    std::optional<uint64_t> precision = short_precision(spec.substr(0, cut));
    std::string_view type = spec.substr(cut);
    auto fixed_precision = [&] { return within(precision.value_or(6), PYFMT_MAX_FIXED_PRECISION, limits); };
    std::string text;
    if (type.empty()) {
        text = general(x, TRY(within(precision.value_or(12), PYFMT_MAX_SIGNIFICANT, limits)));
        if (comma) text = pyfmt_group_thousands(text);
    } else if (type.size() > 1) {
        text = num_float_repr(x);
    } else {
        switch (type[0]) {
            case 'f':
            case 'F': text = pyfmt_fixed(x, TRY(fixed_precision()), comma); break;
            case 'e':
            case 'E': text = exponent_form(x, TRY(fixed_precision())); break;
            case 'g':
            case 'G':
                text = general(x, TRY(within(precision.value_or(6), PYFMT_MAX_SIGNIFICANT, limits)));
                if (comma) text = pyfmt_group_thousands(text);
                break;
            case '%': text = pyfmt_fixed(x * 100, TRY(fixed_precision()), comma) + "%"; break;
            default: text = num_float_repr(x); break;
        }
    }
    if (plus && !text.starts_with('-')) text.insert(text.begin(), '+');
    return text;
}

PyResult<std::string> padded_form(const FormatSpec& spec, double x, Limits limits) {
    std::string reduced = spec.sign == '+' ? "+" : "";
    if (spec.grouping) reduced.push_back(spec.grouping);
    if (spec.precision) reduced += "." + std::to_string(*spec.precision);
    reduced += spec.type;
    std::string text = TRY(float_text(reduced, x, limits));
    std::string_view body = text;
    std::string_view sign = spec.sign == ' ' ? " " : "";
    if (text.starts_with('-') || text.starts_with('+')) {
        sign = body.substr(0, 1);
        body.remove_prefix(1);
    }
    return pyfmt_pad(spec, sign, {}, body, '>');
}

PyResult<std::string> float_text(std::string_view spec, double x, Limits limits) {
    if (spec.empty()) return num_float_repr(x);
    std::optional<FormatSpec> parsed = pyfmt_parse_spec(spec);
    if (parsed && (parsed->width > 0 || parsed->align != 0 || parsed->sign == ' '))
        return padded_form(*parsed, x, limits);
    return short_form(spec, x, limits);
}

}  // namespace

std::string pyfmt_float(std::string_view spec, double x) { return float_text(spec, x, Limits::Clamp).value(); }

PyResult<std::string> pyfmt_float_checked(std::string_view spec, double x) {
    return float_text(spec, x, Limits::Refuse);
}

std::string pyfmt_fixed(double x, uint64_t precision, bool comma) {
    if (!std::isfinite(x)) return general(x, 6);
    precision = std::min(precision, PYFMT_MAX_FIXED_PRECISION);
    // At most 309 integer digits, a sign and a point besides the fraction digits.
    std::vector<char> buf(precision + 330);
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed,
                           static_cast<int>(precision));
    std::string text(buf.data(), r.ptr);
    return comma ? pyfmt_group_thousands(text) : text;
}

std::string pyfmt_group_thousands(std::string_view text) {
    std::string out;
    if (text.starts_with('-')) {
        out.push_back('-');
        text.remove_prefix(1);
    }
    size_t run = 0;
    while (run < text.size() && text[run] >= '0' && text[run] <= '9') ++run;
    out.reserve(out.size() + text.size() + run / 3);
    for (size_t i = 0; i < run; ++i) {
        if (i > 0 && (run - i) % 3 == 0) out.push_back(',');
        out.push_back(text[i]);
    }
    out.append(text.substr(run));
    return out;
}

}  // namespace wy
