// Number, unit and list literals of questions, and closeness of values.
#include <algorithm>
#include <cmath>
#include <limits>

#include "ask/values/literals.hpp"
#include "num/number_text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// The furthest ask_read_unit_after looks past the number, and so the largest span a UnitAfter can
// hold.
constexpr size_t kUnitTokens = 7;
// The outermost list is level 1, so [[[1]]] passes valid_list and [[[[1]]]] does not, although
// LenientList can parse it.
constexpr int kListLevels = 3;

// Signs that may continue a unit once it has begun. They are compared as whole strings because "°"
// takes more than one byte in UTF-8.
bool unit_char(std::string_view raw) {
    return raw.size() > 0 && (raw == "/" || raw == "^" || raw == "*" || raw == "(" || raw == ")" ||
                              raw == "°" || raw == "%" || raw == "-");
}

// A text ending in an operator or an open bracket still waits for its operand, as "m/" does on the
// way to "m/s".
bool incomplete_unit(std::string_view text) {
    char last = text.empty() ? '\0' : text.back();
    return last == '(' || last == '*' || last == '-' || last == '/' || last == '^';
}

// A lenient list: "[" elements "]", white space anywhere, numbers as runs of
// digits and "+-.eE", a "]" allowed right after a comma.
class LenientList {
public:
    explicit LenientList(std::string_view text) {
        // The loop has no step of its own: utf8_decode_at moves pos past each character it
        // decodes.
        for (size_t pos = 0; pos < text.size();) cs_.push_back(utf8_decode_at(text, pos));
    }

    std::optional<JsonValue> read() {
        std::optional<JsonValue> v = list(1);
        skip_white();
        // The list must use up the whole text, so "[1] x" is none.
        if (!v || p_ != cs_.size()) return std::nullopt;
        return v;
    }

private:
    void skip_white() {
        while (p_ < cs_.size() && is_unicode_white_space(cs_[p_])) ++p_;
    }

    static bool number_char(char32_t c) {
        return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'.' || c == U'e' || c == U'E';
    }

    std::optional<JsonValue> number() {
        // The run is taken greedily with no check of its shape; ask_read_decimal then judges it as
        // a whole.
        std::string run;
        while (p_ < cs_.size() && number_char(cs_[p_])) run.push_back(static_cast<char>(cs_[p_++]));
        std::optional<double> d = ask_read_decimal(run);
        if (!d || !std::isfinite(*d)) return std::nullopt;
        return ask_json_number_from_text(run, *d);
    }

    // Depth counts brackets; four levels parse, the element rule keeps three. A list inside a
    // list may be written in round brackets, as pairs are ("[(0, 1), (1, 2)]").
    std::optional<JsonValue> list(int depth) {
        skip_white();
        // Round brackets are refused at depth 1 because ask_read_list_literal has already turned
        // an outer pair into square ones.
        if (depth > 4 || p_ >= cs_.size() || (cs_[p_] != U'[' && (depth == 1 || cs_[p_] != U'('))) return std::nullopt;
        // A list closes with the partner of the bracket that opened it, so "[(0, 1], 2]" fails.
        const char32_t close = cs_[p_] == U'(' ? U')' : U']';
        ++p_;
        JsonValue out = JsonValue::array();
        skip_white();
        // An empty list returns here, before the loop, which demands an element first.
        if (p_ < cs_.size() && cs_[p_] == close) {
            ++p_;
            return out;
        }
        for (;;) {
            skip_white();
            if (p_ >= cs_.size()) return std::nullopt;
            // Tested before an element is read, so exactly ASK_LIST_LIMIT elements pass, even with
            // a trailing comma, and one more fails the whole list.
            if (out.items().size() >= ASK_LIST_LIMIT) return std::nullopt;
            std::optional<JsonValue> element = cs_[p_] == U'[' || cs_[p_] == U'(' ? list(depth + 1) : number();
            if (!element) return std::nullopt;
            out.push_back(std::move(*element));
            skip_white();
            if (p_ >= cs_.size()) return std::nullopt;
            if (cs_[p_] == close) {
                ++p_;
                return out;
            }
            if (cs_[p_] != U',') return std::nullopt;
            ++p_;
            skip_white();
            if (p_ < cs_.size() && cs_[p_] == close) {  // "[1, 2,]"
                ++p_;
                return out;
            }
        }
    }

    // Decoded characters, with p_ as the one read position that all methods share. It only moves
    // forward: nothing backtracks after a failure, the whole read ends.
    std::u32string cs_;
    size_t p_ = 0;
};

// A decimal of the question grammar (optional sign, digits with an optional "."
// part, optional exponent) in JSON's number syntax: no "+", no leading zeros,
// a digit before the ".".
std::optional<std::string> json_decimal(std::string_view raw) {
    // For example "+007.50e+3" becomes "7.50e+3": the plus sign and the leading zeros go, while
    // the fraction and exponent are copied as written.
    size_t i = 0;
    std::string out;
    if (i < raw.size() && (raw[i] == '+' || raw[i] == '-')) {
        if (raw[i] == '-') out += '-';
        ++i;
    }
    size_t digits = i;
    while (i < raw.size() && raw[i] >= '0' && raw[i] <= '9') ++i;
    std::string_view whole = raw.substr(digits, i - digits);
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    // No digits before the point gives "0", so ".5" becomes "0.5".
    out += whole.empty() ? "0" : std::string(whole);
    if (i < raw.size() && raw[i] == '.') {
        size_t from = i++;
        while (i < raw.size() && raw[i] >= '0' && raw[i] <= '9') ++i;
        // A point needs a digit after it in JSON, so "5." is none.
        if (i == from + 1) return std::nullopt;
        out += raw.substr(from, i - from);
    }
    if (i < raw.size() && (raw[i] == 'e' || raw[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < raw.size() && (raw[i] == '+' || raw[i] == '-')) out += raw[i++];
        size_t from = i;
        while (i < raw.size() && raw[i] >= '0' && raw[i] <= '9') ++i;
        if (i == from) return std::nullopt;
        out += raw.substr(from, i - from);
    }
    if (i != raw.size()) return std::nullopt;
    return out;
}

// Numbers, and within an inner list names too: an edge list names its
// vertices as it likes ([["A", "B"], ["B", "C"]]).
bool valid_list(const JsonValue& v, int level) {
    if (!v.is_array() || level > kListLevels || v.items().size() > ASK_LIST_LIMIT) return false;
    // A string passes only below the outermost level and only when not empty: [["A", "B"]] is
    // valid, ["A"] is not. Whatever is neither number nor such a name goes to the recursive call,
    // which refuses anything but an array.
    for (const JsonValue& e : v.items())
        if (!e.is_number() && !(level > 1 && e.is_string() && !e.as_string().empty()) && !valid_list(e, level + 1))
            return false;
    return true;
}

}  // namespace

std::optional<UnitAfter> ask_read_unit_after(const QuestionTokens& tokens, size_t count, size_t p) {
    // Holds the longest text accepted so far. A longer text that fails to parse leaves it alone,
    // so the reader can try further tokens without losing a shorter unit.
    std::optional<UnitAfter> result;
    std::string text;
    for (size_t i = 1; i <= kUnitTokens; ++i) {
        size_t k = p + i;
        if (k >= count || k >= tokens.size()) break;
        const QuestionToken& t = tokens[k];
        // A space may part the number from its unit, but not the unit's own tokens: "5 kg of sand"
        // stops before "of".
        if (i >= 2 && t.space_before) break;
        bool joins = false;
        switch (t.kind) {
            case TokenKind::WordToken: joins = true; break;
            case TokenKind::NumberToken: joins = i >= 2; break;
            case TokenKind::PunctToken:
                // Right after the number only "%" and "°" can start a unit, so the minus of "4 -
                // 3" is not taken for one.
                joins = i == 1 ? (t.raw == "%" || t.raw == "°") : unit_char(t.raw);
                break;
            case TokenKind::ListToken: joins = false; break;
        }
        if (!joins) break;
        text += t.raw;
        if (incomplete_unit(text)) continue;
        PyResult<Unit> parsed = units_parse(text);
        if (parsed.ok()) result = UnitAfter{text, parsed.value(), i};
    }
    return result;
}

std::optional<JsonValue> ask_read_list_literal(std::string_view text) {
    std::string s(trim_white_space(text));
    // Only the outermost pair is rewritten: "(52, 5)" becomes "[52, 5]". "(1, 2), (3, 4)" becomes
    // "[1, 2), (3, 4]", which then fails to read.
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        s.front() = '[';
        s.back() = ']';
    }
    std::optional<JsonValue> v;
    // Strict JSON goes first, and it alone can yield names, as LenientList reads only numbers and
    // lists. Both results must still pass valid_list.
    if (JsonParseResult parsed = json_parse(s); parsed.ok()) v = std::move(parsed.value);
    else v = LenientList(s).read();
    if (!v || !valid_list(*v, 1)) return std::nullopt;
    return v;
}

bool ask_close(double a, double b, double r) {
    // Without this test 1 and infinity would count as close, since the difference and the bound
    // would both be infinite.
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    // The 1e-300 floor keeps the bound above zero near zero: with r = 1e-9, 0 and 1e-310 are
    // close.
    return std::fabs(a - b) <= std::max({std::fabs(a), std::fabs(b), 1e-300}) * r;
}

double ask_json_number_value(const JsonValue& number) {
    // NaN stands for "no value" and makes ask_close return false, so ask_values_close needs no
    // check of its own.
    if (!number.is_number()) return std::numeric_limits<double>::quiet_NaN();
    return ask_read_decimal(number.number_text()).value_or(std::numeric_limits<double>::quiet_NaN());
}

bool ask_values_close(const JsonValue& a, const JsonValue& b) {
    if (a.is_array() && b.is_array()) {
        if (a.items().size() != b.items().size()) return false;
        for (size_t i = 0; i < a.items().size(); ++i)
            if (!ask_values_close(a.items()[i], b.items()[i])) return false;
        return true;
    }
    if (a.is_number() && b.is_number())
        return ask_close(ask_json_number_value(a), ask_json_number_value(b), ASK_READ_TOLERANCE);
    return false;
}

JsonValue ask_json_float(double x) {
    if (!std::isfinite(x)) return JsonValue::null();
    // Negative zero also equals 0, so it is written without its sign.
    return JsonValue::number(num_json_float(x == 0 ? 0.0 : x));
}

std::optional<std::string> ask_integer_literal(std::string_view raw) {
    size_t i = 0;
    bool negative = false;
    if (i < raw.size() && (raw[i] == '+' || raw[i] == '-')) negative = raw[i++] == '-';
    if (i == raw.size()) return std::nullopt;
    for (size_t k = i; k < raw.size(); ++k)
        if (raw[k] < '0' || raw[k] > '9') return std::nullopt;
    while (i + 1 < raw.size() && raw[i] == '0') ++i;
    std::string digits(raw.substr(i));
    // Zero loses its sign: "-000" gives "0".
    if (digits == "0") return digits;
    return negative ? "-" + digits : digits;
}

bool ask_double_is_exact(std::string_view raw, double value) {
    std::optional<std::string> digits = ask_integer_literal(raw);
    if (!digits) return true;
    size_t n = digits->size() - (digits->front() == '-');
    // Integers of up to 15 digits all lie below 2^53, where a double holds each one exactly.
    if (n <= 15) return true;
    // 38 digits fit in __int128, and the bound on value keeps the cast below within its range.
    if (n > 38 || !std::isfinite(value) || std::fabs(value) >= 0x1p126) return false;
    __int128 v = 0;
    for (char c : *digits)
        if (c != '-') v = v * 10 + (c - '0');
    if (digits->front() == '-') v = -v;
    // 9007199254740993 reads as the double 9007199254740992, so the first comparison fails. The
    // second catches a value with a fraction, which the cast to an integer would drop.
    return static_cast<__int128>(value) == v && static_cast<double>(v) == value;
}

JsonValue ask_json_number_from_text(std::string_view raw, double value) {
    // A whole number written as one keeps its digits: an integer, never a float
    // made of it ("24", not "24.0"), nor one a double rounds.
    if (std::optional<std::string> digits = ask_integer_literal(raw)) return JsonValue::number(std::move(*digits));
    // A written fraction that a double rounds to a whole number (96.99999999999999999
    // to 97, 1e-400 to 0) keeps its digits: an input of whole numbers refuses it.
    int64_t truncated = 0;
    // Only the NotWhole answer matters here; truncated is never read. If json_decimal cannot
    // rewrite the text, the double's own text is used.
    if (std::isfinite(value) && value == std::trunc(value) && num_exact_whole(raw, truncated) == ExactWhole::NotWhole)
        if (std::optional<std::string> text = json_decimal(raw)) return JsonValue::number(std::move(*text));
    return ask_json_float(value);
}

bool ask_same_dimension(const Dimension& a, const Dimension& b) { return a == b; }

bool ask_is_dimensionless(const Dimension& d) {
    // A zero exponent counts only in the form 0/1, so exponents must arrive reduced.
    for (const Rational& r : d.exponents)
        if (r.num != 0 || r.den != 1) return false;
    return true;
}

}  // namespace wy
