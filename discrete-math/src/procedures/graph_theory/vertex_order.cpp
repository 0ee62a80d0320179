#include "procedures/graph_theory/vertex_order.hpp"

#include <algorithm>
#include <utility>

#include "procedures/frame/prelude.hpp"
#include "py/re/regex.hpp"

namespace wy::dm {

namespace {

bool ascii_whole_number(std::string_view s) {
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A label of decimal digits outside 0-9 still reads as a whole number ("\d" is
// every Unicode decimal digit); int() then decides, and refuses it.
PyResult<bool> unicode_whole_number(const std::string& s) {
    if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return false;
    PatternRef pattern = TRY(pyre_compile("-?\\d+", 0));
    PyValue match = TRY(pyre_match("fullmatch", pattern, make_str(s)));
    return !match.is_none();
}

VertexKey numeric_key(std::string text, std::string_view decimal) {
    VertexKey key;
    key.numeric = true;
    key.negative = !decimal.empty() && decimal[0] == '-';
    if (key.negative) decimal.remove_prefix(1);
    size_t nz = decimal.find_first_not_of('0');
    key.digits = nz == std::string_view::npos ? std::string() : std::string(decimal.substr(nz));
    if (key.digits.empty()) key.negative = false;  // "-0" is 0
    key.text = std::move(text);
    return key;
}

// a < b for two magnitudes written without leading zeros.
bool magnitude_less(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Items with their keys, sorted stably by key.
PyResult<std::vector<PyValue>> sorted_by(std::vector<PyValue> items, PyResult<VertexKey> (*key_of)(const PyValue&)) {
    std::vector<std::pair<VertexKey, size_t>> keyed;
    keyed.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) keyed.emplace_back(TRY(key_of(items[i])), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PyValue> out;
    out.reserve(items.size());
    for (const auto& [key, i] : keyed) out.push_back(std::move(items[i]));
    return out;
}

PyResult<VertexKey> item_key_of(const PyValue& x, int64_t i) {
    PyValue label = TRY(py_getitem(x, PyValue(i)));
    return vertex_key_of(label);
}

PyResult<VertexKey> first_member_key(const PyValue& c) { return item_key_of(c, 0); }

PyValueResult item_key(const PyValue& x, int64_t i) {
    PyValue label = TRY(py_getitem(x, PyValue(i)));
    return vertex_key(label);
}

}  // namespace

PyResult<VertexKey> vertex_key_of(const PyValue& v) {
    std::string s = py_str(v);
    if (ascii_whole_number(s)) {
        std::string decimal = s;
        return numeric_key(std::move(s), decimal);
    }
    if (TRY(unicode_whole_number(s))) {
        PyValue n = TRY(py_int(make_str(s)));
        return numeric_key(std::move(s), py_str(n));
    }
    VertexKey key;
    key.text = std::move(s);
    return key;
}

bool operator<(const VertexKey& a, const VertexKey& b) {
    if (a.numeric != b.numeric) return a.numeric;
    if (a.numeric && (a.negative != b.negative || a.digits != b.digits)) {
        if (a.negative != b.negative) return a.negative;
        return a.negative ? magnitude_less(b.digits, a.digits) : magnitude_less(a.digits, b.digits);
    }
    return a.text < b.text;  // std::string compares bytes unsigned: UTF-8 byte order is code point order
}

PyValueResult vertex_key(const PyValue& v) {
    PyValue text = make_str(py_str(v));
    VertexKey key = TRY(vertex_key_of(text));
    if (!key.numeric) return make_tuple({PyValue(int64_t{1}), PyValue(int64_t{0}), text});
    PyValue n = TRY(py_int(text));
    return make_tuple({PyValue(int64_t{0}), n, text});
}

PyValueResult sorted_vertices(const PyValue& x) {
    std::vector<PyValue> items;
    if (x.is(Kind::Dict)) {
        for (const auto& [k, v] : x.dict_items()) items.push_back(k);
    } else {
        items = TRY(py_iter_items(x));
    }
    return py_list_from_vec(TRY(sorted_labels(std::move(items))));
}

PyResult<std::vector<PyValue>> sorted_labels(std::vector<PyValue> labels) { return sorted_by(std::move(labels), vertex_key_of); }

PyValueResult sorted_edges(const PyValue& edges) {
    std::vector<PyValue> items = TRY(py_iter_items(edges));
    std::vector<std::pair<std::pair<VertexKey, VertexKey>, size_t>> keyed;
    keyed.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        VertexKey a = TRY(item_key_of(items[i], 0));
        VertexKey b = TRY(item_key_of(items[i], 1));
        keyed.push_back({{std::move(a), std::move(b)}, i});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        if (x.first.first < y.first.first) return true;
        if (y.first.first < x.first.first) return false;
        return x.first.second < y.first.second;
    });
    std::vector<PyValue> out;
    out.reserve(items.size());
    for (const auto& [key, i] : keyed) out.push_back(items[i]);
    return py_list_from_vec(std::move(out));
}

PyValueResult sorted_components(const PyValue& components) {
    std::vector<PyValue> items = TRY(py_iter_items(components));
    return py_list_from_vec(TRY(sorted_by(std::move(items), first_member_key)));
}

PyValue vertex_key_closure() {
    return make_function([](std::span<const PyValue> args) { return vertex_key(args.empty() ? PyValue() : args[0]); });
}

PyValue edge_key_closure() {
    return make_function([](std::span<const PyValue> args) -> PyValueResult {
        PyValue e = args.empty() ? PyValue() : args[0];
        PyValue a = TRY(item_key(e, 0));
        PyValue b = TRY(item_key(e, 1));
        return make_tuple({a, b});
    });
}

PyValue component_key_closure() {
    return make_function([](std::span<const PyValue> args) { return item_key(args.empty() ? PyValue() : args[0], 0); });
}

}  // namespace wy::dm
