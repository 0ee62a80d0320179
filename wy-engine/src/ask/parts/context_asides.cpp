// Leaving aside the parts of a question that only frame it.
#include "ask/parts/context_asides.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>

#include "ask/ask.hpp"
#include "ask/ask_index.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/words/correcting_words.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/words/meaning_words.hpp"
#include "ask/parts/person_names.hpp"
#include "ask/reader_routines.hpp"
#include "ask/values/written_numbers.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

bool end_mark(const QuestionToken& t) {
    const std::string_view r = t.raw;
    return t.kind == TokenKind::PunctToken && (r == "." || r == "!" || r == "?" || r == ";" || r == "\u2026");
}

bool aside_punct(const QuestionToken& t, std::string_view raw) { return t.kind == TokenKind::PunctToken && t.raw == raw; }

// The mark at i ends a sentence: "!" glued to a number or a bracket before a word
// in small letters or a mark is a factorial ("How many trailing zeros does 100! have?").
bool aside_sentence_end(const QuestionTokens& t, size_t i) {
    if (!end_mark(t[i])) return false;
    // An "!" apart from what precedes it and glued to what follows is a sign of
    // what follows: a negation ("Is !(p && q) ...", "!p || q") or a subfactorial
    // ("Compute !9"), never the end of a sentence.
    if (t[i].raw == "!") {
        size_t first = i, last = i;  // the run of glued marks the "!" stands in ("!!p")
        while (first > 0 && !t[first].space_before && aside_punct(t[first - 1], "!")) --first;
        while (last + 1 < t.size() && !t[last + 1].space_before && aside_punct(t[last + 1], "!")) ++last;
        if ((first == 0 || t[first].space_before) && last + 1 < t.size() && !t[last + 1].space_before &&
            (t[last + 1].kind != TokenKind::PunctToken || t[last + 1].raw == "("))
            return false;
        // Set apart on both sides before a variable in small letters or a bracket ("Is ! p | p ..."):
        // a sign too; a sentence after an exclamation opens with a word ("Wow ! Is ...").
        if ((first == 0 || t[first].space_before) && last + 1 < t.size() &&
            ((t[last + 1].kind == TokenKind::WordToken && ask_char_count(t[last + 1].raw) == 1 &&
              t[last + 1].raw[0] >= 'a' && t[last + 1].raw[0] <= 'z') ||
             aside_punct(t[last + 1], "(")))
            return false;
    }
    if (t[i].raw != "!" || t[i].space_before || i == 0 ||
        !(t[i - 1].kind == TokenKind::NumberToken || aside_punct(t[i - 1], ")")))
        return true;
    if (i + 1 >= t.size()) return true;
    const QuestionToken& next = t[i + 1];
    if (next.kind == TokenKind::PunctToken) return next.raw == "!";
    return next.kind == TokenKind::WordToken && !next.raw.empty() && next.raw[0] >= 'A' && next.raw[0] <= 'Z';
}

// A request for the answer and the grammar around it, before a colon: the
// question's own opening ("Solve:", "Compute the following:").
bool request_opening(const QuestionTokens& t, size_t first, size_t colon) {
    bool request = false;
    for (size_t i = first; i < colon; ++i) {
        if (t[i].kind != TokenKind::WordToken) continue;
        const std::string w = ask_without_apostrophes(t[i].text);
        if (ask_is_request_verb(w)) request = true;
        else if (!ask_is_stop_word(w) && !ask_is_harmless_word(w) && !ask_is_question_frame_word(w)) return false;
    }
    return request;
}

// "n = 4:", "(p = 11, q = 13)", "x = 100 -": an opening that only sets values, names each given its
// number, closed by a mark before the sentence that asks of them.
bool settings_opening(const QuestionTokens& t, size_t first, size_t close) {
    const bool dash = aside_punct(t[close], "-") || aside_punct(t[close], "\u2014") || aside_punct(t[close], "\u2013");
    if (close <= first || !(aside_punct(t[close], ":") || aside_punct(t[close], ")") || dash)) return false;
    // "For the graph [[1, 2], [2, 3]]:", "given the edges 1-2, 2-3 —": a thing named and given whole,
    // the values the sentence after asks of.
    // After a greeting ("hey, for the graph ...").
    size_t opens = first + ask_harmless_opening(t, first, close);
    while (opens < close && aside_punct(t[opens], ",")) ++opens;
    if (!aside_punct(t[close], ")") && t[opens].kind == TokenKind::WordToken && (t[opens].text == "for" || t[opens].text == "given")) {
        size_t k = opens + 1;
        if (k < close && t[k].kind == TokenKind::WordToken && (t[k].text == "the" || t[k].text == "a" || t[k].text == "this")) ++k;
        const size_t named = k;
        while (k < close && k < named + 2 && t[k].kind == TokenKind::WordToken) ++k;
        // One list, or pairs typed one after another ("(1, 2), (2, 3)").
        bool lists = k > named && k < close;
        for (size_t j = k; lists && j < close; ++j)
            lists = (j - k) % 2 == 0 ? t[j].kind == TokenKind::ListToken : aside_punct(t[j], ",");
        if (lists && (close - k) % 2 == 1) return true;
    }
    size_t k = first;
    if (aside_punct(t[k], "(")) {
        if (!aside_punct(t[close], ")")) return false;
        ++k;
    }
    else if (aside_punct(t[close], ")")) return false;
    bool set = false;
    while (k < close) {
        if (k + 2 >= close + 1 || t[k].kind != TokenKind::WordToken || !aside_punct(t[k + 1], "=") || t[k + 2].kind != TokenKind::NumberToken)
            return false;
        set = true;
        k += 3;
        if (k < close && (aside_punct(t[k], ",") || aside_punct(t[k], ";") || (t[k].kind == TokenKind::WordToken && t[k].text == "and"))) ++k;
    }
    return set;
}

// "Another one for you:", "Next one:", "One more question:", "Here's a quick
// one.": the exchange presenting the question that follows, in words that
// only say a question comes (an ordinal of the asking, "one", a question
// noun, "for you"). Only before the question: after it, "Next one." may ask
// for the next one.
// The verb of "here goes", "here it is", "here we go", "here you go" at i: "here",
// at most one pronoun, then a verb of coming or being.
bool here_idiom(const QuestionTokens& t, size_t first, size_t i, std::string_view w) {
    static const std::unordered_set<std::string_view> verbs = {"go", "goes", "is", "comes", "come"};
    static const std::unordered_set<std::string_view> pronouns = {"it", "we", "you", "i"};
    if (!verbs.count(w)) return false;
    auto word = [&](size_t k) {
        return t[k].kind == TokenKind::WordToken ? ask_without_apostrophes(t[k].text) : std::string();
    };
    if (i > first && word(i - 1) == "here") return w != "is";  // "here is" alone presents what a noun names
    return i > first + 1 && pronouns.count(word(i - 1)) && word(i - 2) == "here";
}

// What a question is like, or the most so: "tricky", "trickiest", "hardest", "nicest".
bool judges_question(std::string_view w) {
    if (ask_asker_word_class(w) == AskerWord::Judgement) return true;
    if (w.size() < 6 || !w.ends_with("est")) return false;
    const std::string_view stem = w.substr(0, w.size() - 3);
    for (const std::string& base : {std::string(stem), std::string(stem) + "e",
                                    stem.ends_with("i") ? std::string(stem.substr(0, stem.size() - 1)) + "y" : std::string(),
                                    stem.size() > 2 && stem.back() == stem[stem.size() - 2] ? std::string(stem.substr(0, stem.size() - 1))
                                                                                            : std::string()})
        if (!base.empty() && ask_asker_word_class(base) == AskerWord::Judgement) return true;
    return false;
}

bool presents_question(const QuestionTokens& t, size_t first, size_t last) {
    static const std::unordered_set<std::string_view> presenting = {
        "another", "next", "first", "last", "final", "one", "more", "new", "quick", "bonus", "followup", "follow", "up",
        "for", "you", "u", "ya", "here", "heres", "this", "is", "a", "the", "now", "ok", "okay", "then", "and", "so",
        "i", "promise", "swear", "it", "we", "your", "my", "our"};
    static const std::unordered_set<std::string_view> nouns = {"one", "question", "problem", "puzzle", "exercise",
                                                                "task", "challenge", "another", "teaser", "brainteaser",
                                                                "riddle"};
    const auto noun_at = [&](size_t k) {
        if (k >= last || t[k].kind != TokenKind::WordToken) return false;
        const std::string w = ask_without_apostrophes(t[k].text);
        return nouns.count(w) > 0 || (w.ends_with("s") && nouns.count(w.substr(0, w.size() - 1)) > 0);
    };
    bool noun = false;
    for (size_t i = first; i < last; ++i) {
        const QuestionToken& tok = t[i];
        if (tok.kind == TokenKind::PunctToken) {
            if (tok.raw == "(" || tok.raw == ")" || tok.raw == "[" || tok.raw == "]") return false;
            continue;
        }
        if (tok.kind != TokenKind::WordToken) return false;
        const std::string w = ask_without_apostrophes(tok.text);
        if (noun_at(i)) noun = true;
        // "And next:", "Ok, next:": the next in line with no noun after it, the last word
        // before what follows, stands for the question it presents.
        else if (w == "next" && std::none_of(t.begin() + static_cast<std::ptrdiff_t>(i + 1), t.begin() + static_cast<std::ptrdiff_t>(last),
                                             [](const QuestionToken& k) { return k.kind != TokenKind::PunctToken; }))
            noun = true;
        // "here goes", "here it is", "here we go": the idiom of handing something over
        // says a question comes as a noun would.
        else if (here_idiom(t, first, i, w)) noun = true;
        // "The trickiest question of the day", "Brain teaser of the week", "Tonight's
        // puzzle": what the question is like, when it comes, a thing of the asker's
        // world it is (a "brain" teaser, an "exam" question), in words that bear on no value.
        else if (presenting.count(w) || ask_is_harmless_word(w) || ask_asker_word_class(w) == AskerWord::Discourse)
            continue;
        else if (ask_bears_on_value(w) ||
                 (w != "of" && !judges_question(w) && ask_asker_word_class(w) != AskerWord::Time &&
                  !(ask_asker_word_class(w) == AskerWord::Life && noun_at(i + 1))))
            return false;
    }
    return noun;
}

bool quote(const QuestionToken& t) {
    const std::string_view r = t.raw;
    return t.kind == TokenKind::PunctToken && (r == "\"" || r == "\u201C" || r == "\u201D" || r == "'" || r == "\u2018" ||
                                               r == "\u2019");
}

struct Asides {
    const MeaningWords& words;
    const AskIndex& index;
    const QuestionTokens& t;
    bool capitals;  // the whole question is typed in capitals: case says nothing
    // By token: 0 read, 1 left aside, 2 left aside with a word of the model's texts.
    std::vector<char> aside;
    std::vector<std::pair<std::string, std::vector<std::string>>> topic_words;
    bool known = false;
    bool capitals_aside = false;

    std::vector<std::pair<TokenRange, bool>> parts;
    std::vector<TokenRange> staying;
    bool second_question = false;
    size_t limit = 0;  // where the question's sentences end: a signature may follow
    FoldedTokens folded{t};
    // By token: the quote marks before it, counted once.
    std::vector<size_t> quotes_before{};
    // Past the last word that refers back to things counted ("they", "them"), 0 for none; and by
    // token, whether it counts (0 not yet looked up, 1 no, 2 yes). Found once for all the parts tried.
    std::optional<size_t> referred_end{};
    std::vector<char> counting{};

    // Whether the part counts things ("I have 7 books.") that a word after it refers back to
    // ("How many ways can they be arranged?"): the things the question counts, the question's own.
    bool counts_what_is_referred_to(size_t first, size_t last) {
        static constexpr std::array<std::string_view, 5> kReferringBack = {"they", "them", "these", "those", "their"};
        if (!referred_end) {
            referred_end = 0;
            for (size_t k = t.size(); k-- > 0;)
                if (t[k].kind == TokenKind::WordToken && ask_in_list(kReferringBack, t[k].text)) {
                    referred_end = k + 1;
                    break;
                }
        }
        if (last >= *referred_end) return false;
        if (counting.empty()) counting.assign(t.size(), 0);
        for (size_t k = first; k < last; ++k) {
            if (!counting[k]) counting[k] = t[k].kind == TokenKind::NumberToken || ask_reads_number_word(t[k]) ? 2 : 1;
            if (counting[k] == 2) return true;
        }
        return false;
    }

    // A part known to be the exchange's by where it stands and what it says.
    void set_aside(size_t first, size_t last) {
        for (size_t k = first; k < last; ++k) aside[k] = 1;
        parts.push_back({{first, last}, false});
    }

    // "lcm of 4, 6, and so on", "12, 18, etc.": words right after a list's value that say the
    // list goes on past what it writes are the list's own, never a part about the asker.
    bool goes_on_with_list(size_t first, size_t last) const {
        size_t k = first;
        if (k < last && aside_punct(t[k], ",")) ++k;
        const size_t before = first > 0 && !aside_punct(t[first], ",") && aside_punct(t[first - 1], ",") ? first - 1 : first;
        if (before == 0 || (t[before - 1].kind != TokenKind::NumberToken && t[before - 1].kind != TokenKind::ListToken)) return false;
        const auto word = [&](size_t j, std::string_view w) { return j < last && t[j].kind == TokenKind::WordToken && t[j].text == w; };
        return word(k, "etc") || word(k, "etc.") || (k < last && (t[k].raw == "..." || t[k].raw == "\u2026")) ||
               (word(k, "and") && word(k + 1, "so") && word(k + 2, "on"));
    }

    bool try_aside(size_t first, size_t last) {
        // A quote that opens or closes around the question is the question's, not the
        // part's: the sentence "(worth 3 points)\"" ends a quotation begun before it.
        size_t quotes = 0;
        for (size_t k = first; k < last; ++k) quotes += quote(t[k]);
        // A quotation opened after a word ("Encrypt 'hello, world!'") is a text the question
        // gives: no part of it is set aside, whatever marks it holds.
        if (quotes_before.empty()) {
            quotes_before.assign(t.size() + 1, 0);
            for (size_t k = 0; k < t.size(); ++k) quotes_before[k + 1] = quotes_before[k] + quote(t[k]);
        }
        const size_t before = quotes_before[std::min(first, t.size())];
        for (size_t k = first; before % 2 == 1 && !quote(t[first]) && k > 0; --k)
            if (quote(t[k - 1])) {
                if (k >= 2 && t[k - 2].kind == TokenKind::WordToken) return false;
                break;
            }
        if (quotes % 2 == 1) {
            size_t close = last;  // the closing quote, with the marks after it ("...)\".")
            while (close > first && end_mark(t[close - 1])) --close;
            if (close > first && quote(t[close - 1])) last = close - 1;
            else if (quote(t[first])) ++first;
        }
        if (first >= last) return false;
        if (counts_what_is_referred_to(first, last)) return false;
        if (goes_on_with_list(first, last)) return false;
        PartVerdict v = ask_judge_context_part(words, index, t, first, last, capitals, &folded);
        if (!v.context) {
            if (v.wordy) staying.push_back({first, last});
            return false;
        }
        const char how = v.known || v.capitals || !v.topic_words.empty() ? 2 : 1;
        for (size_t k = first; k < last; ++k) aside[k] = how;
        parts.push_back({{first, last}, how == 2});
        topic_words.insert(topic_words.end(), v.topic_words.begin(), v.topic_words.end());
        known = known || v.known;
        capitals_aside = capitals_aside || v.capitals;
        return true;
    }
};

// A word of chat, or a time said with "right" ("right now", "right away"), that
// may end or open a sentence without a mark of its own: "Catalan(9) lol".
bool chat_at(const QuestionTokens& t, size_t i, size_t first, size_t end) {
    if (t[i].kind != TokenKind::WordToken) return false;
    // Glued to the number before it, it is written with that number ("= 0xd"), no chat of its own.
    if (i > 0 && !t[i].space_before && t[i - 1].kind == TokenKind::NumberToken) return false;
    const std::string w = ask_lower(t[i].text);
    if (ask_is_chat_word(w)) return true;
    if (w == "right") return i + 1 < end && (ask_lower(t[i + 1].text) == "now" || ask_lower(t[i + 1].text) == "away");
    return (w == "now" || w == "away") && i > first && ask_lower(t[i - 1].text) == "right";
}

// The chat that ends the sentence [first, end) ("... lol", "... right away please")
// or opens it ("btw ..."), with the politeness around it.
void chat_asides(Asides& a, const QuestionTokens& t, size_t first, size_t end) {
    auto polite = [&](size_t i) { return t[i].kind == TokenKind::WordToken && ask_lower(t[i].text) == "please"; };
    size_t from = end;
    bool chat = false;
    while (from > first && (chat_at(t, from - 1, first, end) || polite(from - 1))) {
        chat = chat || !polite(from - 1);
        --from;
    }
    if (chat && from > first) a.try_aside(from, end);
    size_t to = first;
    chat = false;
    for (; to < end && (chat_at(t, to, first, end) || polite(to)); ++to) chat = chat || !polite(to);
    if (chat && to < end && !a.aside[first]) a.try_aside(first, to);
}

// The tokens a postscript's mark takes at i ("P.S.", "PS:", "P.S"), or 0.
size_t postscript(const QuestionTokens& t, size_t i) {
    auto word = [&](size_t k, std::string_view w) { return k < t.size() && t[k].kind == TokenKind::WordToken && t[k].text == w; };
    auto mark = [&](size_t k) { return k < t.size() && (aside_punct(t[k], ".") || aside_punct(t[k], ":")); };
    size_t n = 0;
    if (word(i, "p") && aside_punct(t[i + 1 < t.size() ? i + 1 : i], ".") && word(i + 2, "s")) n = 3;
    else if (word(i, "ps")) n = 1;
    else return 0;
    if (mark(i + n)) ++n;
    else if (n == 1) return 0;  // "PS" without its mark may be a word of the question
    return i + n < t.size() ? n : 0;
}

// A word that may open a sentence typed on without a mark before it: a
// capital, then a letter in lower case ("You've", "Thanks"), or "I".
bool opens_sentence(const QuestionToken& t) {
    if (t.kind != TokenKind::WordToken || !t.space_before || t.raw.empty() || !(t.raw[0] >= 'A' && t.raw[0] <= 'Z'))
        return false;
    if (t.raw == "I" || t.raw.starts_with("I'")) return true;
    return std::any_of(t.raw.begin() + 1, t.raw.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A capital word that opens a question ("Is", "What", "How"): after words of
// a question, a second question typed on without the first one's mark.
bool opens_question(const QuestionToken& t) {
    if (!opens_sentence(t)) return false;
    static constexpr std::string_view openers[] = {"Is", "Are", "Was", "Were", "Does", "Do", "Did", "Can", "Could",
                                                    "Will", "Would", "What", "Which", "How", "Why", "Whats", "What's"};
    return std::find(std::begin(openers), std::end(openers), t.raw) != std::end(openers);
}

// "Is 97 (ninety-seven) prime?", "the 10th (tenth)": words in brackets [open,
// close] that write the number right before them again, an ordinal as an
// ordinal, say nothing the number does not. Another number there
// ("91 (ninety-seven)") is no such aside: which one is meant stays to ask.
bool restates_number_before(const QuestionTokens& t, size_t open, size_t close) {
    const auto suffix = [&](const QuestionToken& w) {
        return w.kind == TokenKind::WordToken && (w.text == "st" || w.text == "nd" || w.text == "rd" || w.text == "th");
    };
    if (open == 0 || close <= open + 1) return false;
    const bool ordinal = open >= 2 && suffix(t[open - 1]) && !t[open - 1].space_before;
    const size_t number = ordinal ? open - 2 : open - 1;
    if (t[number].kind != TokenKind::NumberToken) return false;
    const QuestionTokens inner(t.begin() + static_cast<std::ptrdiff_t>(open + 1), t.begin() + static_cast<std::ptrdiff_t>(close));
    if (!std::all_of(inner.begin(), inner.end(), [](const QuestionToken& w) { return w.kind == TokenKind::WordToken || w.raw == "-"; }))
        return false;
    const std::optional<QuestionTokens> words = ask_with_number_words(inner);
    if (!words || words->empty() || words->size() > 2 || (*words)[0].kind != TokenKind::NumberToken ||
        (*words)[0].value != t[number].value)
        return false;
    return words->size() == 2 ? ordinal && suffix((*words)[1]) : !ordinal;
}

// The asides of one sentence [s, e) whose end marks start at `body_end`.
// Whether the clause [first, comma) of the sentence from s takes back a value
// given before the sentence and gives another after it ("Is 91 prime? Sorry,
// 97.", "Prime factors of 84. Oops, 85."): a correction, the question's own.
bool takes_back_a_value(const QuestionTokens& t, size_t s, size_t first, size_t comma, size_t body_end) {
    const auto holds_value = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k)
            if (t[k].kind == TokenKind::NumberToken || t[k].kind == TokenKind::ListToken) return true;
        return false;
    };
    bool corrects = false;
    for (size_t k = first; k < comma && !corrects; ++k) corrects = ask_corrects_at(t, k);
    return corrects && holds_value(0, s) && holds_value(comma + 1, body_end);
}

void sentence_asides(Asides& a, const QuestionTokens& t, size_t s, size_t body_end, size_t e) {
    if (a.try_aside(s, e)) return;
    // "One more question. Is 97 prime?": a sentence presenting the question that follows it.
    if (e < a.limit && presents_question(t, s, body_end)) {
        a.set_aside(s, e);
        return;
    }
    // "derangements of 9 letters You've been a great help.": a question typed
    // without its mark, run on into a sentence of the exchange. A capital
    // begins that sentence only where all from it on speaks of the asker or the
    // exchange and holds no word of the model's, after a word a sentence may
    // end on: "under Heyting algebra?" and "on a Tuesday?" stay the question's own.
    if (!a.capitals)
        for (size_t c = s + 1; c < body_end; ++c) {
            if (!opens_sentence(t[c])) continue;
            if (t[c - 1].kind == TokenKind::WordToken && ask_is_stop_word(ask_without_apostrophes(t[c - 1].text)))
                continue;
            // "ϕ(36) Is the result prime?": a second question typed on without the
            // first one's mark asks something of its own, and stays.
            // "Tell me: What is phi(36)?", "Compute the following: Is ...": after an
            // opening that only asks, the capital opens the question itself.
            // "n = 4: How many derangements ...": after values set, the capital opens the question
            // that asks of them.
            const bool opened = s + ask_harmless_opening(t, s, body_end) >= c ||
                                (aside_punct(t[c - 1], ":") && request_opening(t, s, c - 1)) || settings_opening(t, s, c - 1);
            if (opens_question(t[c]) && opened) continue;
            if (opens_question(t[c])) {
                a.staying.push_back({c, e});
                a.second_question = true;
                break;
            }
            const PartVerdict v = ask_judge_context_part(a.words, a.index, t, c, e, false, &a.folded);
            if (!v.context || v.known || v.capitals || !v.topic_words.empty()) continue;
            a.try_aside(c, e);
            body_end = e = c;
            break;
        }
    chat_asides(a, t, s, body_end);
    size_t start = s;
    // The framings that open the sentence, one after another: "My teacher asked us
    // this: ...", "Sorry, ...", "In discrete math, ...", "Hola, my friend texted me
    // this: ...", "We were stuck in traffic: from yesterday's exam: ...".
    for (bool more = true; more && start < body_end;) {
        more = false;
        // "On Tuesday, Sam wrote: ...": who speaks, after a framing.
        if (start > s)
            if (const size_t n = ask_speaker_at(a.index, a.words, t, start); n > 0 && start + n < body_end) {
                a.set_aside(start, start + n);
                start += n;
                more = true;
                continue;
            }
        for (size_t c = start + 1; c < body_end; ++c)
            if (aside_punct(t[c], ":")) {
                // "Sorry to bother you, but solve: ...": the request after the last comma
                // is the question's own opening, and only the framing before it is context.
                size_t from = c;
                while (from > start && !aside_punct(t[from - 1], ",")) --from;
                if (from > start && from < c && t[from].kind == TokenKind::WordToken && ask_lower(t[from].text) == "but") ++from;
                const bool framed_request = from > start && request_opening(t, from, c);
                // "a: 5, b: 7": a letter given a number by its colon is an assignment, no framing.
                if (c == start + 1 && t[start].kind == TokenKind::WordToken && ask_char_count(t[start].raw) == 1 &&
                    c + 1 < body_end && t[c + 1].kind == TokenKind::NumberToken)
                    break;
                if (!framed_request && !request_opening(t, start, c) && a.try_aside(start, c + 1)) start = c + 1, more = true;
                else if (start == s && presents_question(t, start, c)) a.set_aside(start, c + 1), start = c + 1, more = true;
                break;
            }
        int depth = 0;
        for (size_t c = start; c < body_end; ++c) {
            if (aside_punct(t[c], "(") || aside_punct(t[c], "[")) ++depth;
            if (aside_punct(t[c], ")") || aside_punct(t[c], "]")) --depth;
            // "No offense but is 91 prime?": a framing may turn to the question on its "but" alone,
            // with no comma; a "but" inside the question ("divisible by 3 but not 5") leaves no aside.
            // Only a framing of words alone is tried so: a value before the "but" is the question's.
            const bool turning_but = depth == 0 && c > start + 1 && c + 1 < body_end && t[c].kind == TokenKind::WordToken &&
                                     ask_lower(t[c].text) == "but" &&
                                     std::all_of(t.begin() + static_cast<std::ptrdiff_t>(start), t.begin() + static_cast<std::ptrdiff_t>(c),
                                                 [](const QuestionToken& w) { return w.kind == TokenKind::WordToken; });
            if (turning_but && a.try_aside(start, c + 1)) {
                start = c + 1;
                more = true;
                break;
            }
            if (depth == 0 && c > start && aside_punct(t[c], ",")) {
                if (!takes_back_a_value(t, s, start, c, body_end) && a.try_aside(start, c + 1)) {
                    start = c + 1;
                    more = true;
                    // "This is probably trivial, but ...": the "but" only turns from the framing to the question.
                    if (start < body_end && t[start].kind == TokenKind::WordToken && ask_lower(t[start].text) == "but" &&
                        start + 1 < body_end) {
                        a.aside[start] = a.aside[c];
                        a.parts.back().first.last = ++start;
                    }
                }
                break;
            }
        }
    }
    // "I can't sleep, so here goes. Is 97 prime?": what is left of a sentence after its framings
    // may still only present the question that follows, as a sentence of its own would.
    if (start > s && start < body_end && e < a.limit && presents_question(t, start, body_end)) {
        a.set_aside(start, e);
        return;
    }
    // "(from an old exam)", with a blank before it: "f(a, b)" is notation.
    for (size_t p = start; p < body_end; ++p) {
        if (!aside_punct(t[p], "(") || (p > start && !t[p].space_before)) continue;
        size_t q = p + 1;
        while (q < body_end && !aside_punct(t[q], ")") && !aside_punct(t[q], "(")) ++q;
        if (q < body_end && aside_punct(t[q], ")")) {
            if (restates_number_before(t, p, q)) a.set_aside(p, q + 1);
            else a.try_aside(p, q + 1);
        }
    }
    // "— this is for a side project": a dash with blanks on both sides, to the
    // next such dash or the end of the sentence. A dash typed as a run of
    // hyphens ("-- sent from my phone") is one dash: `dash_end` is the token
    // after the run that opens at p, or p where no spaced dash opens there.
    auto dash_end = [&](size_t p) {
        if (!aside_punct(t[p], "-") || !t[p].space_before) return p;
        size_t q = p + 1;
        while (q < t.size() && aside_punct(t[q], "-") && !t[q].space_before) ++q;
        return q < t.size() && t[q].space_before ? q : p;
    };
    auto spaced_dash = [&](size_t p) { return dash_end(p) != p; };
    // "Just for fun — what is ...": a framing before the first such dash, as before a colon.
    for (size_t p = start + 1; p < body_end; ++p) {
        if (!spaced_dash(p)) continue;
        // "What is - 10 choose 3?", "how many - 4-card hands", "Write - 255 in hex": before a number,
        // after words that only ask, the dash may be the number's sign, no mark ending a framing.
        const bool asking_only = std::all_of(t.begin() + static_cast<std::ptrdiff_t>(start), t.begin() + static_cast<std::ptrdiff_t>(p),
                                             [](const QuestionToken& w) {
                                                 return w.kind == TokenKind::WordToken && (ask_is_question_frame_word(w.text) ||
                                                                                           ask_in_list(QUESTION_VERBS, w.text) ||
                                                                                           ask_is_request_verb(w.text) ||
                                                                                           ask_is_manner_verb(w.text));
                                             });
        const size_t after = dash_end(p);
        if (asking_only && t[after].kind == TokenKind::NumberToken) break;
        if (!request_opening(t, start, p) && a.try_aside(start, after)) start = after;
        else if (start == s && presents_question(t, start, p)) a.set_aside(start, after), start = after;
        break;
    }
    for (size_t p = start; p < body_end; ++p) {
        if (!spaced_dash(p)) continue;
        size_t q = dash_end(p);
        while (q < body_end && !spaced_dash(q)) ++q;
        a.try_aside(p, q < body_end ? dash_end(q) : body_end);
        p = q < body_end ? dash_end(q) - 1 : q;
    }
    // "..., thanks Sam"
    int depth = 0;
    size_t last_comma = body_end;
    for (size_t c = start; c < body_end; ++c) {
        if (aside_punct(t[c], "(") || aside_punct(t[c], "[")) ++depth;
        if (aside_punct(t[c], ")") || aside_punct(t[c], "]")) --depth;
        if (depth == 0 && c > start && aside_punct(t[c], ",")) last_comma = c;
    }
    if (last_comma < body_end) a.try_aside(last_comma, body_end);
}

}  // namespace

std::optional<ContextAsides> ask_context_asides(const ModelPack& pack, const AskIndex& index, const QuestionTokens& t) {
    // A question of one sentence without a colon, a comma, brackets or a dash
    // has no part to leave aside: the words are looked up only otherwise.
    const bool parts = std::any_of(t.begin(), t.end(), [&](const QuestionToken& tok) {
        if (tok.kind == TokenKind::WordToken && (ask_is_chat_word(ask_lower(tok.text)) || ask_lower(tok.text) == "right"))
            return true;
        if (&tok != &t.front() && opens_sentence(tok)) return true;
        return tok.kind == TokenKind::PunctToken && (tok.raw == ":" || tok.raw == "," || tok.raw == "(" || tok.raw == "-");
    });
    size_t sentences = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if (aside_sentence_end(t, i) && (i + 1 == t.size() || !end_mark(t[i + 1]))) ++sentences;
    const bool trailing = !t.empty() && !end_mark(t.back());
    if (!parts && sentences + (trailing ? 1 : 0) < 2) return std::nullopt;

    const std::shared_ptr<const MeaningWords> words = ask_meaning_words(pack);
    Asides a{*words, index, t, ask_typed_in_capitals(t), std::vector<char>(t.size(), 0), {}, false, false, {}, {}};
    // Who speaks before the question ("Sam:", "J. Smith wrote:") and who signs after it
    // ("Kind regards, J.", "— Ana, 2024"): the message's, read no further.
    size_t from = 0;
    for (size_t n; from < t.size() && (n = ask_speaker_at(index, *words, t, from)) > 0;) {
        a.set_aside(from, from + n);
        from += n;
    }
    a.limit = t.size();
    if (const std::optional<size_t> signature = ask_signature_at(index, *words, t); signature && *signature > from) {
        a.set_aside(*signature, t.size());
        a.limit = *signature;
    }
    for (size_t s = from; s < a.limit;) {
        // "P.S. you're awesome": the mark of a postscript is no sentence of its own.
        if (const size_t n = postscript(t, s)) {
            for (size_t k = s; k < s + n; ++k) a.aside[k] = 1;
            a.parts.push_back({{s, s + n}, false});
            s += n;
            continue;
        }
        size_t body_end = s;
        // A word of chat right before a capital that opens a sentence ends its own as a mark
        // would: "Need help asap How many ...", the chat typed without the mark that ends it.
        const auto chat_closes = [&](size_t k) {
            return k > s && k < a.limit && opens_sentence(t[k]) && chat_at(t, k - 1, s, k);
        };
        while (body_end < a.limit && !aside_sentence_end(t, body_end) && !chat_closes(body_end)) ++body_end;
        size_t e = body_end;
        while (e < a.limit && end_mark(t[e])) ++e;
        // "(Sorry if this is a dumb question.) Is ...": a sentence ended inside its
        // brackets takes the brackets' close with it.
        int depth = 0;
        for (size_t k = s; k < e; ++k) depth += (aside_punct(t[k], "(") || aside_punct(t[k], "[")) - (aside_punct(t[k], ")") || aside_punct(t[k], "]"));
        while (depth > 0 && e < a.limit && (aside_punct(t[e], ")") || aside_punct(t[e], "]"))) ++e, --depth;
        sentence_asides(a, t, s, body_end, e);
        s = e;
    }
    // A part that stays is named only once it holds some word no part left aside holds.
    // A choice of both answers closing the question ("..., yes or no?") is no part: it
    // asks the question's own yes or no, which its reading judges.
    const size_t choice_from = t.size() - ask_closing_answer_choice(t, 0, t.size());
    std::erase_if(a.staying, [&](const TokenRange& r) {
        if (r.first >= choice_from) return true;
        for (size_t k = r.first; k < r.last; ++k)
            if (!a.aside[k] && t[k].kind == TokenKind::WordToken) return false;
        return true;
    });
    // Quotes around what remains once a part is left aside are the question's
    // quotation, not its words ('Saw this in our group chat: “Color G with the fewest
    // colours.”' asks as unquoted): set aside with the part that quotes it.
    if (std::any_of(a.aside.begin(), a.aside.end(), [](char c) { return c != 0; })) {
        std::vector<size_t> kept;
        for (size_t i = 0; i < t.size(); ++i)
            if (!a.aside[i]) kept.push_back(i);
        size_t last = kept.size();
        while (last > 0 && end_mark(t[kept[last - 1]])) --last;
        const auto quotes = std::count_if(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(last),
                                          [&](size_t k) { return quote(t[k]); });
        if (last >= 3 && quote(t[kept.front()]) && quote(t[kept[last - 1]]) && quotes == 2)
            for (size_t k : {kept.front(), kept[last - 1]}) {
                a.aside[k] = 1;
                a.parts.push_back({{k, k + 1}, false});
            }
    }
    const bool none_aside = std::all_of(a.aside.begin(), a.aside.end(), [](char c) { return c == 0; });
    if (none_aside && a.staying.empty()) return std::nullopt;
    ContextAsides out;
    out.staying = std::move(a.staying);
    out.second_question = a.second_question;
    if (none_aside) {
        out.bare = out.with_known = t;
        return out;
    }
    // A token that followed a part set aside is not glued to what stood before
    // that part: "Factor 5040, thanks!" keeps its "!" as the sentence's end, no
    // factorial of 5040. Marks that only end or part a sentence read nothing
    // glued and stay as they were.
    const auto unglued = [&](size_t i, bool aside_before) {
        static constexpr std::string_view kEnds[] = {".", "?", ",", ";", ":", "\u2026"};
        return aside_before && !(t[i].kind == TokenKind::PunctToken &&
                                 std::find(std::begin(kEnds), std::end(kEnds), t[i].raw) != std::end(kEnds));
    };
    out.with_known.reserve(t.size());
    out.bare.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        if (a.aside[i] != 1) {
            out.with_known.push_back(t[i]);
            out.with_known.back().at = static_cast<uint16_t>(out.with_known.size() - 1);
            if (i > 0 && unglued(i, a.aside[i - 1] == 1)) out.with_known.back().space_before = true;
        }
        if (a.aside[i]) continue;
        out.bare.push_back(t[i]);
        out.bare.back().at = static_cast<uint16_t>(out.bare.size() - 1);
        if (i > 0 && unglued(i, a.aside[i - 1] != 0)) out.bare.back().space_before = true;
    }
    // The question itself is never left aside: something must remain to read.
    const bool remains = std::any_of(out.bare.begin(), out.bare.end(),
                                     [](const QuestionToken& tok) { return tok.kind != TokenKind::PunctToken; });
    if (!remains) return std::nullopt;
    out.parts = std::move(a.parts);
    out.bare.front().space_before = true;
    if (!out.with_known.empty()) out.with_known.front().space_before = true;
    out.topic_words = std::move(a.topic_words);
    out.known_words = a.known;
    out.capitals = a.capitals_aside;
    return out;
}

bool ask_asides_speak_to(const ContextAsides& asides, const Procedure& procedure) {
    if (asides.capitals && std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                                       [](const InputDecl& in) { return in.type == "text"; }))
        return true;
    const std::string topic = ask_top_topic(procedure);
    for (const auto& [word, topics] : asides.topic_words)
        if (std::find(topics.begin(), topics.end(), topic) != topics.end()) return true;
    return false;
}

}  // namespace wy
