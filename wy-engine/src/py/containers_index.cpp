// Subscripts, item assignment and deletion, and len.
//
// An index key is a bool or an int; a negative one counts from the end once,
// and whatever is still outside 0..length-1 is Index (no message).
#include <cstdint>

#include "py/containers.hpp"
#include "py/kinds/regex.hpp"
#include "py/re/regex.hpp"
#include "py/text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// The position a key selects in a sequence of `len` elements.
PyResult<size_t> resolve_index(const PyValue& key, size_t len) {
    int64_t i = TRY(py_to_i64(key));  // bigint: Unsupported; other kinds: Type
    if (i < 0) i += static_cast<int64_t>(len);
    // Compared as unsigned: what is still negative becomes huge and fails too.
    if (static_cast<uint64_t>(i) >= len) return index_error();
    return static_cast<size_t>(i);
}

PyError missing_key(const PyValue& key) { return key_error(py_repr(key)); }

PyValueResult str_char_at(const PyValue& s, const PyValue& key) {
    const std::string& text = s.text();
    size_t pos = utf8_offset_of(text, TRY(resolve_index(key, s.payload<StrObj>().chars())));
    size_t end = pos;
    utf8_decode_at(text, end);
    return make_str(text.substr(pos, end - pos));
}

}  // namespace

PyValueResult py_getitem(const PyValue& container, const PyValue& key) {
    switch (container.kind()) {
        case Kind::Str: return str_char_at(container, key);
        case Kind::List:
        case Kind::Tuple: {
            const auto& items = container.seq_items();
            return items[TRY(resolve_index(key, items.size()))];
        }
        case Kind::Dict: {
            DictObj& dict = container.dict_obj();
            if (auto i = dict.find(key)) return dict.items()[*i].second;
            return missing_key(key);
        }
        case Kind::Match: return pyre_group_value(container.payload<MatchObj>(), key);
        default: return type_error("object is not subscriptable");
    }
}

PyStatus py_setitem(const PyValue& container, const PyValue& key, PyValue value) {
    PyValue keep = container;  // alive even if `container` lives inside the replaced value
    PyValue old;               // released only after the container is consistent again
    if (keep.is(Kind::List)) {
        auto& items = keep.list_items();
        size_t i = TRY(resolve_index(key, items.size()));
        old = std::exchange(items[i], std::move(value));
        return {};
    }
    if (keep.is(Kind::Dict)) {
        DictObj& dict = keep.dict_obj();
        if (auto i = dict.find(key))
            old = std::exchange(dict.value_at(*i), std::move(value));  // the stored key stays
        else
            dict.append(key, std::move(value));
        return {};
    }
    return type_error("object does not support item assignment");
}

PyStatus py_delitem(const PyValue& container, const PyValue& key) {
    PyValue keep = container;
    PyValue old_value;
    std::pair<PyValue, PyValue> old_pair;
    if (keep.is(Kind::List)) {
        auto& items = keep.list_items();
        size_t i = TRY(resolve_index(key, items.size()));
        old_value = std::move(items[i]);
        items.erase(items.begin() + static_cast<ptrdiff_t>(i));
        return {};
    }
    if (keep.is(Kind::Dict)) {
        DictObj& dict = keep.dict_obj();
        auto i = dict.find(key);
        if (!i) return missing_key(key);
        old_pair = dict.take(*i);
        return {};
    }
    return type_error("object doesn't support item deletion");
}

PyValueResult py_len(const PyValue& v) {
    switch (v.kind()) {
        case Kind::Str: return static_cast<int64_t>(v.payload<StrObj>().chars());
        case Kind::List:
        case Kind::Tuple: return static_cast<int64_t>(v.seq_items().size());
        case Kind::Dict: return static_cast<int64_t>(v.dict_items().size());
        case Kind::Set: return static_cast<int64_t>(v.set_items().size());
        default: return type_error("object has no len()");
    }
}

}  // namespace wy
