// The words that cannot change what a question asks (their lists are the word
// classes harmless_words, harmless_chat_spellings and question_frame_words),
// and the openings and closings they make ("Hi! ...", "... Thanks a lot!").
#include <algorithm>
#include <array>
#include <unordered_set>
#include <vector>

#include <unicode/uchar.h>

#include "ask/words/harmless_words.hpp"

#include "ask/word_classes.hpp"

namespace wy {

namespace {

bool word_at(const QuestionTokens& t, size_t i, size_t end, std::string_view w) {
    if (i >= end || t[i].kind != TokenKind::WordToken) return false;
    if (t[i].text.find('\'') == std::string::npos) return t[i].text == w;
    std::string bare = t[i].text;
    std::erase(bare, '\'');
    return bare == w;
}

bool opening_mark(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken && (t.raw == "," || t.raw == "!" || t.raw == ":" || t.raw == "." ||
                                               t.raw == "-" || t.raw == ";" || t.raw == "?");
}

bool closing_mark(const QuestionToken& t) {
    const std::string_view r = t.raw;
    return t.kind == TokenKind::PunctToken && (r == "," || r == "!" || r == "." || r == "?" || r == "-" || r == ";");
}

// A request for help that stands before a question with its own mark, or 0.
size_t request_phrase(const QuestionTokens& t, size_t i, size_t end) {
    using Words = std::vector<std::string_view>;
    static const std::vector<Words> kRequests = {
        {"could", "you", "help", "me"}, {"can", "you", "help", "me"}, {"would", "you", "help", "me"},
        {"could", "you", "help"},       {"can", "you", "help"},       {"help", "me"},
        {"can", "you", "tell", "me"},   {"could", "you", "tell", "me"}, {"tell", "me"},
        {"i", "wonder"},                {"i", "was", "wondering"},    {"i", "have", "a", "question"},
        {"i", "would", "like", "to", "know"}, {"id", "like", "to", "know"}, {"i", "want", "to", "know"},
        {"my", "question", "is"},       {"here", "is", "my", "question"}, {"heres", "my", "question"},
        {"dear", "velmor"},
    };
    static const std::unordered_set<std::string_view> kFirstWords = {"could", "can", "would", "help", "tell", "i", "id",
                                                                     "i'd", "my", "here", "heres", "here's", "dear"};
    if (i >= end || t[i].kind != TokenKind::WordToken || !kFirstWords.count(t[i].text)) return 0;
    for (const Words& words : kRequests) {
        size_t k = i;
        bool all = true;
        for (std::string_view w : words) all = all && word_at(t, k++, end, w);
        if (all && k < end && t[k].kind == TokenKind::PunctToken &&
            (t[k].raw == "?" || t[k].raw == ":" || t[k].raw == "," || t[k].raw == "." || t[k].raw == "-"))
            return words.size();
    }
    return 0;
}

// A polite request the asker makes of the one answering, which asks nothing of its own ("I should be
// most grateful if you would kindly", "I'd be glad if you could"): its words up to the verb that asks, or 0.
size_t polite_request(const QuestionTokens& t, size_t i, size_t end) {
    static constexpr std::array<std::string_view, 4> kWould = {"would", "should", "will", "shall"};
    static constexpr std::array<std::string_view, 8> kDegree = {"most", "very", "so", "really", "extremely", "truly", "ever", "much"};
    static constexpr std::array<std::string_view, 9> kPleased = {"grateful", "thankful", "obliged", "glad", "happy",
                                                                "delighted", "pleased", "indebted", "appreciative"};
    static constexpr std::array<std::string_view, 6> kCould = {"could", "would", "can", "will", "might", "may"};
    const auto in = [&](size_t k, const auto& list) {
        return k < end && t[k].kind == TokenKind::WordToken && std::find(list.begin(), list.end(), t[k].text) != list.end();
    };
    size_t k = i;
    if (word_at(t, k, end, "id")) {
        ++k;
    } else {
        if (!word_at(t, k, end, "i") && !word_at(t, k, end, "we")) return 0;
        ++k;
        if (!in(k, kWould)) return 0;
        ++k;
    }
    if (!word_at(t, k++, end, "be")) return 0;
    while (in(k, kDegree)) ++k;
    if (!in(k++, kPleased)) return 0;
    if (!word_at(t, k++, end, "if") || !word_at(t, k++, end, "you") || !in(k++, kCould)) return 0;
    while (word_at(t, k, end, "kindly") || word_at(t, k, end, "please")) ++k;
    // The verb that asks follows: the request is not the whole question.
    return k < end && t[k].kind == TokenKind::WordToken ? k - i : 0;
}

// The words of one greeting or politeness phrase at i, or 0.
size_t opening_phrase(const QuestionTokens& t, size_t i, size_t end) {
    static const WordClass& greetings = ask_word_class("greetings");
    static const WordClass& greeted_groups = ask_word_class("greeted_groups");
    static const WordClass& thanks = ask_word_class("thanks");
    if (size_t n = greetings.at(t, i, end)) {
        // "Hello" may be the message of a cipher: a greeting only with its mark or
        // someone greeted ("Hello there", "Hello all").
        const size_t greeted = greeted_groups.at(t, i + n, end);
        if (word_at(t, i, end, "hello") && n == 1 && greeted == 0 && !(i + 1 < end && opening_mark(t[i + 1]))) return 0;
        return n + greeted;
    }
    // "q" is how a chat writes "question" ("hey quick q"); a "q" given a value ("quick q = 5") is a symbol.
    if (word_at(t, i, end, "quick") &&
        (word_at(t, i + 1, end, "question") ||
         (word_at(t, i + 1, end, "q") && !(i + 2 < end && (t[i + 2].raw == "=" || t[i + 2].kind == TokenKind::NumberToken)))))
        return 2;
    if (word_at(t, i, end, "question") && i + 1 < end && t[i + 1].raw == ":") return 1;
    if (size_t n = thanks.at(t, i, end)) return n;
    // A request for help before the question, closed by its own mark
    // ("Could you help me? ...", "Can you tell me: ...", "I wonder: ...").
    if (size_t n = request_phrase(t, i, end)) return n;
    if (size_t n = polite_request(t, i, end)) return n;
    static const WordClass& request_verbs = ask_word_class("request_verbs");
    for (std::string_view w : {"please", "pls", "plz", "kindly", "ok", "okay", "so"})
        if (word_at(t, i, end, w)) {
            // "Please to compute ...": a "to" between the politeness and the verb that asks, as a
            // learner of the language writes it, is the politeness's own.
            if (w != "ok" && w != "okay" && w != "so" && word_at(t, i + 1, end, "to") && i + 2 < end &&
                t[i + 2].kind == TokenKind::WordToken && request_verbs.has(t[i + 2].text))
                return 2;
            return 1;
        }
    return 0;
}

// The words of one thanks or politeness phrase ending at end, or 0.
size_t closing_phrase(const QuestionTokens& t, size_t start, size_t end) {
    static const WordClass& thanks = ask_word_class("thanks");
    // The longest thanks that ends at end; a phrase never takes the whole question.
    constexpr size_t kLongest = 5;
    for (size_t n = std::min(kLongest, end > start ? end - start - 1 : 0); n > 0; --n)
        if (thanks.at(t, end - n, end) == n) return n;
    // Any thanks said "in advance" ("ty in advance", "cheers in advance") is thanks still.
    if (end >= start + 2 && word_at(t, end - 2, end, "in") && word_at(t, end - 1, end, "advance"))
        for (size_t n = std::min(kLongest, end - start > 3 ? end - start - 3 : 0); n > 0; --n)
            if (thanks.at(t, end - 2 - n, end - 2) == n) return n + 2;
    for (std::string_view w : {"please", "pls", "plz"})
        if (end > start + 1 && word_at(t, end - 1, end, w)) return 1;
    return 0;
}

}  // namespace

bool ask_is_harmless_word(std::string_view word) {
    static const WordClass& words = ask_word_class("harmless_words");
    static const WordClass& chat = ask_word_class("harmless_chat_spellings");
    return words.has(word) || chat.has(word);
}

// An empty word (one of apostrophes only) says nothing either.
bool ask_is_question_frame_word(std::string_view word) {
    static const WordClass& words = ask_word_class("question_frame_words");
    return word.empty() || words.has(word);
}

size_t ask_harmless_opening(const QuestionTokens& tokens, size_t start, size_t end) {
    if (start >= end || tokens[start].kind != TokenKind::WordToken) return 0;
    size_t i = start;
    while (size_t n = opening_phrase(tokens, i, end)) {
        size_t next = i + n;
        // A mark glued to the number after it is notation: "Hi! !9" asks for !9.
        auto notation = [&](size_t k) {
            return k + 1 < end && tokens[k + 1].kind == TokenKind::NumberToken && !tokens[k + 1].space_before;
        };
        while (next < end && opening_mark(tokens[next]) && !notation(next)) ++next;
        if (next >= end) break;  // the question is not only a greeting
        i = next;
    }
    return i - start;
}

size_t ask_harmless_closing(const QuestionTokens& tokens, size_t start, size_t end) {
    size_t last = end;
    while (last > start && closing_mark(tokens[last - 1])) --last;
    if (last == start || tokens[last - 1].kind != TokenKind::WordToken) return 0;
    size_t e = end;
    for (;;) {
        size_t k = e;
        while (k > start && closing_mark(tokens[k - 1])) --k;
        size_t n = closing_phrase(tokens, start, k);
        if (n == 0) break;
        k -= n;
        if (k == start) break;
        e = k;
        while (e > start + 1 && tokens[e - 1].kind == TokenKind::PunctToken && tokens[e - 1].raw == ",") --e;
    }
    return end - e;
}

size_t ask_closing_answer_choice(const QuestionTokens& tokens, size_t start, size_t end) {
    // A lone "yes?" closing the question ("it is prime yes?") asks for the answer it offers.
    // The two answers may be joined by a slash and set in brackets ("(yes/no)", "Y/N", "(T/F)").
    static constexpr std::array<std::array<std::string_view, 3>, 9> kChoices = {{
        {"yes", "or", "no"}, {"yes", "/", "no"}, {"y", "/", "n"}, {"true", "or", "false"}, {"true", "/", "false"}, {"t", "/", "f"},
        {"or", "not", ""}, {"or", "no", ""}, {"yes", "", ""},
    }};
    const auto choice_word = [&](size_t k, std::string_view w) {
        if (w == "/") return k < end && tokens[k].kind == TokenKind::PunctToken && tokens[k].raw == "/";
        return word_at(tokens, k, end, w) ||
               (w.size() == 1 && k < end && tokens[k].kind == TokenKind::WordToken && tokens[k].text.size() == 1 &&
                static_cast<char>(tokens[k].text[0] | 0x20) == w[0]);
    };
    // The marks that close it, a combining mark typed on one of them too ("?\u0301").
    const auto closing = [&](size_t k) {
        return closing_mark(tokens[k]) || (ask_is_marks_token(tokens[k]) && !tokens[k].space_before && k > start &&
                                           closing_mark(tokens[k - 1]));
    };
    size_t last = end;
    while (last > start && closing(last - 1)) --last;
    const auto bracket = [&](size_t k, std::string_view b) {
        return k < end && tokens[k].kind == TokenKind::PunctToken && tokens[k].raw == b;
    };
    const bool bracketed = last > start && bracket(last - 1, ")");
    for (const auto& choice : kChoices) {
        const size_t n = choice[1].empty() ? 1 : choice[2].empty() ? 2 : 3;
        const size_t inner = last - (bracketed ? 1 : 0);
        if (inner < start + n + 1 + (bracketed ? 1 : 0)) continue;
        bool same = true;
        for (size_t j = 0; j < n && same; ++j) same = choice_word(inner - n + j, choice[j]);
        if (!same) continue;
        size_t first = inner - n;
        if (bracketed) {
            if (!bracket(first - 1, "(")) continue;
            --first;
        }
        while (first > start + 1 && closing_mark(tokens[first - 1])) --first;
        return end - first;
    }
    // "97 prime or not prime?", "is it a tree or not a tree?": "or not" and the words the
    // question closes on again are the same choice as "or not" alone.
    for (size_t m = 1; m <= 3 && !bracketed; ++m) {
        if (last < start + 2 * m + 3) break;
        const size_t k = last - m - 2;  // the "or"
        if (!word_at(tokens, k, end, "or") || !word_at(tokens, k + 1, end, "not")) continue;
        bool again = true;
        for (size_t j = 0; j < m && again; ++j) {
            const QuestionToken& before = tokens[k - m + j];
            const QuestionToken& after = tokens[k + 2 + j];
            again = before.kind == TokenKind::WordToken && after.kind == TokenKind::WordToken && before.text == after.text;
        }
        if (again) return end - k;
    }
    return 0;
}

bool ask_is_harmless_symbol(char32_t c) {
    // The acute accent is typed for a quote or a prime ("f(3)´"): it marks what it follows.
    if (c < 0x80 || c == U'°' || c == U'\u00B4') return false;
    const int8_t t = u_charType(static_cast<UChar32>(c));
    return t == U_OTHER_SYMBOL || t == U_MODIFIER_SYMBOL;
}

}  // namespace wy
