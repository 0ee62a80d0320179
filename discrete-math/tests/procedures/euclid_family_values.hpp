#pragma once
// Builders and a printer for the tests of the Euclid family's bodies, checks
// and inner routines: values are written as C++ initializer lists and results
// compared as their repr, or as the error's debug text.
//
//   show(cf_convergent(L({4, 1, 3, 1})))  -> "(24, 5)"
//   show(cf_convergent(L({})))            -> "Index"
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "py/text.hpp"
#include "py/value.hpp"

namespace wy::dm_test {

inline PyValue L(std::initializer_list<PyValue> xs) { return py_list_from_vec(xs); }
inline PyValue big(const char* decimal) { return py_int_from_bigint(mpz_class(decimal)); }
// A dict with str keys, in order.
inline PyValue D(std::initializer_list<std::pair<std::string_view, PyValue>> xs) {
    std::vector<std::pair<PyValue, PyValue>> pairs;
    for (const auto& [k, v] : xs) pairs.emplace_back(PyValue(k), v);
    return py_dict_from_vec(std::move(pairs));
}

inline std::string show(const PyValueResult& r) { return r.ok() ? py_repr(r.value()) : py_error_debug_fmt(r.error()); }

}  // namespace wy::dm_test
