#pragma once
// The relation path of the solve entry: given names are matched to the
// formula's symbols, values converted to coherent units, unstated quantities
// filled from their defaults, the target decided, missing quantities demanded,
// and the relation solved and checked into one answer.
//
//   v = d/t with d = "3 km", t = "1 h"  -> SOLVED v = 0.8333... m/s
//   the same with only d                 -> NEEDS_INPUT naming t
#include <optional>
#include <string_view>
#include <vector>

#include "answer/answer.hpp"
#include "input/records.hpp"
#include "pack/model_pack.hpp"

namespace wy {

void engine_solve_relation_path(Answer& out, const ModelPack& pack, std::string_view key, const Relation& relation,
                                const std::vector<NamedInput>& inputs, std::optional<std::string_view> target);

// The symbol a given text names: its name; "kind/role"; a kind written in any
// case with spaces; or a label of the pack. None when no rule decides.
std::optional<std::string> relation_resolve_name(const std::vector<RelationSymbol>& symbols, const ModelPack& pack,
                                                 std::string_view text);

}  // namespace wy
