// Two formulas compared on every row of the truth table over the union of their
// variables: a name one formula lacks does not change its value.
#include <algorithm>
#include <string>
#include <vector>

#include "procedures/frame/prelude.hpp"
#include "procedures/logic/formula.hpp"
#include "procedures/logic/logic.hpp"

namespace wy::dm {

namespace {

PyValueResult variables_of(const PyValue& formula) {
    PyValue parsed = TRY(logic_parse_formula(formula));
    return parsed.tuple_items()[1];
}

PyValueResult row_values(const PyValue& formula, const PyValue& variables) {
    PyValue table = TRY(logic_truth_table(formula, variables));
    return table.tuple_items()[0];
}

}  // namespace

PyValueResult logic_equivalence(const PyValue& formula1, const PyValue& formula2) {
    PyValue names1 = TRY(variables_of(formula1));
    PyValue names2 = TRY(variables_of(formula2));
    PyValue all = TRY(py_set_from_iterable(names1) | py_set_from_iterable(names2));
    PyValue union_list = TRY(py_sorted(all, false));
    if (TRY(py_len(union_list) > MAX_FORMULA_VARIABLES()))
        return value_error("at most " + py_str(MAX_FORMULA_VARIABLES()) + " variables in total");
    // Without variables the empty list counts as none: each formula has its one row.
    PyValue values1 = TRY(row_values(formula1, union_list));
    PyValue values2 = TRY(row_values(formula2, union_list));
    const auto& a = values1.list_items();
    const auto& b = values2.list_items();
    std::vector<int64_t> differing;
    for (size_t r = 0; r < a.size(); ++r)
        if (a[r] != b[r]) differing.push_back(static_cast<int64_t>(r));
    PyValue counterexample = differing.empty() ? None() : TRY(logic_row_assignment(differing[0], union_list));
    return make_dict({{"equivalent", differing.empty()},
                      {"differing_rows", PyValue(differing.size())},
                      {"counterexample", counterexample}});
}

// The body run again must give the same three outputs, "equivalent" as a bool.
PyValueResult check_logic_equivalence(const PyValue& inputs, const PyValue& outputs) {
    auto [formula1, formula2] = TRY(items(inputs, "formula1", "formula2"));
    PyValue again = TRY(logic_equivalence(formula1, formula2));
    if (!(outputs == again)) return false;
    return TRY(item(outputs, "equivalent")).is(Kind::Bool);
}

}  // namespace wy::dm
