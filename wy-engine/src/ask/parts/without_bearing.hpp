#pragma once
// Parts and words that bear on nothing of the question by what they are
// (without_bearing.cpp); context_part.cpp reads them among a part's words.
#include <functional>
#include <string>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/parts/context_pieces.hpp"

namespace wy {

// "No pressure if not.", "No worries if you can't.", "No rush if it takes a
// while.": a reassurance to the one answering, whose condition is on their
// answering at all. Its "no" and "not" negate nothing of the question: the
// condition holds only persons, negations and words of the asker's world;
// a value, a word of the model's, a relation or an operation ("No worries if
// you skip 1", "No problem if the last one is left out") keeps it a condition.
bool ask_reassurance(const std::vector<PartPiece>& pieces);

// A word of the part that the spelling dictionary knows and that is no word of
// the model's texts, nor any of its stems, bears on no value and is no word the
// question writes elsewhere: a word of everyday life ("whiteboard", "traffic").
// Without the dictionary no word is. `elsewhere`: whether the question writes a
// folded word outside the part.
bool ask_everyday_word(const PartPiece& q, const AskIndex& index,
                       const std::function<bool(const std::string&)>& elsewhere);

// A part by which the asker declares what it names to have no bearing on the
// question ("Jokes aside", "Unrelated, but ...", "My cat has nothing to do with it").
// `elsewhere`: whether the question writes a folded word outside the part.
bool ask_declared_irrelevant(const std::vector<PartPiece>& pieces, const AskIndex& index,
                             const std::function<bool(const std::string&)>& elsewhere);

}  // namespace wy
