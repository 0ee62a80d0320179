// The fixed word lists of the question readers and the asked phrase.
#include <algorithm>
#include <cctype>

#include "ask/asked_phrase.hpp"
#include "ask/question_memo.hpp"
#include "ask/values/written_values.hpp"
#include "ask/word_classes.hpp"
#include "ask/words/harmless_words.hpp"

namespace wy {

const std::array<std::string_view, 14> QUESTION_VERBS = {
    "how", "what", "find", "give", "which", "state", "obtain", "compute", "express", "predict",
    "estimate", "evaluate", "calculate", "determine",
};

const std::array<std::string_view, 29> ASKED_LEAD_WORDS = {
    "a", "is", "an", "be", "are", "was", "the", "its", "new", "were", "this", "that", "will", "much", "many",
    "their", "these", "would", "value", "exact", "total", "values", "needed", "required", "expected",
    "resulting", "numerical", "approximate", "corresponding",
};

const std::array<std::string_view, 55> PHRASE_END_WORDS = {
    "given", "with", "when", "if", "where", "using", "that", "which", "whose", "assuming", "for", "from",
    "of", "in", "at", "to", "by", "on", "after", "before", "under", "between", "while", "as", "than",
    "and", "or", "is", "are", "was", "were", "be", "will", "does", "do", "would", "should", "can", "could",
    "must", "has", "have", "had", "about", "around", "over", "across", "among", "within", "per", "versus",
    "vs", "into", "onto", "through",
};

const std::array<std::string_view, 5> OF_WORDS = {"of", "in", "for", "about", "around"};

const std::array<std::string_view, 10> OF_LEAD_WORDS = {
    "a", "an", "of", "the", "its", "for", "this", "each", "these", "their",
};

const std::array<std::string_view, 50> NOT_ASKING_STARTS = {
    "verify", "check", "show", "prove", "decide", "test", "confirm", "is", "are", "does", "do", "can",
    "will", "would", "should", "could", "if", "given", "suppose", "assume", "consider", "let", "use",
    "using", "with", "for", "in", "a", "an", "there", "we", "i", "you", "they", "it", "here", "this",
    "that", "these", "those", "imagine", "assess", "tell", "say", "on", "at", "after", "when", "two",
    "three",
};

namespace {

bool is_word(const QuestionToken& t) { return t.kind == TokenKind::WordToken; }

bool is_question_verb(const QuestionToken& t) { return is_word(t) && ask_in_list(QUESTION_VERBS, t.text); }

}  // namespace

// "which" in a sentence that ends with a full stop opens a relative clause
// ("my working, which fills two pages."): it asks nothing, whatever part
// before it is set aside. A "which" that asks closes its sentence with a
// question mark or with none.
bool ask_relative_which(const QuestionTokens& tokens, size_t i) {
    if (tokens[i].kind != TokenKind::WordToken || tokens[i].text != "which") return false;
    for (size_t k = i + 1; k < tokens.size(); ++k)
        if (tokens[k].kind == TokenKind::PunctToken && (tokens[k].raw == "." || tokens[k].raw == "?" || tokens[k].raw == "!"))
            return tokens[k].raw == ".";
    return false;
}

namespace {

bool comparison_sign(const QuestionToken& t) {
    static constexpr std::array<std::string_view, 7> kSigns = {"<", "\u2264", "<=", ">", "\u2265", ">=", "="};
    return t.kind == TokenKind::PunctToken && ask_in_list(kSigns, t.raw);
}

// "the primes p with p <= 10^4", "integers n with 1 <= n <= 100": a letter
// after the counted noun that a later comparison in the sentence bounds names
// that noun's members; it is the thing counted, not a symbol asked for.
bool bound_letter(const QuestionTokens& tokens, size_t at, size_t stop) {
    const QuestionToken& letter = tokens[at];
    if (!is_word(letter) || letter.text.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter.text[0])))
        return false;
    for (size_t i = at + 1; i < stop; ++i)
        if (is_word(tokens[i]) && tokens[i].text == letter.text &&
            ((i > 0 && comparison_sign(tokens[i - 1])) || (i + 1 < stop && comparison_sign(tokens[i + 1]))))
            return true;
    return false;
}

// Words a request opens with that ask nothing themselves ("please", "I need", "we want to know").
constexpr std::array<std::string_view, 22> kRequestOpeningWords = {
    "please", "kindly", "you", "u", "me", "us", "i", "we", "want", "wanna", "need", "to", "know", "like",
    "id", "let", "lets", "so", "ok", "okay", "now", "just",
};

// Words a question opens with to give what it asks about ("Let d = 61.", "Given n = 5, ...").
constexpr std::array<std::string_view, 5> kGivingStarts = {"let", "given", "suppose", "assume", "consider"};

}  // namespace

size_t ask_request_opening_end(const QuestionTokens& tokens, size_t i, size_t end, bool words_alone) {
    end = std::min(end, tokens.size());
    const auto is = [&](size_t k, std::string_view w) {
        if (k >= end || !is_word(tokens[k])) return false;
        const std::string& x = tokens[k].text;
        return x.find('\'') == std::string::npos ? x == w : ask_without_apostrophes(x) == w;
    };
    const auto request_word = [&](size_t k) {
        return k < end && is_word(tokens[k]) && ask_in_list(kRequestOpeningWords, ask_without_apostrophes(tokens[k].text));
    };
    for (;;) {
        if ((is(i, "can") || is(i, "could") || is(i, "would") || is(i, "will")) &&
            (is(i + 1, "you") || is(i + 1, "u") || is(i + 1, "someone") || is(i + 1, "somebody")))
            i += 2;
        // "tell me" asks for what follows; "work out", "figure out" compute it.
        else if ((is(i, "tell") && (is(i + 1, "me") || is(i + 1, "us"))) ||
                 ((is(i, "work") || is(i, "figure")) && is(i + 1, "out")))
            i += 2;
        else if (request_word(i)) {
            // A run of such words asks only where it says what is wanted ("I need", "we want
            // to know") or is politeness alone ("please", "so"): "I think ..." opens no request.
            size_t j = i;
            bool wanting = false, polite = true;
            for (; request_word(j); ++j) {
                const std::string w = ask_without_apostrophes(tokens[j].text);
                wanting = wanting || w == "want" || w == "wanna" || w == "need" || w == "know" || w == "like";
                polite = polite && (w == "please" || w == "kindly" || w == "so" || w == "ok" || w == "okay" ||
                                    w == "now" || w == "just");
            }
            if (!words_alone && !wanting && !polite) return i;
            // A pronoun before a copula ("We are 4 friends", "I am stuck") is the subject of a
            // statement, no request: the copula after it asks no yes or no.
            if (!wanting && !polite && (is(j, "am") || is(j, "are") || is(j, "is") || is(j, "was") || is(j, "were")))
                return i;
            i = j;
        } else
            return i;
    }
}

bool ask_statement_asked(const QuestionTokens& tokens, size_t start, size_t end) {
    static constexpr std::array<std::string_view, 8> kStatingVerbs = {"is", "are", "has", "have", "contains",
                                                                      "contain", "possess", "include"};
    if (end >= tokens.size() || tokens[end].kind != TokenKind::PunctToken || tokens[end].raw != "?") return false;
    // The subject holds what the question gives: a value ("Wat is de ggd?" states nothing).
    bool verb = false, value = false;
    for (size_t k = start; k < end; ++k) {
        if (!verb) value = value || tokens[k].kind == TokenKind::NumberToken || tokens[k].kind == TokenKind::ListToken;
        if (!is_word(tokens[k])) continue;
        if (ask_in_list(QUESTION_VERBS, tokens[k].text)) return false;
        // "Number of 5-card hands that are all hearts?": a verb after "that" or "which" opens a
        // clause of the subject's own, no statement of it.
        const bool relative = k > start && is_word(tokens[k - 1]) &&
                              (tokens[k - 1].text == "that" || tokens[k - 1].text == "which" || tokens[k - 1].text == "who");
        verb = verb || (k > start && k + 1 < end && is_word(tokens[k + 1]) && !relative &&
                        ask_in_list(kStatingVerbs, tokens[k].text));
    }
    return verb && value;
}

namespace {

std::pair<size_t, size_t> asked_span(const QuestionTokens& tokens);

// Several stages of one question's reading ask where the same tokens ask.
thread_local AskTokensMemo<std::pair<size_t, size_t>> t_asked_spans;

}  // namespace

std::pair<size_t, size_t> ask_asked_span(const QuestionTokens& tokens) {
    return t_asked_spans.get(tokens, [&] { return asked_span(tokens); });
}

namespace {

std::pair<size_t, size_t> asked_span(const QuestionTokens& tokens) {
    size_t start = 0;
    bool verb = false;
    for (size_t i = 0; i < tokens.size(); ++i)
        if (is_question_verb(tokens[i]) && !ask_relative_which(tokens, i)) start = i, verb = true;
    // "The graph [[1, 2], [2, 3]]. Does it have an Euler circuit?", "The graph
    // with edges ...: does it have one?": with no question word, the sentence or
    // the clause after a colon that ends with the question mark asks, not the
    // one that gives.
    // A colon between a name and the value it labels ("n: 10 k: 3 combinations?") gives that
    // value; it opens no clause.
    const auto labels_a_value = [&](size_t i) {
        return tokens[i].raw == ":" && i > 0 && is_word(tokens[i - 1]) && tokens[i + 1].kind == TokenKind::NumberToken;
    };
    if (!verb)
        for (size_t i = 0; i + 1 < tokens.size(); ++i)
            if (tokens[i].kind == TokenKind::PunctToken &&
                (tokens[i].raw == "." || tokens[i].raw == "!" || tokens[i].raw == ";" || tokens[i].raw == ":") &&
                !labels_a_value(i) && tokens.back().kind == TokenKind::PunctToken && tokens.back().raw == "?")
                start = i + 1;
    // "Let d = 61. Solve Pell's equation.", "Given d = 2, solve ...": a question that opens by giving
    // asks in the clause after the givens, the first that opens with a word no value is given to.
    if (!verb && start == 0 && !tokens.empty() && is_word(tokens[0]) && ask_in_list(kGivingStarts, tokens[0].text))
        for (size_t i = 1; i + 1 < tokens.size(); ++i)
            if (tokens[i].kind == TokenKind::PunctToken &&
                (tokens[i].raw == "." || tokens[i].raw == ";" || tokens[i].raw == ":" || tokens[i].raw == ",") &&
                is_word(tokens[i + 1]) && !ask_in_list(NOT_ASKING_STARTS, tokens[i + 1].text) &&
                !(i + 2 < tokens.size() && tokens[i + 2].kind == TokenKind::PunctToken && tokens[i + 2].raw == "=")) {
                start = i + 1;
                break;
            }
    // "Work out the sum of ...", "Hi! I need the circuit rank of ...": the opening asks nothing itself.
    if (!verb)
        start = ask_request_opening_end(tokens, start + ask_harmless_opening(tokens, start, tokens.size()), tokens.size(), false);
    size_t end = tokens.size();
    for (size_t i = start + 1; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        if (t.kind == TokenKind::PunctToken && (t.raw == "." || t.raw == "?" || t.raw == "!" || t.raw == ";")) {
            end = i;
            break;
        }
    }
    return {start, end};
}

}  // namespace

AskedPhrase ask_asked_phrase(const QuestionTokens& tokens, size_t start, size_t end) {
    AskedPhrase out;
    const size_t stop = std::min(end, tokens.size());
    size_t p = start;
    while (p < stop) {
        const QuestionToken& t = tokens[p];
        // "30th": the suffix is the number's own mark, no word of the phrase.
        if (ask_ordinal_suffix_at(tokens, p)) {
            ++p;
            continue;
        }
        if (!is_word(t)) {
            if (!out.head.empty()) break;
            // A negation sign opening a formula ("Evaluate ~p | q") is the formula's, as its first
            // letter is: the phrase goes on to that letter as it does where none stands before it.
            // "Compute: gcd(12, 18)": a colon right after the asking verb introduces its object.
            const bool verb_colon = t.kind == TokenKind::PunctToken && t.raw == ":" && p == start && p > 0 &&
                                    is_question_verb(tokens[p - 1]);
            bool skippable = t.kind == TokenKind::NumberToken || verb_colon ||
                             (t.kind == TokenKind::PunctToken && (t.raw == "'" || t.raw == "%" || t.raw == "~" || t.raw == "\u00AC"));
            if (!skippable) break;
            ++p;
            continue;
        }
        std::string w = ask_without_apostrophes(t.text);
        if (out.head.empty() && ask_in_list(ASKED_LEAD_WORDS, w)) {
            ++p;
            continue;
        }
        // "Count the partitions of 10": the verb asks for a count of what follows, which
        // names the quantity ("the count of ..." is a noun, and names it itself).
        if (out.head.empty() && w == "count" && p + 1 < stop && is_word(tokens[p + 1]) && !ask_in_list(OF_WORDS, tokens[p + 1].text)) {
            ++p;
            continue;
        }
        if (!out.head.empty() && ask_in_list(PHRASE_END_WORDS, w)) break;
        if (!out.head.empty() && bound_letter(tokens, p, stop)) {
            ++p;
            continue;
        }
        out.head.push_back(std::move(w));
        ++p;
        if (out.head.size() == 8) break;
    }
    if (p < stop && ask_in_list(OF_WORDS, tokens[p].text)) {
        ++p;
        while (p < stop && out.of_words.size() < 6) {
            const QuestionToken& t = tokens[p];
            if (!is_word(t)) break;
            std::string w = ask_without_apostrophes(t.text);
            if (ask_in_list(PHRASE_END_WORDS, w) && !ask_in_list(OF_LEAD_WORDS, w)) break;
            if (!ask_in_list(OF_LEAD_WORDS, w) && !bound_letter(tokens, p, stop)) out.of_words.push_back(std::move(w));
            ++p;
        }
    }
    return out;
}

std::vector<std::string> ask_asked_head_words(const QuestionTokens& tokens) {
    auto [start, end] = ask_asked_span(tokens);
    if (start < tokens.size() && is_question_verb(tokens[start]))
        return ask_asked_phrase(tokens, start + 1, end).head;
    // "Make a truth table of ...": a verb asking for a thing made or shown asks as a question verb does.
    if (const auto [first, last] = ask_making_verb_at_asking(tokens); first != last) return ask_asked_phrase(tokens, last, end).head;
    // "the two squares ..." opens as "two squares ..." does.
    const size_t opening = start + 1 < end && is_word(tokens[start]) && tokens[start].text == "the" ? start + 1 : start;
    if (opening >= tokens.size() || !is_word(tokens[opening]) || ask_in_list(NOT_ASKING_STARTS, tokens[opening].text)) return {};
    if (ask_statement_asked(tokens, start, end)) return {};
    return ask_asked_phrase(tokens, start, end).head;
}

bool ask_making_verb_at(const QuestionTokens& tokens, size_t i) {
    static const WordClass& making = ask_word_class("making_verbs");
    return making.at(tokens, i, tokens.size()) != 0;
}

std::pair<size_t, size_t> ask_making_verb_at_asking(const QuestionTokens& tokens) {
    static const WordClass& making = ask_word_class("making_verbs");
    const size_t start = ask_asked_span(tokens).first;
    if (start >= tokens.size() || !is_word(tokens[start])) return {0, 0};
    const size_t taken = making.at(tokens, start, tokens.size());
    // It makes a thing it names ("Make a truth table", "Draw the tree ..."); one written right on a
    // value ("Write 45/16 as a continued fraction") writes that value anew, which its reading says.
    // "Show me a truth table ...": the one it is made for, between the verb and the thing, is the verb's.
    size_t object = start + taken;
    if (taken && object + 1 < tokens.size() && is_word(tokens[object]) && (tokens[object].text == "me" || tokens[object].text == "us"))
        ++object;
    // An article as typed: a capital "A" there is as likely a variable ("Write A -> B as ...").
    const bool names_a_thing = object < tokens.size() && is_word(tokens[object]) && tokens[object].raw != "A" &&
                               (tokens[object].text == "a" || tokens[object].text == "an" || tokens[object].text == "the");
    return taken && names_a_thing ? std::pair{start, object} : std::pair<size_t, size_t>{0, 0};
}

}  // namespace wy
