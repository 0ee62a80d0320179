// Normalised words: the stop-word list, the fold of one word (Greek letter
// names, plurals, one spelling) and the word lists built from tokens.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <functional>
#include <memory>
#include <unordered_map>

#include "ask/tokens.hpp"
#include "ask/word_hash.hpp"
#include "ask/word_sets.hpp"

namespace wy {

const std::array<std::string_view, 110> STOP_WORDS = {
    "a", "an", "the", "of", "in", "on", "at", "to", "for", "and", "or", "is", "are", "was", "were", "be",
    "been", "by", "with", "from", "as", "that", "this", "these", "those", "it", "its", "what", "which",
    "who", "whom", "find", "compute", "calculate", "determine", "given", "give", "using", "use", "how",
    "does", "do", "if", "when", "where", "there", "then", "than", "into", "per", "has", "have", "had",
    "will", "would", "can", "could", "should", "must", "we", "you", "your", "our", "i", "me", "my", "they",
    "their", "he", "she", "his", "her", "them", "so", "such", "each", "any", "all", "some", "about",
    "after", "before", "over", "under", "between", "through", "during", "out", "up", "down", "off", "not",
    "no", "only", "also", "very", "just", "please", "evaluate", "obtain", "get", "whats", "what's", "let",
    "suppose", "assume", "consider", "value", "result", "answer",
};

namespace {

// A word of at most 16 bytes as two numbers, its bytes in order: two such
// words are the same when their numbers and lengths are.
struct PackedWord {
    uint64_t head = 0, tail = 0;
    size_t size = 0;
    bool operator==(const PackedWord&) const = default;
};

constexpr size_t kPackedMost = 16;

PackedWord packed(std::string_view word) {
    PackedWord p;
    p.size = word.size();
    std::memcpy(&p.head, word.data(), std::min<size_t>(word.size(), 8));
    if (word.size() > 8) std::memcpy(&p.tail, word.data() + 8, std::min(word.size(), kPackedMost) - 8);
    return p;
}

size_t packed_slot(const PackedWord& p, size_t slots) {
    const uint64_t mixed = (p.head ^ (p.tail * 0x9E3779B97F4A7C15ull) ^ p.size) * 0xFF51AFD7ED558CCDull;
    return static_cast<size_t>(mixed >> 32) & (slots - 1);
}

}  // namespace

bool ask_is_stop_word(std::string_view word) {
    // Asked for every word of every text the index reads and of every
    // question, most often of words that are none: each stop word is held as
    // its numbers in an open table, so a look-up compares a few numbers.
    static constexpr size_t kSlots = 512;  // a power of two, over four times the words
    static const std::vector<std::optional<PackedWord>> table = [] {
        std::vector<std::optional<PackedWord>> out(kSlots);
        for (std::string_view w : STOP_WORDS) {
            const PackedWord p = packed(w);
            size_t slot = packed_slot(p, kSlots);
            while (out[slot]) slot = (slot + 1) & (kSlots - 1);
            out[slot] = p;
        }
        return out;
    }();
    if (word.empty() || word.size() > kPackedMost) return false;
    const PackedWord p = packed(word);
    for (size_t slot = packed_slot(p, kSlots); table[slot]; slot = (slot + 1) & (kSlots - 1))
        if (*table[slot] == p) return true;
    return false;
}

namespace {

struct GreekName {
    std::string_view letter, name;
};
constexpr GreekName kGreekNames[] = {
    {"σ", "sigma"}, {"μ", "mu"},     {"µ", "mu"},    {"λ", "lambda"}, {"α", "alpha"}, {"β", "beta"},
    {"ρ", "rho"},   {"θ", "theta"},  {"ω", "omega"}, {"δ", "delta"},  {"Δ", "delta"}, {"π", "pi"},
    {"τ", "tau"},   {"χ", "chi"},
};

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Each piece of `text` between separators, empty ones too, in order: visited in
// place, with no list of them made (the readers split every word of a question).
template <class Visit>
void each_piece(std::string_view text, char separator, Visit visit) {
    for (size_t start = 0;;) {
        size_t at = text.find(separator, start);
        visit(text.substr(start, at == text.npos ? text.npos : at - start));
        if (at == text.npos) return;
        start = at + 1;
    }
}

}  // namespace

namespace {

// One spelling for words written the British and the American way: "colour"
// and "colouring" as "color" and "coloring", "centre" as "center". Only past
// five letters, so "tour", "hour" and "four" stay as they are; a word folded
// by mistake ("detour") meets only itself folded the same way.
std::string one_spelling(std::string word) {
    if (word.size() < 6) return word;
    if (ends_with(word, "tre")) return word.replace(word.size() - 2, 2, "er");
    if (word.find("our") == std::string::npos) return word;  // every other ending holds "our"
    for (std::string_view tail : {"our", "ours", "oured", "ouring", "ourful", "ourless", "ourable"})
        if (ends_with(word, tail)) return word.erase(word.size() - tail.size() + 1, 1);
    return word;
}

}  // namespace

constexpr size_t kWordsKept = 4096;  // texts whose words are kept per thread

namespace {

constexpr size_t kFoldsKept = 8192;  // slots of words whose fold is kept per thread, a power of two

std::string folded_word(std::string_view word) {
    const bool one_greek_letter = word.size() == 2 && static_cast<unsigned char>(word[0]) >= 0xC0;
    for (const GreekName& g : kGreekNames)
        if (one_greek_letter && word == g.letter) {
            word = g.name;
            break;
        }
    if (word == "times") return "times";
    size_t n = ask_char_count(word);
    if (n < 4) return std::string(word);
    if (n > 4 && ends_with(word, "ies")) return std::string(word.substr(0, word.size() - 3)) + "y";
    if (ends_with(word, "s") && !ends_with(word, "ss") && !ends_with(word, "us") && !ends_with(word, "is"))
        return one_spelling(std::string(word.substr(0, word.size() - 1)));
    return one_spelling(std::string(word));
}

}  // namespace

std::string ask_fold_word(std::string_view word) {
    // Every stage folds the question's words, each many times over, and
    // question after question writes the same words: each word's fold is kept,
    // per thread, in a slot picked by the word's hash, where a word met later
    // with the same slot takes its place. A fold is the word's alone, so one
    // worked out again is the same.
    struct Slot {
        std::string word, folded;
        bool used = false;
    };
    thread_local std::vector<Slot> kept(kFoldsKept);
    // A word of fewer than four ASCII letters folds to itself: no look-up.
    if (word.size() < 4 && std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(word);
    Slot& slot = kept[AskWordHash{}(word) & (kFoldsKept - 1)];
    if (slot.used && slot.word == word) return slot.folded;
    slot.folded = folded_word(word);
    slot.word.assign(word);
    slot.used = true;
    return slot.folded;
}

std::string ask_fold_bare_word(std::string_view word) {
    if (word.find('\'') == std::string_view::npos) return ask_fold_word(word);
    return ask_fold_word(ask_without_apostrophes(word));
}

std::shared_ptr<const std::vector<std::string>> ask_words_shared(std::string_view text) {
    // The readers take the words of the model's own texts (names, meanings,
    // descriptions of inputs) and of the question's words on every question:
    // each text's words are kept, per thread, for the texts met last. A reader
    // holds what it was given for as long as it looks.
    thread_local std::unordered_map<std::string, std::shared_ptr<const std::vector<std::string>>, AskWordHash, std::equal_to<>> kept;
    if (auto it = kept.find(text); it != kept.end()) return it->second;
    if (kept.size() >= kWordsKept) kept.clear();
    return kept.emplace(text, std::make_shared<const std::vector<std::string>>(ask_words_of(ask_tokenize(text)))).first->second;
}

std::vector<std::string> ask_words(std::string_view text) { return *ask_words_shared(text); }

std::vector<std::string> ask_words_of(const QuestionTokens& tokens) {
    std::vector<std::string> out;
    for (const QuestionToken& t : tokens) {
        if (t.kind != TokenKind::WordToken) continue;
        std::string w = ask_without_apostrophes(t.text);
        std::string f = ask_fold_word(w);
        if (!ask_is_stop_word(w) && !ask_is_stop_word(f)) out.push_back(f);
        if (w.find('-') == std::string::npos) continue;
        each_piece(w, '-', [&](std::string_view piece) {
            if (!piece.empty() && !ask_is_stop_word(piece)) out.push_back(ask_fold_word(piece));
        });
    }
    return out;
}

std::vector<std::string> ask_word_pieces(const QuestionTokens& tokens) {
    std::vector<std::string> out;
    out.reserve(tokens.size());
    for (const QuestionToken& t : tokens) {
        if (t.kind != TokenKind::WordToken) continue;
        each_piece(t.text, '-', [&](std::string_view piece) {
            std::string p = ask_without_apostrophes(piece);
            if (!p.empty()) out.push_back(std::move(p));
        });
    }
    return out;
}

std::vector<std::string> ask_fold_pieces(std::string_view text, char separator) {
    std::vector<std::string> out;
    each_piece(text, separator, [&](std::string_view piece) { out.push_back(ask_fold_word(piece)); });
    return out;
}

}  // namespace wy
