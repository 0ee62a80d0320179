// Leaving aside the parts of a question that only frame it.
#include "ask/context_asides.hpp"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "ask/ask.hpp"
#include "ask/ask_index.hpp"
#include "ask/harmless_words.hpp"
#include "ask/meaning_words.hpp"
#include "ask/reader_routines.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Words that say how much, how far or in what relation, or that work on a
// value: each may change a reading wherever it stands ("at most once", "then
// double it", "before 100"). Negations are judged with their sentence.
constexpr std::string_view kValueWords[] = {
    // numbers in words
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
    "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty", "thirty",
    "forty", "fifty", "sixty", "seventy", "eighty", "ninety", "hundred", "thousand", "million", "billion",
    "trillion", "dozen", "half", "third", "quarter", "twice", "once", "thrice", "first", "second", "last",
    // relations and bounds
    "after", "before", "between", "through", "except", "excluding", "including", "inclusive", "exclusive",
    "index", "following", "preceding", "below", "above", "beneath", "beyond", "less", "more", "fewer",
    "greater", "larger", "smaller", "bigger", "higher", "lower", "least", "most", "exceeding", "strictly",
    "maximum", "minimum", "max", "min",
    // operations on a value, and a step after the answer
    "divided", "divide", "ratio", "times", "plus", "minus", "multiplied", "multiply", "product", "squared",
    "square", "cubed", "cube", "root", "double", "triple", "adding", "add", "subtract", "subtracting",
    "difference", "quotient", "reciprocal", "inverse", "percent", "percentage", "fraction", "proportion",
    "total", "combined", "sum", "then", "afterwards", "round", "rounded", "approximately", "approximate",
    "exact", "exactly", "modulo", "mod",
};

// Words about the asking itself ("I was asked this", "a question from my
// homework"): the frame of a question, like "tell" or "show".
constexpr std::string_view kAskingWords[] = {"ask", "asked", "asking", "asks", "question", "problem", "exercise"};

// Verbs that ask for the answer: negated ("not check it", "don't tell me the
// answer") they take back the request itself.
constexpr std::string_view kRequestVerbs[] = {"check", "verify", "test", "find", "compute", "calculate", "determine",
                                              "evaluate", "give", "tell", "show", "solve", "answer", "count", "list",
                                              "work", "say", "do"};

// Words that open a condition on the question ("With replacement.", "(if the
// boxes are alike)", "Assuming order matters."): a part they open qualifies
// the question, whatever its other words.
constexpr std::string_view kConditionOpeners[] = {"with", "without", "if", "unless", "when", "where", "whenever",
                                                  "assuming", "assume", "suppose", "supposing", "given", "provided"};

// "this one", "no one": a pronoun, no number.
constexpr std::string_view kDeterminers[] = {"this", "that", "the", "which", "each", "every", "any", "no", "another", "some"};

// Signs a context part may hold: sentence and clause marks, quotes, brackets
// and a dash. Any other sign may be an operator.
bool context_mark(const QuestionToken& t) {
    static const std::unordered_set<std::string_view> marks = {",", ":", "'", "\"", "(", ")", "-", "!", "?",
                                                               ".", ";", "\u2026"};
    if (marks.count(t.raw)) return true;
    size_t pos = 0;
    const char32_t c = utf8_decode_at(t.raw, pos);
    return pos == t.raw.size() && ask_is_harmless_symbol(c);
}

bool end_mark(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken && (t.raw == "." || t.raw == "!" || t.raw == "?" || t.raw == ";" || t.raw == "\u2026");
}

bool punct(const QuestionToken& t, std::string_view raw) { return t.kind == TokenKind::PunctToken && t.raw == raw; }

// Two letters or more, none lower-case: a message, a key or an acronym.
bool in_capitals(std::string_view raw) {
    size_t letters = 0;
    for (size_t pos = 0; pos < raw.size();) {
        const char32_t c = utf8_decode_at(raw, pos);
        if (ask_is_lower(c)) return false;
        if (ask_is_upper(c)) ++letters;
    }
    return letters >= 2;
}

struct Judge {
    const MeaningWords& words;
    const AskIndex& index;
    const QuestionTokens& t;
    bool capitals;  // the whole question is typed in capitals: case says nothing

    // The subject named whole at word i ("discrete maths", "graph theory"): how many tokens it takes.
    size_t subject_at(size_t i, size_t end) const {
        for (const std::vector<std::string>& subject : words.subjects) {
            size_t k = 0;
            while (k < subject.size() && i + k < end && t[i + k].kind == TokenKind::WordToken) {
                const std::string w = ask_without_apostrophes(t[i + k].text);
                const bool last = k + 1 == subject.size();
                // The last word may go on: "math", "maths", "mathematics".
                if (w != subject[k] && !(last && w.rfind(subject[k], 0) == 0)) break;
                ++k;
            }
            if (k == subject.size()) return k;
        }
        return 0;
    }

    // Whether [first, last) says nothing that could change a reading; the
    // words that mean something in some topics only are added to `topic_words`.
    bool context(size_t first, size_t last, std::vector<std::pair<std::string, std::vector<std::string>>>& topic_words,
                 bool& known) const {
        static const std::unordered_set<std::string_view> value_words(std::begin(kValueWords), std::end(kValueWords));
        static const std::unordered_set<std::string_view> negations(ASK_NEGATION_WORDS.begin(), ASK_NEGATION_WORDS.end());
        bool negated = false, meaningful = false, any_word = false, seen = false;
        std::vector<std::pair<std::string, std::vector<std::string>>> found;
        std::string first_word;
        bool refers_to_answer = false;
        for (size_t i = first; i < last; ++i) {
            const QuestionToken& tok = t[i];
            if (tok.kind == TokenKind::NumberToken || tok.kind == TokenKind::ListToken) return false;
            if (tok.kind == TokenKind::PunctToken) {
                if (!context_mark(tok)) return false;
                continue;
            }
            if (size_t n = subject_at(i, last)) {
                i += n - 1;
                any_word = true;
                continue;
            }
            if (!capitals && in_capitals(tok.raw)) return false;
            const std::string text = ask_without_apostrophes(tok.text);
            any_word = true;
            if (first_word.empty()) first_word = text;
            if (text == "it" || text == "them" || text == "result" || text == "answer") refers_to_answer = true;
            for (size_t from = 0; from <= text.size();) {
                size_t at = text.find('-', from);
                if (at == std::string::npos) at = text.size();
                const std::string piece = text.substr(from, at - from);
                from = at + 1;
                if (piece.empty()) continue;
                // A lone letter stands for a value or a variable; "a" and "I" are words.
                if (ask_char_count(piece) == 1 && piece != "a" && piece != "i") return false;
                if (piece == "one" && i > first && t[i - 1].kind == TokenKind::WordToken &&
                    std::find(std::begin(kDeterminers), std::end(kDeterminers), t[i - 1].text) != std::end(kDeterminers))
                    continue;
                if (std::find(std::begin(kAskingWords), std::end(kAskingWords), piece) != std::end(kAskingWords)) continue;
                // "a bit lost": somewhat, no bit of a number; "Kind regards": a closing.
                if (piece == "bit" && i > first && t[i - 1].text == "a") continue;
                if (i + 1 < last && t[i + 1].text == "regards") continue;
                if (value_words.count(piece) || ask_is_qualifier_word(piece)) return false;
                if (negations.count(piece)) {
                    // It negates a word of its own part ("no rush", "not sure"); alone
                    // ("No.", "or not?") it may negate the question.
                    bool negates_a_word = false;
                    for (size_t k = i + 1; k < last && !negates_a_word; ++k) {
                        if (t[k].kind != TokenKind::WordToken) continue;
                        if (std::find(std::begin(kRequestVerbs), std::end(kRequestVerbs), t[k].text) != std::end(kRequestVerbs))
                            return false;
                        negates_a_word = true;
                    }
                    if (!negates_a_word) return false;
                    negated = true;
                    continue;
                }
                const std::string folded = ask_fold_word(piece);
                if (ask_is_stop_word(piece) || ask_is_stop_word(folded) || ask_is_harmless_word(piece) ||
                    ask_is_question_frame_word(piece) || ask_is_data_set_word(folded))
                    continue;
                if (value_words.count(folded) || ask_is_qualifier_word(folded) || words.says(folded)) return false;
                seen = seen || index.word_weights.count(folded) > 0;
                if (const std::vector<std::string>* topics = words.topics_of(folded)) {
                    meaningful = true;
                    found.emplace_back(folded, *topics);
                }
            }
        }
        if (!any_word || (negated && meaningful)) return false;
        if (std::find(std::begin(kConditionOpeners), std::end(kConditionOpeners), first_word) != std::end(kConditionOpeners))
            return false;
        // "Double it.", "Reverse the answer.": a step done to the answer.
        if (refers_to_answer && !first_word.empty() && !ask_is_stop_word(first_word) &&
            !ask_is_harmless_word(first_word) && !ask_is_question_frame_word(first_word))
            return false;
        topic_words.insert(topic_words.end(), found.begin(), found.end());
        known = known || seen;
        return true;
    }
};

struct Asides {
    const Judge& judge;
    std::vector<bool> aside;
    std::vector<std::pair<std::string, std::vector<std::string>>> topic_words;
    bool known = false;

    bool try_aside(size_t first, size_t last) {
        if (first >= last || !judge.context(first, last, topic_words, known)) return false;
        for (size_t k = first; k < last; ++k) aside[k] = true;
        return true;
    }
};

// The asides of one sentence [s, e) whose end marks start at `body_end`.
void sentence_asides(Asides& a, const QuestionTokens& t, size_t s, size_t body_end, size_t e) {
    if (a.try_aside(s, e)) return;
    size_t start = s;
    // "My teacher asked us this: ..."
    for (size_t c = start + 1; c < body_end; ++c)
        if (punct(t[c], ":")) {
            if (a.try_aside(start, c + 1)) start = c + 1;
            break;
        }
    // "Sorry, ...", "In discrete math, ..."
    int depth = 0;
    for (size_t c = start; c < body_end; ++c) {
        if (punct(t[c], "(") || punct(t[c], "[")) ++depth;
        if (punct(t[c], ")") || punct(t[c], "]")) --depth;
        if (depth == 0 && c > start && punct(t[c], ",")) {
            if (a.try_aside(start, c + 1)) start = c + 1;
            break;
        }
    }
    // "(from an old exam)", with a blank before it: "f(a, b)" is notation.
    for (size_t p = start; p < body_end; ++p) {
        if (!punct(t[p], "(") || (p > start && !t[p].space_before)) continue;
        size_t q = p + 1;
        while (q < body_end && !punct(t[q], ")") && !punct(t[q], "(")) ++q;
        if (q < body_end && punct(t[q], ")")) a.try_aside(p, q + 1);
    }
    // "— this is for a side project": a dash with blanks on both sides, to the
    // next such dash or the end of the sentence.
    auto spaced_dash = [&](size_t p) {
        return punct(t[p], "-") && t[p].space_before && p + 1 < t.size() && t[p + 1].space_before;
    };
    for (size_t p = start; p < body_end; ++p) {
        if (!spaced_dash(p)) continue;
        size_t q = p + 1;
        while (q < body_end && !spaced_dash(q)) ++q;
        a.try_aside(p, q < body_end ? q + 1 : body_end);
        p = q;
    }
    // "Catalan number C_8 This is driving me crazy.": a sentence of its own
    // begun without the mark that ends the one before, at a capital.
    if (!a.judge.capitals)
        for (size_t p = start + 1; p < body_end; ++p) {
            const QuestionToken& w = t[p];
            if (w.kind != TokenKind::WordToken || !w.space_before || a.aside[p] || in_capitals(w.raw)) continue;
            size_t pos = 0;
            if (!ask_is_upper(utf8_decode_at(w.raw, pos))) continue;
            if (a.try_aside(p, body_end)) break;
        }
    // "..., thanks Sam"
    depth = 0;
    size_t last_comma = body_end;
    for (size_t c = start; c < body_end; ++c) {
        if (punct(t[c], "(") || punct(t[c], "[")) ++depth;
        if (punct(t[c], ")") || punct(t[c], "]")) --depth;
        if (depth == 0 && c > start && punct(t[c], ",")) last_comma = c;
    }
    if (last_comma < body_end) a.try_aside(last_comma, body_end);
}

}  // namespace

std::optional<ContextAsides> ask_context_asides(const ModelPack& pack, const AskIndex& index, const QuestionTokens& t) {
    // A question of one sentence without a colon, a comma, brackets, a dash or
    // a capital inside has no part to leave aside: the words are looked up only otherwise.
    const bool parts = std::any_of(t.begin(), t.end(), [&](const QuestionToken& tok) {
        if (tok.kind == TokenKind::WordToken && &tok != &t.front()) {
            size_t pos = 0;
            return ask_is_upper(utf8_decode_at(tok.raw, pos));
        }
        return tok.kind == TokenKind::PunctToken && (tok.raw == ":" || tok.raw == "," || tok.raw == "(" || tok.raw == "-");
    });
    size_t sentences = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if (end_mark(t[i]) && (i + 1 == t.size() || !end_mark(t[i + 1]))) ++sentences;
    const bool trailing = !t.empty() && !end_mark(t.back());
    if (!parts && sentences + (trailing ? 1 : 0) < 2) return std::nullopt;

    const std::shared_ptr<const MeaningWords> words = ask_meaning_words(pack);
    const Judge judge{*words, index, t, ask_typed_in_capitals(t)};
    Asides a{judge, std::vector<bool>(t.size(), false), {}, false};
    for (size_t s = 0; s < t.size();) {
        size_t body_end = s;
        while (body_end < t.size() && !end_mark(t[body_end])) ++body_end;
        size_t e = body_end;
        while (e < t.size() && end_mark(t[e])) ++e;
        sentence_asides(a, t, s, body_end, e);
        s = e;
    }
    if (std::find(a.aside.begin(), a.aside.end(), true) == a.aside.end()) return std::nullopt;
    ContextAsides out;
    for (size_t i = 0; i < t.size(); ++i) {
        if (a.aside[i]) continue;
        out.bare.push_back(t[i]);
        out.bare.back().at = static_cast<uint16_t>(out.bare.size() - 1);
    }
    // The question itself is never left aside: something must remain to read.
    const bool remains = std::any_of(out.bare.begin(), out.bare.end(),
                                     [](const QuestionToken& tok) { return tok.kind != TokenKind::PunctToken; });
    if (!remains) return std::nullopt;
    if (!out.bare.empty()) out.bare.front().space_before = true;
    out.topic_words = std::move(a.topic_words);
    out.known_words = a.known;
    return out;
}

bool ask_asides_speak_to(const ContextAsides& asides, const Procedure& procedure) {
    const std::string topic = ask_top_topic(procedure);
    for (const auto& [word, topics] : asides.topic_words)
        if (std::find(topics.begin(), topics.end(), topic) != topics.end()) return true;
    return false;
}

}  // namespace wy
