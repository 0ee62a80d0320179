// A label that names the question's topic in the capability's own words.
#include "ask/parts/topic_label.hpp"

#include <algorithm>
#include <cctype>

#include "ask/parts/context_part.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/reader_routines.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/words/spelling.hpp"
#include "ask/words/contradiction_words.hpp"

namespace wy {

namespace {

constexpr size_t kLabelWords = 7;  // "Modular exponentiation", "Minimal sum of products from minterms"

// The model words a label's word may be: itself, or those it is a typing error of.
std::vector<std::string> meant(const AskIndex& index, const QuestionToken& t) {
    const std::string folded = ask_fold_bare_word(t.text);
    if (index.word_weights.count(folded)) return {folded};
    return ask_typed_for(index, t.raw, folded);
}

// A small word of a label ("of", "in", "with"): it must be one the capability's
// name or keywords write ("Cycles in an undirected graph"), so that "only", "not"
// or "without" are never passed over.
bool small_word(const QuestionToken& t) { return ask_is_stop_word(ask_without_apostrophes(t.text)); }

bool content_word(const QuestionToken& t) { return !small_word(t); }

// The words of a text as written, lower-cased, small words kept.
void written_words(std::string_view text, WordSet& out) {
    std::string w;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) w.push_back(static_cast<char>(c | 0x20));
        else if (!w.empty()) out.insert(std::move(w)), w.clear();
    }
}

// The words of a text in order, lower-cased and folded, every word kept but
// the articles: a label must be one of its runs, so that "Order matters" is
// no name of the capability whose keyword says "order does not matter".
bool article(const QuestionToken& t) { return t.text == "a" || t.text == "an" || t.text == "the"; }

std::vector<std::string> phrase_words(std::string_view text) {
    std::vector<std::string> out;
    for (const QuestionToken& t : ask_tokenize(text))
        if (t.kind == TokenKind::WordToken && !article(t)) out.push_back(ask_fold_bare_word(t.text));
    return out;
}

// Whether the label's words, as meant, are a run of the words of the
// capability's name, one of its keywords, its topic or its key.
bool written_as_a_phrase(const AskIndex& index, const Procedure& p, const QuestionTokens& t, TokenRange label) {
    std::vector<std::vector<std::string>> options;
    for (size_t i = label.first; i < label.last; ++i) {
        if (t[i].kind != TokenKind::WordToken || article(t[i])) continue;
        if (small_word(t[i])) options.push_back({ask_fold_bare_word(t[i].text)});
        else options.push_back(meant(index, t[i]));
    }
    if (options.empty()) return false;
    std::vector<std::string> texts = {p.name, p.topic, p.key};
    for (char& c : texts.back())
        if (c == '_') c = ' ';
    texts.insert(texts.end(), p.keywords.begin(), p.keywords.end());
    for (const std::string& text : texts) {
        const std::vector<std::string> words = phrase_words(text);
        for (size_t start = 0; start + options.size() <= words.size(); ++start) {
            bool run = true;
            for (size_t k = 0; k < options.size() && run; ++k)
                run = std::find(options[k].begin(), options[k].end(), words[start + k]) != options[k].end();
            if (run) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<TokenRange> ask_topic_label(const AskIndex& index, const QuestionTokens& t) {
    size_t colon = 0, words = 0;
    while (colon < t.size() && !(t[colon].kind == TokenKind::PunctToken && t[colon].raw == ":")) {
        const QuestionToken& tok = t[colon];
        if (tok.kind != TokenKind::WordToken || ++words > kLabelWords) return std::nullopt;
        // A word in capitals is data ("HELLO: shift 3") unless the model writes
        // it as it is ("RSA encryption:"), never as a typing error of one.
        if (ask_in_capitals(tok.raw) && !index.word_weights.count(ask_fold_bare_word(tok.text)))
            return std::nullopt;
        if (content_word(tok) && meant(index, tok).empty()) return std::nullopt;
        ++colon;
    }
    // Something must follow the label to be the question.
    if (words == 0 || colon + 1 >= t.size()) return std::nullopt;
    return TokenRange{0, colon + 1};
}

std::optional<TokenRange> ask_closing_topic_label(const AskIndex& index, const QuestionTokens& t) {
    size_t end = t.size();
    if (end > 0 && t[end - 1].kind == TokenKind::PunctToken && (t[end - 1].raw == "." || t[end - 1].raw == "?" || t[end - 1].raw == "!"))
        --end;
    if (end < 4 || t[end - 1].kind != TokenKind::PunctToken || t[end - 1].raw != ")") return std::nullopt;
    size_t open = end - 1, words = 0;
    while (open > 0 && t[open - 1].kind == TokenKind::WordToken) {
        const QuestionToken& tok = t[open - 1];
        if (++words > kLabelWords) return std::nullopt;
        if (ask_in_capitals(tok.raw) && !index.word_weights.count(ask_fold_bare_word(tok.text)))
            return std::nullopt;
        if (content_word(tok) && meant(index, tok).empty()) return std::nullopt;
        --open;
    }
    // The question stands before the bracket.
    if (words == 0 || open < 3 || t[open - 1].kind != TokenKind::PunctToken || t[open - 1].raw != "(" || !t[open - 1].space_before)
        return std::nullopt;
    // "777 (octal)": a base word in brackets right after digits is their base, no label of a topic.
    const QuestionToken& before = t[open - 2];
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const bool digits = before.kind == TokenKind::NumberToken ||
                        (before.kind == TokenKind::WordToken && std::any_of(before.raw.begin(), before.raw.end(), digit) &&
                         std::all_of(before.raw.begin(), before.raw.end(),
                                     [&](char c) { return digit(c) || std::isupper(static_cast<unsigned char>(c)); }));
    if (digits && words == 1 && ask_base_word(ask_without_apostrophes(t[open].text)) != 0) return std::nullopt;
    return TokenRange{open - 1, end};
}

std::optional<StudiedTopic> ask_studied_topic(const QuestionTokens& t) {
    static constexpr std::string_view kStudying[] = {"learned", "learnt", "learning", "studying", "studied", "revising",
                                                     "revised", "covered", "covering", "met"};
    static constexpr std::string_view kTeller[] = {"i", "we", "im", "were", "ive", "weve", "am", "are", "have",
                                                   "just", "been", "also", "all", "this", "in", "class"};
    constexpr size_t kSentenceTokens = 14;
    size_t end = 0;
    while (end < t.size() && end < kSentenceTokens && !(t[end].kind == TokenKind::PunctToken && (t[end].raw == "." || t[end].raw == "!")))
        ++end;
    if (end >= t.size() || end >= kSentenceTokens || end + 1 >= t.size()) return std::nullopt;
    // Who studies and when, then the verb: no word before it that says anything else.
    bool teller = false;
    size_t verb = 0;
    for (; verb < end; ++verb) {
        if (t[verb].kind != TokenKind::WordToken) return std::nullopt;
        const std::string w = ask_without_apostrophes(t[verb].text);
        if (std::find(std::begin(kStudying), std::end(kStudying), w) != std::end(kStudying)) break;
        if (std::find(std::begin(kTeller), std::end(kTeller), w) == std::end(kTeller) &&
            ask_asker_word_class(w) != AskerWord::Time)
            return std::nullopt;
        teller = teller || w == "i" || w == "we" || w == "im" || w == "were" || w == "ive" || w == "weve";
    }
    if (!teller || verb >= end) return std::nullopt;
    size_t first = verb + 1;
    if (first < end && t[first].kind == TokenKind::WordToken && t[first].text == "about") ++first;
    // What is studied: a few words, no number or sign.
    if (first >= end || end - first > 4) return std::nullopt;
    for (size_t k = first; k < end; ++k)
        if (t[k].kind != TokenKind::WordToken) return std::nullopt;
    return StudiedTopic{{0, end + 1}, {first, end}};
}

bool ask_label_names(const AskIndex& index, const Procedure& p, const std::string& target, const QuestionTokens& t,
                     TokenRange label) {
    WordSet own = ask_word_set(ask_words(p.name));
    for (const std::string& k : p.keywords)
        for (std::string& w : ask_words(k)) own.insert(std::move(w));
    for (std::string& w : ask_words(p.topic)) own.insert(std::move(w));
    std::string key = p.key;
    for (char& c : key)
        if (c == '_') c = ' ';
    for (std::string& w : ask_words(key)) own.insert(std::move(w));
    WordSet written;
    written_words(p.name, written);
    for (const std::string& k : p.keywords) written_words(k, written);
    // The words of each result's meaning and symbol: a label word that only
    // another result says ("Divisor sum: tau(36)", "Proper divisors: sigma(36)")
    // asks for that one, not the answered one.
    WordSet answered, others;
    for (const OutputDecl& out : p.outputs) {
        WordSet& into = out.symbol == target ? answered : others;
        for (std::string& w : ask_words(out.meaning + " " + out.symbol)) into.insert(std::move(w));
    }
    // The capability's whole name (its notation aside) names the capability, not
    // one of its results, though it holds their words: "Eulerian circuits and
    // paths:" over a question of a path.
    std::vector<std::string> label_words;
    for (size_t i = label.first; i < label.last; ++i)
        if (t[i].kind == TokenKind::WordToken && !article(t[i]))
            label_words.push_back(ask_fold_bare_word(t[i].text));
    const bool whole_name = label_words == phrase_words(p.name.substr(0, p.name.find_first_of("(:")));
    bool named = false;
    for (size_t i = label.first; i < label.last; ++i) {
        if (t[i].kind != TokenKind::WordToken) continue;
        if (small_word(t[i])) {
            if (!written.count(ask_without_apostrophes(t[i].text))) return false;
            continue;
        }
        const std::vector<std::string> words = meant(index, t[i]);
        if (std::none_of(words.begin(), words.end(), [&](const std::string& w) { return own.count(w) > 0; })) return false;
        if (!whole_name &&
            std::any_of(words.begin(), words.end(), [&](const std::string& w) { return others.count(w) && !answered.count(w); }))
            return false;
        named = true;
    }
    return named && written_as_a_phrase(index, p, t, label);
}

}  // namespace wy
