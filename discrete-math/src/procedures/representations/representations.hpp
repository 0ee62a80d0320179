#pragma once
// The Number representations topic: each capability's body (named by its key,
// taking its inputs in declaration order) and its check (named check_<key>;
// its return type says how it gives its verdict, see frame/check.hpp). The
// table of the topic's procedures is in table.cpp.
#include <span>

#include "procedures/frame/check.hpp"
#include "procedures/procedure_row.hpp"
#include "py/value.hpp"

namespace wy::dm {

std::span<const ProcedureRow> representations_procedures();

PyValueResult base_convert(const PyValue& digits, const PyValue& from_base, const PyValue& to_base);
PyValueResult check_base_convert(const PyValue& inputs, const PyValue& outputs);
// n written in `base` (2..36) with the digits 0-9 then A-Z, a minus sign in front when negative.
PyValueResult base_convert_to_digits(const PyValue& n, const PyValue& base);

PyValueResult twos_complement(const PyValue& n, const PyValue& bits);
PyValueResult check_twos_complement(const PyValue& inputs, const PyValue& outputs);

}  // namespace wy::dm
