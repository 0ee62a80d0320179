// The search box's entry: fuzzy query words, capability scores, three bonuses
// and the RankEntry JSON array.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "ask/choose/search.hpp"
#include "json/json.hpp"
#include "num/number_text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

constexpr size_t kQueryChars = 200;
// Counts the words before stop words are dropped, so "the" and "of" use up places among the
// twelve.
constexpr size_t kQueryWords = 12;
constexpr size_t kSnippetChars = 160;
// Coverage is scaled by the share of the name that matched; the key and name bonuses are flat, and
// a capability gets at most one of those two.
constexpr float kCoverageBonus = 3.0f, kKeyBonus = 10.0f, kNameBonus = 3.0f;

// Needs a non-empty `q`, since `size() - 1` would wrap. It steps back over UTF-8 continuation
// bytes (10xxxxxx) to the lead byte, so a multi-byte white space is decoded whole.
char32_t last_character(std::string_view q) {
    size_t pos = q.size() - 1;
    while (pos > 0 && (static_cast<unsigned char>(q[pos]) & 0xC0) == 0x80) --pos;
    return utf8_decode_at(q, pos);
}

// Without white space at the end, the last word may be unfinished: it is matched as partial and
// kept even if it is a stop word. "gcd of" looks up "of" as a beginning, while "gcd of " drops it.
std::vector<MatchList> query_match_lists(const AskIndex& index, std::string_view q) {
    const bool typing = q.empty() || !is_unicode_white_space(last_character(q));
    std::vector<std::string> words;
    for (const QuestionToken& t : ask_tokenize(q))
        if (t.kind == TokenKind::WordToken && words.size() < kQueryWords) words.push_back(ask_without_apostrophes(t.text));
    std::vector<MatchList> lists;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        const bool partial = typing && i + 1 == words.size();
        if (!partial && ask_is_stop_word(w)) continue;
        lists.push_back(ask_fuzzy_match(ask_fuzzy_vocabulary(index), ask_fold_word(w), partial));
        // A hyphenated word is looked up whole and then by its pieces, each a list of its own that
        // adds to the base score: "vigenere-encrypt" gives three lists. Pieces under two bytes are
        // skipped, and none is matched as partial.
        if (w.find('-') == std::string::npos) continue;
        size_t start = 0;
        for (;;) {
            size_t at = w.find('-', start);
            std::string_view piece = std::string_view(w).substr(start, at == std::string::npos ? std::string::npos : at - start);
            if (piece.size() >= 2) lists.push_back(ask_fuzzy_match(ask_fuzzy_vocabulary(index), ask_fold_word(piece), false));
            if (at == std::string::npos) break;
            start = at + 1;
        }
    }
    return lists;
}

// `matched` holds the words of the match lists, so a misspelt query can still pick the line with
// the word it matched.
std::string snippet_of(const AskCapability& cap, const WordSet& matched) {
    if (!matched.empty())
        for (const std::string& line : cap.snippet_lines)
            for (const std::string& w : ask_words(line))
                if (matched.count(w)) return ask_cut_snippet(line);
    return ask_cut_snippet(cap.snippet_fallback);
}

}  // namespace

double ask_rank_score(float score) { return std::round(static_cast<double>(score) * 1000.0) / 1000.0; }

std::string ask_cut_snippet(std::string_view text) {
    if (ask_char_count(text) <= kSnippetChars) return std::string(text);
    return std::string(text.substr(0, utf8_offset_of(text, kSnippetChars))) + "\u2026";
}

std::string ask_search(const ModelPack& pack, std::string_view query, size_t limit) {
    std::shared_ptr<const AskIndex> index = ask_index(pack);
    // Declared outside the block because `query`, and later `q`, are views into it.
    std::string valid;
    if (!utf8_valid(query)) {
        valid = utf8_sanitize(query);
        query = valid;
    }
    const std::string_view q = query.substr(0, utf8_offset_of(query, kQueryChars));
    const std::vector<MatchList> lists = query_match_lists(*index, q);
    const std::string t = ask_lower(trim_white_space(q));

    std::vector<ScoredCapability> scored = ask_score_capabilities(*index, lists);
    // The bonuses below only raise capabilities already scored here; they add none to the results.
    if (scored.empty()) return "[]";

    std::unordered_map<std::string, float> best;
    WordSet matched;
    for (const MatchList& list : lists)
        for (const WordMatch& m : list) {
            // A new entry starts at 0, and a word found by several lists keeps its highest score,
            // so it counts once in the coverage.
            float& b = best[m.word];
            b = std::max(b, m.score);
            matched.insert(m.word);
        }
    std::string t_key = t;
    std::replace(t_key.begin(), t_key.end(), ' ', '_');
    for (ScoredCapability& s : scored) {
        const AskCapability& cap = index->capabilities[s.capability];
        const NameWords& nw = index->name_words[s.capability];
        if (!nw.words.empty()) {
            float sum = 0;
            for (const std::string& w : nw.words)
                if (auto it = best.find(w); it != best.end()) sum += it->second;
            // Name words without a match still count in the divisor: one of two matched at 1.0
            // gives 3 * 1 / 2 = 1.5.
            s.score += kCoverageBonus * sum / static_cast<float>(nw.words.size());
        }
        // Typing "Affine cipher" becomes "affine_cipher" and earns 10, not 13. Part of a name
        // needs three characters, as one or two letters would occur in many names.
        if (!t.empty() && t_key == ask_lower(cap.key)) s.score += kKeyBonus;
        else if (ask_char_count(t) >= 3 && ask_lower(cap.name).find(t) != std::string::npos) s.score += kNameBonus;
    }
    // The bonuses can upset the order the scoring returned, so it is sorted again, before the
    // limit cuts it.
    std::stable_sort(scored.begin(), scored.end(), [&](const ScoredCapability& a, const ScoredCapability& b) {
        if (a.score != b.score) return a.score > b.score;
        return index->capabilities[a.capability].key < index->capabilities[b.capability].key;
    });

    std::string out = "[";
    const size_t n = std::min(limit, scored.size());
    for (size_t i = 0; i < n; ++i) {
        const AskCapability& cap = index->capabilities[scored[i].capability];
        if (i) out += ',';
        out += "{\"key\":";
        json_quote_to(out, cap.key);
        out += ",\"name\":";
        json_quote_to(out, cap.name);
        out += ",\"kind\":";
        json_quote_to(out, cap.kind);
        out += ",\"topic\":";
        json_quote_to(out, cap.topic);
        // Rounded only for output: entries ordered by a smaller difference can show the same
        // score.
        out += ",\"score\":" + num_float_repr(ask_rank_score(scored[i].score));
        out += ",\"snippet\":";
        json_quote_to(out, snippet_of(cap, matched));
        out += '}';
    }
    return out + "]";
}

}  // namespace wy
