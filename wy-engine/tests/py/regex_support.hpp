#pragma once
// Shared by the regex tests: results shown as text, so cases read as tables.
#include <string>
#include <vector>

#include "py/re/regex.hpp"
#include "py/text.hpp"

namespace wy::regex_test {

// A value as repr() shows it, or an error as Kind("message").
inline std::string show(const PyValueResult& r) { return r.ok() ? py_repr(r.value()) : py_error_debug_fmt(r.error()); }

// re.<fn>(pattern, *args) with the flags, as the procedures call it.
inline std::string re_call(std::string_view fn, std::string_view pattern, std::vector<PyValue> args,
                           int64_t flags = 0) {
    return show(pyre_builtin_compile(fn, PyValue(pattern), args, flags));
}

// A method of the match that re.search(pattern, text) finds.
inline std::string on_match(std::string_view pattern, std::string_view text, std::string_view method,
                            std::vector<PyValue> args = {}) {
    PyValueResult m = pyre_builtin_compile("search", PyValue(pattern), std::vector<PyValue>{PyValue(text)}, 0);
    if (!m.ok() || !m.value().is(Kind::Match)) return "no match: " + show(m);
    return show(pyre_match_method(m.value().payload<MatchObj>(), method, args));
}

}  // namespace wy::regex_test
