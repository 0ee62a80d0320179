// dict(): building a dict, and updating one from another dict or from pairs.
#include <string>

#include "py/containers.hpp"
#include "py/iter.hpp"

namespace wy {

PyStatus py_dict_update(const PyValue& target, const PyValue& source) {
    if (source.is(Kind::List) || source.is(Kind::Tuple)) {
        std::vector<PyValue> elements = source.seq_items();  // copies: the target may hold the source
        for (const PyValue& element : elements) {
            std::vector<PyValue> pair = TRY(py_iter_items(element));
            if (pair.size() != 2)
                return value_error("dictionary update sequence element has length " + std::to_string(pair.size()) +
                                   "; 2 is required");
            TRY(py_setitem(target, pair[0], pair[1]));
        }
        return {};
    }
    if (source.is(Kind::Dict)) {
        // Copies first, so a dict may be updated from itself.
        std::vector<std::pair<PyValue, PyValue>> pairs = source.dict_items();
        for (auto& [key, value] : pairs) TRY(py_setitem(target, key, std::move(value)));
        return {};
    }
    return type_error("'object' is not a mapping");
}

PyValueResult py_dict_from(const PyValue* source, std::vector<std::pair<PyValue, PyValue>> keywords) {
    PyValue out = py_dict_from_vec({});
    if (source && source->is(Kind::Dict)) {
        out.dict_obj().replace(source->dict_items());  // its keys are already pairwise unequal
    } else if (source) {
        std::vector<PyValue> items = TRY(py_iter_items(*source));
        for (const PyValue& item : items) {
            std::vector<PyValue> pair = TRY(py_iter_items(item));
            if (pair.size() != 2) return value_error("dictionary update sequence element has the wrong length");
            TRY(py_setitem(out, pair[0], std::move(pair[1])));
        }
    }
    for (auto& [key, value] : keywords) TRY(py_setitem(out, key, std::move(value)));
    return out;
}

}  // namespace wy
