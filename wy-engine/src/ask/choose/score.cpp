// Capability scoring over match lists, in single precision.
#include <algorithm>
#include <cmath>

#include "ask/ask.hpp"
#include "ask/choose/search.hpp"

namespace wy {

namespace {

float weight_of(const WordWeights& weights, const std::string& word) {
    auto it = weights.find(word);
    return it == weights.end() ? 0.0f : it->second;
}

}  // namespace

std::vector<ScoredCapability> ask_score_capabilities(const AskIndex& index, const std::vector<MatchList>& lists) {
    std::vector<ScoredCapability> out;
    if (index.capabilities.empty() || lists.empty()) return out;
    for (size_t c = 0; c < index.capabilities.size(); ++c) {
        const AskCapability& cap = index.capabilities[c];
        float base = 0;
        for (const MatchList& list : lists) {
            float best = 0;
            for (const WordMatch& m : list) {
                const float w = weight_of(index.word_weights, m.word);
                for (const WordField& f : cap.word_fields) {
                    if (!f.words.count(m.word)) continue;
                    float product = f.weight * m.score * w;
                    if (product > best) best = product;  // a NaN product never replaces the best
                }
            }
            base += best;
        }
        if (base > 0) out.push_back({c, base});
    }
    WordSet exact;
    for (const MatchList& list : lists)
        for (const WordMatch& m : list)
            if (m.score >= 1.0f) exact.insert(m.word);
    for (ScoredCapability& s : out) {
        const NameWords& nw = index.name_words[s.capability];
        if (!(nw.total > 0)) continue;
        float sum = 0;
        for (const std::string& w : nw.words)
            if (exact.count(w)) sum += weight_of(index.word_weights, w);
        s.score = s.score + 4.0f * sum / nw.total;
    }
    std::stable_sort(out.begin(), out.end(), [&](const ScoredCapability& a, const ScoredCapability& b) {
        if (a.score != b.score) return a.score > b.score;
        return index.capabilities[a.capability].key < index.capabilities[b.capability].key;
    });
    return out;
}

std::vector<MatchList> ask_query_words(const QuestionTokens& tokens, size_t start, size_t end) {
    std::vector<MatchList> groups;
    WordSet taken;
    for (size_t i = start; i < end && groups.size() < ASK_QUERY_WORD_LIMIT; ++i) {
        if (tokens[i].kind != TokenKind::WordToken) continue;
        std::string w = ask_fold_word(ask_without_apostrophes(tokens[i].text));
        if (ask_is_stop_word(w) || !taken.insert(w).second) continue;
        groups.push_back({WordMatch{std::move(w), 1.0f}});
    }
    return groups;
}

}  // namespace wy
