// The question read last on each thread, with what the input reader made of it.
#include "ask/inputs/input_question.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "ask/ask.hpp"
#include "ask/question_memo.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/word_sets.hpp"
#include "ask/values/typed_text.hpp"
#include "ask/words/excepting_words.hpp"
#include "ask/words/superlative_words.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// The same `sizeof(Word)` bytes at p and q.
template <class Word>
bool same_word(const char* p, const char* q) {
    // The bytes are copied into locals because p and q may stand at any alignment, where reading a
    // Word through a cast pointer would be undefined.
    Word x, y;
    std::memcpy(&x, p, sizeof x);
    std::memcpy(&y, q, sizeof y);
    return x == y;
}

// The same bytes: a token's text is a few bytes, compared in place without a call or a loop over
// its bytes: eight at a time, then its last eight, or its first and last four or two, overlapping.
bool same_bytes(const std::string& a, const std::string& b) {
    // Lengths are compared first, so every read below stays inside both texts.
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n >= 8) {
        // The loop stops before the last eight bytes, which the return below compares: for n = 20
        // it reads from 0 and 8, then the return reads from 12 to 19, going over 12 to 15 twice.
        // For n = 8 the loop does not run at all.
        for (size_t at = 0; at + 8 < n; at += 8)
            if (!same_word<uint64_t>(p + at, q + at)) return false;
        return same_word<uint64_t>(p + n - 8, q + n - 8);
    }
    // Two reads cover four to seven bytes: for n = 5 they take bytes 0 to 3 and 1 to 4.
    if (n >= 4) return same_word<uint32_t>(p, q) && same_word<uint32_t>(p + n - 4, q + n - 4);
    if (n >= 2) return same_word<uint16_t>(p, q) && same_word<uint16_t>(p + n - 2, q + n - 2);
    // Only lengths 0 and 1 are left here, and two empty texts are the same.
    return n == 0 || *p == *q;
}

// Every field the same, a number's value to the bit (NaN of a word too).
bool same_token(const QuestionToken& a, const QuestionToken& b) {
    // Positions count as well as texts, so the same word at another place is another token. The
    // cheap fields come first and the texts last. Comparing the value by its bytes lets a NaN
    // equal itself, which == would deny, and tells 0.0 from -0.0.
    return a.kind == b.kind && a.space_before == b.space_before && a.at == b.at && a.begin == b.begin &&
           a.end == b.end && a.arcs == b.arcs && std::memcmp(&a.value, &b.value, sizeof a.value) == 0 &&
           same_bytes(a.text, b.text) && same_bytes(a.raw, b.raw);
}

// Judged on the text as typed: two or more characters, each a capital or a digit, so "MST" and
// "K3" pass while "Mst" fails at its "s".
bool is_acronym(const QuestionToken& t, bool capitals) {
    if (capitals || ask_char_count(t.raw) < 2) return false;  // in a question typed in capitals every word is one
    // The loop has no step of its own: utf8_decode_at moves pos past each character it decodes.
    for (size_t pos = 0; pos < t.raw.size();) {
        char32_t c = utf8_decode_at(t.raw, pos);
        bool ok = (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || ask_is_upper(c);
        if (!ok) return false;
    }
    return true;
}

bool same_tokens(const QuestionTokens& a, const QuestionTokens& b) {
    // Equal sizes are also what keeps b[i] in range below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same_token(a[i], b[i])) return false;
    return true;
}

}  // namespace

// Like the other getters here, this fills a mutable field on its first call and hands out a
// reference into the object. The reference holds as long as the InputQuestion does, and since no
// lock guards the filling, one object must not be read from two threads at once.
const std::vector<std::string>& InputQuestion::word_pieces() const {
    if (!word_pieces_) word_pieces_ = ask_word_pieces(tokens_);
    return *word_pieces_;
}

const WordSet& InputQuestion::words() const {
    if (!words_) words_ = ask_question_word_set_shared(tokens_);
    return *words_;
}

const AskedOfQuestion& InputQuestion::asked() const {
    if (!asked_) asked_ = ask_asked_of_question(tokens_);
    return *asked_;
}

bool InputQuestion::typed_in_capitals() const {
    // What is tested is whether an answer is kept, not the answer itself, so a kept false is not
    // worked out again.
    if (!typed_in_capitals_) typed_in_capitals_ = ask_typed_in_capitals(tokens_);
    return *typed_in_capitals_;
}

const std::string& InputQuestion::spaced_lower_words() const {
    if (spaced_lower_words_) return *spaced_lower_words_;
    // The opening blank gives the first word a blank on both sides too, so a search for " how "
    // finds it there and does not find it inside "show". A question without words gives a single
    // blank.
    std::string words = " ";
    for (const QuestionToken& k : tokens_)
        if (k.kind == TokenKind::WordToken) words += k.text + " ";
    return spaced_lower_words_.emplace(ask_lower(words));
}

const AskedQuantity& InputQuestion::asked_quantity() const {
    if (asked_quantity_) return *asked_quantity_;
    AskedQuantity q;
    auto [start, end] = asked().span;
    // One token is skipped when the clause opens with a question verb, else none. The bound comes
    // first because the span may start at the end of the tokens.
    size_t skip = start < tokens_.size() && tokens_[start].kind == TokenKind::WordToken &&
                  ask_in_list(QUESTION_VERBS, tokens_[start].text);
    // Only where no question verb was skipped, a making verb that opens exactly at the clause's
    // start is skipped instead, over all its tokens: one at [4, 6) with start 4 gives skip 2, and
    // the phrase is read from 6.
    if (const auto [first, last] = ask_making_verb_at_asking(tokens_); !skip && first != last && first == start) skip = last - first;
    // Without an asked head the phrase stays empty, and so does the word set drawn from it.
    if (!asked().head.empty()) q.phrase = ask_asked_phrase(tokens_, start + skip, end);
    for (const std::string& w : q.phrase.head) ask_add_asked_word(q.words, w);
    for (const std::string& w : q.phrase.of_words) ask_add_asked_word(q.words, w);
    return asked_quantity_.emplace(std::move(q));
}

const std::vector<std::string>& InputQuestion::acronyms() const {
    // In the order of the question, a repeated acronym as often as it is written. In a question
    // typed in capitals the list is empty, since is_acronym then refuses every word.
    if (acronyms_) return *acronyms_;
    std::vector<std::string> out;
    for (const QuestionToken& t : tokens_)
        if (t.kind == TokenKind::WordToken && is_acronym(t, typed_in_capitals())) out.push_back(ask_fold_word(t.text));
    return acronyms_.emplace(std::move(out));
}

const std::vector<ClausePiece>& InputQuestion::clause_pieces() const {
    if (clause_pieces_) return *clause_pieces_;
    std::vector<ClausePiece> out;
    auto [start, end] = asked().span;
    // The second bound guards against a span that ends past the tokens.
    for (size_t i = start; i < end && i < tokens_.size(); ++i) {
        const QuestionToken& t = tokens_[i];
        if (t.kind == TokenKind::PunctToken) {
            if (t.raw == "/" || t.raw == "+" || t.raw == "*" || t.raw == "|") out.push_back({t.raw, true, false});
            continue;
        }
        if (t.kind != TokenKind::WordToken) continue;
        // Judged once on the whole word, before it is split, and given to each of its pieces.
        const bool acronym = is_acronym(t, typed_in_capitals());
        size_t from = 0;
        for (;;) {
            // Cuts the word at its hyphens: in "shortest-path" the first turn finds the hyphen at
            // 8 and takes "shortest", the next starts from 9, finds none and takes "path".
            size_t at = t.text.find('-', from);
            std::string piece = ask_fold_bare_word(
                std::string_view(t.text).substr(from, at == std::string::npos ? std::string::npos : at - from));
            // After the last piece, at is npos and this wraps to 0, which does no harm because the
            // loop breaks before from is read again.
            from = at + 1;
            if (!ask_is_stop_word(piece) && ask_char_count(piece) >= 2) out.push_back({std::move(piece), false, acronym});
            if (at == std::string::npos) break;
        }
    }
    return clause_pieces_.emplace(std::move(out));
}

const std::optional<UnitAfter>& InputQuestion::unit_of_number(size_t p) const {
    // A number without a unit gets an entry too, holding an empty optional, so it is not looked
    // for again. References into a std::map stay valid as later entries are added.
    auto it = units_.find(p);
    if (it == units_.end()) it = units_.emplace(p, ask_unit_of_number(tokens_, p)).first;
    return it->second;
}

const std::vector<ContextWord>& InputQuestion::context_words(size_t p, size_t span) const {
    // The span is part of the key, as the same number may be asked about with different reaches.
    auto it = context_.find({p, span});
    if (it == context_.end()) it = context_.emplace(std::pair(p, span), ask_context_words(tokens_, p, span)).first;
    return it->second;
}

const std::vector<std::string>& InputQuestion::telling_stems(bool named) const {
    // The two answers are kept apart, since they differ by the asked head's words.
    std::optional<std::vector<std::string>>& kept = telling_stems_[named];
    if (kept) return *kept;
    const QuestionTokens& t = tokens_;
    constexpr size_t kNegationReach = 3;
    std::vector<bool> negation(t.size());
    // One that closes its clause ("satisfiable or not?") offers the other answer and negates no word.
    const auto closes_clause = [&](size_t k) {
        return k + 1 >= t.size() || (t[k + 1].kind == TokenKind::PunctToken &&
                                     (t[k + 1].raw == "?" || t[k + 1].raw == "." || t[k + 1].raw == "!" || t[k + 1].raw == ","));
    };
    // What a word's text tells is its own: whether it negates, and the stems of its words long enough
    // to tell, kept per thread by the text, since the same words come back question after question.
    struct TextStems {
        bool negates = false;
        std::vector<std::pair<std::string, std::string>> stems;  // each word and its stem
    };
    constexpr size_t kTextsKept = 8192;
    thread_local std::unordered_map<std::string, TextStems> kept_texts;
    // Clearing happens only here, so the map may pass the limit by the new words of one question.
    // The pointers taken below stay good while it grows, because an unordered_map does not move
    // its elements when it rehashes.
    if (kept_texts.size() >= kTextsKept) kept_texts.clear();  // before any is pointed to
    // Stays null for a token that is no word; the loops below check the kind or the pointer before
    // using it.
    std::vector<const TextStems*> of_text(t.size(), nullptr);
    for (size_t k = 0; k < t.size(); ++k) {
        if (t[k].kind != TokenKind::WordToken) continue;
        auto it = kept_texts.find(t[k].text);
        if (it == kept_texts.end()) {
            TextStems made;
            made.negates = ask_in_list(ASK_NEGATION_WORDS, ask_without_apostrophes(t[k].text));
            const std::shared_ptr<const std::vector<std::string>> words = ask_words_shared(t[k].text);
            for (const std::string& w : *words)
                if (ask_char_count(w) >= 3) made.stems.emplace_back(w, ask_word_stem(w));
            it = kept_texts.emplace(t[k].text, std::move(made)).first;
        }
        of_text[k] = &it->second;
    }
    for (size_t k = 0; k < t.size(); ++k) negation[k] = of_text[k] && of_text[k]->negates && !closes_clause(k);
    const auto negated = [&](size_t at) {
        // Looks three tokens to each side, punctuation counted, with the start held at 0 so that
        // the unsigned subtraction cannot wrap. In "flipping is not allowed" the "not" at 2
        // reaches "flipping" at 0, and also itself, so a negating word never gives a stem of its
        // own.
        for (size_t k = at >= kNegationReach ? at - kNegationReach : 0; k < t.size() && k <= at + kNegationReach; ++k)
            if (negation[k]) return true;
        return false;
    };
    // Folded as the index folds the capabilities' words ("vertices" as "vertex").
    WordSet asked;
    // With `named` the set stays empty and the asked head's words give their stems like the
    // others. Without it they are left out, compared below as words and not as stems.
    if (!named)
        for (const std::string& h : this->asked().head)
            for (std::string& w : ask_words(h)) asked.insert(std::move(w));
    std::vector<std::string> out;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != TokenKind::WordToken || negated(i)) continue;
        for (const auto& [w, stem] : of_text[i]->stems)
            if (!asked.count(w)) out.push_back(stem);
    }
    return kept.emplace(std::move(out));
}

const std::vector<const StemOwners*>& InputQuestion::telling_stem_owners(bool named, const AskIndex& index) const {
    StemOwnersKept& kept = telling_stem_owners_[named];
    // Kept only while one question is read: the index lives that long.
    const uint64_t question = ask_question_serial();
    // A serial of 0 never matches, so the owners are then looked up on each call.
    if (question != 0 && kept.question == question && kept.index == &index) return kept.owners;
    // The kept vector is refilled in place, so a reference from an earlier call shows the new
    // owners once the question or the index changes. Entry i belongs to stem i of
    // telling_stems(named).
    kept.owners.clear();
    for (const std::string& stem : telling_stems(named)) kept.owners.push_back(ask_stem_owners(index, stem));
    kept.index = &index;
    kept.question = question;
    return kept.owners;
}

const std::vector<std::string>& InputQuestion::folded_texts() const {
    if (folded_texts_) return *folded_texts_;
    std::vector<std::string> out;
    out.reserve(tokens_.size());
    // One entry for each token, punctuation included, so a token's position is also its index
    // here.
    for (const QuestionToken& t : tokens_) out.push_back(ask_fold_word(t.text));
    return folded_texts_.emplace(std::move(out));
}

const std::vector<PossessiveForms>& InputQuestion::possessive_forms() const {
    if (!possessive_forms_) possessive_forms_ = ask_possessive_forms(tokens_);
    return *possessive_forms_;
}

const std::vector<size_t>& InputQuestion::notation_at() const {
    if (notation_at_) return *notation_at_;
    std::vector<size_t> out;
    for (size_t i = 0; i < tokens_.size(); ++i)
        if (!ask_notation_letters(tokens_, i).empty()) out.push_back(i);
    return notation_at_.emplace(std::move(out));
}

const std::vector<size_t>& InputQuestion::letter_steps() const {
    if (!letter_steps_) letter_steps_ = ask_letter_steps(tokens_);
    return *letter_steps_;
}

const std::vector<size_t>& InputQuestion::value_tokens() const {
    if (value_tokens_) return *value_tokens_;
    std::vector<size_t> out;
    for (size_t k = 0; k < tokens_.size(); ++k)
        if (tokens_[k].kind == TokenKind::NumberToken || tokens_[k].kind == TokenKind::ListToken) out.push_back(k);
    return value_tokens_.emplace(std::move(out));
}

const std::vector<size_t>& InputQuestion::calls_of_one() const {
    if (calls_of_one_) return *calls_of_one_;
    const QuestionTokens& t = tokens_;
    std::vector<size_t> out;
    // The four tokens are the word, "(", one argument and ")": "phi(36)" matches, "phi (36)" fails
    // on the blank, and "f(n, k)" fails because a comma stands where the ")" must be. Adding 3 to
    // k, not subtracting it from the size, keeps short questions from wrapping.
    for (size_t k = 0; k + 3 < t.size(); ++k)
        if (t[k].kind == TokenKind::WordToken && t[k + 1].raw == "(" && !t[k + 1].space_before && t[k + 3].raw == ")")
            out.push_back(k);
    return calls_of_one_.emplace(std::move(out));
}

const std::vector<std::pair<size_t, std::string_view>>& InputQuestion::extremes_said() const {
    if (extremes_said_) return *extremes_said_;
    std::vector<std::pair<size_t, std::string_view>> out;
    for (size_t i = 0; i + 1 < tokens_.size(); ++i)
        if (tokens_[i].kind == TokenKind::WordToken)
            if (const std::string_view extreme = ask_superlative_class(tokens_[i].text); !extreme.empty()) out.emplace_back(i, extreme);
    return extremes_said_.emplace(std::move(out));
}

std::span<const std::pair<std::string_view, size_t>> InputQuestion::words_typed(std::string_view raw) const {
    // Sorted once, then searched: a question's words are few, and most texts asked for are none of them.
    if (!words_typed_) {
        // The views point into tokens_, which is const and lives as long as this object, so they
        // stay valid.
        std::vector<std::pair<std::string_view, size_t>> words;
        for (size_t k = 0; k < tokens_.size(); ++k)
            if (tokens_[k].kind == TokenKind::WordToken) words.emplace_back(tokens_[k].raw, k);
        // Pairs sort by text and then by position, so equal texts lie side by side in the
        // question's order: "a b a" gives (a, 0), (a, 2), (b, 1), and asking for "a" returns the
        // first two.
        std::sort(words.begin(), words.end());
        words_typed_.emplace(std::move(words));
    }
    const auto by_text = [](const std::pair<std::string_view, size_t>& w, std::string_view text) { return w.first < text; };
    const auto from = std::lower_bound(words_typed_->begin(), words_typed_->end(), raw, by_text);
    auto to = from;
    while (to != words_typed_->end() && to->first == raw) ++to;
    // Where no word is typed so, both ends are equal and the span is empty.
    return {from, to};
}

const QuestionRole& InputQuestion::question_form() const {
    if (!question_form_) question_form_ = ask_question_form(tokens_);
    return *question_form_;
}

const WordSet& InputQuestion::formula_variables() const {
    if (!formula_variables_) formula_variables_ = ask_formula_variables(tokens_);
    return *formula_variables_;
}

const std::optional<WrittenPower>& InputQuestion::written_power(size_t p) const {
    // As with the units, a number that writes no power is remembered as such.
    auto it = written_powers_.find(p);
    if (it == written_powers_.end()) it = written_powers_.emplace(p, ask_written_power(tokens_, p)).first;
    return it->second;
}

const std::optional<WrittenBound>& InputQuestion::written_bound(size_t p) const {
    auto it = written_bounds_.find(p);
    if (it == written_bounds_.end()) it = written_bounds_.emplace(p, ask_written_bound(tokens_, p)).first;
    return it->second;
}

const std::optional<JsonValue>& InputQuestion::list_literal(size_t p) const {
    // Sized to the tokens on first use; p is not checked and must be a position in them.
    if (list_literals_.empty()) list_literals_.resize(tokens_.size());
    std::optional<std::optional<JsonValue>>& kept = list_literals_[p];
    // Filling the outer optional even when the text reads as no list keeps that outcome too, so a
    // failed reading is not tried again.
    if (!kept) kept.emplace(ask_read_list_literal(tokens_[p].raw));
    return *kept;
}

bool InputQuestion::excepted_value(size_t p) const {
    // Three states for each token: -1 not judged, 0 not excepted, 1 excepted. As above, p must be
    // a position in the tokens.
    if (excepted_.empty()) excepted_.assign(tokens_.size(), -1);
    if (excepted_[p] < 0) excepted_[p] = ask_excepted_value(tokens_, p) ? 1 : 0;
    return excepted_[p] == 1;
}

std::shared_ptr<const InputQuestion> ask_input_question(const QuestionTokens& tokens) {
    // A question is read as a few token lists in turn (its parts, a rewrite,
    // the part before a later result): the last few are kept, the latest first.
    constexpr size_t kKeptQuestions = 8;
    // Each thread has its own list, so no lock is needed. A kept question is handed out again for
    // any equal token list, so what it remembers must follow from the tokens alone, or carry its
    // own key as the stem owners do.
    thread_local std::vector<std::shared_ptr<const InputQuestion>> kept;
    for (size_t i = 0; i < kept.size(); ++i)
        if (same_tokens(kept[i]->tokens(), tokens)) {
            // Moves the match to the front and shifts those before it back by one: with i = 2, [a,
            // b, c, d] becomes [c, a, b, d].
            std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i), kept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return kept.front();
        }
    // The last is the one used longest ago. A caller still holding it keeps it alive through its
    // shared pointer.
    if (kept.size() == kKeptQuestions) kept.pop_back();
    kept.insert(kept.begin(), std::make_shared<const InputQuestion>(tokens));
    return kept.front();
}

}  // namespace wy
