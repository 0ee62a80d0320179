#pragma once
// The forms a question's core can match word for word, told by its number of
// tokens alone: a form without a text has as many tokens as the core, and a
// form that writes a text needs room for its words before and after the text.
// Every other form fails ask_match_form and ask_texts_not_read_whole at once,
// so a reader that tries each form in turn tries only these.
//
//   core "is 97 prime" (3 tokens) -> the 3-token forms without a text, and
//   the forms with a text whose words around the text are 3 or fewer
#include <cstddef>
#include <vector>

#include "ask/ask_index.hpp"

namespace wy {

// Positions in index.forms, ascending.
std::vector<size_t> ask_forms_of_size(const AskIndex& index, size_t size);
// The same of only the forms that write a text.
std::vector<size_t> ask_text_forms_of_size(const AskIndex& index, size_t size);

}  // namespace wy
