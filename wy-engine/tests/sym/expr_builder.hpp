#pragma once
// Expressions written as C++ in test tables: Ex wraps an expression, and the
// operators call the normalising constructors, so x*x + 2*x + 1 builds what
// procedures would build with the runtime's operators. The power and the root
// are named power() and root(): with a plain number, pow() and sqrt() would
// pick the C functions.
#include <gmpxx.h>

#include <string>

#include "sym/expr.hpp"

namespace wy::test {

struct Ex {
    ExprRef e;
    Ex(ExprRef x) : e(std::move(x)) {}
    Ex(int n) : e(sym_integer(n)) {}
    const ExprNode& operator*() const { return *e; }
};

inline Ex q(long p, long d) {
    mpq_class r(p, d);
    r.canonicalize();
    return sym_number(r);
}
inline Ex sym(const char* name) { return sym_symbol(name); }
inline Ex pi() { return sym_pi(); }
inline Ex E() { return sym_e(); }
inline Ex zoo() { return sym_zoo(); }
inline Ex nan() { return sym_nan(); }

inline Ex operator+(Ex a, Ex b) { return sym_add2(a.e, b.e); }
inline Ex operator-(Ex a, Ex b) { return sym_sub(a.e, b.e); }
inline Ex operator*(Ex a, Ex b) { return sym_mul2(a.e, b.e); }
inline Ex operator/(Ex a, Ex b) { return sym_div(a.e, b.e); }
inline Ex operator-(Ex a) { return sym_neg(a.e); }
inline Ex power(Ex a, Ex b) { return sym_pow(a.e, b.e); }
inline Ex root(Ex a) { return sym_sqrt(a.e); }
inline Ex fn(FuncKind k, Ex a) { return sym_func(k, a.e); }

inline std::string text(const Ex& a) { return sym_expr_to_text(*a.e); }
inline bool same(const Ex& a, const Ex& b) { return sym_expr_cmp(*a.e, *b.e) == 0; }

}  // namespace wy::test
