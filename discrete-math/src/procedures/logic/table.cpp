// The Logic topic's procedures, in the catalog's order.
#include "procedures/logic/logic.hpp"

namespace wy::dm {

namespace {

// Each row ties a name and its parameter names to the body that computes the answer and the check
// that tests it, so the two must agree on the output keys. Only `dont_cares` is listed with a
// fallback.
const ProcedureRow kProcedures[] = {
    {"logic_evaluate", {"formula", "assignment"}, body<logic_evaluate>, check_logic_evaluate},
    {"truth_table", {"formula"}, body<truth_table>, check_truth_table},
    {"logic_satisfiable", {"formula"}, body<logic_satisfiable>, check_logic_satisfiable},
    {"logic_tautology", {"formula"}, body<logic_tautology>, check_logic_tautology},
    {"logic_contradiction", {"formula"}, body<logic_contradiction>, check_logic_contradiction},
    {"logic_equivalence", {"formula1", "formula2"}, body<logic_equivalence>, check_logic_equivalence},
    {"minimal_dnf", {"formula"}, body<minimal_dnf>, check_minimal_dnf},
    {"minimal_cnf", {"formula"}, body<minimal_cnf>, check_minimal_cnf},
    {"minimal_sop_minterms", {"minterms", "variables", {"dont_cares", Fallback::None}}, body<minimal_sop_minterms>,
     check_minimal_sop_minterms},
};

}  // namespace

// The span views the static array without copying it, so it stays valid after the call returns.
std::span<const ProcedureRow> logic_procedures() { return kProcedures; }

}  // namespace wy::dm
