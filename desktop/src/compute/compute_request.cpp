// From a capability form to the compute request and the explanation's inputs.
#include <cmath>

#include "compute/compute_job.hpp"
#include "num/number_text.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Folds only A to Z, so "TRUE" and "True" both match "true", while bytes outside ASCII must be
// identical.
bool equals_ascii_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// An optional sign and one or more digits: the digits without leading zeros.
std::optional<wy::JsonValue> whole_number(std::string_view v) {
    size_t i = (!v.empty() && (v[0] == '+' || v[0] == '-')) ? 1 : 0;
    std::string_view digits = v.substr(i);
    // A lone sign or an empty text stops here, which also makes the later read of v[0] valid.
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (!is_digit(c)) return std::nullopt;
    // Zeros alone give npos, and one "0" is kept so the number never ends up without digits.
    size_t first = digits.find_first_not_of('0');
    std::string text = first == std::string_view::npos ? "0" : std::string(digits.substr(first));
    if (v[0] == '-') text.insert(0, "-");  // -000 stays negative: "-0"
    return wy::JsonValue::number(std::move(text));
}

// A text made of decimal-number characters that reads as a finite double.
std::optional<wy::JsonValue> decimal_number(std::string_view v) {
    std::string_view body = (!v.empty() && (v[0] == '+' || v[0] == '-')) ? v.substr(1) : v;
    // Requiring a digit or a point first turns away words such as "inf" and "nan" and a doubled
    // sign such as "+-5"; ".5" goes on.
    if (body.empty() || !(is_digit(body[0]) || body[0] == '.')) return std::nullopt;
    // This checks which characters occur, not their order: "0x10" fails on the x, but "1-2" passes
    // and is left to compute_read_decimal.
    for (char c : body)
        if (!(is_digit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E')) return std::nullopt;
    std::optional<double> x = compute_read_decimal(v);
    if (!x || !std::isfinite(*x)) return std::nullopt;
    return wy::JsonValue::number(wy::num_json_float(*x));
}

}  // namespace

// Whole numbers are tried before decimals because they keep their digits as text: 9007199254740993
// would lose its last digit as a double. A "boolean" row holding neither word falls through, so
// "1" becomes the number 1.
wy::JsonValue compute_typed_input(std::string_view v, std::string_view type) {
    if (type == "boolean") {
        if (equals_ascii_nocase(v, "true")) return wy::JsonValue::boolean(true);
        if (equals_ascii_nocase(v, "false")) return wy::JsonValue::boolean(false);
    }
    if (auto n = whole_number(v)) return *n;
    if (auto x = decimal_number(v)) return *x;
    return wy::JsonValue::string(std::string(v));
}

ComputeRequest compute_request(const CapabilityForm& form) {
    wy::JsonValue inputs = wy::JsonValue::object();
    wy::JsonValue explain_inputs = wy::JsonValue::object();
    for (const InputRow& row : form.rows) {
        // The target is the unknown to solve for, so its row is skipped even when it holds a
        // value.
        if (form.target && row.name == *form.target) continue;
        const std::string_view v = wy::trim_white_space(row.value);
        if (v.empty()) continue;
        // A kind without a unit ("1") or an unknown kind sends the value alone.
        std::string_view u;
        std::string sent(v);
        // Otherwise u stays empty, and a unit left in the row reaches neither the request nor the
        // explanation.
        if (!row.kind_unit.empty() && row.kind_unit != "1") {
            u = wy::trim_white_space(row.unit);
            if (!u.empty()) sent = std::string(v) + " " + std::string(u);
        }
        inputs.set(row.name, wy::JsonValue::string(std::move(sent)));
        // Typed from v, not from the text sent: "5" with unit "m" is sent as "5 m" but explained
        // as the number 5 and the unit "m".
        explain_inputs.set(row.name, wy::JsonValue::object({{"value", compute_typed_input(v, row.type)},
                                                            {"unit", wy::JsonValue::string(std::string(u))}}));
    }
    wy::JsonValue request = wy::JsonValue::object(
        {{"key", wy::JsonValue::string(form.key)},
         {"inputs", std::move(inputs)},
         {"target", form.target ? wy::JsonValue::string(*form.target) : wy::JsonValue::null()}});
    return {wy::json_write(request), std::move(explain_inputs)};
}

}  // namespace velmor
