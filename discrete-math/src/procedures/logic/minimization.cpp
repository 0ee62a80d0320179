// The minimisation capabilities: a formula's minimal sum of products or
// product of sums, and the minimal sum of products of a function given by its
// minterms and don't-care rows over A, B, C, ... (A the most significant bit).
#include <algorithm>

#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/logic/logic.hpp"
#include "procedures/logic/minimization_checks.hpp"
#include "procedures/logic/minimize.hpp"

namespace wy::dm {

namespace {

constexpr int64_t kMostVariables = 6;
constexpr int64_t kMostRowEntries = 64;

std::vector<std::string> letter_names(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.emplace_back(1, static_cast<char>('A' + i));
    return names;
}

bool given(const PyValue& rows) { return !(rows.is_none() || rows == PyValue("") || rows == py_list_from_vec({})); }

// Distinct whole numbers, ascending.
PyResult<std::vector<int64_t>> distinct_sorted(const std::vector<PyValue>& values) {
    std::vector<int64_t> out;
    for (const PyValue& v : values) out.push_back(TRY(py_to_i64(v)));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The rows of a list input, each between 0 and 2^n - 1, at most 64 entries.
PyResult<std::vector<int64_t>> rows_input(const PyValue& rows, std::string_view name, int64_t n) {
    if (!given(rows)) return std::vector<int64_t>{};
    PyValue highest = TRY(pow(PyValue(2), n) - 1);
    PyValue checked = TRY(require_int_list(rows, name, PyValue(0), highest, PyValue(0), PyValue(kMostRowEntries)));
    return distinct_sorted(checked.list_items());
}

// The rows of a list the inputs dict holds, read back as whole numbers.
PyResult<std::vector<int64_t>> rows_read_back(const PyValue& rows) {
    std::vector<PyValue> ints;
    for (const PyValue& v : TRY(py_iter_items(rows)))
        ints.push_back(TRY(py_int(v)));
    return distinct_sorted(ints);
}

}  // namespace

PyValueResult minimal_dnf(const PyValue& formula) {
    BooleanFunction f = TRY(logic_minimization_input(formula));
    return logic_minimal_sop(f);
}

PyValueResult minimal_cnf(const PyValue& formula) {
    BooleanFunction f = TRY(logic_minimization_input(formula));
    return logic_minimal_pos(f);
}

PyValueResult minimal_sop_minterms(const PyValue& minterms, const PyValue& variables, const PyValue& dont_cares) {
    PyValue n = TRY(require_int(variables, "variables", PyValue(1), PyValue(kMostVariables)));
    BooleanFunction f;
    f.n = static_cast<int>(n.int_value());
    f.minterms = TRY(rows_input(minterms, "minterms", f.n));
    f.dont_cares = TRY(rows_input(dont_cares, "dont_cares", f.n));
    for (int64_t r : f.minterms)
        if (std::binary_search(f.dont_cares.begin(), f.dont_cares.end(), r))
            return value_error("a row cannot be both a minterm and a don't-care");
    f.names = letter_names(f.n);
    return logic_minimal_sop(f);
}

// The function of the formula again, and the expression read back against it.
PyValueResult check_minimal_dnf(const PyValue& inputs, const PyValue& outputs) {
    PyValue formula = TRY(item(inputs, "formula"));
    BooleanFunction f = TRY(logic_minimization_input(formula));
    return TRY(sum_of_products_holds(f, outputs));
}

PyValueResult check_minimal_cnf(const PyValue& inputs, const PyValue& outputs) {
    PyValue formula = TRY(item(inputs, "formula"));
    BooleanFunction f = TRY(logic_minimization_input(formula));
    return TRY(product_of_sums_holds(f, outputs));
}

PyValueResult check_minimal_sop_minterms(const PyValue& inputs, const PyValue& outputs) {
    PyValue variables = TRY(item(inputs, "variables"));
    PyValue minterms = TRY(item(inputs, "minterms"));
    PyValue dont_cares = TRY(method(inputs, "get", {PyValue("dont_cares")}));
    BooleanFunction f;
    PyValue n = TRY(py_int(variables));
    f.n = static_cast<int>(TRY(py_to_i64(n)));
    f.minterms = TRY(rows_read_back(minterms));
    if (py_truthy(dont_cares)) f.dont_cares = TRY(rows_read_back(dont_cares));
    f.names = letter_names(f.n);
    return TRY(sum_of_products_holds(f, outputs));
}

}  // namespace wy::dm
