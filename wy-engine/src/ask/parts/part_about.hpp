#pragma once
// What a part around a question is about: the asker or the exchange, or the
// question. A part may be left aside only when it is about the asker or the
// exchange, by its grammar: who its subject is, what its verb does to what.
//
//   about the asker:    "I'm revising for my exam.", "My TA says it is easy.", "Feeling a bit lost."
//   about the exchange: "Thanks, Sam", "You've been a great help so far.", "No rush.", "Keep it short."
//   about the question: "Repeats are fine.", "(backwards)", ", twins only", "Then halve that.",
//                       "I'd like it in Roman numerals.", "We can reuse colours."
//
// A part with no subject of its own is about the asker only when its first
// word says so (a feeling, the asker's doing, a greeting, thanks); every other
// word of it must then be one that speaks of the asker's world (a time, a
// place, their studies: asker_words.hpp), so a word the reader does not know
// keeps the part in the question. A clause whose subject is the asker narrates
// and asks nothing, unless the asker wants something of the answer ("I need it
// backwards"), a modal sets a condition ("We can ..."), or the asker does to
// the answer what no known verb of theirs does ("I'll halve it").
#include <span>
#include <vector>

#include "ask/parts/context_pieces.hpp"

namespace wy {

// `narrated`, when given, is set by piece: a word said of the asker or the
// exchange in their own sense ("a test next week", "the right place"), which
// means nothing of the question whatever topic writes it.
bool ask_part_about_asker(std::span<const PartPiece> pieces, std::vector<bool>* narrated = nullptr);

}  // namespace wy
