// The truth value of a formula under typed truth values such as
// "p = true, q = 0, r: F". Between the pairs only white space, commas,
// semicolons and the lower-case word "and" may stand; every variable of the
// formula needs a value and no other name may be given.
#include <string>
#include <vector>

#include "procedures/frame/prelude.hpp"
#include "procedures/logic/formula.hpp"
#include "procedures/logic/logic.hpp"
#include "py/re/regex.hpp"

namespace wy::dm {

namespace {

// Read with the ignore-case flag; a pair may begin inside a longer word ("9p = 1" is p).
constexpr const char* kPairPattern = "([A-Za-z_][A-Za-z0-9_]*)\\s*(?:=|:|is)\\s*(true|false|t|f|1|0)\\b";
constexpr const char* kSeparatorPattern = "[\\s,;]|and";
constexpr int64_t kIgnoreCase = 2;

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The truth values of the text, in the order of each name's first pair.
PyValueResult truth_values(const PyValue& text) {
    PyValue pairs = TRY(pyre_builtin_compile("findall", PyValue(kPairPattern), std::vector<PyValue>{text}, kIgnoreCase));
    PyValue without_pairs = TRY(pyre_builtin_compile("sub", PyValue(kPairPattern), std::vector<PyValue>{PyValue(""), text}, kIgnoreCase));
    PyValue rest = TRY(pyre_builtin_compile("sub", PyValue(kSeparatorPattern), std::vector<PyValue>{PyValue(""), without_pairs}, 0));
    if (py_truthy(rest)) return value_error("write the truth values as 'p = true, q = 0, ...'");
    PyValue values = py_dict_from_vec({});
    for (const PyValue& pair : pairs.list_items()) {
        const PyValue& name = pair.tuple_items()[0];
        PyValue word = TRY(method(pair.tuple_items()[1], "lower"));
        const std::string& w = word.text();
        PyValue value(w == "true" || w == "t" || w == "1");
        if (TRY(py_contains(values, name)) && TRY(py_getitem(values, name)) != value)
            return value_error(py_str(name) + " is given two values");
        TRY(py_setitem(values, name, value));
    }
    if (!py_truthy(values)) return value_error("no truth values given");
    return values;
}

}  // namespace

PyValueResult logic_evaluate(const PyValue& formula, const PyValue& assignment) {
    PyValue parsed = TRY(logic_parse_formula(formula));
    const PyValue& tree = parsed.tuple_items()[0];
    const PyValue& variables = parsed.tuple_items()[1];
    PyValue values = TRY(truth_values(PyValue(py_str(assignment))));
    std::vector<std::string> missing, extra;
    for (const PyValue& name : variables.list_items())
        if (!TRY(py_contains(values, name))) missing.push_back(name.text());
    for (const auto& [name, value] : values.dict_items())
        if (!TRY(py_contains(variables, name))) extra.push_back(name.text());
    if (!missing.empty()) return value_error("no truth value given for " + joined(missing));
    if (!extra.empty()) return value_error(joined(extra) + " does not occur in the formula");
    PyValue value = TRY(logic_eval_tree(tree, values));
    return make_dict({{"value", value}});
}

// The body run again on the same inputs must give the same bool.
PyValueResult check_logic_evaluate(const PyValue& inputs, const PyValue& outputs) {
    PyValue value = TRY(item(outputs, "value"));
    if (!value.is(Kind::Bool)) return false;
    auto [formula, assignment] = TRY(items(inputs, "formula", "assignment"));
    PyValue again = TRY(logic_evaluate(formula, assignment));
    return TRY(item_equals(again, "value", value));
}

}  // namespace wy::dm
