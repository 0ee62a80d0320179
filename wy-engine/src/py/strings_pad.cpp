// Trimming (strip, lstrip, rstrip) and padding (ljust, rjust, center, zfill).
// Widths count characters; the result's byte size is checked against
// PY_MAX_STR_BYTES before anything is built, so a width of 10**15 is refused
// rather than allocated.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "py/strings_methods.hpp"
#include "text/utf8.hpp"

namespace wy::str_methods {

namespace {

enum Sides : unsigned { Left = 1, Right = 2, Both = 3 };

// Byte range [start, end) of the text once the characters `drop` says yes to are
// removed from the chosen sides.
template <class Drop>
std::string_view trimmed(std::string_view text, unsigned sides, Drop drop) {
    size_t start = 0, end = text.size();
    if (sides & Left) {
        while (start < end) {
            size_t p = start;
            if (!drop(utf8_decode_at(text, p))) break;
            start = p;
        }
    }
    if (sides & Right) {
        while (end > start) {
            size_t lead = end - 1;
            while (lead > start && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
            size_t p = lead;
            if (!drop(utf8_decode_at(text, p))) break;
            end = lead;
        }
    }
    return text.substr(start, end - start);
}

PyValueResult strip_sides(std::string_view text, std::span<const PyValue> args, unsigned sides) {
    if (args.empty()) return make_str(std::string(trimmed(text, sides, is_unicode_white_space)));
    std::string_view chars = TRY(py_str_arg(args, 0));
    std::vector<char32_t> set;
    for (size_t p = 0; p < chars.size();) set.push_back(utf8_decode_at(chars, p));
    auto in_set = [&](char32_t c) { return std::ranges::find(set, c) != set.end(); };
    return make_str(std::string(trimmed(text, sides, in_set)));
}

enum class Justify { Left, Right, Center };

// The width argument, read as an integer; `missing` is the one-word message of
// a call without arguments.
PyResult<int64_t> width_arg(std::span<const PyValue> args, const char* missing) {
    if (args.empty()) return type_error(missing);
    return py_to_i64(args[0]);
}

// `left` and `right` copies of `fill` around `middle`, refused when too long.
PyValueResult padded(std::string_view left_part, uint64_t left, std::string_view fill, std::string_view middle,
                     uint64_t right) {
    uint64_t pad = left + right;  // each is below 2**63: no wrap
    if (pad > PY_MAX_STR_BYTES || pad * fill.size() + left_part.size() + middle.size() > PY_MAX_STR_BYTES)
        return too_long();
    std::string out;
    out.reserve(pad * fill.size() + left_part.size() + middle.size());
    out += left_part;
    for (uint64_t i = 0; i < left; ++i) out += fill;
    out += middle;
    for (uint64_t i = 0; i < right; ++i) out += fill;
    return make_str(std::move(out));
}

PyValueResult justify(std::string_view text, std::span<const PyValue> args, Justify how) {
    int64_t width = TRY(width_arg(args, "width"));
    std::string_view fill = " ";
    if (args.size() >= 2) {
        std::string_view given = TRY(py_str_arg(args, 1));
        if (!given.empty()) {
            size_t p = 0;
            utf8_decode_at(given, p);
            fill = given.substr(0, p);  // only the first character counts
        }
    }
    auto n = static_cast<int64_t>(utf8_length(text));
    if (width <= n) return make_str(std::string(text));
    auto pad = static_cast<uint64_t>(width - n);
    uint64_t left = 0;
    switch (how) {
        case Justify::Left: left = 0; break;
        case Justify::Right: left = pad; break;
        // The extra character of an odd pad goes left only when the width is odd too.
        case Justify::Center: left = pad / 2 + (pad & static_cast<uint64_t>(width) & 1); break;
    }
    return padded({}, left, fill, text, pad - left);
}

}  // namespace

PyValueResult strip(std::string_view text, std::span<const PyValue> args) { return strip_sides(text, args, Both); }
PyValueResult lstrip(std::string_view text, std::span<const PyValue> args) { return strip_sides(text, args, Left); }
PyValueResult rstrip(std::string_view text, std::span<const PyValue> args) { return strip_sides(text, args, Right); }

PyValueResult ljust(std::string_view text, std::span<const PyValue> args) { return justify(text, args, Justify::Left); }
PyValueResult rjust(std::string_view text, std::span<const PyValue> args) { return justify(text, args, Justify::Right); }
PyValueResult center(std::string_view text, std::span<const PyValue> args) {
    return justify(text, args, Justify::Center);
}

// Zeros go after a leading sign, so '-42'.zfill(5) is '-0042'.
PyValueResult zfill(std::string_view text, std::span<const PyValue> args) {
    int64_t width = TRY(width_arg(args, "zfill"));
    auto n = static_cast<int64_t>(utf8_length(text));
    if (width <= n) return make_str(std::string(text));
    auto pad = static_cast<uint64_t>(width - n);
    size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    return padded(text.substr(0, sign), pad, "0", text.substr(sign), 0);
}

}  // namespace wy::str_methods
