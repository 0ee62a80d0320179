#pragma once
// A compact image of the documented forms as the ask index reads them
// (read_forms.hpp), so that a model compiled into the program can have its
// forms read at build time, by the same reader, and only loaded at run time.
// The image holds every field of every ReadForm, numbers bit for bit: what
// it reads back is exactly what was written (its writer names each field of
// the structures it writes, so a field added to one does not build until it
// is written).
//
//   ask_read_forms_image(ask_forms_image(ask_read_forms_json(pack)))
//       -> the forms of ask_read_forms_json(pack), equal in every field
//   ask_read_forms_image("not an image")  -> none
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ask/forms/read_forms.hpp"

namespace wy {

// The image of these forms, in their order.
std::string ask_forms_image(std::span<const ReadForm> forms);

// The image of one form alone, as the whole image writes it after its head:
// two forms are equal in every field exactly when their images are.
std::string ask_form_image(const ReadForm& form);

// The forms of an image, their questions views into it (it must outlive
// them); none for bytes that are no whole image of this version.
std::optional<std::vector<ReadForm>> ask_read_forms_image(std::string_view image);

}  // namespace wy
