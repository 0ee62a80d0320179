// The truth table of a formula as a 0/1 text, the number of true rows and the
// true rows themselves (the minterms).
#include <string>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/logic/formula.hpp"
#include "procedures/logic/logic.hpp"

namespace wy::dm {

namespace {

struct Columns {
    PyValue variables, values, true_rows, minterms;
};

// The four outputs of one tabulation.
PyResult<Columns> columns_of(const PyValue& formula) {
    PyValue table = TRY(logic_truth_table(formula, None()));
    const PyValue& values = table.tuple_items()[0];
    std::string text;
    std::vector<PyValue> minterms;
    int64_t row = 0;
    for (const PyValue& v : values.list_items()) {
        text += py_truthy(v) ? '1' : '0';
        if (py_truthy(v)) minterms.emplace_back(row);
        ++row;
    }
    PyValue true_rows = TRY(py_sum(values, PyValue(0)));
    return Columns{table.tuple_items()[1], PyValue(text), true_rows, py_list_from_vec(std::move(minterms))};
}

}  // namespace

PyValueResult truth_table(const PyValue& formula) {
    Columns c = TRY(columns_of(formula));
    return make_dict({{"variables", c.variables}, {"values", c.values}, {"true_rows", c.true_rows},
                      {"minterms", c.minterms}});
}

// Tabulates afresh and compares the four outputs in order; the count must be a whole number.
PyValueResult check_truth_table(const PyValue& inputs, const PyValue& outputs) {
    PyValue formula = TRY(item(inputs, "formula"));
    Columns c = TRY(columns_of(formula));
    if (!TRY(item_equals(outputs, "variables", c.variables))) return false;
    if (!TRY(item_equals(outputs, "values", c.values))) return false;
    PyValue true_rows = TRY(item(outputs, "true_rows"));
    if (!is_int_value(true_rows) || true_rows != c.true_rows) return false;
    return TRY(item_equals(outputs, "minterms", c.minterms));
}

}  // namespace wy::dm
