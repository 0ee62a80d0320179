#pragma once
// The discrete-mathematics model static: the embedded forms/procedures pack,
// loaded once per process with the model's native runner installed, then read
// by every thread without locking. Its documented questions, most of the pack
// and needed only to read a question or to search, are embedded apart and read
// the first time a question or a search needs them.
#include <string>
#include <string_view>

#include "pack/model_pack.hpp"

namespace wy::dm {

// Builds the static on first use (other first callers wait). An embedded pack
// that does not load stops the program with "the bundled model data is valid".
void dm_model_force();
// The loaded pack, with its runner.
const ModelPack& dm_model();

// The embedded pack text without its documented forms, and the forms apart (a
// JSON array); together they are the assembled forms.json.
std::string_view dm_pack_text();
std::string_view dm_forms_text();
// The documented forms as the question reader read them at build time
// (ask/forms_image.hpp), from the pack text and the forms above.
std::string_view dm_forms_image();
// Loads a pack text and installs the runner. A text that does not load stops
// the program: "the bundled model data is valid: " and the loader's message
// as a quoted debug string, on standard error, exit status 1.
ModelPack dm_model_build(std::string_view text);
// The model as the static builds it: the embedded pack loaded, its documented
// forms handed over unread, with their image.
ModelPack dm_model_build_embedded();

}  // namespace wy::dm
