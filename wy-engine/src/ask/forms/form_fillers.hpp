#pragma once
// A question read through a documented form that it writes with filler words
// around and between the form's own words, for questions the words alone do
// not answer.
//
//   "how many permutations of 10 items taken 3 at a time"
//     through "permutations of 12 taken 4 at a time"  -> permutations, n = 10, k = 3
#include <optional>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/forms.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// Fields of a capability at least this heavy name it: its name, key and keywords.
inline constexpr float ASK_NAMING_FIELD_WEIGHT = 3.0f;

// One flag per token: a word that may stand between the words of a form of
// this capability (the index's capability, the pack's procedure when it is one)
// without changing what the question asks.
std::vector<bool> ask_filler_words(const AskIndex& index, const Procedure* procedure, size_t capability,
                                   TokenSpan tokens);

struct FormReading {
    const FormEntry* form = nullptr;
    std::vector<NamedInput> inputs;
    std::vector<size_t> skipped;  // the filler words left out, by their position in the question as typed
};

// The form read, when the answered forms that the core tokens write with
// filler words are all of one capability and read the same values.
std::optional<FormReading> ask_read_with_fillers(const ModelPack& pack, const AskIndex& index, TokenSpan core);

}  // namespace wy
