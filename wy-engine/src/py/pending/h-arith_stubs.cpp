// Temporary definitions of functions other branches own, so that the
// arithmetic tests link before those branches land. Each is deleted at merge.
#include <cmath>
#include <cstdlib>
#include <string>

#include "input/records.hpp"
#include "py/containers.hpp"
#include "py/equality.hpp"
#include "py/iter.hpp"
#include "text/utf8.hpp"

namespace wy {

// pending: owned elsewhere
PyResult<std::vector<PyValue>> py_iter_items(const PyValue& v) {
    switch (v.kind()) {
        case Kind::Str: {
            std::vector<PyValue> out;
            size_t pos = 0;
            const std::string& s = v.text();
            while (pos < s.size()) {
                size_t start = pos;
                utf8_decode_at(s, pos);
                out.push_back(make_str(s.substr(start, pos - start)));
            }
            return out;
        }
        case Kind::List:
        case Kind::Tuple: return py_clone_values(v.seq_items());
        case Kind::Set: return py_clone_values(v.set_items());
        case Kind::Dict: {
            std::vector<PyValue> keys;
            for (const auto& kv : v.dict_items()) keys.push_back(kv.first);
            return keys;
        }
        default: return type_error("object is not iterable");
    }
}

// pending: owned elsewhere
PyHookResult py_set_binop(const PyValue&, const PyValue&, std::string_view) { return NOT_HANDLED; }

// pending: owned elsewhere
bool py_set_subset(const PyValue& s, const PyValue& t) {
    for (const PyValue& m : s.set_items()) {
        bool found = false;
        for (const PyValue& n : t.set_items())
            if (py_eq(m, n)) {
                found = true;
                break;
            }
        if (!found) return false;
    }
    return true;
}

// pending: owned elsewhere
std::optional<double> py_parse_float(std::string_view text) {
    std::string s(trim_white_space(text));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return std::nullopt;
    return d;
}

// pending: owned elsewhere
double math_log2_dd(double x) { return std::log2(x); }

// pending: owned elsewhere
double py_complex_abs(double re, double im) { return std::hypot(re, im); }

}  // namespace wy
