// Substring search: find, index, count, startswith, endswith. Searches compare
// bytes, which for UTF-8 texts is comparing characters; positions are reported
// as character indices of the whole text, whatever part was searched.
#include <cstdint>

#include "py/strings_methods.hpp"
#include "text/utf8.hpp"

namespace wy::str_methods {

namespace {

// The part searched: the whole text with one argument, else the tail from the
// start argument (none when the start lies past the end).
PyResult<std::optional<StrTail>> searched_part(std::string_view text, std::span<const PyValue> args) {
    if (args.size() < 2) return std::optional<StrTail>(StrTail{text, 0});
    return py_str_tail_from(text, args);
}

// Character position of the first occurrence, or -1.
PyResult<int64_t> first_position(std::string_view text, std::span<const PyValue> args) {
    std::string_view sub = TRY(py_str_arg(args, 0));
    std::optional<StrTail> tail = TRY(searched_part(text, args));
    if (!tail) return int64_t{-1};
    size_t at = tail->part.find(sub);
    if (at == std::string_view::npos) return int64_t{-1};
    return static_cast<int64_t>(tail->start + utf8_index_of(tail->part, at));
}

enum class End { Start, Finish };

bool has_affix(std::string_view part, std::string_view affix, End end) {
    return end == End::Start ? part.starts_with(affix) : part.ends_with(affix);
}

// One str, or a tuple of them tried in order; a start argument cuts the part first.
PyValueResult affix_test(std::string_view text, std::span<const PyValue> args, End end) {
    if (args.empty()) return type_error("missing argument");
    const PyValue& first = args[0];
    if (args.size() < 2 && !first.is(Kind::Tuple)) return has_affix(text, TRY(py_str_arg(args, 0)), end);
    std::optional<StrTail> tail = TRY(py_str_tail_from(text, args));
    if (!tail) return false;
    std::span<const PyValue> candidates = first.is(Kind::Tuple) ? std::span<const PyValue>(first.tuple_items())
                                                                : std::span<const PyValue>(&first, 1);
    // An item is checked only when reached: a bad item after a match never fails.
    for (const PyValue& c : candidates) {
        if (!c.is(Kind::Str)) return type_error("a str is required");
        if (has_affix(tail->part, c.text(), end)) return true;
    }
    return false;
}

}  // namespace

PyValueResult find(std::string_view text, std::span<const PyValue> args) { return TRY(first_position(text, args)); }

PyValueResult index(std::string_view text, std::span<const PyValue> args) {
    int64_t at = TRY(first_position(text, args));
    if (at < 0) return value_error("substring not found");
    return at;
}

PyValueResult count(std::string_view text, std::span<const PyValue> args) {
    std::string_view sub = TRY(py_str_arg(args, 0));
    std::optional<StrTail> tail = TRY(searched_part(text, args));
    if (!tail) return 0;
    int64_t n = 0;
    for_each_occurrence(tail->part, sub, [&](size_t) { ++n; });
    return n;
}

PyValueResult startswith(std::string_view text, std::span<const PyValue> args) {
    return affix_test(text, args, End::Start);
}

PyValueResult endswith(std::string_view text, std::span<const PyValue> args) {
    return affix_test(text, args, End::Finish);
}

}  // namespace wy::str_methods
