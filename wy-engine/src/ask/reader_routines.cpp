// Shared reader routines: phrase words, context words and their score, and the
// margin-guarded pairing of stated values with quantities.
#include <cmath>
#include <unordered_set>

#include "ask/reader_routines.hpp"
#include "ask/word_hash.hpp"

namespace wy {

// Words are matched exactly as spelled here. The count 26 is fixed in the header too: with fewer
// words in the list the spare entries would be empty texts, and the empty word would then pass as
// a data set word.
const std::array<std::string_view, 26> DATA_SET_WORDS = {
    "set", "data", "list", "item", "value", "given", "score", "point", "these", "those", "above", "below",
    "entry", "group", "sample", "number", "series", "result", "figure", "record", "dataset", "reading",
    "following", "collection", "observation", "measurement",
};

bool ask_is_data_set_word(std::string_view word) {
    // Asked of nearly every word of every reading: one look-up, not a compare per word of the list.
    static const std::unordered_set<std::string_view, AskWordHash> words(DATA_SET_WORDS.begin(), DATA_SET_WORDS.end());
    return words.count(word) > 0;
}

std::vector<std::string> ask_phrase_words(std::string_view text) {
    std::string lowered = ask_lower(text);
    // Done before tokenizing, so "sample_size" and "sample-size" are both split like "sample
    // size".
    for (char& c : lowered)
        if (c == '-' || c == '_') c = ' ';
    return ask_word_pieces(ask_tokenize(lowered));
}

// Tries each start where the phrase still fits: 2 words in 5 start at 0 to 3, which keeps words[i
// + k] in range. An empty phrase would match anywhere, so it is refused first.
bool ask_phrase_found(const std::vector<std::string>& phrase, const std::vector<std::string>& words) {
    if (phrase.empty() || phrase.size() > words.size()) return false;
    for (size_t i = 0; i + phrase.size() <= words.size(); ++i) {
        size_t k = 0;
        while (k < phrase.size() && words[i + k] == phrase[k]) ++k;
        if (k == phrase.size()) return true;
    }
    return false;
}

namespace {

// One pass of ask_context_words: true when the token ends the pass.
bool ends_pass(const QuestionToken& t) {
    if (t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken) return true;
    // Other punctuation, such as a bracket or a colon, does not end the pass; the callers step
    // over it without counting it.
    if (t.kind == TokenKind::PunctToken) return t.raw.find_first_of(".?!;,") != std::string::npos;
    return t.text == "and";
}

// Each piece of a hyphenated word gets the token's full weight, and stop words are dropped here,
// after the caller has chosen the weight.
void take_word(const QuestionToken& t, float weight, std::vector<ContextWord>& out) {
    size_t start = 0;
    for (;;) {
        size_t at = t.text.find('-', start);
        std::string piece = ask_fold_bare_word(
            std::string_view(t.text).substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (!ask_is_stop_word(piece)) out.push_back({std::move(piece), weight});
        if (at == std::string::npos) break;
        start = at + 1;
    }
}

}  // namespace

std::vector<ContextWord> ask_context_words(const QuestionTokens& tokens, size_t p, size_t u) {
    std::vector<ContextWord> out;
    size_t taken = 0;
    // The test comes before the decrement, so p = 0 runs no step and the unsigned index never
    // wraps inside the loop.
    for (size_t i = p; i-- > 0 && taken < 6;) {
        const QuestionToken& t = tokens[i];
        if (ends_pass(t)) break;
        if (t.kind != TokenKind::WordToken) continue;
        take_word(t, taken < 2 ? 1.0f : 0.8f, out);
        // Counts tokens, not pieces kept: a stop word adds nothing to the result but still uses up
        // one of the six places and moves the weight on.
        ++taken;
    }
    taken = 0;
    for (size_t i = p + u + 1; i < tokens.size() && taken < 3; ++i) {
        const QuestionToken& t = tokens[i];
        if (ends_pass(t)) break;
        if (t.kind != TokenKind::WordToken) continue;
        // A word right before a list names that list ("residues (1, 2, 3) moduli (5, 7, 9)").
        if (i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::ListToken) break;
        take_word(t, taken == 0 ? 1.5f : 0.5f, out);
        ++taken;
    }
    return out;
}

float ask_context_score(const std::vector<ContextWord>& words, const WordSet& set, const WordWeights& weights) {
    float total = 0;
    WordSet counted;
    for (const ContextWord& w : words) {
        // A repeated word scores once, with the weight of its first entry, so the order of the
        // list matters.
        if (!set.count(w.word) || !counted.insert(w.word).second) continue;
        float factor = 1.0f;
        // NaN is tested by itself because std::max(NaN, 0.5f) returns NaN, which would spoil the
        // total. A word weight of 0.2 counts as 0.5, so at context weight 0.8 it adds 0.4.
        if (auto it = weights.find(w.word); it != weights.end())
            factor = std::isnan(it->second) ? 0.5f : std::max(it->second, 0.5f);
        total += factor * w.weight;
    }
    return total;
}

Assignment ask_assign(const ScoreMatrix& matrix, float m) {
    Assignment out;
    const size_t r = matrix.size();
    // The width is read from the first row, so all rows must be as long; a matrix without rows
    // reports no columns left.
    const size_t c = r ? matrix[0].size() : 0;
    std::vector<bool> row_free(r, true), col_free(c, true), row_blocked(r, false), col_blocked(c, false);
    if (r && c) {
        // Each round that finds a candidate takes at least one row or column out of the search, so
        // r + c rounds are enough.
        for (size_t round = 0; round < r + c; ++round) {
            bool found = false;
            size_t bi = 0, bj = 0;
            float best = 0;
            for (size_t i = 0; i < r; ++i) {
                if (!row_free[i] || row_blocked[i]) continue;
                for (size_t j = 0; j < c; ++j) {
                    if (!col_free[j] || col_blocked[j]) continue;
                    float v = matrix[i][j];
                    // Zero, negative and NaN scores are never chosen, and of equal scores the
                    // first in row order stays.
                    if (v > 0 && v > best) best = v, bi = i, bj = j, found = true;
                }
            }
            if (!found) break;
            // Rivals are sought among taken and blocked lines too. With [[5, 0], [4, 3]] and m =
            // 1.25, (0, 0) is paired since 4 x 1.25 does not exceed 5; then 3 at (1, 1) meets the
            // rival 4 of the taken column, and row 1 is blocked.
            float row_rival = 0, col_rival = 0;
            for (size_t j = 0; j < c; ++j)
                if (j != bj && matrix[bi][j] > row_rival) row_rival = matrix[bi][j];  // NaN never compares greater
            if (row_rival * m > best) {
                row_blocked[bi] = true;
                continue;
            }
            for (size_t i = 0; i < r; ++i)
                if (i != bi && matrix[i][bj] > col_rival) col_rival = matrix[i][bj];
            if (col_rival * m > best) {
                col_blocked[bj] = true;
                continue;
            }
            out.pairs.emplace_back(bi, bj);
            row_free[bi] = false;
            col_free[bj] = false;
        }
    }
    // A blocked row was never marked taken, so it is listed as left over; the same holds for
    // columns.
    for (size_t i = 0; i < r; ++i)
        if (row_free[i]) out.rows_left.push_back(i);
    for (size_t j = 0; j < c; ++j)
        if (col_free[j]) out.columns_left.push_back(j);
    return out;
}

WordSet ask_word_set(std::vector<std::string> words) {
    WordSet out;
    for (std::string& w : words) out.insert(std::move(w));
    return out;
}

size_t ask_common_count(const WordSet& a, const WordSet& b) {
    size_t n = 0;
    // A set's count is 0 or 1, so the sum is the size of the intersection, whichever set comes
    // first.
    for (const std::string& w : a) n += b.count(w);
    return n;
}

}  // namespace wy
