// Entries for the methods of Expr and Poly values; see sym_methods.hpp for why
// they refuse every name until the symbolic subsystem joins the build.
#include "py/sym_methods.hpp"

#include <string>

#include "py/kinds/sym.hpp"

namespace wy {

PyValueResult py_expr_method(const PyValue&, std::string_view name, std::span<const PyValue>) {
    return unsupported("expression method ." + std::string(name));
}

PyValueResult py_poly_method(const PyValue& receiver, std::string_view name, std::span<const PyValue>) {
    if (receiver.payload<PolyObj>().expr_coeffs)
        return unsupported("method ." + std::string(name) + " of a polynomial with irrational coefficients");
    return unsupported("polynomial method ." + std::string(name));
}

}  // namespace wy
