#pragma once
// The Logic topic: each capability's body (named by its key, taking its inputs
// in declaration order) and its check (named check_<key>, a verdict: True
// confirms). The table of the topic's procedures is in table.cpp.
#include <span>

#include "procedures/frame/check.hpp"
#include "procedures/procedure_row.hpp"
#include "py/value.hpp"

namespace wy::dm {

std::span<const ProcedureRow> logic_procedures();

// Truth tables of one formula
PyValueResult truth_table(const PyValue& formula);
PyValueResult check_truth_table(const PyValue& inputs, const PyValue& outputs);
// Also called by logic_contradiction, which reports its result under its own names.
PyValueResult logic_satisfiable(const PyValue& formula);
PyValueResult check_logic_satisfiable(const PyValue& inputs, const PyValue& outputs);
PyValueResult logic_tautology(const PyValue& formula);
PyValueResult check_logic_tautology(const PyValue& inputs, const PyValue& outputs);
PyValueResult logic_contradiction(const PyValue& formula);
PyValueResult check_logic_contradiction(const PyValue& inputs, const PyValue& outputs);

// Evaluation and equivalence
PyValueResult logic_evaluate(const PyValue& formula, const PyValue& assignment);
PyValueResult check_logic_evaluate(const PyValue& inputs, const PyValue& outputs);
PyValueResult logic_equivalence(const PyValue& formula1, const PyValue& formula2);
PyValueResult check_logic_equivalence(const PyValue& inputs, const PyValue& outputs);

// Two-level minimisation
PyValueResult minimal_dnf(const PyValue& formula);
PyValueResult check_minimal_dnf(const PyValue& inputs, const PyValue& outputs);
PyValueResult minimal_cnf(const PyValue& formula);
PyValueResult check_minimal_cnf(const PyValue& inputs, const PyValue& outputs);
PyValueResult minimal_sop_minterms(const PyValue& minterms, const PyValue& variables, const PyValue& dont_cares);
PyValueResult check_minimal_sop_minterms(const PyValue& inputs, const PyValue& outputs);

}  // namespace wy::dm
