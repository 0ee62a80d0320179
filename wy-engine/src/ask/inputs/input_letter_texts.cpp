// Texts of letters typed in capitals: "Encrypt ZEBRA with a shift of 2", "the
// letters of ALGEBRA", "with the key LEMON". A run of words in capitals that
// no earlier step read is the text a capability of letters takes (a message,
// a key, a word), read whole as typed, where it stands as such a text does:
// after the verb or the name that takes it ("encrypt ZEBRA", "key LEMON",
// "the word BOOK", "the letters of ALGEBRA"). A run after an input's own name
// is that input's; a lone run left is the one input still to fill. Where runs
// and inputs do not pair one to one, none is read; nor where a run stands
// elsewhere ("IMPORTANT: encrypt hello ...", "... ASAP", "ATTACK the AT
// DAWN"), which may be a text or part of one.
#include <algorithm>

#include "ask/inputs/input_reader.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

bool letters_text(const InputDecl& in) { return in.type == "text" && ask_lower(in.meaning).find("letter") != std::string::npos; }

// A word of two or more capitals ("ZEBRA", "ME"); one letter ("A", "I") is a
// text only inside a run of such words.
bool capitals(const QuestionToken& t) {
    return t.kind == TokenKind::WordToken && !t.raw.empty() &&
           std::all_of(t.raw.begin(), t.raw.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

struct LetterRun {
    size_t first = 0, last = 0;  // tokens [first, last)
    bool taken = false;
    size_t opening = 0;  // where the run opens: its first token, or the quote mark before it
    bool closing_mark = false;  // its last token ends with the closing quote mark ("!\"")
};

// Whether the word before the run names the input: its symbol, or a word of
// its meaning that is no data word ("keyword" of "the keyword (letters)").
bool names_input(const InputReaderState& s, const LetterRun& run, const InputDecl& in) {
    if (run.opening == 0 || s.tokens[run.opening - 1].kind != TokenKind::WordToken) return false;
    const std::string w = ask_fold_word(s.tokens[run.opening - 1].text);
    return w == ask_fold_word(ask_lower(in.symbol)) || ask_input_words_shared(in.symbol, in.meaning)->count(w) > 0;
}

// Whether the run stands where a text of the capability goes: after one of
// its own words or an input's name ("encrypt", "key", "word"), after such a
// word's "of", "in" or "=" ("letters of", "message ="), or after a choice the
// question writes ("decrypt").
bool stands_as_text(const InputReaderState& s, const LetterRun& run) {
    const QuestionTokens& t = s.tokens;
    const auto takes = [&](size_t k) {
        if (t[k].kind != TokenKind::WordToken) return false;
        // "Caesar-encrypt": a compound is judged by its last word, the one that takes the text.
        const size_t dash = t[k].text.rfind('-');
        const std::string last = dash == std::string::npos ? t[k].text : t[k].text.substr(dash + 1);
        const std::string w = ask_fold_word(last);
        if (s.words->own_words.count(w)) return true;
        for (const InputDecl& in : s.procedure.inputs) {
            if (in.type == "choice" && std::find(in.choices.begin(), in.choices.end(), last) != in.choices.end()) return true;
            if (letters_text(in) && (w == ask_fold_word(ask_lower(in.symbol)) || ask_input_words_shared(in.symbol, in.meaning)->count(w)))
                return true;
        }
        return false;
    };
    if (run.opening == 0) return false;
    const size_t before = run.opening - 1;
    if (takes(before)) return true;
    const bool joins = (t[before].kind == TokenKind::WordToken && (t[before].text == "of" || t[before].text == "in")) ||
                       (t[before].kind == TokenKind::PunctToken && (t[before].raw == "=" || t[before].raw == ":"));
    // "the letters of the word BOOK": an article between.
    size_t name = before;
    if (joins && name > 0) --name;
    if (joins && name > 0 && t[name].kind == TokenKind::WordToken && (t[name].text == "the" || t[name].text == "a")) --name;
    return joins && name < before && takes(name);
}

bool quote_mark(const QuestionToken& t) { return t.kind == TokenKind::PunctToken && (t.raw == "'" || t.raw == "\""); }

// "decrypt 'WKLV LV D WHVW'", "encode \"attack at dawn\"", "encrypt \"Hello,
// World!\"": what is set in quote marks is one text as typed, whatever its
// case, its digits and its marks; the quote marks say where it begins and
// ends. The capability says what it makes of the marks. The end of the quote:
// none where a step before read a value inside, or where no letter is inside.
std::optional<size_t> quoted_letters_end(const InputReaderState& s, size_t open) {
    const QuestionTokens& t = s.tokens;
    if (!quote_mark(t[open]) || s.used[open]) return std::nullopt;
    bool letters = false;
    for (size_t k = open + 1; k < t.size(); ++k) {
        if (quote_mark(t[k]) && t[k].raw == t[open].raw) return k > open + 1 && letters ? std::optional<size_t>(k) : std::nullopt;
        // "Hello, World!\"": the text's last mark typed against the closing quote, one token with it.
        if (t[k].kind == TokenKind::PunctToken && t[k].raw.size() > 1 && t[k].raw.ends_with(t[open].raw) &&
            t[k].raw.find_first_of("'\"") == t[k].raw.size() - 1)
            return letters && !s.used[k] ? std::optional<size_t>(k) : std::nullopt;
        if (s.used[k]) return std::nullopt;
        letters = letters || (t[k].kind == TokenKind::WordToken &&
                              std::any_of(t[k].raw.begin(), t[k].raw.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }));
    }
    return std::nullopt;
}

}  // namespace

void ask_read_letter_texts(InputReaderState& s) {
    if (s.typed_in_capitals()) return;
    std::vector<const InputDecl*> open;
    for (const InputDecl& in : s.procedure.inputs)
        if (letters_text(in) && !s.filled(in)) open.push_back(&in);
    if (open.empty()) return;
    const QuestionTokens& t = s.tokens;
    std::vector<LetterRun> runs;
    for (size_t i = 0; i < t.size();) {
        if (const std::optional<size_t> close = s.typed_in_capitals() ? std::nullopt : quoted_letters_end(s, i)) {
            // A quoted text where no text stands is no text of the capability's: none is read.
            LetterRun quoted{i + 1, *close, false, i};
            // The closing quote typed in one token with the text's last mark: the mark is the text's.
            if (!quote_mark(t[*close])) ++quoted.last, quoted.closing_mark = true;
            if (!stands_as_text(s, quoted)) return;
            runs.push_back(quoted);
            i = *close + 1;
            continue;
        }
        if (s.used[i] || !capitals(t[i])) {
            ++i;
            continue;
        }
        size_t e = i + 1;
        while (e < t.size() && !s.used[e] && capitals(t[e])) ++e;
        // A word glued to the run goes on with it ("ZEBRA's", "HELLO2"): the text is not where it shows.
        const bool glued = (i > 0 && !t[i].space_before && t[i - 1].kind != TokenKind::PunctToken) ||
                           (e < t.size() && !t[e].space_before && t[e].kind != TokenKind::PunctToken);
        const bool one_letter = e == i + 1 && t[i].raw.size() < 2;
        if (glued) return;  // what the run writes is not read whole
        // A number typed right after the run ("AGENT 007 with shift 3") that no step read may be
        // the text's: where the text ends is not told.
        if (e < t.size() && !s.used[e] && t[e].kind == TokenKind::NumberToken && t[e].space_before) return;
        // One joined to the run before ("BOOK and PEN", "HELLO, WORLD") goes with it: the text is not one run.
        const bool joined = !runs.empty() && runs.back().last + 1 == i && runs.back().opening == runs.back().first &&
                            (t[i - 1].raw == "," || t[i - 1].text == "and" || t[i - 1].text == "or");
        if (joined) return;
        // A run where no text stands ("IMPORTANT: ...", "ATTACK the AT DAWN") may be part of the text:
        // which words the text is, is not told.
        if (!one_letter && !stands_as_text(s, {i, e, false, i})) return;
        if (!one_letter) runs.push_back({i, e, false, i});
        i = e;
    }
    if (runs.empty()) return;
    const auto store = [&](LetterRun& run, const InputDecl& in) {
        std::string text;
        for (size_t k = run.first; k < run.last; ++k) text += (k > run.first && t[k].space_before ? " " : "") + t[k].raw;
        if (run.closing_mark) text.pop_back();
        s.store(in.symbol, InputValue::text(text), run.first, run.last - 1);
        for (size_t k = run.first; k < run.last; ++k) {
            s.used[k] = true;
            s.text_words.insert(ask_fold_word(t[k].text));
            // "Don't" of a quoted text is asked as "dont": the word is the text's whichever way.
            s.text_words.insert(ask_fold_bare_word(t[k].text));
        }
        run.taken = true;
    };
    // A run after an input's name is that input's, when no other input has the name.
    for (LetterRun& run : runs) {
        const InputDecl* named = nullptr;
        size_t naming = 0;
        for (const InputDecl* in : open)
            if (!s.filled(*in) && names_input(s, run, *in)) named = in, ++naming;
        if (naming == 1 && open.size() > 1) store(run, *named);
    }
    std::vector<const InputDecl*> left;
    for (const InputDecl* in : open)
        if (!s.filled(*in)) left.push_back(in);
    std::vector<LetterRun*> free;
    for (LetterRun& run : runs)
        if (!run.taken) free.push_back(&run);
    if (left.size() == 1 && free.size() == 1) store(*free[0], *left[0]);
}

}  // namespace wy

namespace wy {

bool ask_names_text_read(const InputReaderState& s, const std::string& word) {
    if (s.text_words.empty()) return false;  // no text read: nothing names one
    const QuestionTokens& t = s.tokens;
    const std::vector<std::string>& folded = s.question->folded_texts();
    const std::string name = ask_fold_word(ask_lower(word));
    for (size_t k = 0; k + 1 < t.size(); ++k) {
        if (t[k].kind != TokenKind::WordToken || folded[k] != name || !s.text_words.count(folded[k + 1]))
            continue;
        for (const NamedInput& in : s.reading.inputs)
            if (ask_fold_word(ask_lower(in.name)) == name && std::holds_alternative<InputValue::Text>(in.value.v)) return true;
    }
    return false;
}

}  // namespace wy
