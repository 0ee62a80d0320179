// Bound words around a number and the inputs that are bounds.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ask/words/bound_words.hpp"
#include "ask/question_memo.hpp"
#include "ask/tokens.hpp"

namespace wy {

namespace {

struct BoundPhrase {
    std::vector<std::string_view> words;  // token texts; "≤" is read as "<" and "="
    BoundKind kind;
};

using K = BoundKind;

// Written before the number; the longest that fits is the one meant ("not
// exceeding" before "exceeding", "less than or equal to" before "less than").
const std::vector<BoundPhrase>& before_phrases() {
    static const std::vector<BoundPhrase> phrases = [] {
        std::vector<BoundPhrase> p = {
            {{"less", "than", "or", "equal", "to"}, K::AtMost},     {{"smaller", "than", "or", "equal", "to"}, K::AtMost},
            {{"fewer", "than", "or", "equal", "to"}, K::AtMost},    {{"lower", "than", "or", "equal", "to"}, K::AtMost},
            {{"up", "to", "and", "including"}, K::AtMost},          {{"at", "most"}, K::AtMost},
            {{"up", "to"}, K::AtMost},                              {{"not", "exceeding"}, K::AtMost},
            {{"not", "more", "than"}, K::AtMost},                   {{"no", "more", "than"}, K::AtMost},
            {{"not", "greater", "than"}, K::AtMost},                {{"no", "greater", "than"}, K::AtMost},
            {{"not", "larger", "than"}, K::AtMost},                 {{"no", "larger", "than"}, K::AtMost},
            {{"no", "bigger", "than"}, K::AtMost},                  {{"not", "above"}, K::AtMost},
            {{"<", "="}, K::AtMost},                                {{"=", "<"}, K::AtMost},
            {{"strictly", "less", "than"}, K::Below},               {{"less", "than"}, K::Below},
            {{"smaller", "than"}, K::Below},                        {{"fewer", "than"}, K::Below},
            {{"lower", "than"}, K::Below},                          {{"below"}, K::Below},
            {{"under"}, K::Below},                                  {{"beneath"}, K::Below},
            {{"before"}, K::Below},                                 {{"<"}, K::Below},
            {{"greater", "than", "or", "equal", "to"}, K::AtLeast}, {{"larger", "than", "or", "equal", "to"}, K::AtLeast},
            {{"bigger", "than", "or", "equal", "to"}, K::AtLeast},  {{"more", "than", "or", "equal", "to"}, K::AtLeast},
            {{"at", "least"}, K::AtLeast},                          {{"not", "less", "than"}, K::AtLeast},
            {{"no", "less", "than"}, K::AtLeast},                   {{"no", "fewer", "than"}, K::AtLeast},
            {{"not", "fewer", "than"}, K::AtLeast},                 {{"not", "below"}, K::AtLeast},
            {{"not", "smaller", "than"}, K::AtLeast},               {{">", "="}, K::AtLeast},
            {{"strictly", "greater", "than"}, K::Above},            {{"greater", "than"}, K::Above},
            {{"larger", "than"}, K::Above},                         {{"bigger", "than"}, K::Above},
            {{"more", "than"}, K::Above},                           {{"higher", "than"}, K::Above},
            {{"above"}, K::Above},                                  {{"exceeding"}, K::Above},
            {{"after"}, K::Above},                                  {{"beyond"}, K::Above},
            {{">"}, K::Above},
            // "strictly" before a bound that is strict already says it again.
            {{"strictly", "below"}, K::Below},                      {{"strictly", "under"}, K::Below},
            {{"strictly", "smaller", "than"}, K::Below},            {{"strictly", "fewer", "than"}, K::Below},
            {{"strictly", "lower", "than"}, K::Below},              {{"strictly", "above"}, K::Above},
            {{"strictly", "more", "than"}, K::Above},               {{"strictly", "larger", "than"}, K::Above},
            {{"strictly", "bigger", "than"}, K::Above},             {{"strictly", "higher", "than"}, K::Above},
            // "right" or "directly" before "after" says how near, which a strict lower bound's first value
            // beyond it is already: "the prime right after 97" is the least above 97. Before "before" it
            // may ask for the one value next to the bound where a count reads them all: no such bound.
            {{"right", "after"}, K::Above},                         {{"directly", "after"}, K::Above},
        };
        std::stable_sort(p.begin(), p.end(), [](const BoundPhrase& a, const BoundPhrase& b) {
            return a.words.size() > b.words.size();
        });
        return p;
    }();
    return phrases;
}

// Written after the number: "11 or less", "3 or more".
const std::vector<BoundPhrase>& after_phrases() {
    static const std::vector<BoundPhrase> phrases = {
        {{"or", "less"}, K::AtMost},   {{"or", "fewer"}, K::AtMost},  {{"or", "below"}, K::AtMost},
        {{"or", "under"}, K::AtMost},  {{"or", "smaller"}, K::AtMost}, {{"or", "lower"}, K::AtMost},
        {{"and", "below"}, K::AtMost}, {{"and", "under"}, K::AtMost}, {{"or", "more"}, K::AtLeast},
        {{"or", "greater"}, K::AtLeast}, {{"or", "above"}, K::AtLeast}, {{"or", "higher"}, K::AtLeast},
        {{"or", "larger"}, K::AtLeast}, {{"and", "above"}, K::AtLeast}, {{"and", "up"}, K::AtLeast},
    };
    return phrases;
}

// The before-phrases by their last word, longest first: a question's word
// before a number finds the few that may end there at once.
const std::unordered_map<std::string_view, std::vector<const BoundPhrase*>>& before_phrases_by_last_word() {
    static const std::unordered_map<std::string_view, std::vector<const BoundPhrase*>> index = [] {
        std::unordered_map<std::string_view, std::vector<const BoundPhrase*>> out;
        for (const BoundPhrase& phrase : before_phrases()) out[phrase.words.back()].push_back(&phrase);
        return out;
    }();
    return index;
}

bool words_at(const QuestionTokens& t, size_t from, const std::vector<std::string_view>& words) {
    if (from + words.size() > t.size()) return false;
    for (size_t k = 0; k < words.size(); ++k)
        if (t[from + k].kind == TokenKind::NumberToken || t[from + k].kind == TokenKind::ListToken ||
            t[from + k].text != words[k])
            return false;
    return true;
}

bool word(const QuestionToken& t, std::string_view w) { return t.kind == TokenKind::WordToken && t.text == w; }

// "between 1 and 100", "from 1 to 100", "1 to 100", "1 through 100": the
// upper end of a range is included.
std::optional<WrittenBound> range_end(const QuestionTokens& t, size_t p) {
    if (p < 2 || t[p - 2].kind != TokenKind::NumberToken || t[p - 1].kind != TokenKind::WordToken) return std::nullopt;
    const QuestionToken& joint = t[p - 1];
    if (word(joint, "and") && p >= 3 && word(t[p - 3], "between")) return WrittenBound{K::AtMost, p - 3, p, std::nullopt};
    if (word(joint, "to") || word(joint, "through") || word(joint, "thru"))
        return WrittenBound{K::AtMost, p >= 3 && word(t[p - 3], "from") ? p - 3 : p - 2, p, std::nullopt};
    return std::nullopt;
}

bool contains_phrase(const std::string& text, const std::string& phrase) {
    for (size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) {
        const size_t end = at + phrase.size();
        const bool starts = at == 0 || text[at - 1] == ' ' || text[at - 1] == '(';
        const bool ends = end == text.size() || !(std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_');
        if (starts && ends) return true;
    }
    return false;
}

}  // namespace

// "no kid gets more than 4": a negating word up to three words before a bound
// phrase that holds no negation of its own, within its clause.
std::optional<size_t> negated_at(const QuestionTokens& t, size_t first) {
    static constexpr std::string_view kNegations[] = {"no", "not", "never", "none", "nobody", "neither", "nor"};
    for (size_t k = first, words = 0; k > 0 && words < 3; ++words) {
        --k;
        if (t[k].kind != TokenKind::WordToken) return std::nullopt;
        // Every negation here begins with "n": most words are passed over at their first letter.
        if (t[k].text.empty() || t[k].text[0] != 'n') continue;
        if (std::find(std::begin(kNegations), std::end(kNegations), t[k].text) != std::end(kNegations)) return k;
    }
    return std::nullopt;
}

BoundKind other_side(BoundKind kind) {
    switch (kind) {
        case K::Below: return K::AtLeast;
        case K::AtMost: return K::Above;
        case K::Above: return K::AtMost;
        case K::AtLeast: return K::Below;
    }
    return kind;
}

std::optional<WrittenBound> ask_written_bound(const QuestionTokens& tokens, size_t p) {
    if (p >= tokens.size()) return std::nullopt;
    if (p > 0) {
        const auto& by_last = before_phrases_by_last_word();
        auto candidates = by_last.find(tokens[p - 1].text);
        if (candidates != by_last.end())
            for (const BoundPhrase* phrase : candidates->second)
                if (p >= phrase->words.size() && words_at(tokens, p - phrase->words.size(), phrase->words)) {
                    // The head of an arrow ("1->2", "a=>b") joins two things; it bounds none.
                    const size_t head = p - phrase->words.size();
                    if (tokens[head].raw == ">" && head > 0 && !tokens[head].space_before &&
                        (tokens[head - 1].raw == "-" || tokens[head - 1].raw == "="))
                        continue;
                    WrittenBound bound{phrase->kind, p - phrase->words.size(), p, std::nullopt};
                    const bool own_negation = phrase->words.front() == "not" || phrase->words.front() == "no";
                    if (!own_negation)
                        if ((bound.negation = negated_at(tokens, bound.first))) bound.kind = other_side(bound.kind);
                    return bound;
                }
    }
    if (std::optional<WrittenBound> range = range_end(tokens, p)) return range;
    if (p + 2 < tokens.size() && tokens[p + 2].kind == TokenKind::WordToken &&
        (tokens[p + 1].text == "or" || tokens[p + 1].text == "and"))
        for (const BoundPhrase& phrase : after_phrases())
            if (words_at(tokens, p + 1, phrase.words))
                return WrittenBound{phrase.kind, p + 1, p + 1 + phrase.words.size(), std::nullopt};
    return std::nullopt;
}

namespace {

std::optional<BoundKind> input_bound(const Procedure& procedure, const InputDecl& input) {
    const std::string symbol = ask_lower(input.symbol);
    const std::string meaning = ask_lower(input.meaning);
    if (symbol == "at_least" || contains_phrase(meaning, "lower bound")) return K::AtLeast;
    if (contains_phrase(meaning, "upper bound") || contains_phrase(meaning, "upper end")) return K::AtMost;
    for (const OutputDecl& o : procedure.outputs) {
        const std::string m = ask_lower(o.meaning);
        if (contains_phrase(m, "<= " + symbol) || contains_phrase(m, "\u2264 " + symbol)) return K::AtMost;
        if (contains_phrase(m, "greater than " + symbol)) return K::Above;
        if (contains_phrase(m, "less than " + symbol)) return K::Below;
    }
    return std::nullopt;
}

// The account and the prefill of one question ask of the same few inputs again and again, and
// what an input bounds is read from its capability's texts alone: kept while the question is read.
struct KeptBound {
    const Procedure* procedure;
    const InputDecl* input;
    std::optional<BoundKind> kind;
};
thread_local AskQuestionKept<std::vector<KeptBound>> t_kept_bounds;
constexpr size_t kKeptBounds = 64;  // a question reads the inputs of a handful of capabilities

}  // namespace

std::optional<BoundKind> ask_input_bound(const Procedure& procedure, const InputDecl& input) {
    std::vector<KeptBound>* kept = t_kept_bounds.get();
    if (!kept) return input_bound(procedure, input);
    for (const KeptBound& k : *kept)
        if (k.input == &input && k.procedure == &procedure) return k.kind;
    const std::optional<BoundKind> kind = input_bound(procedure, input);
    if (kept->size() < kKeptBounds) kept->push_back({&procedure, &input, kind});
    return kind;
}

std::optional<long long> ask_bound_value(BoundKind input, BoundKind written, long long n) {
    const bool input_upper = input == K::Below || input == K::AtMost;
    const bool written_upper = written == K::Below || written == K::AtMost;
    if (input_upper != written_upper) return std::nullopt;
    const bool input_strict = input == K::Below || input == K::Above;
    const bool written_strict = written == K::Below || written == K::Above;
    if (input_strict == written_strict) return n;
    // An inclusive input written strictly moves inwards by one; a strict input
    // written inclusively moves outwards.
    const long long inwards = input_upper ? -1 : 1;
    return written_strict ? n + inwards : n - inwards;
}

QuestionTokens ask_bound_notation(QuestionTokens&& tokens) {
    std::vector<std::pair<size_t, WrittenBound>> bounds;  // by number position
    for (size_t p = 0; p < tokens.size(); ++p) {
        if (tokens[p].kind != TokenKind::NumberToken) continue;
        std::optional<WrittenBound> bound = ask_written_bound(tokens, p);
        if (!bound || (!bounds.empty() && bound->first < bounds.back().second.last)) continue;
        // A range ("from 3 to 2") may name two things, such as the ends of a walk: it stays as written.
        bool range = false;
        for (size_t k = bound->first; k < bound->last; ++k) range = range || tokens[k].kind == TokenKind::NumberToken;
        if (!range) bounds.emplace_back(p, *bound);
    }
    if (bounds.empty()) return std::move(tokens);
    QuestionTokens out;
    out.reserve(tokens.size());
    size_t next = 0;
    for (const auto& [p, bound] : bounds) {
        const size_t first = std::min(bound.first, p);
        for (; next < first; ++next) out.push_back(std::move(tokens[next]));
        QuestionToken sign;
        sign.kind = TokenKind::PunctToken;
        sign.raw = sign.text = bound.kind == K::Below || bound.kind == K::AtMost ? "\u2264" : "\u2265";
        sign.value = std::numeric_limits<double>::quiet_NaN();
        sign.space_before = true;
        sign.at = tokens[first].at;
        out.push_back(std::move(sign));
        out.push_back(std::move(tokens[p]));
        next = std::max(bound.last, p + 1);
    }
    for (; next < tokens.size(); ++next) out.push_back(std::move(tokens[next]));
    return out;
}

std::pair<size_t, size_t> ask_bound_phrase_around(const QuestionTokens& t, size_t first, size_t last) {
    // The words of the phrases of two words or more: a phrase cuts the stretch
    // only where two of them stand on both sides of its first or last edge.
    static const std::unordered_set<std::string> known = [] {
        std::unordered_set<std::string> out;
        for (const std::vector<BoundPhrase>* phrases : {&before_phrases(), &after_phrases()})
            for (const BoundPhrase& phrase : *phrases)
                if (phrase.words.size() >= 2)
                    for (std::string_view w : phrase.words) out.emplace(w);
        return out;
    }();
    const auto phrase_word = [&](size_t k) {
        return k < t.size() && t[k].kind == TokenKind::WordToken && known.count(t[k].text) > 0;
    };
    const bool at_first = first > 0 && phrase_word(first) && phrase_word(first - 1);
    const bool at_last = last > 0 && phrase_word(last - 1) && phrase_word(last);
    if (!at_first && !at_last) return {first, last};
    // A phrase of words at [s, s + n): its words as the tokens' texts.
    const auto at = [&](const BoundPhrase& phrase, size_t s) {
        if (s + phrase.words.size() > t.size()) return false;
        for (size_t k = 0; k < phrase.words.size(); ++k)
            if (t[s + k].kind != TokenKind::WordToken || t[s + k].text != phrase.words[k]) return false;
        return true;
    };
    for (const std::vector<BoundPhrase>* phrases : {&before_phrases(), &after_phrases()})
        for (const BoundPhrase& phrase : *phrases) {
            const size_t n = phrase.words.size();
            if (n < 2) continue;
            // A phrase the stretch's first word ends or goes on in, begun before it.
            for (size_t s = first >= n - 1 ? first - (n - 1) : 0; s < first; ++s)
                if (at(phrase, s)) first = s;
            // A phrase the stretch's last word begins or goes on in.
            if (last > 0)
                for (size_t s = last >= n ? last - n + 1 : 0; s < last; ++s)
                    if (s + n > last && at(phrase, s)) last = s + n;
        }
    return {first, last};
}

}  // namespace wy
