#pragma once
// Runtime values for the symbolic tests: expressions read from text, and the
// printed form of a result ("Expr 2*x", "float 0.25", "error Type: ...").
#include <string>

#include "py/text.hpp"
#include "py/value.hpp"
#include "pysym/pysym.hpp"
#include "symparse/readers.hpp"

namespace wy::test {

// An Expr value read over x, y, z, t (as the module function S reads a str).
inline PyValue S(const char* text) { return sym_expr_to_value(symparse_expression(text, {"x", "y", "z", "t"}).value()); }

inline PyValue poly(const char* text, const char* gen = "x") {
    PyValue args[] = {S(text), PyValue(gen)};
    return sym_module_call("Poly", args).value();
}

inline std::string shown(const PyValueResult& r) {
    if (!r.ok()) {
        std::string out = "error " + std::string(error_kind_name(r.error().kind));
        return r.error().has_message() ? out + ": " + r.error().message : out;
    }
    return std::string(py_type_name(r.value().kind())) + " " + py_repr(r.value());
}

}  // namespace wy::test
