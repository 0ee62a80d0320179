// A word typed wrong in an apology or a sign-off: the dictionary's suggestions
// weighed against the model's words and the asker's.
#include "ask/parts/asker_word_typed.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "ask/parts/context_part.hpp"
#include "ask/reader_routines.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/words/spelling.hpp"

namespace wy {

namespace {

// The dictionary's first suggestions, of which none may be a word of the model's texts.
constexpr size_t kSuggestionsWeighed = 3;

}  // namespace

TypedAs ask_asker_word_typed_as(const MeaningWords& words, const AskIndex& index, const QuestionToken& tok, bool apology) {
    const std::string text = ask_without_apostrophes(tok.text);
    if (text.size() < 3 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return {};
    if (index.word_weights.count(ask_fold_word(text)) || ask_asker_word_class(text) != AskerWord::None ||
        ask_is_stop_word(text) || ask_is_harmless_word(text) || ask_is_question_frame_word(text) || ask_is_chat_word(text))
        return {};
    const std::vector<std::string> suggested = ask_spelling_suggestions(index, tok.raw);
    std::vector<std::string> plain;  // one word each, lower-cased, in the dictionary's order
    for (const std::string& s : suggested) {
        std::string w = ask_without_apostrophes(ask_lower(s));
        if (w.find_first_of(" -") == std::string::npos) plain.push_back(std::move(w));
    }
    TypedAs out;
    for (size_t k = 0; k < plain.size() && k < kSuggestionsWeighed; ++k) {
        if (index.word_weights.count(ask_fold_word(plain[k]))) return {};
        if (out.meant.empty() && ask_asker_word_class(plain[k]) != AskerWord::None) out.meant = plain[k];
    }
    if (!out.meant.empty()) return out;
    // A word the dictionary ranks further down ("sorry", sixth for "sory") is the
    // meant one only where it apologises or thanks, or the part already does, and
    // no suggestion at all is a word that means something wherever it stands.
    for (const std::string& w : plain)
        if (words.says(ask_fold_word(w))) return {};
    for (const std::string& w : plain) {
        const std::string folded = ask_fold_word(w);
        if (const std::vector<std::string>* topics = words.topics_of(folded)) out.topic_words.emplace_back(folded, *topics);
        const AskerWord c = ask_asker_word_class(w);
        if (out.meant.empty() && c != AskerWord::None && (apology || c == AskerWord::Exchange)) out.meant = w;
    }
    if (out.meant.empty()) out.topic_words.clear();
    return out;
}

}  // namespace wy
