#pragma once
// A word typed wrong in an apology or a sign-off read as the asker's word it
// stands for (asker_word_typed.cpp).
#include <string>
#include <utility>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/tokens.hpp"
#include "ask/words/meaning_words.hpp"

namespace wy {

// The word a word typed wrong in an apology or a sign-off stands for ("soryy",
// "apologys", "thnks"): the dictionary's likeliest suggestion of a class of the
// asker's words, where none of its first suggestions is a word of the model's
// texts ("primse" stays whatever it is near). Empty for a word of the language.
struct TypedAs {
    std::string meant;
    // Words of some topic among the suggestions ("sort" for "sory"): a reading
    // of that topic must not leave the word aside.
    std::vector<std::pair<std::string, std::vector<std::string>>> topic_words;
};

// `apology`: the part apologises or thanks already, so that a word of the
// asker's world may be typed wrong in it too ("on mobil").
TypedAs ask_asker_word_typed_as(const MeaningWords& words, const AskIndex& index, const QuestionToken& tok, bool apology);

}  // namespace wy
