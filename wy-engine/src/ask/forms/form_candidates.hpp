#pragma once
// The forms a question's core can match word for word, told cheaply: a form
// without a text has as many tokens as the core, and its first word agrees
// with the core's first token (ask_match_form compares it by its text, or by
// its raw text with or without marks); a form that writes a text needs room
// for its words before and after the text. Every other form fails
// ask_match_form and ask_texts_not_read_whole at once, so a reader that tries
// each form in turn tries only these.
//
//   core "is 97 prime" -> the 3-token forms without a text that begin with
//   "is" or with a slot, and the forms with a text whose words around the
//   text are 3 or fewer
#include <cstddef>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/forms.hpp"

namespace wy {

// Positions in index.forms, ascending.
std::vector<size_t> ask_form_candidates(const AskIndex& index, TokenSpan core);
// Only the forms that write a text, for a core of `size` tokens.
std::vector<size_t> ask_text_form_candidates(const AskIndex& index, size_t size);

}  // namespace wy
