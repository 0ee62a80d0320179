#pragma once
// Expressions typed in test tables, and results printed in one line: a value
// as its type and repr, an error as its debug form.
#include <string>

#include "py/text.hpp"
#include "symparse/readers.hpp"

namespace wy::test {

inline ExprRef expr(const std::string& text, const VariableNames& names = {"x"}) {
    return symparse_expression(text, names).value();
}

inline std::string outcome(const PyValueResult& r) {
    if (!r.ok()) return py_error_debug_fmt(r.error());
    return std::string(py_type_name(r.value().kind())) + " " + py_repr(r.value());
}

inline std::string outcome(const PyStatus& r) { return r.ok() ? "ok" : py_error_debug_fmt(r.error()); }

}  // namespace wy::test
