// The Expr and Poly method entries refuse every name until the symbolic
// subsystem serves them, each with its receiver's unknown-method message.
#include <gtest/gtest.h>

#include "py/kinds/sym.hpp"
#include "py/sym_methods.hpp"

namespace wy {
namespace {

TEST(SymMethods, RefuseWithTheReceiversMessage) {
    PyValue x = [] {
        auto* o = new ExprObj;
        auto n = std::make_shared<ExprNode>();
        n->form = ExprForm::Symbol;
        n->name = "x";
        o->e = n;
        return PyValue(Kind::Expr, o);
    }();
    auto poly = [](bool irrational) {
        auto* o = new PolyObj;
        o->generator = "x";
        o->coeffs = {mpq_class(-1), mpq_class(0), mpq_class(1)};
        if (irrational) o->expr_coeffs = std::vector<ExprRef>{};
        return PyValue(Kind::Poly, o);
    };
    EXPECT_EQ(py_expr_method(x, "expand", {}).error(), unsupported("expression method .expand"));
    EXPECT_EQ(py_poly_method(poly(false), "degree", {}).error(), unsupported("polynomial method .degree"));
    EXPECT_EQ(py_poly_method(poly(true), "degree", {}).error(),
              unsupported("method .degree of a polynomial with irrational coefficients"));
}

}  // namespace
}  // namespace wy
