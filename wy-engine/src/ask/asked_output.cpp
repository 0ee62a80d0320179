// The asked output of a procedure.
#include <algorithm>

#include "ask/asked_output.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/reader_routines.hpp"
#include "ask/superlative_words.hpp"

namespace wy {

namespace {

// Both callers pass a word already folded. A word left out here can neither become the key word
// nor add to a score.
bool left_out(const std::string& w) { return ask_is_stop_word(w) || ask_is_data_set_word(w); }

// Splits a symbol at its underscores and folds each piece: "is_graphical" gives the folds of "is"
// and "graphical". Empty pieces from leading, trailing or doubled underscores are dropped, and a
// symbol without an underscore gives one piece.
std::vector<std::string> symbol_pieces(const std::string& symbol) {
    std::vector<std::string> out;
    std::string lower = ask_lower(symbol);
    size_t start = 0;
    for (;;) {
        size_t at = lower.find('_', start);
        std::string piece = lower.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!piece.empty()) out.push_back(ask_fold_word(piece));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// The head stops at a word such as "of", so "The chromatic number of the graph" yields the fold of
// "number". Text with no head word yields nothing.
std::optional<std::string> last_head_word_folded(std::string_view text) {
    QuestionTokens t = ask_tokenize(text);
    std::vector<std::string> head = ask_asked_phrase(t, 0, t.size()).head;
    if (head.empty()) return std::nullopt;
    return ask_fold_word(head.back());
}

// The widest set an output is matched on: the words of its meaning, the pieces of its symbol and
// the symbol whole. The extremes are added last, when the set already holds all of these.
WordSet output_word_set(const OutputDecl& o) {
    WordSet set = ask_word_set(ask_words(o.meaning));
    for (std::string& p : symbol_pieces(o.symbol)) set.insert(std::move(p));
    set.insert(ask_fold_word(ask_lower(o.symbol)));
    ask_add_extremes(set);
    return set;
}

// Expects k folded, since both sides are compared in folded form. A meaning without a head word
// compares as an empty optional and never equals k.
bool names_word(const OutputDecl& o, const std::string& k) {
    if (last_head_word_folded(o.meaning) == k) return true;
    std::vector<std::string> pieces = symbol_pieces(o.symbol);
    return std::find(pieces.begin(), pieces.end(), k) != pieces.end();
}

// Picks the output by the key word k, with the other asked words deciding between several
// candidates. Outputs whose head noun or symbol piece is k are preferred to those that only
// mention it.
std::optional<std::string> by_key_word(const Procedure& p, const std::vector<std::string>& asked, const std::string& k) {
    std::vector<const OutputDecl*> candidates;
    for (const OutputDecl& o : p.outputs)
        if (names_word(o, k)) candidates.push_back(&o);
    // With no output named by k, all of them compete, but each must still hold k somewhere in its
    // word set to qualify below.
    if (candidates.empty())
        for (const OutputDecl& o : p.outputs) candidates.push_back(&o);
    // An extreme asked ("the highest vertex degree") is asked of a result that names it.
    std::vector<std::string> extremes;
    for (const std::string& w : asked)
        if (std::string_view e = ask_superlative_class(w); !e.empty()) extremes.emplace_back(e);
    std::vector<std::pair<const OutputDecl*, size_t>> qualified;
    for (const OutputDecl* o : candidates) {
        WordSet set = output_word_set(*o);
        if (!set.count(k)) continue;
        size_t score = 0;
        // As k is itself one of the asked words, a qualified output scores at least 1. A matching
        // extreme adds 2, as much as two plain words.
        for (const std::string& w : asked) score += set.count(w);
        for (const std::string& e : extremes) score += 2 * set.count(e);
        qualified.emplace_back(o, score);
    }
    if (!qualified.empty()) {
        size_t best = 0, holders = 0;
        for (auto& q : qualified) best = std::max(best, q.second);
        const OutputDecl* winner = nullptr;
        for (auto& q : qualified)
            if (q.second == best) ++holders, winner = q.first;
        // A shared best score is ambiguous and yields nothing; it does not fall through to the
        // procedure's name.
        if (holders == 1) return winner->symbol;
        return std::nullopt;
    }
    // No output holds k, but a procedure whose own name has k as its head noun is asked for its
    // result: the primary output, or else the sole one.
    if (last_head_word_folded(p.name) != k || p.outputs.empty()) return std::nullopt;
    for (const OutputDecl& o : p.outputs)
        if (o.symbol == p.primary) return o.symbol;
    if (p.outputs.size() == 1) return p.outputs[0].symbol;
    return std::nullopt;
}

// Used when the question gives no key word: compares the words of the whole asked span with each
// output.
std::optional<std::string> by_span_words(const Procedure& p, const QuestionTokens& tokens) {
    auto [start, end] = ask_asked_span(tokens);
    WordSet q;
    for (size_t i = start; i < end && i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::WordToken) continue;
        std::string w = ask_fold_word(ask_without_apostrophes(tokens[i].text));
        if (!left_out(w)) q.insert(std::move(w));
    }
    // Must come before the scores are read, as the code below takes scores[0] to exist.
    if (p.outputs.empty()) return std::nullopt;
    std::vector<std::pair<size_t, const OutputDecl*>> scores;
    for (const OutputDecl& o : p.outputs) {
        WordSet set = ask_word_set(ask_words(o.meaning));
        set.insert(ask_fold_word(ask_lower(o.symbol)));
        scores.emplace_back(ask_common_count(q, set), &o);
    }
    // Where no meaning shares a word, the symbols' pieces may: "is 3, 3, 2, 2, 2 graphical" names is_graphical.
    if (std::all_of(scores.begin(), scores.end(), [](const auto& s) { return s.first == 0; }))
        for (auto& [score, o] : scores) score = ask_common_count(q, output_word_set(*o));
    // A sole output still has to share a word with the question. Returning here also guarantees
    // that scores[1] exists below.
    if (scores.size() == 1) return scores[0].first > 0 ? std::optional(scores[0].second->symbol) : std::nullopt;
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // After the descending sort the top two decide: 2, 1, 1 picks the first, while 2, 2, 1 is a
    // tie and picks none.
    if (scores[0].first == 0 || scores[0].first == scores[1].first) return std::nullopt;
    return scores[0].second->symbol;
}

// Whether a meaning says "none" of what it counts ("count divisible by none"),
// outside its remarks in brackets ("(none when there is no solution)").
bool says_none(std::string_view meaning) {
    const QuestionTokens t = ask_tokenize(meaning);
    int depth = 0;
    for (const QuestionToken& w : t) {
        if (w.kind == TokenKind::PunctToken) depth += w.raw == "(" ? 1 : w.raw == ")" ? -1 : 0;
        else if (depth == 0 && w.kind == TokenKind::WordToken && w.text == "none") return true;
    }
    return false;
}

// "divisible by neither 4 nor 6", "by none of 3, 5":
// a question that negates what it asks about asks for the result that says
// "none", where one does.
std::optional<std::string> negated_output(const Procedure& p, const QuestionTokens& tokens) {
    auto [start, end] = ask_asked_span(tokens);
    bool negated = false;
    for (size_t i = start; i < end && i < tokens.size() && !negated; ++i)
        negated = tokens[i].kind == TokenKind::WordToken &&
                  (tokens[i].text == "neither" || tokens[i].text == "nor" || tokens[i].text == "none");
    if (!negated) return std::nullopt;
    std::optional<std::string> found;
    for (const OutputDecl& o : p.outputs)
        if (says_none(o.meaning)) {
            // Two outputs that say "none" leave the choice open, so the caller goes on to the key
            // word.
            if (found) return std::nullopt;
            found = o.symbol;
        }
    return found;
}

}  // namespace

// Tries a negated question first, then the key word, then the words of the span. Returns the
// output's symbol, or nothing where no single output stands out.
std::optional<std::string> ask_asked_output(const Procedure& procedure, const QuestionTokens& tokens) {
    if (std::optional<std::string> none = negated_output(procedure, tokens)) return none;
    std::vector<std::string> asked;
    for (const std::string& h : ask_asked_head_words(tokens)) {
        std::string f = ask_fold_word(h);
        if (!left_out(f)) asked.push_back(f);
        // A hyphenated word is kept whole and its pieces follow it, so its last usable piece can
        // become the key word.
        if (h.find('-') == std::string::npos) continue;
        for (std::string& piece : ask_fold_pieces(h, '-'))
            if (!piece.empty() && !left_out(piece)) asked.push_back(std::move(piece));
    }
    // A lone asked word is the key even if it is one character long. Among several, the last one
    // longer than one character wins, as the noun usually closes the phrase.
    std::optional<std::string> key_word;
    if (asked.size() == 1) key_word = asked[0];
    else
        for (const std::string& w : asked)
            if (ask_char_count(w) > 1) key_word = w;
    // The key word's verdict is final: when it finds no single output, the span's words are not
    // tried.
    if (key_word) return by_key_word(procedure, asked, *key_word);
    return by_span_words(procedure, tokens);
}

}  // namespace wy
