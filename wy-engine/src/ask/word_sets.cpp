// The word sets the stages compare.
#include "ask/word_sets.hpp"

#include <cstring>

#include "ask/ask_index.hpp"
#include "ask/question_memo.hpp"
#include "ask/words/same_qualifier_words.hpp"

namespace wy {

WordSet ask_input_words(std::string_view symbol, std::string_view meaning) {
    WordSet set = ask_word_set(ask_words(meaning));
    std::string lower = ask_lower(symbol);
    size_t start = 0;
    for (;;) {
        size_t at = lower.find('_', start);
        std::string piece = lower.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!piece.empty()) set.insert(ask_fold_word(piece));
        if (at == std::string::npos) return set;
        start = at + 1;
    }
}

bool ask_capability_has_word(const std::vector<AskCapability>& capabilities, size_t c, const std::string& word) {
    const std::string_view same = ask_same_qualifier(word);
    for (const WordField& f : capabilities[c].word_fields)
        if (f.words.count(word) || (!same.empty() && f.words.count(std::string(same)))) return true;
    return false;
}

namespace {

// Each reading of a question and each capability's account of it asks for the same tokens' words.
thread_local AskTokensMemo<WordSet> t_question_word_sets;

}  // namespace

WordSet ask_question_word_set(const QuestionTokens& tokens) {
    return t_question_word_sets.get(tokens, [&] {
        WordSet set;
        for (const std::string& w : ask_word_pieces(tokens)) set.insert(ask_fold_word(w));
        return set;
    });
}

std::string ask_word_stem(std::string_view folded) {
    std::string w(folded);
    auto strip = [&](std::string_view ending) {
        if (w.size() < ending.size() + 3 || !w.ends_with(ending)) return false;
        w.resize(w.size() - ending.size());
        return true;
    };
    if (w.size() > 4 && w.back() == 's' && !w.ends_with("ss")) w.pop_back();
    // "flipp" of "flipping": the consonant doubled before the ending.
    if ((strip("ing") || strip("ed")) && w.size() >= 4 && w[w.size() - 1] == w[w.size() - 2] &&
        !std::strchr("aeiouls", w.back()))
        w.pop_back();
    if (w.size() > 4 && w.back() == 'e') w.pop_back();
    return w;
}

}  // namespace wy
