#pragma once
// The documented forms as the ask index reads them: per form, its question,
// the question's tokens (its capability's texts read them too) and its
// FormEntry. Read from the pack's JSON forms, or, for a model compiled in,
// from the image the build wrote of that very reading (forms_image.hpp): the
// first question of a process then tokenizes no form and proves no slot.
//
//   ask_read_forms(dm_model())       -> 6,000-odd forms, from the image
//   ask_read_forms_json(dm_model())  -> the same forms, read from the JSON now
#include <optional>
#include <string_view>
#include <vector>

#include "ask/forms.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

struct ReadForm {
    // "q", a view into the forms or the image read: none for a form without one.
    std::optional<std::string_view> question;
    QuestionTokens tokens;           // ask_tokenize(*question); none without a question
    std::optional<FormEntry> entry;  // ask_read_form of the form; none when it does not read
};

// Every documented form of the pack, in pack order: from the forms' image when
// they have one that reads, else from their JSON.
std::vector<ReadForm> ask_read_forms(const ModelPack& pack);

// The same read from the JSON forms, whatever image they have.
std::vector<ReadForm> ask_read_forms_json(const ModelPack& pack);

}  // namespace wy
