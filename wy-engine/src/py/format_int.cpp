// The integer formatter: decimal, binary, octal, hexadecimal and character
// presentations. Anything else is answered "not an integer presentation" so the
// caller can format the value as a float instead.
#include "py/format.hpp"
#include "py/text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

IntFormat text_of(std::string s) { return {IntFormat::Status::Text, std::move(s)}; }
IntFormat refusal(std::string message) { return {IntFormat::Status::ValueError, std::move(message)}; }
IntFormat not_integer() { return {IntFormat::Status::NotIntegerPresentation, {}}; }

// This formatter's own wording of the digit limit, with the wide gap before
// "sys." that the runtime has always printed.
const char kDigitLimit[] =
    "Exceeds the limit (4300 digits) for integer string conversion; use                          "
    "sys.set_int_max_str_digits() to increase the limit";

struct Base {
    int radix;
    bool upper;
    const char* prefix;
};

// Decimal texts longer than 4300 digits are refused. Bit length decides for all
// but 14285..14288 bits, where the digits must be counted.
bool too_many_digits(const mpz_class& magnitude) {
    uint64_t bits = py_bit_length(magnitude);
    if (bits <= 14284) return false;
    if (bits >= 14289) return true;
    return magnitude.get_str(10).size() > static_cast<size_t>(INT_MAX_STR_DIGITS);
}

// `sep` between digits, every `every` digits counted from the right.
std::string grouped(const std::string& digits, char sep, size_t every) {
    std::string out;
    out.reserve(digits.size() + digits.size() / every);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % every == 0) out.push_back(sep);
        out.push_back(digits[i]);
    }
    return out;
}

IntFormat character(const mpz_class& value, const FormatSpec& spec) {
    bool in_range = value >= 0 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
    if (!in_range) return refusal("%c arg not in range(0x110000)");
    std::string ch = utf8_encode(static_cast<char32_t>(value.get_ui()));
    return text_of(pyfmt_pad(spec, {}, {}, ch, '<'));
}

}  // namespace

IntFormat pyfmt_int(const mpz_class& value, std::string_view spec_text) {
    std::optional<FormatSpec> parsed = pyfmt_parse_spec(spec_text);
    if (!parsed) return not_integer();
    const FormatSpec& spec = *parsed;
    const std::string& t = spec.type;
    Base base{10, false, ""};
    switch (t.size() == 1 ? t[0] : t.empty() ? 'd' : '\0') {
        case 'd':
        case 'n': break;  // no locale: 'n' is 'd'
        case 'b': base = {2, false, "0b"}; break;
        case 'o': base = {8, false, "0o"}; break;
        case 'x': base = {16, false, "0x"}; break;
        case 'X': base = {16, true, "0X"}; break;
        case 'c': return character(value, spec);
        default: return not_integer();
    }

    if (spec.precision) return refusal("Precision not allowed in integer format specifier");
    if (spec.grouping == ',' && base.radix != 10) return refusal("Cannot specify ',' with '" + t + "'.");
    mpz_class magnitude = abs(value);
    // Only big integers can pass the limit: 64 bits hold at most 20 digits.
    if (base.radix == 10 && too_many_digits(magnitude)) return refusal(kDigitLimit);
    std::string digits = magnitude.get_str(base.upper ? -base.radix : base.radix);
    if (spec.grouping) digits = grouped(digits, spec.grouping, base.radix == 10 ? 3 : 4);
    std::string_view sign = value < 0 ? "-" : spec.sign == '+' ? "+" : spec.sign == ' ' ? " " : "";
    std::string_view prefix = spec.alternate ? base.prefix : "";
    return text_of(pyfmt_pad(spec, sign, prefix, digits, '>'));
}

}  // namespace wy
