// Which question words the model writes only as names stand for them.
#include "ask/words/name_words.hpp"

#include <algorithm>

#include "ask/words/spelling.hpp"

namespace wy {

bool ask_name_typed_as_word(const AskIndex& index, const QuestionTokens& tokens, size_t i) {
    const QuestionToken& t = tokens[i];
    if (t.kind != TokenKind::WordToken || index.name_only_words.empty()) return false;
    const std::string bare = ask_without_apostrophes(t.text);
    const auto name = index.name_only_words.find(ask_fold_word(bare));
    if (name == index.name_only_words.end()) return false;
    const unsigned char lead = static_cast<unsigned char>(t.raw[0]);
    const bool capital = lead >= 'A' && lead <= 'Z';
    const bool shouted = std::count_if(t.raw.begin(), t.raw.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) > 1;
    if (capital && !shouted) return false;
    if (bare == name->first && i + 1 < tokens.size()) {
        const QuestionToken& next = tokens[i + 1];
        if (next.kind == TokenKind::NumberToken || next.kind == TokenKind::ListToken) return false;
        if ((next.raw == "(" || next.raw == "_") && !next.space_before) return false;
        if (next.kind == TokenKind::WordToken && name->second.contains(ask_fold_bare_word(next.text))) return false;
    }
    const SpellDictionary* dictionary = ask_spell_dictionary();
    return dictionary != nullptr && dictionary->knows(bare);
}

}  // namespace wy
