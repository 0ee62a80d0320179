// Temporary definitions so the container, collection and method code links
// before the modules that own these functions land.
#include <span>
#include <string>
#include <string_view>

#include "py/containers.hpp"
#include "py/equality.hpp"
#include "py/kinds/regex.hpp"
#include "py/method_tables.hpp"
#include "py/iter.hpp"
#include "py/ops.hpp"
#include "py/work_limit.hpp"
#include "text/utf8.hpp"

namespace wy {

// pending: owned elsewhere
PyResult<std::vector<PyValue>> py_iter_items(const PyValue& v) {
    switch (v.kind()) {
        case Kind::Str: {
            std::vector<PyValue> out;
            const std::string& s = v.text();
            for (size_t pos = 0; pos < s.size();) {
                size_t start = pos;
                // The decoder moves pos past one whole character, and the loop has no other
                // increment. For "aé" pos goes 0, 1, 3, so the pieces are one byte and then two,
                // and no character is split.
                utf8_decode_at(s, pos);
                out.push_back(make_str(s.substr(start, pos - start)));
            }
            return out;
        }
        case Kind::List:
        case Kind::Tuple: return v.seq_items();
        case Kind::Set: return v.set_items();
        case Kind::Dict: {
            std::vector<PyValue> out;
            // Iterating a dict yields its keys alone, as in Python; the values are dropped.
            for (const auto& kv : v.dict_items()) out.push_back(kv.first);
            return out;
        }
        default: return type_error("object is not iterable");
    }
}

// pending: owned elsewhere
PyValueResult py_lt(const PyValue& a, const PyValue& b) {
    // The step is charged before either operand is looked at, so a refusal from the work limit
    // returns before any comparing starts.
    TRY(work_step());
    // Sets are only partially ordered, so they bypass py_compare: "<" means proper subset. The
    // size test makes it strict and skips the subset walk when it fails. {1} < {1, 2} holds, {1,
    // 2} < {1, 2} stops at 2 < 2, and {1} and {2, 3} are unordered both ways.
    if (a.is(Kind::Set) && b.is(Kind::Set))
        return a.set_items().size() < b.set_items().size() && py_set_subset(a, b);
    // Any ordering other than Less gives False, while an error from py_compare is passed on to the
    // caller.
    return TRY(py_compare(a, b)) == Ordering::Less;
}

// pending: owned elsewhere
PyValueResult py_str_method(std::string_view, std::string_view name, std::span<const PyValue>) {
    // The method name goes into the message, so a call of "upper" reports "str.upper"; the text
    // and the arguments are not read.
    return unsupported("str." + std::string(name));
}

// pending: owned elsewhere
PyValueResult py_str_translate(std::string_view text, const PyValue&) { return text; }

// pending: owned elsewhere
PyValueResult pyre_pattern_method(const std::shared_ptr<const CompiledPattern>&, std::string_view name, std::span<const PyValue>) {
    return unsupported("re." + std::string(name));
}

// pending: owned elsewhere
PyValueResult pyre_match_method(const MatchObj&, std::string_view name, std::span<const PyValue>) {
    return unsupported("Match." + std::string(name));
}

// pending: owned elsewhere
PyValueResult pyre_group_value(const MatchObj&, const PyValue&) { return index_error(); }

// pending: owned elsewhere
PyValueResult py_expr_method(const PyValue&, std::string_view name, std::span<const PyValue>) {
    return unsupported("expression method ." + std::string(name));
}

// pending: owned elsewhere
PyValueResult py_poly_method(const PyValue&, std::string_view name, std::span<const PyValue>) {
    return unsupported("polynomial method ." + std::string(name));
}

}  // namespace wy
