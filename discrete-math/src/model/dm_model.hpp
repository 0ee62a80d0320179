#pragma once
// The discrete-mathematics model static: the embedded forms/procedures pack,
// loaded once per process with the model's native runner installed, then read
// by every thread without locking.
#include <string>
#include <string_view>

#include "pack/model_pack.hpp"

namespace wy::dm {

// Builds the static on first use (other first callers wait). An embedded pack
// that does not load stops the program with "the bundled model data is valid".
void dm_model_force();
// The loaded pack, with its runner.
const ModelPack& dm_model();

// The embedded forms/procedures text.
std::string_view dm_pack_text();
// Loads a pack text and installs the runner. A text that does not load stops
// the program: "the bundled model data is valid: " and the loader's message
// as a quoted debug string, on standard error, exit status 1.
ModelPack dm_model_build(std::string_view text);

}  // namespace wy::dm
