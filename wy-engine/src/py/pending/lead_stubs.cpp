// Temporary definitions so the str-method tests link before the iteration
// helpers land; deleted at merge.
#include "py/iter.hpp"

namespace wy {

// pending: owned elsewhere
PyResult<std::vector<PyValue>> py_iter_items(const PyValue& v) {
    switch (v.kind()) {
        case Kind::List:
        case Kind::Tuple: return std::vector<PyValue>(v.seq_items());
        case Kind::Set: return std::vector<PyValue>(v.set_items());
        case Kind::Dict: {
            std::vector<PyValue> keys;
            for (const auto& kv : v.dict_items()) keys.push_back(kv.first);
            return keys;
        }
        case Kind::Str: {
            std::vector<PyValue> chars;
            size_t pos = 0;
            while (auto c = py_str_chars_next(v.text(), pos)) chars.push_back(*c);
            return chars;
        }
        default: return type_error("object is not iterable");
    }
}

// pending: owned elsewhere
std::optional<PyValue> py_str_chars_next(const std::string& text, size_t& pos) {
    if (pos >= text.size()) return std::nullopt;
    size_t start = pos;
    unsigned char lead = static_cast<unsigned char>(text[pos]);
    pos += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return make_str(text.substr(start, pos - start));
}

}  // namespace wy

#include "py/containers.hpp"
#include "py/ops.hpp"
#include "py/work_limit.hpp"

namespace wy {

// pending: owned elsewhere
PyValueResult py_lt(const PyValue& a, const PyValue& b) {
    TRY(work_step());
    if (a.is(Kind::Set) && b.is(Kind::Set))
        return a.set_items().size() < b.set_items().size() && py_set_subset(a, b);
    return TRY(py_compare(a, b)) == Ordering::Less;
}

}  // namespace wy
