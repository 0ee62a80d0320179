#pragma once
// What the files of the expression library share and nothing else includes: the
// raw node makers (they skip normalisation, so only code that already holds the
// canonical form may call them) and the small tests on nodes.
#include <utility>
#include <vector>

#include "sym/kinds.hpp"

namespace wy::node {

// An Add, Mul or Pow node over children that already are in canonical form.
ExprRef make(ExprForm form, std::vector<ExprRef> children);
ExprRef make_func(FuncKind kind, ExprRef argument);

inline bool is_number(const ExprNode& e) { return e.form == ExprForm::Number; }
inline bool is_int_number(const ExprNode& e) { return is_number(e) && e.number.get_den() == 1; }
inline bool is_number_equal(const ExprNode& e, long v) { return is_number(e) && e.number == v; }
inline bool is_zero(const ExprNode& e) { return is_number_equal(e, 0); }
inline bool is_one(const ExprNode& e) { return is_number_equal(e, 1); }
inline bool is_undefined(const ExprNode& e) {
    return e.form == ExprForm::NaN || e.form == ExprForm::ComplexInfinity;
}
// exp(u)
inline bool is_exp(const ExprNode& e) { return e.form == ExprForm::Func && e.func == FuncKind::Exp; }
// The terms of a sum, or the expression alone; the factors of a product likewise.
inline std::vector<ExprRef> terms_of(const ExprRef& e) {
    return e->form == ExprForm::Add ? e->args : std::vector<ExprRef>{e};
}
inline std::vector<ExprRef> factors_of(const ExprRef& e) {
    return e->form == ExprForm::Mul ? e->args : std::vector<ExprRef>{e};
}

}  // namespace wy::node
