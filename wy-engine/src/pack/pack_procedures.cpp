// Procedure objects: inputs, outputs, conditions and equations, then the texts.
#include "num/int_text.hpp"
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

#include "num/number_text.hpp"
#include "pack/pack_fields.hpp"
#include "pack/pack_readers.hpp"
#include "units/decimal_literal.hpp"

namespace wy {

namespace pf = pack_fields;

namespace {

// "min"/"max": an integer keeps its digits as text; any other finite number its
// shortest repr (2.50 -> 2.5, 1e3 -> 1000.0).
std::optional<InputBound> read_bound(const JsonValue& obj, std::string_view key) {
    const JsonValue* v = pf::member(obj, key);
    if (!v || !v->is_number()) return std::nullopt;
    if (auto i = num_parse_int64(v->number_text())) return InputBound{static_cast<double>(*i), std::to_string(*i)};
    auto d = decimal_literal_value(v->number_text());
    if (!d || !std::isfinite(*d)) return std::nullopt;
    return InputBound{*d, num_float_repr(*d)};
}

// "min_length"/"max_length": an optional "+" and ASCII digits within 64 unsigned bits.
std::optional<uint64_t> read_count(const JsonValue& obj, std::string_view key) {
    const JsonValue* v = pf::member(obj, key);
    if (!v || !v->is_number()) return std::nullopt;
    std::string_view t = v->number_text();
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    unsigned __int128 n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<unsigned>(c - '0');
        if (n > std::numeric_limits<uint64_t>::max()) return std::nullopt;
    }
    return static_cast<uint64_t>(n);
}

InputDecl read_input(const JsonValue& obj) {
    InputDecl d;
    d.symbol = pf::text(obj, "symbol");
    d.kind = pf::text(obj, "kind");
    d.meaning = pf::text(obj, "meaning");
    d.required = pf::flag(obj, "required", true);
    d.type = pf::text(obj, "type");
    d.choices = pf::text_list(obj, "choices");
    d.min = read_bound(obj, "min");
    d.max = read_bound(obj, "max");
    d.min_length = read_count(obj, "min_length");
    d.max_length = read_count(obj, "max_length");
    return d;
}

PyResult<OutputDecl> read_output(const JsonValue& obj) {
    OutputDecl d;
    if (const JsonValue* e = pf::member(obj, "expr"); e && !e->is_null()) d.expr = TRY(expr_read(*e));
    d.symbol = pf::text(obj, "symbol");
    d.kind = pf::text(obj, "kind");
    d.meaning = pf::text(obj, "meaning");
    return d;
}

}  // namespace

PyResult<Procedure> pack_read_procedure(const JsonValue& obj) {
    Procedure p;
    for (const JsonValue& input : pf::array_items(obj, "inputs")) p.inputs.push_back(read_input(input));
    for (const JsonValue& output : pf::array_items(obj, "outputs")) p.outputs.push_back(TRY(read_output(output)));
    for (const JsonValue& c : pf::array_items(obj, "conditions")) {
        Condition cond;
        cond.text = pf::text(c, "text");
        cond.diff = TRY(pf::expression(c, "diff"));
        cond.op = pf::text(c, "op");
        p.conditions.push_back(std::move(cond));
    }
    for (const JsonValue& e : pf::array_items(obj, "equations")) {
        Equation eq;
        eq.lhs = TRY(pf::expression(e, "lhs"));
        eq.rhs = TRY(pf::expression(e, "rhs"));
        p.equations.push_back(std::move(eq));
    }
    p.key = pf::text(obj, "key");
    p.name = pf::text(obj, "name");
    p.method = pf::text(obj, "method");
    p.primary = pf::text(obj, "primary");
    p.assumptions = pf::text_list(obj, "assumptions");
    p.structured_example = pf::text(obj, "structured_example");
    p.native = pf::flag(obj, "native", false);
    p.topic = pf::text(obj, "topic");
    p.keywords = pf::text_list(obj, "keywords");
    p.templates = pf::text_list(obj, "templates");
    p.questions = pf::text_list(obj, "questions");
    return p;
}

namespace {

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Where each key is first written in one list of procedures, by the list's place and length. A list
// at that place may since have been replaced by another: a key found is checked against the
// record it names, and a key not found is looked for along the list as before.
struct ProcedureKeys {
    const Procedure* data = nullptr;
    size_t size = 0;
    std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> first;

    void build(const std::vector<Procedure>& records) {
        data = records.data();
        size = records.size();
        first.clear();
        for (size_t i = 0; i < records.size(); ++i) first.emplace(records[i].key, i);
    }
};

// Per thread: the window's warm-up and its asking thread look procedures up at once.
thread_local ProcedureKeys t_procedure_keys;

}  // namespace

const Procedure* pack_find_procedure(const std::vector<Procedure>& records, std::string_view key) {
    ProcedureKeys& keys = t_procedure_keys;
    if (keys.data != records.data() || keys.size != records.size()) keys.build(records);
    if (auto found = keys.first.find(key); found != keys.first.end() && records[found->second].key == key)
        return &records[found->second];
    // Not in the index, or the index is of a list replaced in place: along the list, and the index built anew.
    for (const Procedure& r : records)
        if (r.key == key) {
            keys.build(records);
            return &r;
        }
    return nullptr;
}

}  // namespace wy
