// re.findall: over the whole text it walks the successive matches; from a
// position or to an endpos it searches one match after another, without
// skipping an empty match that ends where the previous one ended.
#include "py/re/engine.hpp"

namespace wy {

namespace {

PyValue group_text_or_empty(std::string_view text, ReSpan span) {
    if (span.first < 0) return make_str(std::string());
    return make_str(std::string(text.substr(static_cast<size_t>(span.first), static_cast<size_t>(span.second - span.first))));
}

// Group 0 without groups, group 1 with one, a tuple of groups 1 .. G with more.
PyValue findall_item(std::string_view text, const std::vector<ReSpan>& spans) {
    size_t g = spans.size() - 1;
    if (g <= 1) return group_text_or_empty(text, spans[g]);
    std::vector<PyValue> parts;
    parts.reserve(g);
    for (size_t k = 1; k <= g; ++k) parts.push_back(group_text_or_empty(text, spans[k]));
    return py_tuple_from_vec(std::move(parts));
}

}  // namespace

PyValueResult pyre_findall(const CompiledPattern& p, std::string_view text, int64_t pos,
                           std::optional<int64_t> endpos) {
    auto [s, e] = pyre_char_range(text, pos, endpos);
    std::vector<PyValue> items;
    auto add = [&](const std::vector<ReSpan>& spans) -> PyResult<bool> {
        if (items.size() >= re_engine::kMaxResultItems) return re_engine::result_too_large();
        items.push_back(findall_item(text, spans));
        return true;
    };
    if (s == 0 && e == text.size()) {
        TRY(re_engine::for_each_match(p, text, add));
        return py_list_from_vec(std::move(items));
    }
    std::string_view hay = text.substr(0, e);
    std::vector<ReSpan> spans;
    bool checked = false;
    for (size_t start = s; start <= e;) {
        bool found = TRY(re_engine::run(p.form(ReForm::Search), hay, start, p.group_count, false, checked, spans));
        checked = true;
        if (!found) break;
        size_t ms = static_cast<size_t>(spans[0].first), me = static_cast<size_t>(spans[0].second);
        if (ms < start || me < ms) return internal_defect("a match outside its search window");
        TRY(add(spans));
        start = me > ms ? me : me + re_engine::char_step(hay, me);  // one byte past the end of the text
    }
    return py_list_from_vec(std::move(items));
}

}  // namespace wy
