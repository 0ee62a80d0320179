#pragma once
// The readers of one procedure and one relation object of the pack file, each
// reading its keys in the file's documented order so the first failure reported
// is the first one met.
#include "pack/model_pack.hpp"

namespace wy {

PyResult<Procedure> pack_read_procedure(const JsonValue& obj);
PyResult<Relation> pack_read_relation(const JsonValue& obj);

}  // namespace wy
