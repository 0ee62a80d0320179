// pyre_compile and the per-thread pattern cache: every (pattern text, flags) is
// translated and compiled once per thread; later calls are one hash lookup.
#include <algorithm>
#include <functional>
#include <unordered_map>

#include "py/re/engine.hpp"

namespace wy {

namespace {

constexpr int64_t kKnownFlags = RE_IGNORECASE | RE_MULTILINE | RE_DOTALL | RE_VERBOSE;

struct CacheKey {
    std::string text;
    int64_t flags;
};
struct CacheKeyView {
    std::string_view text;
    int64_t flags;
};

// Looked up by a view, so a hit allocates nothing.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(const CacheKeyView& k) const {
        return std::hash<std::string_view>{}(k.text) ^ (std::hash<int64_t>{}(k.flags) * 0x9E3779B97F4A7C15ull);
    }
    size_t operator()(const CacheKey& k) const { return (*this)(CacheKeyView{k.text, k.flags}); }
};
struct KeyEq {
    using is_transparent = void;
    static CacheKeyView view(const CacheKey& k) { return {k.text, k.flags}; }
    static CacheKeyView view(const CacheKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        CacheKeyView x = view(a), y = view(b);
        return x.flags == y.flags && x.text == y.text;
    }
};

// No bound and no eviction: an entry lives until its thread ends. Compiled
// patterns are immutable, so handing out shared references is safe.
using PatternCache = std::unordered_map<CacheKey, PatternRef, KeyHash, KeyEq>;
thread_local PatternCache cache;

// "(?" + the letters of the set flags in the order i, m, s, x + ")", or nothing.
std::string flag_prefix(int64_t flags) {
    std::string letters;
    if (flags & RE_IGNORECASE) letters += 'i';
    if (flags & RE_MULTILINE) letters += 'm';
    if (flags & RE_DOTALL) letters += 's';
    if (flags & RE_VERBOSE) letters += 'x';
    return letters.empty() ? letters : "(?" + letters + ")";
}

// (name, number) of every named group, in group-number order.
std::vector<std::pair<std::string, int64_t>> named_groups(const pcre2_code* code) {
    uint32_t count = 0, entry_size = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entry_size);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
    std::vector<std::pair<std::string, int64_t>> names;
    names.reserve(count);
    for (uint32_t k = 0; k < count; ++k) {
        PCRE2_SPTR entry = table + static_cast<size_t>(k) * entry_size;
        int64_t number = (static_cast<int64_t>(entry[0]) << 8) | entry[1];  // two bytes, most significant first
        names.emplace_back(reinterpret_cast<const char*>(entry + 2), number);
    }
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return names;
}

PyResult<PatternRef> compile_new(std::string_view pattern, int64_t flags) {
    if (flags & ~kKnownFlags) return unsupported("re flags " + std::to_string(flags));
    std::string prefix = flag_prefix(flags);
    std::string t = TRY(pyre_translate(pattern, (flags & RE_MULTILINE) != 0));
    auto p = std::make_shared<CompiledPattern>();
    p->pattern = std::string(pattern);
    p->flags = flags;
    // Under VERBOSE a pattern may end inside a "#" comment, which would swallow
    // the closing parenthesis of the anchored forms; a newline ends the comment
    // and is otherwise ignored there.
    const std::string close = (flags & RE_VERBOSE) ? "\n)" : ")";
    const std::string texts[4] = {prefix + t, prefix + "\\A(?:" + t + close, prefix + "\\A(?:" + t + close + "\\z",
                                  prefix + "(?:" + t + close + "\\z"};
    for (size_t f = 0; f < 4; ++f) p->forms[f] = TRY(re_engine::compile_form(texts[f]));
    const pcre2_code* search = p->form(ReForm::Search);
    uint32_t captures = 0;
    pcre2_pattern_info(search, PCRE2_INFO_CAPTURECOUNT, &captures);
    p->group_count = captures;
    p->group_names = named_groups(search);
    return PatternRef(std::move(p));
}

}  // namespace

PyResult<PatternRef> pyre_compile(std::string_view pattern, int64_t flags) {
    if (auto hit = cache.find(CacheKeyView{pattern, flags}); hit != cache.end()) return hit->second;
    // Compiling touches no cache state, so nothing is held across it; a failure
    // stores nothing and the next call fails the same way.
    PatternRef p = TRY(compile_new(pattern, flags));
    cache.emplace(CacheKey{std::string(pattern), flags}, p);
    return p;
}

PyValue pyre_pattern_value(PatternRef p) {
    auto* o = new PatternObj;
    o->source = p->pattern;
    o->flags = p->flags;
    o->compiled = std::move(p);
    return PyValue(Kind::Pattern, o);
}

}  // namespace wy
