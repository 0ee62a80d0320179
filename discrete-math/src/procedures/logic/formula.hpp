#pragma once
// Propositional formulas: the reader that turns a typed formula into its syntax
// tree and sorted variable list, and the routines that evaluate a tree on one
// assignment or on every row of its truth table.
//
// Trees are nested runtime tuples: ("VAR", name), ("CONST", bool), ("NOT", x)
// and (op, left, right) with op one of "AND", "XOR", "OR", "IMP", "IFF".
//   "p | q & r"  -> ("OR", ("VAR", "p"), ("AND", ("VAR", "q"), ("VAR", "r")))
//   "p <= q"     -> Value "cannot read the formula at '<= q'"
//
// Rows: over n variables the rows are 0 .. 2^n - 1, and in row r the variable at
// position i of the list takes bit n - 1 - i of r, so the first variable is the
// most significant bit. Every Logic capability numbers rows this way.
#include "py/value.hpp"

namespace wy::dm {

// 12: the most distinct variables a formula may use (4096 rows).
PyValue MAX_FORMULA_VARIABLES();

// (tree, variables): the formula's syntax tree and its distinct variable names
// sorted by code point, or a Value error with the text the user reads.
PyValueResult logic_parse_formula(const PyValue& formula);

// The bool value of `tree` under `assignment` (a dict from name to bool); a
// name the assignment lacks is a Key error. Both operands of every operator
// are evaluated.
PyValueResult logic_eval_tree(const PyValue& tree, const PyValue& assignment);

// (values, variables): the formula's value on every row, as a list of bools.
// A non-empty `variables` list is used as it is (it must hold every name of the
// formula); None or an empty list uses the formula's own sorted names.
PyValueResult logic_truth_table(const PyValue& formula, const PyValue& variables);

// The assignment of one row as a dict {name: bool}, in the list's order.
PyValueResult logic_row_assignment(const PyValue& row, const PyValue& variables);

}  // namespace wy::dm
