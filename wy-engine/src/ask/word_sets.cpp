// The word sets the stages compare.
#include "ask/word_sets.hpp"

#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

#include "ask/ask_index.hpp"
#include "ask/question_memo.hpp"
#include "ask/words/same_qualifier_words.hpp"

namespace wy {

namespace {

constexpr size_t kInputWordsKept = 4096;  // symbols and meanings whose words are kept per thread

WordSet input_words_of(std::string_view symbol, std::string_view meaning) {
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

}  // namespace

std::shared_ptr<const WordSet> ask_input_words_shared(std::string_view symbol, std::string_view meaning) {
    // The readers ask the words of the model's own inputs and results on every
    // reading of every capability: each symbol's and meaning's words are kept,
    // per thread, for the ones met last. A reader holds what it was given for
    // as long as it looks, whatever the table lets go meanwhile.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    thread_local std::unordered_map<std::string, std::shared_ptr<const WordSet>, Hash, std::equal_to<>> kept;
    thread_local std::string key;  // the symbol's length first: no two pairs share a key
    key = std::to_string(symbol.size());
    key.push_back(':');
    key.append(symbol).append(meaning);
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    if (kept.size() >= kInputWordsKept) kept.clear();
    return kept.emplace(key, std::make_shared<const WordSet>(input_words_of(symbol, meaning))).first->second;
}

WordSet ask_input_words(std::string_view symbol, std::string_view meaning) { return *ask_input_words_shared(symbol, meaning); }

bool ask_capability_has_word(const std::vector<AskCapability>& capabilities, size_t c, const std::string& word) {
    const std::string_view same = ask_same_qualifier(word);
    for (const WordField& f : capabilities[c].word_fields)
        if (f.words.count(word) || (!same.empty() && f.words.count(std::string(same)))) return true;
    return false;
}

namespace {

// Each reading of a question and each capability's account of it asks for the same tokens' words.
thread_local AskTokensMemo<std::shared_ptr<const WordSet>> t_question_word_sets;

}  // namespace

std::shared_ptr<const WordSet> ask_question_word_set_shared(const QuestionTokens& tokens) {
    return t_question_word_sets.get(tokens, [&] {
        auto set = std::make_shared<WordSet>();
        for (const std::string& w : ask_word_pieces(tokens)) set->insert(ask_fold_word(w));
        return std::shared_ptr<const WordSet>(std::move(set));
    });
}

WordSet ask_question_word_set(const QuestionTokens& tokens) { return *ask_question_word_set_shared(tokens); }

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
