#pragma once
// The checks of the minimal forms. They read the expression text back into
// terms and test it against the rows alone, sharing nothing with the
// minimisation but the covering test: the text must take in exactly the
// required rows up to don't-cares, every product (clause) must be prime, none
// redundant, and the counts must be those of the text. A cover with more terms
// than the least one still passes: global minimality is not tested.
//
//   "A & B | A & C" for the minterms 5, 6, 7 of A, B, C       -> true
//   "A & B | A & ~B" for the function A over A, B               -> false (B can go)
#include "procedures/logic/minimize.hpp"
#include "py/value.hpp"

namespace wy::dm {

// A sum of products (products separated by " | ", literals by "&").
PyResult<bool> sum_of_products_holds(const BooleanFunction& f, const PyValue& outputs);
// A product of sums (clauses separated by " & ", literals by "|", brackets optional).
PyResult<bool> product_of_sums_holds(const BooleanFunction& f, const PyValue& outputs);

}  // namespace wy::dm
