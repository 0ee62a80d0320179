// The multinomial coefficient n! / (k1! ... km!): ways to split n distinct items
// into labelled groups of the given sizes.
#include <string>
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

PyValueResult multinomial(const PyValue& counts_in, const PyValue& total_in) {
    PyValue counts = TRY(require_int_list(counts_in, "counts", 0, INPUT_LIMIT(), 1, 30));
    PyValue s = TRY(py_sum(counts));
    // A stated total is judged before the limit, so a wrong total is what the
    // user hears about even when the sizes are also too large.
    if (!total_in.is_none()) {
        PyValue total = TRY(require_int(total_in, "total", 0, INPUT_LIMIT()));
        if (total != s) {
            std::string sum_text = TRY(pyfmt_format(s, ""));
            std::string total_text = TRY(pyfmt_format(total, ""));
            return value_error("the group sizes add up to " + sum_text + ", not to the stated total " + total_text);
        }
    }
    if (TRY(FACTORIAL_LIMIT() < s)) {
        std::string limit_text = TRY(pyfmt_format(FACTORIAL_LIMIT(), ""));
        return value_error("the counts may add up to at most " + limit_text);
    }
    // s!/(c1!...cj!) stays an integer after every division, as c1 + ... + cj <= s.
    PyValue coefficient = TRY(py_factorial(s));
    for (const PyValue& c : counts.list_items()) coefficient = TRY(floordiv(coefficient, py_factorial(c)));
    return make_dict({{"coefficient", coefficient}, {"total", s}});
}

// v · ∏ ki! = (∑ ki)!, from the counts as the request gave them.
PyValueResult check_multinomial(const PyValue& inputs, const PyValue& outputs) {
    PyValue v = TRY(item(outputs, "coefficient"));
    if (!is_int_value(v)) return false;
    std::vector<PyValue> sizes, factorials;
    PyValue given = TRY(item(inputs, "counts"));
    for (const PyValue& x : TRY(py_iter_items(given)))
        sizes.push_back(TRY(py_int(x)));
    for (const PyValue& k : sizes) factorials.push_back(TRY(py_factorial(k)));
    PyValue product = TRY(py_prod(py_list_from_vec(std::move(factorials))));
    PyValue sum = TRY(py_sum(py_list_from_vec(std::move(sizes))));
    PyValue whole = TRY(py_factorial(sum));
    return TRY(v * product) == whole;
}

}  // namespace wy::dm
