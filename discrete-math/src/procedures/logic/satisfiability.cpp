// Satisfiability, tautology and contradiction: one question each about the
// rows of a formula's truth table. The contradiction is the satisfiability
// answer under its own names, with the truth value negated.
#include <optional>

#include "procedures/frame/prelude.hpp"
#include "procedures/logic/formula.hpp"
#include "procedures/logic/logic.hpp"

namespace wy::dm {

namespace {

struct Table {
    std::vector<PyValue> values;  // one bool per row
    PyValue variables;
};

PyResult<Table> tabulate(const PyValue& formula) {
    PyValue t = TRY(logic_truth_table(formula, None()));
    return Table{t.tuple_items()[0].list_items(), t.tuple_items()[1]};
}

// The first row whose value is `sought`; none when no row has it (row 0 counts as found).
std::optional<int64_t> first_row(const Table& t, bool sought) {
    for (size_t r = 0; r < t.values.size(); ++r)
        if (t.values[r].bool_value() == sought) return static_cast<int64_t>(r);
    return std::nullopt;
}

PyValueResult true_rows(const Table& t) { return py_sum(py_list_from_vec(t.values), PyValue(0)); }

PyValueResult record_of(const Table& t, std::optional<int64_t> row) {
    if (!row) return None();
    return logic_row_assignment(*row, t.variables);
}

// Some row true; how many; the first.
PyValueResult satisfiable_outputs(const Table& t) {
    std::optional<int64_t> first = first_row(t, true);
    PyValue models = TRY(true_rows(t));
    PyValue first_model = TRY(record_of(t, first));
    return make_dict({{"satisfiable", first.has_value()}, {"models", models}, {"first_model", first_model}});
}

// Every row true; how many false; the first false one.
PyValueResult tautology_outputs(const Table& t) {
    std::optional<int64_t> first = first_row(t, false);
    PyValue false_rows = TRY(PyValue(t.values.size()) - true_rows(t));
    PyValue counterexample = TRY(record_of(t, first));
    return make_dict({{"tautology", !first.has_value()}, {"false_rows", false_rows}, {"counterexample", counterexample}});
}

// The outputs against the same outputs recomputed: truth values as the bool
// itself, counts by value, records in any order of entries.
PyResult<bool> same_answer(const PyValue& outputs, const PyValue& expected) {
    for (const auto& [key, value] : expected.dict_items()) {
        PyValue given = TRY(py_getitem(outputs, key));
        if (value.is(Kind::Bool) ? !py_is(given, value) : !(given == value)) return false;
    }
    return true;
}

}  // namespace

PyValueResult logic_satisfiable(const PyValue& formula) {
    Table t = TRY(tabulate(formula));
    return satisfiable_outputs(t);
}

PyValueResult logic_tautology(const PyValue& formula) {
    Table t = TRY(tabulate(formula));
    return tautology_outputs(t);
}

PyValueResult logic_contradiction(const PyValue& formula) {
    PyValue s = TRY(logic_satisfiable(formula));
    auto [satisfiable, models, first_model] = TRY(items(s, "satisfiable", "models", "first_model"));
    return make_dict({{"contradiction", !py_truthy(satisfiable)}, {"true_rows", models}, {"witness", first_model}});
}

// A fresh truth table, scanned again.
PyValueResult check_logic_satisfiable(const PyValue& inputs, const PyValue& outputs) {
    PyValue formula = TRY(item(inputs, "formula"));
    Table t = TRY(tabulate(formula));
    PyValue expected = TRY(satisfiable_outputs(t));
    return TRY(same_answer(outputs, expected));
}

PyValueResult check_logic_tautology(const PyValue& inputs, const PyValue& outputs) {
    PyValue formula = TRY(item(inputs, "formula"));
    Table t = TRY(tabulate(formula));
    PyValue expected = TRY(tautology_outputs(t));
    return TRY(same_answer(outputs, expected));
}

// The satisfiability answer run again, read under the contradiction's names.
PyValueResult check_logic_contradiction(const PyValue& inputs, const PyValue& outputs) {
    PyValue formula = TRY(item(inputs, "formula"));
    PyValue s = TRY(logic_satisfiable(formula));
    auto [satisfiable, models, first_model] = TRY(items(s, "satisfiable", "models", "first_model"));
    PyValue contradiction = TRY(item(outputs, "contradiction"));
    if (!py_is(contradiction, PyValue(!py_truthy(satisfiable)))) return false;
    if (!TRY(item_equals(outputs, "true_rows", models))) return false;
    return TRY(item_equals(outputs, "witness", first_model));
}

}  // namespace wy::dm
