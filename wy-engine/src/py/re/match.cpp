// search, match and fullmatch of a compiled pattern, and the `re.Match` value
// with its methods. Spans are kept in bytes; methods report characters.
#include <algorithm>

#include "py/re/engine.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

enum class Mode { Search, Match, Fullmatch };

// Each kind of search with the form it runs from position 0.
struct ModeEntry {
    std::string_view name;
    Mode mode;
    ReForm form_at_start;
};
constexpr ModeEntry kModes[] = {
    {"fullmatch", Mode::Fullmatch, ReForm::Fullmatch},
    {"match", Mode::Match, ReForm::Match},
    {"search", Mode::Search, ReForm::Search},
};

const ModeEntry* mode_named(std::string_view name) {
    for (const auto& m : kModes)
        if (m.name == name) return &m;
    return nullptr;
}

// The group number `key` selects: a str names a group, an int numbers one
// (0 .. G); any other key (a bool or a big int too) selects none.
std::optional<size_t> group_index(const MatchObj& m, const PyValue& key) {
    if (key.is(Kind::Int)) {
        int64_t n = key.int_value();
        if (n >= 0 && static_cast<uint64_t>(n) < m.spans.size()) return static_cast<size_t>(n);
        return std::nullopt;
    }
    if (key.is(Kind::Str)) {
        for (const auto& [name, number] : m.pattern->group_names)
            if (name == key.text()) return static_cast<size_t>(number);
    }
    return std::nullopt;
}

std::string_view group_text(const MatchObj& m, size_t g) {
    auto [b, e] = m.spans[g];
    return std::string_view(m.subject.text()).substr(static_cast<size_t>(b), static_cast<size_t>(e - b));
}

// The group's text, or `absent` when it did not take part.
PyValue group_or(const MatchObj& m, size_t g, const PyValue& absent) {
    if (m.spans[g].first < 0) return absent;
    return make_str(std::string(group_text(m, g)));
}

// start, end and span: character positions, -1 for a group that took no part.
PyResult<std::pair<int64_t, int64_t>> char_span(const MatchObj& m, std::span<const PyValue> args) {
    size_t g = 0;
    if (!args.empty()) {
        auto idx = group_index(m, args[0]);
        if (!idx) return index_error();
        g = *idx;
    }
    auto [b, e] = m.spans[g];
    if (b < 0) return std::pair<int64_t, int64_t>{-1, -1};
    std::string_view s = m.subject.text();
    int64_t start = static_cast<int64_t>(utf8_index_of(s, static_cast<size_t>(b)));
    int64_t len = static_cast<int64_t>(utf8_length(s.substr(static_cast<size_t>(b), static_cast<size_t>(e - b))));
    return std::pair<int64_t, int64_t>{start, start + len};
}

PyValueResult m_group(const MatchObj& m, std::span<const PyValue> args) {
    if (args.empty()) return make_str(std::string(group_text(m, 0)));
    if (args.size() == 1) return pyre_group_value(m, args[0]);
    std::vector<PyValue> items;
    items.reserve(args.size());
    for (const auto& key : args) items.push_back(TRY(pyre_group_value(m, key)));
    return py_tuple_from_vec(std::move(items));
}

PyValueResult m_groups(const MatchObj& m, std::span<const PyValue> args) {
    PyValue absent = args.empty() ? PyValue() : args[0];
    std::vector<PyValue> items;
    items.reserve(m.spans.size() - 1);
    for (size_t g = 1; g < m.spans.size(); ++g) items.push_back(group_or(m, g, absent));
    return py_tuple_from_vec(std::move(items));
}

PyValueResult m_groupdict(const MatchObj& m, std::span<const PyValue> args) {
    PyValue absent = args.empty() ? PyValue() : args[0];
    std::vector<std::pair<PyValue, PyValue>> items;
    for (const auto& [name, number] : m.pattern->group_names)
        items.emplace_back(make_str(name), group_or(m, static_cast<size_t>(number), absent));
    return py_dict_from_vec(std::move(items));
}

PyValueResult m_start(const MatchObj& m, std::span<const PyValue> args) {
    return PyValue(TRY(char_span(m, args)).first);
}
PyValueResult m_end(const MatchObj& m, std::span<const PyValue> args) {
    return PyValue(TRY(char_span(m, args)).second);
}
PyValueResult m_span(const MatchObj& m, std::span<const PyValue> args) {
    auto [s, e] = TRY(char_span(m, args));
    return py_tuple_from_vec({PyValue(s), PyValue(e)});
}

struct MatchMethod {
    std::string_view name;
    PyValueResult (*fn)(const MatchObj&, std::span<const PyValue>);
};
constexpr MatchMethod kMatchMethods[] = {  // sorted by name
    {"end", m_end},         {"group", m_group}, {"groupdict", m_groupdict},
    {"groups", m_groups},   {"span", m_span},   {"start", m_start},
};

}  // namespace

PyValue re_engine::new_match_value(const PatternRef& p, const PyValue& text, std::vector<ReSpan> spans) {
    auto* m = new MatchObj;
    m->pattern = p;
    m->subject = text;
    m->spans = std::move(spans);
    return PyValue(Kind::Match, m);
}

std::pair<size_t, size_t> pyre_char_range(std::string_view text, int64_t pos, std::optional<int64_t> endpos) {
    // A position at or below 0 and a missing endpos need no walk over the text.
    size_t s = pos <= 0 ? 0 : utf8_offset_of(text, static_cast<size_t>(pos));
    size_t e = !endpos ? text.size() : *endpos <= 0 ? 0 : utf8_offset_of(text, static_cast<size_t>(*endpos));
    return {s, e};
}

PyValueResult pyre_match(std::string_view method, const PatternRef& p, const PyValue& text, int64_t pos,
                         std::optional<int64_t> endpos) {
    auto mode = mode_named(method);
    if (!mode) return unsupported("re." + std::string(method));
    std::string_view s = text.text();
    auto [start, end] = pyre_char_range(s, pos, endpos);
    if (end < start) return PyValue();
    std::string_view hay = s.substr(0, end);  // anchors and look-around see all of it
    ReForm form = start == 0                      ? mode->form_at_start
                  : mode->mode == Mode::Fullmatch ? ReForm::FullmatchFromPos
                                                  : ReForm::Search;
    // From a position, match and fullmatch take only a match starting there; an
    // anchored attempt finds exactly that one without scanning the rest.
    bool anchored = start > 0 && mode->mode != Mode::Search;
    std::vector<ReSpan> spans;
    bool found = TRY(re_engine::run(p->form(form), hay, start, p->group_count, anchored, false, spans));
    if (!found) return PyValue();
    return re_engine::new_match_value(p, text, std::move(spans));
}

PyValueResult pyre_group_value(const MatchObj& m, const PyValue& key) {
    auto g = group_index(m, key);
    if (!g) return index_error();
    return group_or(m, *g, PyValue());
}

PyValueResult pyre_match_method(const MatchObj& m, std::string_view name, std::span<const PyValue> args) {
    auto it = std::lower_bound(std::begin(kMatchMethods), std::end(kMatchMethods), name,
                               [](const MatchMethod& mm, std::string_view n) { return mm.name < n; });
    if (it == std::end(kMatchMethods) || it->name != name) return unsupported("Match." + std::string(name));
    return it->fn(m, args);
}

}  // namespace wy
