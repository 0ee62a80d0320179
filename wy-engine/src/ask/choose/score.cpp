// Capability scoring over match lists, in single precision.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <string_view>

#include "ask/ask.hpp"
#include "ask/choose/search.hpp"
#include "ask/index_memo.hpp"
#include "ask/tokens.hpp"
#include "ask/values/quoted_texts.hpp"
#include "ask/values/written_values.hpp"
#include "ask/words/name_words.hpp"

namespace wy {

namespace {

float weight_of(const WordWeights& weights, const std::string& word) {
    auto it = weights.find(word);
    return it == weights.end() ? 0.0f : it->second;
}

// The capabilities that hold each word in a field, made once per index: a
// question's words are looked up once each, not once per capability.
const std::unordered_map<std::string, std::vector<std::pair<size_t, float>>>& fields_of_words(const AskIndex& index) {
    AskIndexMemo& memo = *index.memo;
    std::call_once(memo.fields_made, [&] {
        for (size_t c = 0; c < index.capabilities.size(); ++c)
            for (const WordField& f : index.capabilities[c].word_fields)
                for (const std::string& word : f.words) {
                    std::vector<std::pair<size_t, float>>& holders = memo.fields_of_word[word];
                    if (holders.empty() || holders.back().first != c) holders.emplace_back(c, f.weight);
                    else holders.back().second = std::max(holders.back().second, f.weight);
                }
    });
    return memo.fields_of_word;
}

}  // namespace

std::vector<ScoredCapability> ask_score_capabilities(const AskIndex& index, const std::vector<MatchList>& lists) {
    std::vector<ScoredCapability> out;
    if (index.capabilities.empty() || lists.empty()) return out;
    // A word's best in a capability is its heaviest field's weight times the
    // match's score and the word's weight: the product grows with the field's
    // weight, as the weights and scores are positive.
    const auto& fields = fields_of_words(index);
    std::vector<float> best(index.capabilities.size() * lists.size(), 0.0f);  // by capability, then list
    for (size_t l = 0; l < lists.size(); ++l)
        for (const WordMatch& m : lists[l]) {
            const auto holders = fields.find(m.word);
            if (holders == fields.end()) continue;
            const float w = weight_of(index.word_weights, m.word);
            for (const auto& [c, weight] : holders->second) {
                const float product = weight * m.score * w;
                float& b = best[c * lists.size() + l];
                if (product > b) b = product;  // a NaN product never replaces the best
            }
        }
    for (size_t c = 0; c < index.capabilities.size(); ++c) {
        float base = 0;
        for (size_t l = 0; l < lists.size(); ++l) base += best[c * lists.size() + l];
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

std::vector<MatchList> ask_query_words(const QuestionTokens& tokens, size_t start, size_t end, const AskIndex* index) {
    std::vector<MatchList> groups;
    WordSet taken;
    const std::vector<bool> quoted = ask_text_quoted_after_word(tokens, start, end);
    const std::vector<std::string> counted = index ? ask_counted_words(tokens) : std::vector<std::string>{};
    for (size_t i = start; i < end && groups.size() < ASK_QUERY_WORD_LIMIT; ++i) {
        if (tokens[i].kind != TokenKind::WordToken || quoted[i]) continue;
        // An ordinal's suffix ("th" of "6th") is a mark of its value, and the "one" it stands on
        // ("the 6th one") stands for what is counted: neither names a capability.
        if (ask_ordinal_suffix_glued_at(tokens, i) || ask_ordinal_pronoun_at(tokens, i)) continue;
        // "two bells ring": a word of the language, not the name the model writes it as.
        if (index && ask_name_typed_as_word(*index, tokens, i)) continue;
        // "4 shifts" of workers: a thing counted that the model never counts names no capability.
        if (index && ask_counted_thing_of_no_capability(*index, tokens, i, counted)) continue;
        std::string w = ask_fold_word(ask_without_apostrophes(tokens[i].text));
        if (ask_is_stop_word(w) || !taken.insert(w).second) continue;
        // A capability's name joined by a hyphen to a word of the same capability ("vigenere-encrypt"),
        // the two written joined nowhere in the model, says both words: each is queried as it is.
        if (index) {
            const size_t dash = w.find('-');
            if (dash != std::string::npos && w.find('-', dash + 1) == std::string::npos && !fields_of_words(*index).contains(w)) {
                std::string name = ask_fold_word(w.substr(0, dash)), verb = ask_fold_word(w.substr(dash + 1));
                const auto holders = fields_of_words(*index).find(verb);
                bool joined = false;
                for (size_t c = 0; holders != fields_of_words(*index).end() && c < index->name_words.size() && !joined; ++c) {
                    const std::vector<std::string>& words = index->name_words[c].words;
                    joined = std::binary_search(words.begin(), words.end(), name) &&
                             std::any_of(holders->second.begin(), holders->second.end(), [&](const auto& h) { return h.first == c; });
                }
                if (joined) {
                    for (std::string* piece : {&name, &verb})
                        if (groups.size() < ASK_QUERY_WORD_LIMIT && taken.insert(*piece).second)
                            groups.push_back({WordMatch{std::move(*piece), 1.0f}});
                    continue;
                }
            }
        }
        groups.push_back({WordMatch{std::move(w), 1.0f}});
    }
    return groups;
}

}  // namespace wy
