// The reader's word classes, read from their files once per process.
#include "ask/word_classes.hpp"

#include <algorithm>
#include <map>
#include <memory>

#include "json/json.hpp"

namespace wy {

namespace {

// A word's slot in a class's bits of the words it holds.
size_t slot_of(std::string_view word) { return AskWordHash{}(word) & 4095; }

// An entry's words, folded as the question's words are.
std::vector<std::string> entry_words(const std::string& entry) {
    std::vector<std::string> out;
    for (const QuestionToken& t : ask_tokenize(entry))
        if (t.kind != TokenKind::PunctToken) out.push_back(t.text);
    return out;
}

// Bytes that fail to parse, or that hold no "words" array, give an empty class and no error, and
// entries that are not strings are passed over.
WordClass read_class(std::string_view bytes) {
    WordClass out;
    const JsonParseResult parsed = json_parse(bytes);
    const JsonValue* words = parsed.ok() ? parsed.value->find("words") : nullptr;
    if (!words || !words->is_array()) return out;
    for (const JsonValue& w : words->items()) {
        if (!w.is_string()) continue;
        std::vector<std::string> folded = entry_words(w.as_string());
        // An entry that folds to one token becomes a word, a longer one a phrase; an entry of
        // punctuation alone leaves no tokens and is dropped.
        if (folded.size() == 1) {
            out.words.insert(std::move(folded.front()));
        } else if (folded.size() > 1) {
            for (const std::string& piece : folded) out.phrase_words.insert(piece);
            out.phrases[folded.front()].push_back(std::move(folded));
        }
    }
    // Longest first, because at() returns the first phrase that fits: with "a b" ahead of "a b c",
    // the longer one would never be matched.
    for (auto& [first, list] : out.phrases)
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    for (const std::string& w : out.words) {
        out.starts[w].word = true;
        const size_t slot = slot_of(w);
        // One bit per slot, 64 to an element: slot 130 is bit 2 of element 2.
        out.slots[slot >> 6] |= uint64_t{1} << (slot & 63);
    }
    // Copies the lists, so it has to come after the sort.
    for (const auto& [first, list] : out.phrases) out.starts[first].phrases = list;
    return out;
}

}  // namespace

bool WordClass::has(std::string_view word) const {
    // A clear bit proves the word absent without a look-up in the set; a set bit may be another
    // word's, so the set decides. Words found only inside phrases answer false here.
    const size_t slot = slot_of(word);
    if (!(slots[slot >> 6] >> (slot & 63) & 1)) return false;
    return words.find(word) != words.end();
}

bool WordClass::in_phrase(std::string_view word) const { return phrase_words.find(word) != phrase_words.end(); }

// Returns how many tokens the entry starting at i takes, 0 for none. With the phrase "a b" and the
// word "a" in the class, the tokens "a b" give 2 and "a c" gives 1.
size_t WordClass::at(const QuestionTokens& tokens, size_t i, size_t end) const {
    end = std::min(end, tokens.size());
    if (i >= end || tokens[i].kind == TokenKind::PunctToken) return 0;
    const auto it = starts.find(tokens[i].text);
    if (it == starts.end()) return 0;
    for (const std::vector<std::string>& phrase : it->second.phrases) {
        if (i + phrase.size() > end) continue;
        bool all = true;
        for (size_t k = 0; k < phrase.size() && all; ++k)
            all = tokens[i + k].kind != TokenKind::PunctToken && tokens[i + k].text == phrase[k];
        if (all) return phrase.size();
    }
    return it->second.word ? 1 : 0;
}

// An unknown name gets the shared empty class, so the reference is valid either way.
const WordClass& ask_word_class(std::string_view name) {
    static const std::map<std::string, WordClass, std::less<>> classes = [] {
        std::map<std::string, WordClass, std::less<>> out;
        for (const auto& [class_name, bytes] : ask_embedded_word_classes()) out.emplace(std::string(class_name), read_class(bytes));
        return out;
    }();
    static const WordClass none;
    const auto it = classes.find(name);
    return it == classes.end() ? none : it->second;
}

}  // namespace wy
