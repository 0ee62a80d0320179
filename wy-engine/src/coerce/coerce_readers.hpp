#pragma once
// The coercions of the structured types, one file each.
#include "coerce/coerce.hpp"

namespace wy {

CoerceResult coerce_matrix(const InputDecl& decl, const InputValue& value);
CoerceResult coerce_edges(const InputDecl& decl, const InputValue& value);

// "{symbol}: needs at least {min} entries, got {n}" / "...allows at most...", or none.
std::optional<std::string> coerce_length_refusal(const InputDecl& decl, uint64_t n);

}  // namespace wy
