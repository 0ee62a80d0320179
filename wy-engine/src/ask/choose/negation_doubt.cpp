// The doubt a negating word puts on every reading of a question.
#include "ask/choose/negation_doubt.hpp"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "ask/ask.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/choose/result_named_later.hpp"
#include "ask/question_memo.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/words/bound_words.hpp"
#include "ask/words/correcting_words.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

// How many words after a negation its negated word may stand ("no digit may repeat").
constexpr size_t kApartReach = 3;

// "don't care" names a kind of row of a Boolean function; it negates nothing.
bool dont_care(const std::vector<std::string>& pieces, size_t i) {
    return pieces[i] == "dont" && i + 1 < pieces.size() && (pieces[i + 1] == "care" || pieces[i + 1] == "cares");
}

// Whether the word at q is a name the question gives a number elsewhere ("x" of "x = 1002"):
// a bound written on it is written on that number.
bool names_a_number(const QuestionTokens& tokens, size_t q) {
    if (tokens[q].kind != TokenKind::WordToken || tokens[q].text.size() != 1) return false;
    for (size_t k = 0; k + 2 < tokens.size(); ++k)
        if (k != q && tokens[k].kind == TokenKind::WordToken && tokens[k].text == tokens[q].text && tokens[k + 1].raw == "=" &&
            tokens[k + 2].kind == TokenKind::NumberToken)
            return true;
    return false;
}

// "not exceeding 19", "no more than 5", "no kid gets more than 4", "not exceeding x" where
// "x = 19": the negation is a word of the bound written before the number, which the readings
// read (or leave over) as a bound.
bool opens_a_bound(const QuestionTokens& tokens, size_t p) {
    for (size_t q = p + 1; q < tokens.size() && q <= p + 6; ++q)
        if (tokens[q].kind == TokenKind::NumberToken || names_a_number(tokens, q)) {
            std::optional<WrittenBound> bound = ask_written_bound(tokens, q);
            return bound && ((bound->first <= p && p < bound->last) || bound->negation == p);
        }
    return false;
}

}  // namespace

bool ask_negates_the_telling(const QuestionTokens& tokens, size_t p) {
    // "no idea what ..." tells of knowing as "don't know what ..." does.
    static constexpr std::string_view kTelling[] = {"tell", "say",  "know", "answer", "show", "guess",
                                                    "figure", "work", "see", "understand", "idea", "clue"};
    static constexpr std::string_view kBetween[] = {"me", "us", "you", "out", "really", "even"};
    static constexpr std::string_view kAsking[] = {"if", "whether", "what", "which", "how", "who", "why", "when"};
    const auto word_at = [&](size_t k) { return k < tokens.size() && tokens[k].kind == TokenKind::WordToken; };
    size_t k = p + 1;
    while (word_at(k) && std::find(std::begin(kBetween), std::end(kBetween), tokens[k].text) != std::end(kBetween)) ++k;
    if (!word_at(k) || std::find(std::begin(kTelling), std::end(kTelling), tokens[k].text) == std::end(kTelling)) return false;
    ++k;
    while (word_at(k) && std::find(std::begin(kBetween), std::end(kBetween), tokens[k].text) != std::end(kBetween)) ++k;
    return word_at(k) && std::find(std::begin(kAsking), std::end(kAsking), tokens[k].text) != std::end(kAsking);
}

// A tag question closing a claim ("..., isn't it?", "..., doesn't it?") asks the claim checked,
// as "right?" does: its negation bears on no result or input.
bool ask_closing_tag(const QuestionTokens& tokens, size_t p) {
    static constexpr std::string_view kPronouns[] = {"it", "they", "there", "he", "she", "we", "you", "i", "this", "that"};
    if (p == 0 || tokens[p - 1].raw != "," || p + 1 >= tokens.size() || tokens[p + 1].kind != TokenKind::WordToken ||
        std::find(std::begin(kPronouns), std::end(kPronouns), tokens[p + 1].text) == std::end(kPronouns))
        return false;
    return p + 2 == tokens.size() || tokens[p + 2].raw == "?" || tokens[p + 2].raw == "!" || tokens[p + 2].raw == ".";
}

bool ask_sets_apart_in_correction(const QuestionTokens& tokens, size_t p) {
    if (!ask_sets_apart_at(tokens, p)) return false;
    for (size_t k = p; k-- > 0;) {
        if (tokens[k].kind == TokenKind::PunctToken && (tokens[k].raw == "." || tokens[k].raw == "?" || tokens[k].raw == "!"))
            return false;
        if (ask_corrects_at(tokens, k)) return true;
    }
    return false;
}

namespace {

struct NegationAt {
    size_t token = 0;
    std::string piece;
};

// ask_word_pieces of the one token, read where it stands.
std::vector<std::string> negation_token_pieces(const QuestionToken& t) {
    std::vector<std::string> pieces;
    if (t.kind != TokenKind::WordToken) return pieces;
    const std::string_view text = t.text;
    for (size_t start = 0;;) {
        const size_t at = text.find('-', start);
        std::string piece = ask_without_apostrophes(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (!piece.empty()) pieces.push_back(std::move(piece));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

// Where the choice of both answers closing a yes or no begins: "... or not?"
// offers the other answer, and negates nothing. The tokens' size where none closes them.
size_t answer_choice_from(const QuestionTokens& tokens) {
    const AskedForm form = ask_question_form(tokens).form;
    return form == AskedForm::Being || form == AskedForm::Having || form == AskedForm::YesNo
               ? tokens.size() - ask_closing_answer_choice(tokens, 0, tokens.size())
               : tokens.size();
}

// The first negation from token `from` on, before `choice_from`.
std::optional<NegationAt> first_negation(const QuestionTokens& tokens, size_t from, size_t choice_from) {
    for (size_t p = from; p < choice_from; ++p) {
        const std::vector<std::string> pieces = negation_token_pieces(tokens[p]);
        for (size_t i = 0; i < pieces.size(); ++i) {
            const std::string& piece = pieces[i];
            const bool care = piece == "dont" && (i + 1 < pieces.size() ? dont_care(pieces, i)
                                                                       : p + 1 < tokens.size() &&
                                                                             dont_care({piece, tokens[p + 1].text}, 0));
            if (!ask_in_list(ASK_NEGATION_WORDS, piece) || care || opens_a_bound(tokens, p) ||
                (pieces.size() == 1 && piece == "not" && ask_writes_connective(tokens, p)) ||
                (i + 1 == pieces.size() && ask_negates_the_telling(tokens, p)) ||
                (pieces.size() == 1 && ask_closing_tag(tokens, p)))
                continue;
            // "rather" takes something back only as "or rather" or "rather than";
            // "a rather unusual question" only tones a word down.
            if (piece == "rather" && pieces.size() == 1 && !(p > 0 && tokens[p - 1].text == "or") &&
                !(p + 1 < tokens.size() && tokens[p + 1].text == "than"))
                continue;
            // "instead of", "rather than" naming what a correction replaces reach no further than it.
            if (pieces.size() == 1 && ask_sets_apart_in_correction(tokens, p)) continue;
            return NegationAt{p, piece};
        }
    }
    return std::nullopt;
}

// Every negation of the tokens, the first of each token, in order: each found
// from the one before it on.
std::vector<NegationAt> negations_of(const QuestionTokens& tokens) {
    std::vector<NegationAt> out;
    const size_t choice_from = answer_choice_from(tokens);
    for (std::optional<NegationAt> at = first_negation(tokens, 0, choice_from); at;
         at = first_negation(tokens, at->token + 1, choice_from))
        out.push_back(*at);
    return out;
}

// The readings of a question ask this of the same tokens again and again.
thread_local AskTokensMemo<std::shared_ptr<const std::vector<NegationAt>>> t_negations;

std::shared_ptr<const std::vector<NegationAt>> negations(const QuestionTokens& tokens) {
    return t_negations.get(tokens, [&] { return std::make_shared<const std::vector<NegationAt>>(negations_of(tokens)); });
}

}  // namespace

std::optional<std::string> ask_negation_doubt(const QuestionTokens& tokens) {
    const std::shared_ptr<const std::vector<NegationAt>> all = negations(tokens);
    if (!all->empty()) return "the word '" + all->front().piece + "' changes the meaning in a way this reader does not read";
    return std::nullopt;
}

std::vector<size_t> ask_negation_tokens(const QuestionTokens& tokens) {
    std::vector<size_t> out;
    const std::shared_ptr<const std::vector<NegationAt>> all = negations(tokens);  // held while read
    for (const NegationAt& at : *all) out.push_back(at.token);
    return out;
}

std::optional<size_t> ask_negation_token(const QuestionTokens& tokens) {
    const std::shared_ptr<const std::vector<NegationAt>> all = negations(tokens);
    if (!all->empty()) return all->front().token;
    return std::nullopt;
}

namespace {

// A capability's phrase of more than one word, as the reading of negations
// compares it: cut into tokens once per thread, not at every negation of every
// question read against it.
struct OwnPhrase {
    std::string lower;     // the phrase in small letters, to find a word in
    QuestionTokens tokens;
    bool negated = false;  // some word of it is a negation
};

const OwnPhrase& own_phrase(const std::string& keyword) {
    thread_local std::unordered_map<std::string, OwnPhrase> phrases;
    auto found = phrases.find(keyword);
    if (found != phrases.end()) return found->second;
    OwnPhrase phrase;
    phrase.lower = ask_lower(keyword);
    phrase.tokens = ask_tokenize(keyword);
    phrase.negated = std::any_of(phrase.tokens.begin(), phrase.tokens.end(), [](const QuestionToken& w) {
        return w.kind == TokenKind::WordToken && ask_in_list(ASK_NEGATION_WORDS, ask_without_apostrophes(w.text));
    });
    return phrases.emplace(keyword, std::move(phrase)).first->second;
}

// The verb a negation contracted with it stands for ("doesn't": "does", "can't": "can"), none for
// any other word.
std::optional<std::string> contracted_verb(const QuestionToken& t) {
    if (t.kind != TokenKind::WordToken) return std::nullopt;
    const std::string bare = ask_fold_word(ask_without_apostrophes(t.text));
    // Typed with its apostrophe: "cant" and "wont" are words of their own.
    if (ask_fold_word(ask_without_apostrophes(t.raw)) == ask_fold_word(t.raw) || bare.size() < 4 || !bare.ends_with("nt"))
        return std::nullopt;
    if (bare == "cant") return "can";
    if (bare == "wont") return "will";
    if (bare == "shant") return "shall";
    return bare.substr(0, bare.size() - 2);
}

// Whether the phrase `own`, its word j standing at the question's token `at`, is written there
// whole: word for word, a contracted negation of the question standing for the phrase's verb and
// its "not" ("order doesn't matter" of "order does not matter").
bool written_around(const QuestionTokens& own, size_t j, const QuestionTokens& tokens, size_t at) {
    const auto same = [&](size_t k, size_t q) {
        return own[k].kind == tokens[q].kind && ask_fold_word(own[k].text) == ask_fold_word(tokens[q].text);
    };
    const auto contracted = [&](size_t k, size_t q) {
        const std::optional<std::string> verb = contracted_verb(tokens[q]);
        return verb && k + 1 < own.size() && own[k].kind == TokenKind::WordToken &&
               ask_fold_word(own[k].text) == ask_fold_word(*verb) &&
               own[k + 1].kind == TokenKind::WordToken && ask_fold_word(own[k + 1].text) == "not";
    };
    // From the word on.
    size_t k = j, q = at;
    while (k < own.size()) {
        if (q >= tokens.size()) return false;
        if (contracted(k, q)) k += 2, ++q;
        else if (same(k, q)) ++k, ++q;
        else return false;
    }
    // Before it.
    k = j, q = at;
    while (k > 0) {
        if (q == 0) return false;
        --q;
        if (k >= 2 && contracted(k - 2, q)) k -= 2;
        else if (same(k - 1, q)) --k;
        else return false;
    }
    return true;
}

}  // namespace

bool ask_negation_in_own_phrase(const Procedure& p, const QuestionTokens& tokens, size_t at) {
    if (at >= tokens.size() || tokens[at].kind != TokenKind::WordToken) return false;
    // A negation contracted in the question ("doesn't") is the verb and "not" the phrase writes apart.
    const std::optional<std::string> at_verb = contracted_verb(tokens[at]);
    for (const std::string& keyword : p.keywords) {
        // Only a phrase that writes the word is compared.
        if (keyword.find(' ') == std::string::npos) continue;
        const OwnPhrase& phrase = own_phrase(keyword);
        if (!phrase.negated) continue;
        if (phrase.lower.find(at_verb ? *at_verb + " not" : tokens[at].text) == std::string::npos) continue;
        const QuestionTokens& own = phrase.tokens;
        // The phrase written at each place it could cover `at` from.
        for (size_t j = 0; j < own.size(); ++j) {
            if (own[j].kind != TokenKind::WordToken ||
                (at_verb ? ask_fold_word(own[j].text) != ask_fold_word(*at_verb) : own[j].text != tokens[at].text))
                continue;
            if (written_around(own, j, tokens, at)) return true;
        }
    }
    // A negated phrase of two words said with the negation apart from its word, the thing between
    // ("no digit may repeat", "no letter repeated", "digits cannot repeat" of "without repeating").
    const std::string negation = ask_without_apostrophes(tokens[at].text);
    if (!ask_in_list(ASK_NEGATION_WORDS, negation)) return false;
    for (const std::string& keyword : p.keywords) {
        if (std::count(keyword.begin(), keyword.end(), ' ') != 1) continue;
        const QuestionTokens& own = own_phrase(keyword).tokens;
        if (own.size() != 2 || own[0].kind != TokenKind::WordToken || own[1].kind != TokenKind::WordToken ||
            !ask_in_list(ASK_NEGATION_WORDS, ask_without_apostrophes(own[0].text)))
            continue;
        const std::string ruled_out = ask_word_stem(ask_fold_word(own[1].text));
        // Another negation between them is what negates the word ("without don't cares").
        for (size_t k = at + 1, seen = 0; k < tokens.size() && tokens[k].kind == TokenKind::WordToken && seen < kApartReach &&
                                          !ask_in_list(ASK_NEGATION_WORDS, ask_without_apostrophes(tokens[k].text));
             ++k, ++seen)
            if (ask_word_stem(ask_fold_word(tokens[k].text)) == ruled_out) return true;
        // Or before it, the negation denying that the word is allowed ("repetition not allowed",
        // "repetitions are not permitted").
        if (at + 1 < tokens.size() && tokens[at + 1].kind == TokenKind::WordToken &&
            ask_is_modal_word(ask_without_apostrophes(ask_fold_word(tokens[at + 1].text))))
            for (size_t k = at, seen = 0; k > 0 && tokens[k - 1].kind == TokenKind::WordToken && seen < kApartReach; --k, ++seen) {
                if (ask_in_list(ASK_NEGATION_WORDS, ask_without_apostrophes(tokens[k - 1].text))) break;
                if (ask_word_stem(ask_fold_word(tokens[k - 1].text)) == ruled_out) return true;
            }
    }
    return false;
}

bool ask_negation_in_asker_sentence(const QuestionTokens& tokens, size_t at, const std::function<bool(size_t)>& reads) {
    const auto closes = [&](size_t j) {
        return tokens[j].kind == TokenKind::PunctToken &&
               (tokens[j].raw == "." || tokens[j].raw == "?" || tokens[j].raw == "!" || tokens[j].raw == ";");
    };
    if (at >= tokens.size()) return false;
    size_t first = at, end = at;
    while (first > 0 && !closes(first - 1)) --first;
    while (end < tokens.size() && !closes(end)) ++end;
    for (size_t j = first; j < end; ++j)
        if (reads(j)) return false;
    // The sentence that asks comes after it: a value read or a word of the capability there.
    for (size_t j = end + 1; j < tokens.size(); ++j)
        if (reads(j)) return true;
    return false;
}

std::optional<std::string> ask_negation_doubt_of(const Procedure& p, const QuestionTokens& tokens) {
    const std::shared_ptr<const std::vector<NegationAt>> all = negations(tokens);  // held while read
    for (const NegationAt& at : *all)
        if (!ask_negation_in_own_phrase(p, tokens, at.token))
            return "the word '" + at.piece + "' changes the meaning in a way this reader does not read";
    return std::nullopt;
}

}  // namespace wy
