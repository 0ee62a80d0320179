// The readers' text rewrites, run by the runtime's regular expressions so that
// \b, \d, \s and \w mean what they mean in Python.
#include "py/re/regex.hpp"
#include "symparse/readers.hpp"

namespace wy {

PyResult<std::string> symparse_regex_replace(std::string_view pattern, std::string_view replacement, std::string text) {
    auto compiled = pyre_compile(pattern, 0);
    if (!compiled.ok()) return internal_defect("a fixed pattern");
    auto r = pyre_sub(compiled.value(), make_str(std::string(replacement)), make_str(text), 0);
    if (!r.ok() || !r.value().is(Kind::Str)) return text;
    return r.value().text();
}

}  // namespace wy
