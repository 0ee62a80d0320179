// Runtime values as JSON for the answer, and coerced inputs as runtime values.
#include "py/exchange.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "num/number_text.hpp"
#include "py/kind_slots.hpp"
#include "memory/large_buffer.hpp"
#include "py/text.hpp"

namespace wy {

namespace {

// Nesting deeper than this is written as null: the JSON value, its writer and
// its destructor all recurse, and a legitimate answer is never this deep.
constexpr size_t kMaxNesting = 1000;

JsonValue json_float(double x) {
    if (!std::isfinite(x)) return JsonValue::null();
    if (x == 0.0) x = 0.0;  // negative zero is written 0.0
    return JsonValue::number(num_json_float(x));
}

// The containers being written, outermost first. Meeting one of them again means
// it contains itself; that occurrence is written as null.
using Path = std::vector<const Obj*>;

JsonValue to_json(const PyValue& v, Path& path);

// A list this long of ints is written packed, 8 bytes a number rather than a
// JSON value each (a period of a million terms); shorter lists, which figures
// and messages read item by item, stay values.
constexpr size_t kPackedFrom = 4096;

JsonValue array_of(const std::vector<PyValue>& items, Path& path) {
    if (items.size() >= kPackedFrom &&
        std::all_of(items.begin(), items.end(), [](const PyValue& i) { return i.is(Kind::Int); })) {
        std::vector<int64_t> numbers;
        reserve_large(numbers, items.size());
        for (const PyValue& i : items) numbers.push_back(i.int_value());
        return JsonValue::integers(std::move(numbers));
    }
    std::vector<JsonValue> out;
    out.reserve(items.size());
    for (const auto& i : items) out.push_back(to_json(i, path));
    return JsonValue::array(std::move(out));
}

// Keys are the str() texts of the runtime keys; two keys with one text make one
// member, at the first key's position, with the last value.
JsonValue object_of(const std::vector<std::pair<PyValue, PyValue>>& entries, Path& path) {
    std::vector<JsonValue::Member> members;
    std::unordered_map<std::string, size_t> position;
    members.reserve(entries.size());
    for (const auto& [k, val] : entries) {
        std::string key = py_str(k);
        JsonValue j = to_json(val, path);
        auto [at, inserted] = position.try_emplace(key, members.size());
        if (inserted)
            members.emplace_back(std::move(key), std::move(j));
        else
            members[at->second].second = std::move(j);
    }
    return JsonValue::object(std::move(members));
}

JsonValue container_to_json(const PyValue& v, Path& path) {
    const Obj* o = v.obj();
    if (path.size() >= kMaxNesting || std::find(path.begin(), path.end(), o) != path.end()) return JsonValue::null();
    path.push_back(o);
    JsonValue out = v.is(Kind::Dict)  ? object_of(v.dict_items(), path)
                    : v.is(Kind::Set) ? array_of(v.set_items(), path)
                                      : array_of(v.seq_items(), path);
    path.pop_back();
    return out;
}

JsonValue to_json(const PyValue& v, Path& path) {
    switch (v.kind()) {
        case Kind::NoneType:
        case Kind::Function:
        case Kind::Pattern:
        case Kind::Match: return JsonValue::null();
        case Kind::Bool: return JsonValue::boolean(v.bool_value());
        case Kind::Int: return JsonValue::number(v.int_value());
        case Kind::BigInt: {
            auto digits = py_int_decimal_text(v.bigint());
            return digits ? JsonValue::number(std::move(*digits)) : JsonValue::null();
        }
        case Kind::Float: return json_float(v.float_value());
        case Kind::Complex: return JsonValue::object({{"re", json_float(v.real())}, {"im", json_float(v.imag())}});
        case Kind::Fraction: return json_float(py_ratio_to_f64(v.fraction().get_num(), v.fraction().get_den()));
        case Kind::Str: return JsonValue::string(v.text());
        case Kind::List:
        case Kind::Tuple:
        case Kind::Set:
        case Kind::Dict: return container_to_json(v, path);
        case Kind::Expr:
        case Kind::Poly:
        case Kind::Mpf: {
            // Written as the float or str the kind stands in with.
            const auto stand_in = py_kind_slots(v.kind()).json_stand_in;
            if (!stand_in) return JsonValue::null();
            PyValue plain = stand_in(v);
            if (py_is_optional_kind(plain.kind())) return JsonValue::null();  // never itself again
            return to_json(plain, path);
        }
    }
    return JsonValue::null();
}

}  // namespace

JsonValue py_to_json(const PyValue& v) {
    Path path;
    return to_json(v, path);
}

std::vector<JsonValue> py_to_json_items(std::span<const PyValue> xs) {
    std::vector<JsonValue> out;
    out.reserve(xs.size());
    for (const auto& x : xs) out.push_back(py_to_json(x));
    return out;
}

PyValue py_from_input(const CoercedInput& in) {
    struct Convert {
        PyValue operator()(const CoercedInput::Number& n) const { return PyValue(n.value); }
        PyValue operator()(const CoercedInput::Integer& i) const { return PyValue(i.value); }
        PyValue operator()(const CoercedInput::Text& t) const { return make_str(t.text); }
        PyValue operator()(const CoercedInput::Boolean& b) const { return PyValue(b.value); }
        PyValue operator()(const CoercedInput::Vector& v) const { return py_list_from_floats(v.values); }
        PyValue operator()(const CoercedInput::Matrix& m) const {
            std::vector<PyValue> rows;
            rows.reserve(m.rows.size());
            for (const auto& r : m.rows) rows.push_back(py_list_from_floats(r));
            return py_list_from_vec(std::move(rows));
        }
        PyValue operator()(const CoercedInput::Edges& e) const {
            std::vector<PyValue> edges;
            edges.reserve(e.edges.size());
            for (const Edge& edge : e.edges) {
                std::vector<PyValue> parts{make_str(edge.u), make_str(edge.v)};
                if (edge.weight) parts.emplace_back(*edge.weight);
                edges.push_back(py_tuple_from_vec(std::move(parts)));
            }
            return py_list_from_vec(std::move(edges));
        }
    };
    return std::visit(Convert{}, in.v);
}

}  // namespace wy
