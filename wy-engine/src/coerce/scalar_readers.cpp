// The scalar readers behind coercion: numbers, whole numbers, and a value
// opened up as a list.
#include "num/int_text.hpp"
#include <cmath>
#include <functional>
#include <limits>

#include "coerce/coerce.hpp"
#include "text/echo.hpp"
#include "text/utf8.hpp"
#include "units/decimal_literal.hpp"

namespace wy {

namespace {

constexpr std::string_view kMinusSign = "\u2212";

// The text with every U+2212 MINUS SIGN as "-" and without the `dropped`
// characters (digit-group separators), in one pass.
std::string plain_number_text(std::string_view s, std::string_view dropped) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (s.compare(i, kMinusSign.size(), kMinusSign) == 0) {
            out.push_back('-');
            i += kMinusSign.size();
        } else {
            if (dropped.find(s[i]) == std::string_view::npos) out.push_back(s[i]);
            ++i;
        }
    }
    return out;
}

// An optional "+", "-" or "−", an ASCII digit, then digits, "," and "_".
bool is_whole_number_text(std::string_view t) {
    if (t.substr(0, kMinusSign.size()) == kMinusSign) t.remove_prefix(kMinusSign.size());
    else if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
    if (t.empty() || t[0] < '0' || t[0] > '9') return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == ',' || c == '_')) return false;
    return true;
}

PyError not_a_number(std::string_view name, const InputValue& value) {
    return value_error(std::string(name) + ": " + input_value_text(value) + " is not a number");
}

PyError not_written_exactly(std::string_view name, const InputValue& value) {
    return value_error(std::string(name) + ": expected a whole number written exactly, got " + input_value_text(value));
}

// The decimal text a value was written as, when it has one: a number is whole
// only when this text is, whatever its double rounds to.
std::optional<std::string> written_decimal(const InputValue& value) {
    if (auto* t = std::get_if<InputValue::Text>(&value.v))  // as coerce_number reads it: separators out, then trimmed
        return std::string(trim_white_space(plain_number_text(t->text, ",_")));
    if (auto* f = std::get_if<InputValue::Float>(&value.v); f && !f->text.empty()) return f->text;
    if (auto* j = std::get_if<InputValue::Json>(&value.v); j && j->value.is_number()) return j->value.number_text();
    return std::nullopt;
}

// A number written with a fraction part never reads as a whole double. When
// rounding lands on a whole number (96.99999999999999999 on 97, 1e-400 on 0),
// the neighbouring double on the written side is taken instead: still one of
// the two doubles around the written value, and not whole, so a procedure that
// needs whole entries refuses it. Past 2^52 no double has a fraction to keep.
double keep_fraction(double x, const InputValue& value) {
    if (x != std::trunc(x) || std::fabs(x) >= 4503599627370496.0) return x;
    if (auto* t = std::get_if<InputValue::Text>(&value.v); t && t->text.find_first_of(".eE") == std::string::npos)
        return x;  // digits alone: whole as written (the common case, kept cheap)
    auto written = written_decimal(value);
    int64_t truncated = 0;
    if (!written || num_exact_whole(*written, truncated) != ExactWhole::NotWhole) return x;
    bool negative = written->front() == '-';
    // |written| lies strictly between |truncated| and |truncated| + 1.
    bool beyond = std::fabs(static_cast<double>(truncated)) >= std::fabs(x);
    double away = negative ? -INFINITY : INFINITY;
    return std::nextafter(x, beyond ? away : 0.0);
}

}  // namespace

PyResult<double> coerce_number(const InputValue& value, std::string_view name) {
    double x = 0;
    if (auto* i = std::get_if<InputValue::Int>(&value.v)) {
        x = static_cast<double>(i->value);
    } else if (auto* f = std::get_if<InputValue::Float>(&value.v)) {
        x = f->value;
    } else {
        const JsonValue* j = nullptr;
        std::string_view text;
        if (auto* t = std::get_if<InputValue::Text>(&value.v)) {
            text = t->text;
        } else {
            j = &std::get<InputValue::Json>(value.v).value;
            if (j->is_string()) text = j->as_string();
        }
        if (j && j->is_bool())
            return value_error(std::string(name) + ": expected a number, got " + (j->as_bool() ? "True" : "False"));
        if (j && j->is_number()) {
            auto d = decimal_literal_value(j->number_text());
            if (!d || std::isinf(*d)) return not_a_number(name, value);
            x = *d;
        } else if (j && !j->is_string()) {
            return not_a_number(name, value);
        } else {
            auto d = py_parse_float(plain_number_text(text, ","));
            if (!d) return not_a_number(name, value);
            x = *d;
        }
    }
    if (!std::isfinite(x)) return value_error(std::string(name) + ": " + input_value_text(value) + " is not a finite number");
    return keep_fraction(x, value);
}

PyResult<int64_t> coerce_whole_number(const InputValue& value, std::string_view name) {
    if (auto* j = std::get_if<InputValue::Json>(&value.v)) {
        if (j->value.is_bool())
            return value_error(std::string(name) + ": expected a whole number, got " + (j->value.as_bool() ? "True" : "False"));
        if (j->value.is_number())
            if (auto i = num_parse_int64(j->value.number_text())) return *i;
    }
    if (auto* i = std::get_if<InputValue::Int>(&value.v)) return i->value;
    if (auto* t = std::get_if<InputValue::Text>(&value.v)) {
        std::string_view trimmed = trim_white_space(t->text);
        if (is_whole_number_text(trimmed)) {
            auto i = num_parse_int64(plain_number_text(trimmed, ",_"));
            if (!i) return not_written_exactly(name, value);
            return *i;
        }
    }
    double x = TRY(coerce_number(value, name));  // its refusals come first: "x", "inf"
    if (auto written = written_decimal(value)) {
        int64_t i = 0;
        switch (num_exact_whole(*written, i)) {
            case ExactWhole::Fits: return i;
            case ExactWhole::NotWhole:
            case ExactWhole::TooLarge: return not_written_exactly(name, value);
            case ExactWhole::NotDecimal: break;  // not reached: coerce_number read it
        }
    }
    // A bare double: whole, and small enough that it stands for one integer only.
    if (x != std::trunc(x) || std::fabs(x) > 9007199254740992.0) return not_written_exactly(name, value);
    return static_cast<int64_t>(x);
}

int coerce_whole_overflow_side(const InputValue& value) {
    if (std::holds_alternative<InputValue::Int>(value.v)) return 0;
    if (auto* j = std::get_if<InputValue::Json>(&value.v); j && !j->value.is_number() && !j->value.is_string()) return 0;
    std::optional<std::string> written;
    if (auto* t = std::get_if<InputValue::Text>(&value.v)) {
        std::string_view trimmed = trim_white_space(t->text);
        if (is_whole_number_text(trimmed)) {
            const std::string plain = plain_number_text(trimmed, ",_");
            if (num_parse_int64(plain)) return 0;
            return plain.front() == '-' ? -1 : 1;
        }
    }
    if (auto* j = std::get_if<InputValue::Json>(&value.v); j && j->value.is_string()) {
        written = std::string(trim_white_space(plain_number_text(j->value.as_string(), ",")));
    } else {
        written = written_decimal(value);
    }
    int64_t truncated = 0;
    if (!written || written->empty() || num_exact_whole(*written, truncated) != ExactWhole::TooLarge) return 0;
    return written->front() == '-' ? -1 : 1;
}

std::string coerce_written_number_text(const InputValue& value) {
    if (auto* t = std::get_if<InputValue::Text>(&value.v)) return text_echo(trim_white_space(t->text));
    if (auto* f = std::get_if<InputValue::Float>(&value.v); f && !f->text.empty()) return text_echo(f->text);
    if (auto* j = std::get_if<InputValue::Json>(&value.v)) {
        if (j->value.is_number()) return text_echo(j->value.number_text());
        if (j->value.is_string()) return text_echo(trim_white_space(j->value.as_string()));
    }
    return text_echo(coerce_plain_text(value));
}

bool coerce_each_value_item(const InputValue& value, const std::function<bool(const InputValue&)>& each) {
    auto* j = std::get_if<InputValue::Json>(&value.v);
    if (!j) return false;
    if (j->value.is_array()) {
        json_each_item(j->value, [&](const JsonValue& item) { return each(engine_input_from_json(item)); });
        return true;
    }
    if (j->value.is_object()) {
        json_each_member(j->value, [&](const std::string& key, const JsonValue&) { return each(InputValue::text(key)); });
        return true;
    }
    return false;
}

std::optional<std::vector<InputValue>> coerce_value_items(const InputValue& value) {
    std::vector<InputValue> out;
    bool opened = coerce_each_value_item(value, [&](const InputValue& item) {
        out.push_back(item);
        return true;
    });
    if (!opened) return std::nullopt;
    return out;
}

void coerce_each_list_text_piece(std::string_view text, const std::function<bool(std::string_view)>& each) {
    std::string_view t = trim_white_space(text);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
    size_t start = 0;  // of the current piece; separators are single characters
    for (size_t pos = 0; pos < t.size();) {
        size_t at = pos;
        char32_t c = utf8_decode_at(t, pos);
        if (c == ',' || c == ';' || is_unicode_white_space(c)) {
            if (at > start && !each(t.substr(start, at - start))) return;
            start = pos;
        }
    }
    if (t.size() > start) each(t.substr(start));
}

std::vector<std::string> coerce_list_text_pieces(std::string_view text) {
    std::vector<std::string> pieces;
    coerce_each_list_text_piece(text, [&](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    });
    return pieces;
}

}  // namespace wy
