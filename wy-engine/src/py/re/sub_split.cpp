// re.sub and re.split over the successive matches of the whole text.
#include "py/callable.hpp"
#include "py/re/engine.hpp"
#include "py/text.hpp"

namespace wy {

using re_engine::append_capped;

// Builds the result left to right: for each match, the untouched text since the previous match,
// then the replacement. With 'a', '-' and 'banana' at count 1, out becomes 'b-', last is 2, and
// the tail 'nana' completes 'b-nana'.
PyValueResult pyre_sub(const PatternRef& p, const PyValue& repl, const PyValue& text, int64_t count) {
    std::string_view s = text.text();
    std::string out;
    size_t last = 0;
    int64_t index = 0;
    std::optional<std::vector<re_engine::TemplatePiece>> pieces;  // read at the first match
    TRY(re_engine::for_each_match(*p, s, [&](const std::vector<ReSpan>& spans) -> PyResult<bool> {
        // Tested before anything is appended, so last still marks the end of the last replaced
        // match and the tail keeps this match unchanged.
        if (count >= 1 && index >= count) return false;
        ++index;
        size_t ms = static_cast<size_t>(spans[0].first), me = static_cast<size_t>(spans[0].second);
        TRY(append_capped(out, s.substr(last, ms - last)));
        if (repl.is(Kind::Str)) {
            if (!pieces) pieces = TRY(re_engine::parse_template(repl.text(), *p));
            TRY(re_engine::expand_template(*pieces, spans, s, out));
        } else if (repl.is(Kind::Function)) {
            // The spans are copied into the Match, so a function that keeps it does not depend on
            // the walk's own vector. Its result is inserted as is, with no template escapes
            // expanded.
            PyValue result = TRY(py_call(repl, {re_engine::new_match_value(p, text, spans)}));
            TRY(append_capped(out, py_str(result)));
        } else {
            return type_error("repl must be a str or a function");
        }
        last = me;
        return true;
    }));
    if (index == 0) return text;  // nothing replaced: the same immutable text
    TRY(append_capped(out, s.substr(last)));
    return make_str(std::move(out));
}

PyValueResult pyre_split(const CompiledPattern& p, std::string_view text, int64_t maxsplit) {
    std::vector<PyValue> items;
    size_t last = 0;
    int64_t index = 0;
    TRY(re_engine::for_each_match(p, text, [&](const std::vector<ReSpan>& spans) -> PyResult<bool> {
        if (maxsplit > 0 && index >= maxsplit) return false;
        ++index;
        // spans.size() is exactly what this match adds: one piece plus one entry per group.
        if (items.size() + spans.size() > re_engine::kMaxResultItems) return re_engine::result_too_large();
        size_t ms = static_cast<size_t>(spans[0].first);
        items.push_back(make_str(std::string(text.substr(last, ms - last))));
        for (size_t g = 1; g < spans.size(); ++g) {
            auto [b, e] = spans[g];
            items.push_back(b < 0 ? PyValue()
                                  : make_str(std::string(text.substr(static_cast<size_t>(b), static_cast<size_t>(e - b)))));
        }
        last = static_cast<size_t>(spans[0].second);
        return true;
    }));
    // Added even when empty: splitting 'banana' at 'a' gives 'b', 'n', 'n', ''. Without a match it
    // is the whole text.
    items.push_back(make_str(std::string(text.substr(last))));
    return py_list_from_vec(std::move(items));
}

}  // namespace wy
