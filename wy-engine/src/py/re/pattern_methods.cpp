// The methods of a `re.Pattern` (arguments read and checked here, the work done
// by match, findall, split and sub) and the re module's functions, which compile
// their pattern and call the method of the same name.
#include <algorithm>

#include "py/re/regex.hpp"

namespace wy {

namespace {

PyResult<std::string_view> text_arg(const PyValue& v) {
    if (!v.is(Kind::Str)) return type_error("a str is required");
    return std::string_view(v.text());
}

// match, search, fullmatch: (text, optional pos, optional endpos); endpos only
// when exactly three arguments are given and the third is not None.
PyValueResult p_match(const PatternRef& p, std::string_view name, std::span<const PyValue> args) {
    TRY(text_arg(args[0]));
    int64_t pos = args.size() >= 2 ? TRY(py_to_i64(args[1])) : 0;
    std::optional<int64_t> endpos = TRY(py_third_int_arg(args));
    return pyre_match(name, p, args[0], pos, endpos);
}

PyValueResult p_findall(const PatternRef& p, std::string_view, std::span<const PyValue> args) {
    std::string_view text = TRY(text_arg(args[0]));
    int64_t pos = args.size() >= 2 ? TRY(py_to_i64(args[1])) : 0;
    std::optional<int64_t> endpos = TRY(py_third_int_arg(args));
    return pyre_findall(*p, text, pos, endpos);
}

PyValueResult p_split(const PatternRef& p, std::string_view, std::span<const PyValue> args) {
    std::string_view text = TRY(text_arg(args[0]));
    int64_t maxsplit = args.size() >= 2 ? TRY(py_to_i64(args[1])) : 0;
    return pyre_split(*p, text, maxsplit);
}

// sub: (repl, text, optional count); count is read only when exactly three
// arguments are given. repl is checked by pyre_sub, at the first match.
PyValueResult p_sub(const PatternRef& p, std::string_view, std::span<const PyValue> args) {
    TRY(text_arg(args[1]));
    int64_t count = args.size() == 3 ? TRY(py_to_i64(args[2])) : 0;
    return pyre_sub(p, args[0], args[1], count);
}

struct PatternMethod {
    std::string_view name;
    size_t min_args;  // fewer: Type "{}()"
    PyValueResult (*fn)(const PatternRef&, std::string_view, std::span<const PyValue>);
};
constexpr PatternMethod kPatternMethods[] = {  // sorted by name
    {"findall", 1, p_findall}, {"fullmatch", 1, p_match}, {"match", 1, p_match},
    {"search", 1, p_match},    {"split", 1, p_split},     {"sub", 2, p_sub},
};

}  // namespace

PyValueResult pyre_pattern_method(const PatternRef& p, std::string_view name, std::span<const PyValue> args) {
    auto it = std::lower_bound(std::begin(kPatternMethods), std::end(kPatternMethods), name,
                               [](const PatternMethod& m, std::string_view n) { return m.name < n; });
    if (it == std::end(kPatternMethods) || it->name != name) return unsupported("re." + std::string(name));
    if (args.size() < it->min_args) return type_error(std::string(name) + "()");
    return it->fn(p, name, args);
}

PyValueResult pyre_builtin_compile(std::string_view name, const PyValue& pattern, std::span<const PyValue> args,
                                   int64_t flags) {
    PatternRef p;
    if (pattern.is(Kind::Pattern)) {
        p = pattern.payload<PatternObj>().compiled;
    } else if (pattern.is(Kind::Str)) {
        p = TRY(pyre_compile(pattern.text(), flags));
    } else {
        return type_error("a str is required");
    }
    if (name == "compile") return pattern.is(Kind::Pattern) ? pattern : pyre_pattern_value(std::move(p));
    return pyre_pattern_method(p, name, args);
}

}  // namespace wy
