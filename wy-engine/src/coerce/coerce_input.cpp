// coerce_input: the dispatch on the declared type, and the scalar and list types.
#include <algorithm>

#include "coerce/coerce_readers.hpp"
#include "num/number_text.hpp"
#include "py/text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

using Reader = CoerceResult (*)(const InputDecl&, const InputValue&);

CoerceResult failed(const PyError& e) { return CoerceResult::failed(e.message); }

CoerceResult coerce_text(const InputDecl& decl, const InputValue& value) {
    const std::string* text = nullptr;
    if (auto* t = std::get_if<InputValue::Text>(&value.v)) text = &t->text;
    if (auto* j = std::get_if<InputValue::Json>(&value.v); j && j->value.is_string()) text = &j->value.as_string();
    if (!text) return CoerceResult::failed(decl.symbol + ": expected text, got " + input_value_text(value));
    // The bounds count characters, and hold however the text arrived.
    if (auto refusal = coerce_length_refusal(decl, utf8_length(*text))) return CoerceResult::failed(*refusal);
    return CoerceResult::ok({CoercedInput::Text{*text}});
}

CoerceResult no_such_choice(const InputDecl& decl, const InputValue& value) {
    std::string listed;
    for (size_t i = 0; i < decl.choices.size(); ++i) listed += (i ? ", " : "") + decl.choices[i];
    return CoerceResult::failed(decl.symbol + ": one of " + listed + "; got " + input_value_text(value));
}

CoerceResult coerce_choice(const InputDecl& decl, const InputValue& value) {
    // Lower-casing never shortens a text, so a text with more characters than
    // every choice lower-cased matches none: refused before it is copied and
    // lower-cased, however long it is.
    if (const auto* t = std::get_if<InputValue::Text>(&value.v)) {
        size_t longest = 0;
        for (const std::string& choice : decl.choices) longest = std::max(longest, utf8_length(coerce_lower(choice)));
        if (utf8_length(trim_white_space(t->text)) > longest) return no_such_choice(decl, value);
    }
    std::string wanted = coerce_lower(trim_white_space(coerce_plain_text(value)));
    for (const std::string& choice : decl.choices)
        if (coerce_lower(choice) == wanted) return CoerceResult::ok({CoercedInput::Text{choice}});  // as declared
    return no_such_choice(decl, value);
}

CoerceResult coerce_boolean(const InputDecl& decl, const InputValue& value) {
    if (auto* j = std::get_if<InputValue::Json>(&value.v); j && j->value.is_bool())
        return CoerceResult::ok({CoercedInput::Boolean{j->value.as_bool()}});
    std::string t = coerce_lower(trim_white_space(coerce_plain_text(value)));
    if (t == "true" || t == "yes" || t == "1") return CoerceResult::ok({CoercedInput::Boolean{true}});
    if (t == "false" || t == "no" || t == "0") return CoerceResult::ok({CoercedInput::Boolean{false}});
    return CoerceResult::failed(decl.symbol + ": expected true or false, got " + input_value_text(value));
}

// A range refusal quotes the number as written: a rounded "1e+15" would hide
// the digit that put it out of range.
CoerceResult below_minimum(const InputDecl& decl, const InputValue& value) {
    return CoerceResult::failed(decl.symbol + ": must be at least " + decl.min->text + ", got " + coerce_written_number_text(value));
}
CoerceResult above_maximum(const InputDecl& decl, const InputValue& value) {
    return CoerceResult::failed(decl.symbol + ": must be at most " + decl.max->text + ", got " + coerce_written_number_text(value));
}

CoerceResult coerce_integer(const InputDecl& decl, const InputValue& value) {
    auto whole = coerce_whole_number(value, decl.symbol);
    if (!whole.ok()) {
        // Whole and exact, only past 64 bits: then it is past the declared bound on that side too.
        const int side = coerce_whole_overflow_side(value);
        if (side < 0 && decl.min) return below_minimum(decl, value);
        if (side > 0 && decl.max) return above_maximum(decl, value);
        return failed(whole.error());
    }
    int64_t i = whole.value();
    double x = static_cast<double>(i);  // bounds compare as doubles
    if (decl.min && decl.min->value > x) return below_minimum(decl, value);
    if (decl.max && x > decl.max->value) return above_maximum(decl, value);
    return CoerceResult::ok({CoercedInput::Integer{i}});
}

CoerceResult coerce_vector(const InputDecl& decl, const InputValue& value) {
    // Entries are read as they come. Past the declared maximum they are still
    // read (an unreadable one is the refusal) and counted, but no longer kept.
    std::vector<double> numbers;
    uint64_t n = 0;
    std::optional<PyError> refusal;
    auto take = [&](const InputValue& entry) {
        auto x = coerce_number(entry, decl.symbol);
        if (!x.ok()) {
            refusal = x.error();
            return false;
        }
        if (!decl.max_length || n < *decl.max_length) numbers.push_back(x.value());
        ++n;
        return true;
    };
    if (auto* t = std::get_if<InputValue::Text>(&value.v)) {
        coerce_each_list_text_piece(t->text, [&](std::string_view piece) { return take(InputValue::text(std::string(piece))); });
    } else if (!coerce_each_value_item(value, take)) {
        return CoerceResult::mismatch();
    }
    if (refusal) return failed(*refusal);
    if (auto length = coerce_length_refusal(decl, n)) return CoerceResult::failed(*length);
    return CoerceResult::ok({CoercedInput::Vector{std::move(numbers)}});
}

struct TypeReader {
    std::string_view type;
    Reader read;
};

constexpr TypeReader kReaders[] = {
    {"text", coerce_text},       {"choice", coerce_choice}, {"boolean", coerce_boolean}, {"integer", coerce_integer},
    {"vector", coerce_vector},   {"matrix", coerce_matrix}, {"edges", coerce_edges},
};

}  // namespace

std::optional<std::string> coerce_length_refusal(const InputDecl& decl, uint64_t n) {
    if (decl.min_length && n < *decl.min_length)
        return decl.symbol + ": needs at least " + std::to_string(*decl.min_length) +
               (*decl.min_length == 1 ? " entry, got " : " entries, got ") + std::to_string(n);
    if (decl.max_length && n > *decl.max_length)
        return decl.symbol + ": allows at most " + std::to_string(*decl.max_length) +
               (*decl.max_length == 1 ? " entry, got " : " entries, got ") + std::to_string(n);
    return std::nullopt;
}

CoerceResult coerce_input(const InputDecl& decl, const InputValue& value) {
    for (const TypeReader& r : kReaders)
        if (r.type == decl.type) return r.read(decl, value);
    return CoerceResult::failed(decl.symbol + ": unknown input type " + py_str_repr(decl.type));
}

}  // namespace wy
