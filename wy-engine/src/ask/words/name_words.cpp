// Which question words the model writes only as names stand for them.
#include "ask/words/name_words.hpp"

#include <algorithm>

#include "ask/forms.hpp"
#include "ask/index_memo.hpp"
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

namespace {

// Whether token `i` stands where a count of it does: a plural in lower case after a number ("4 shifts";
// not "5 factorial", "4 odd parts"), or a word after "per"; before no value (a word between two values,
// "2 modulo 7", is an operation on them).
bool counted_at(const QuestionTokens& tokens, size_t i) {
    const QuestionToken& t = tokens[i];
    if (i == 0 || t.kind != TokenKind::WordToken || t.raw.empty() || t.raw[0] < 'a' || t.raw[0] > 'z') return false;
    if (i + 1 < tokens.size() && (tokens[i + 1].kind == TokenKind::NumberToken || tokens[i + 1].kind == TokenKind::ListToken))
        return false;
    const QuestionToken& before = tokens[i - 1];
    if (before.kind == TokenKind::WordToken && before.text == "per") return true;
    return before.kind == TokenKind::NumberToken && t.text.ends_with('s') && ask_fold_word(t.text) != t.text;
}

}  // namespace

std::vector<std::string> ask_counted_words(const QuestionTokens& tokens) {
    std::vector<std::string> counted;
    for (size_t k = 0; k < tokens.size(); ++k)
        if (counted_at(tokens, k)) counted.push_back(ask_fold_bare_word(tokens[k].text));
    return counted;
}

bool ask_counted_thing_of_no_capability(const AskIndex& index, const QuestionTokens& tokens, size_t i,
                                        const std::vector<std::string>& counted) {
    // Most questions count nothing: no word of theirs is folded to be looked for.
    if (tokens[i].kind != TokenKind::WordToken || counted.empty()) return false;
    // A word the question counts once is that thing wherever it writes it ("4 shifts ..., shifts labelled").
    const std::string word = ask_fold_bare_word(tokens[i].text);
    // Only the name of a value can be one; most words are none.
    if (std::find(counted.begin(), counted.end(), word) == counted.end() || !index.input_names.contains(word)) return false;
    // A word typed wrong ("5 vareities") is the model's word meant, not a thing of the story.
    if (!ask_is_word_of_language(tokens[i].raw)) return false;
    AskIndexMemo& memo = *index.memo;
    std::call_once(memo.counted_words_made, [&] {
        for (const FormEntry& form : index.forms)
            for (size_t k = 0; k < form.tokens.size(); ++k)
                if (counted_at(form.tokens, k)) memo.counted_words.insert(ask_fold_word(ask_without_apostrophes(form.tokens[k].text)));
    });
    // Only the name of a value ("shift" of a cipher, which takes a shift) has a sense a count never has;
    // a thing a capability counts by its own word ("8 letters, 8 envelopes") is that capability's.
    return !memo.counted_words.contains(word);
}

}  // namespace wy
