// The Number representations topic's procedures, in the catalog's order.
#include "procedures/representations/representations.hpp"

namespace wy::dm {

namespace {

const ProcedureRow kRepresentationProcedures[] = {
    {"base_convert", {"digits", "from_base", "to_base"}, body<base_convert>, check_base_convert},
    {"twos_complement", {"n", "bits"}, body<twos_complement>, check_twos_complement},
};

}  // namespace

std::span<const ProcedureRow> representations_procedures() { return kRepresentationProcedures; }

}  // namespace wy::dm
