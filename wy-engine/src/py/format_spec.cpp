// The spec grammar and the one padding routine every formatter ends with.
#include <string>
#include <vector>

#include "py/format.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

bool is_align(char32_t c) { return c == U'<' || c == U'=' || c == U'>' || c == U'^'; }
bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A run of digits from `i` as an unsigned number not above `limit`; none on
// overflow or past the limit.
std::optional<uint64_t> read_number(const std::vector<char32_t>& cs, size_t& i, uint64_t limit) {
    uint64_t n = 0;
    for (; i < cs.size() && is_digit(cs[i]); ++i) {
        uint64_t d = cs[i] - U'0';
        if (n > (limit - d) / 10) return std::nullopt;
        n = n * 10 + d;
    }
    return n;
}

// The width that padding fills up to. Zero padding of a grouped number is the
// exception: the zeros carry no separator, and they fill only the digit positions
// of a grouped number of that width, whose separators (one every g + 1
// characters) are taken off: 1234 with "010,d" is "0001,234".
size_t padded_width(const FormatSpec& spec) {
    if (!spec.grouping || spec.fill != U'0' || spec.align != '=') return spec.width;
    bool four = spec.type == "b" || spec.type == "o" || spec.type == "x" || spec.type == "X";
    return spec.width - spec.width / (four ? 5 : 4);
}

}  // namespace

std::optional<FormatSpec> pyfmt_parse_spec(std::string_view spec) {
    std::vector<char32_t> cs;
    for (size_t p = 0; p < spec.size();) cs.push_back(utf8_decode_at(spec, p));
    FormatSpec f;
    size_t i = 0;
    if (cs.size() >= 2 && is_align(cs[1])) {
        f.fill = cs[0];
        f.align = static_cast<char>(cs[1]);
        i = 2;
    } else if (!cs.empty() && is_align(cs[0])) {
        f.align = static_cast<char>(cs[0]);
        i = 1;
    }
    if (i < cs.size() && (cs[i] == U'+' || cs[i] == U'-' || cs[i] == U' ')) f.sign = static_cast<char>(cs[i++]);
    if (i < cs.size() && cs[i] == U'z') ++i;  // accepted, no effect
    if (i < cs.size() && cs[i] == U'#') {
        f.alternate = true;
        ++i;
    }
    if (i < cs.size() && cs[i] == U'0') {
        f.zero = true;
        ++i;
    }
    std::optional<uint64_t> width = read_number(cs, i, PYFMT_MAX_WIDTH);
    if (!width) return std::nullopt;
    f.width = static_cast<uint32_t>(*width);
    if (i < cs.size() && (cs[i] == U',' || cs[i] == U'_')) f.grouping = static_cast<char>(cs[i++]);
    if (i < cs.size() && cs[i] == U'.') {
        ++i;
        if (i == cs.size() || !is_digit(cs[i])) return std::nullopt;
        f.precision = read_number(cs, i, UINT64_MAX);
        if (!f.precision) return std::nullopt;
    }
    if (cs.size() - i > 1) return std::nullopt;
    if (i < cs.size()) utf8_append(f.type, cs[i]);
    if (f.zero && f.align == 0) {
        f.fill = U'0';
        f.align = '=';
    }
    return f;
}

std::string pyfmt_pad(const FormatSpec& spec, std::string_view sign, std::string_view prefix, std::string_view body,
                      char default_align) {
    size_t count = utf8_length(body) + utf8_length(prefix) + (sign.empty() ? 0 : 1);
    size_t width = padded_width(spec);
    if (count >= width) return std::string(sign).append(prefix).append(body);
    size_t pad = width - count;
    std::string fill = utf8_encode(spec.fill);
    auto fills = [&](std::string& out, size_t n) {
        for (size_t k = 0; k < n; ++k) out += fill;
    };
    std::string out;
    out.reserve(pad * fill.size() + sign.size() + prefix.size() + body.size());
    switch (spec.align ? spec.align : default_align) {
        case '<':
            out.append(sign).append(prefix).append(body);
            fills(out, pad);
            break;
        case '=':
            out.append(sign).append(prefix);
            fills(out, pad);
            out.append(body);
            break;
        case '^':
            fills(out, pad / 2);
            out.append(sign).append(prefix).append(body);
            fills(out, pad - pad / 2);
            break;
        default:  // '>'
            fills(out, pad);
            out.append(sign).append(prefix).append(body);
            break;
    }
    return out;
}

}  // namespace wy
