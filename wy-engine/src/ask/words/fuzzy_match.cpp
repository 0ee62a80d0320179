// Fuzzy word matching for the search box: exact, prefix, then a bounded
// Levenshtein distance over at most 40 code points of each word.
#include <algorithm>
#include <memory>
#include <mutex>

#include "ask/words/fuzzy_match.hpp"
#include "ask/ask_index.hpp"
#include "ask/index_memo.hpp"
#include "ask/tokens.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr float kExact = 1.0f, kPartialPrefix = 0.85f, kPrefix = 0.7f, kNear = 0.65f, kFar = 0.5f;

// The first `limit` code points of `s`, into `out` (whose room is reused
// from word to word of the vocabulary).
void first_code_points(std::string_view s, size_t limit, std::u32string& out) {
    out.clear();
    for (size_t pos = 0; pos < s.size() && out.size() < limit;) out.push_back(utf8_decode_at(s, pos));
}

// The Levenshtein distance when it is at most `allowed`, else allowed + 1;
// `prev` and `cur` are the rows' room.
size_t bounded_distance(const std::u32string& a, const std::u32string& b, size_t allowed, std::vector<size_t>& prev,
                        std::vector<size_t>& cur) {
    prev.resize(b.size() + 1);
    cur.resize(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        size_t row_min = cur[0];
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            cur[j] = std::min({cur[j - 1] + 1, prev[j] + 1, prev[j - 1] + cost});
            row_min = std::min(row_min, cur[j]);
        }
        if (row_min > allowed) return allowed + 1;
        std::swap(prev, cur);
    }
    return prev[b.size()];
}

}  // namespace

uint64_t ask_letter_set(std::u32string_view points) {
    uint64_t set = 0;
    for (char32_t c : points) set |= uint64_t{1} << (c % 64);
    return set;
}

FuzzyVocabulary ask_fuzzy_vocabulary(const std::vector<std::string>& vocabulary) {
    FuzzyVocabulary out;
    out.words.reserve(vocabulary.size());
    for (const std::string& v : vocabulary) {
        FuzzyVocabulary::Word w{v, {}, 0};
        first_code_points(v, ASK_FUZZY_LETTERS, w.points);
        w.letters = ask_letter_set(w.points);
        out.words.push_back(std::move(w));
    }
    // The index's vocabulary is in this order already.
    if (!std::ranges::is_sorted(out.words, {}, &FuzzyVocabulary::Word::text))
        std::ranges::stable_sort(out.words, {}, &FuzzyVocabulary::Word::text);
    out.of_length.resize(ASK_FUZZY_LETTERS + 1);
    for (size_t i = 0; i < out.words.size(); ++i) out.of_length[out.words[i].points.size()].push_back(static_cast<uint32_t>(i));
    return out;
}

const FuzzyVocabulary& ask_fuzzy_vocabulary(const AskIndex& index) {
    AskIndexMemo& memo = *index.memo;
    std::call_once(memo.fuzzy_made, [&] {
        memo.fuzzy = std::make_shared<const FuzzyVocabulary>(ask_fuzzy_vocabulary(index.vocabulary));
    });
    return *memo.fuzzy;
}

MatchList ask_fuzzy_match(const FuzzyVocabulary& vocabulary, std::string_view word, bool partial) {
    MatchList out;
    const size_t n = ask_char_count(word);
    const float prefix_score = partial ? kPartialPrefix : kPrefix;
    const bool prefix_allowed = n >= 3 || (n == 2 && partial);
    const size_t allowed = n >= 7 ? 2 : 1;
    std::u32string a;
    std::vector<size_t> prev, cur;
    if (n >= 4) first_code_points(word, ASK_FUZZY_LETTERS, a);
    // The word itself and the words it begins stand together in the vocabulary's order.
    const auto begins = [&](std::string_view v) { return v.size() >= word.size() && v.compare(0, word.size(), word) == 0; };
    auto it = std::ranges::lower_bound(vocabulary.words, word, {}, &FuzzyVocabulary::Word::text);
    for (; it != vocabulary.words.end() && begins(it->text); ++it) {
        if (it->text == word) out.push_back({std::string(it->text), kExact});
        else if (prefix_allowed) out.push_back({std::string(it->text), prefix_score});
    }
    if (n >= 4) {
        const uint64_t letters = ask_letter_set(a);
        const size_t shortest = a.size() > allowed ? a.size() - allowed : 0;
        const size_t longest = std::min(a.size() + allowed, ASK_FUZZY_LETTERS);
        for (size_t length = shortest; length <= longest; ++length)
            for (uint32_t k : vocabulary.of_length[length]) {
                const FuzzyVocabulary::Word& w = vocabulary.words[k];
                // The letters first: they rule out most words, and cost no compare of texts.
                if (ask_letters_apart(letters, w.letters) > 2 * allowed) continue;
                if (begins(w.text)) continue;
                size_t d = bounded_distance(a, w.points, allowed, prev, cur);
                if (d <= allowed) out.push_back({std::string(w.text), d <= 1 ? kNear : kFar});
            }
    }
    std::stable_sort(out.begin(), out.end(), [](const WordMatch& x, const WordMatch& y) {
        if (x.score != y.score) return x.score > y.score;
        return x.word < y.word;
    });
    if (out.size() > ASK_FUZZY_LIMIT) out.resize(ASK_FUZZY_LIMIT);
    return out;
}

MatchList ask_fuzzy_match(const std::vector<std::string>& vocabulary, std::string_view word, bool partial) {
    return ask_fuzzy_match(ask_fuzzy_vocabulary(vocabulary), word, partial);
}

}  // namespace wy
