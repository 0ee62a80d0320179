// Names of the one who speaks and the one who signs.
#include "ask/parts/person_names.hpp"

#include <algorithm>
#include <string>

#include "ask/words/asker_words.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/reader_routines.hpp"
#include "ask/words/spelling.hpp"
#include "ask/word_classes.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

bool punct(const QuestionTokens& t, size_t i, std::string_view raw) {
    return i < t.size() && t[i].kind == TokenKind::PunctToken && t[i].raw == raw;
}

bool person_word(const QuestionTokens& t, size_t i) { return i < t.size() && t[i].kind == TokenKind::WordToken; }

bool upper_first(std::string_view raw) {
    size_t pos = 0;
    return !raw.empty() && ask_is_upper(utf8_decode_at(raw, pos));
}

bool has_lower(std::string_view raw) {
    for (size_t pos = 0; pos < raw.size();)
        if (ask_is_lower(utf8_decode_at(raw, pos))) return true;
    return false;
}

bool dash(const QuestionTokens& t, size_t i) {
    return i < t.size() && t[i].kind == TokenKind::PunctToken &&
           (t[i].raw == "-" || t[i].raw == "\u2013" || t[i].raw == "\u2014" || t[i].raw == "--");
}

bool person_end_mark(const QuestionTokens& t, size_t i) {
    return i < t.size() && t[i].kind == TokenKind::PunctToken &&
           (t[i].raw == "." || t[i].raw == "?" || t[i].raw == "!" || t[i].raw == "\u2026" || t[i].raw == "\"" ||
            t[i].raw == "'" || t[i].raw == "\u201D" || t[i].raw == "\u2019");
}

// Verbs by which someone's words are given ("Sam wrote:", "Mum asks:").
bool speaking_verb(std::string_view w) {
    static constexpr std::string_view kVerbs[] = {"wrote", "writes", "said", "says", "asked", "asks", "replied",
                                                  "replies", "commented", "comments", "added", "adds", "typed",
                                                  "mentioned", "mentions", "texted", "messaged", "posted", "sent",
                                                  "shared", "forwarded", "wants", "wondered", "wonders", "explained"};
    return std::find(std::begin(kVerbs), std::end(kVerbs), w) != std::end(kVerbs);
}

struct Names {
    const AskIndex& index;
    const MeaningWords& words;
    const QuestionTokens& t;

    // A capitalised word that means nothing else: no word of grammar, politeness or
    // negation ("No.", "Thanks"), nor one that bears on a value.
    bool name_word(size_t i) const {
        if (!person_word(t, i) || !upper_first(t[i].raw) || !has_lower(t[i].raw)) return false;
        const std::string w = ask_without_apostrophes(t[i].text);
        if (ask_is_stop_word(w) || ask_is_harmless_word(w) || ask_is_question_frame_word(w) || ask_bears_on_value(w) ||
            (ask_asker_word_class(w) != AskerWord::None && ask_asker_word_class(w) != AskerWord::Person))
            return false;
        if (ask_asker_word_class(w) == AskerWord::Person) return true;  // "Mum", "Teacher"
        const std::string folded = ask_fold_word(w);
        if (index.word_weights.count(folded) || words.says(folded) || words.topics_of(folded)) return false;
        const SpellDictionary* d = ask_spell_dictionary();
        if (!d) return false;
        // Known as a name: only so ("Sam"), or its own entry is the capitalised one
        // ("Ana", "Smith" beside "ana", "smith"); "Hint" is a word only.
        if (d->knows(t[i].raw)) {
            if (!d->knows(w)) return true;
            const std::vector<std::string> stems = d->stems(t[i].raw);
            return std::find(stems.begin(), stems.end(), t[i].raw) != stems.end();
        }
        return ask_typed_for(index, t[i].raw, folded).empty();  // "Priya"; not "Totinet"
    }

    // An initial with its stop ("J."): two tokens.
    bool initial(size_t i) const {
        return person_word(t, i) && upper_first(t[i].raw) && ask_char_count(t[i].raw) == 1 && punct(t, i + 1, ".") &&
               !t[i + 1].space_before;
    }
    // A title with its stop, joined by the tokenizer ("Dr.", "Prof.").
    bool title(size_t i) const {
        return person_word(t, i) && upper_first(t[i].raw) && t[i].raw.ends_with(".") &&
               ask_is_title_word(ask_without_apostrophes(t[i].text));
    }

    // The name from i on, within `end`: one to three parts ("Sam", "J. Smith", "Dr. Amara
    // Obi"), or 0. After an initial or a title a capital word of the language is a name
    // too ("J. Smith", "Dr. Lee"), never a word of the model's texts.
    size_t name(size_t i, size_t end) const {
        size_t k = i, parts = 0;
        bool named = false, introduced = false;
        while (k < end && parts < 3) {
            if (initial(k) && k + 2 <= end) {
                k += 2, ++parts, introduced = true;
                continue;
            }
            if (title(k)) {
                ++k, ++parts, introduced = true;
                continue;
            }
            bool is_name = name_word(k);
            if (!is_name && introduced && person_word(t, k) && upper_first(t[k].raw) && has_lower(t[k].raw)) {
                const std::string folded = ask_fold_bare_word(t[k].text);
                is_name = !index.word_weights.count(folded) && !words.says(folded) && !words.topics_of(folded);
            }
            if (!is_name) break;
            ++k, ++parts, named = true;
        }
        // An initial alone signs ("Kind regards, J."); a title alone names no one.
        if (named || (parts == 1 && k - i == 2)) return k - i;
        return 0;
    }

    // The name that ends at `end`, found backwards: where it begins, or `end`.
    size_t name_ending(size_t from, size_t end) const {
        for (size_t b = end > 6 ? end - 6 : from; b < end; ++b)
            if (b >= from && name(b, end) == end - b) return b;
        return end;
    }
};

// The thanks or sign-off whose words end at `end`: where it begins, or `end`.
size_t sign_off_ending(const QuestionTokens& t, size_t from, size_t end) {
    constexpr size_t kLongest = 5;
    for (size_t n = std::min(kLongest, end - from); n > 0; --n)
        for (std::string_view name : {"sign_offs", "thanks"})
            if (ask_word_class(name).at(t, end - n, end) == n) return end - n;
    return end;
}

}  // namespace

bool ask_is_person_name(const AskIndex& index, const MeaningWords& words, const QuestionTokens& t, size_t i) {
    // Known to the dictionary as a name only: a word it does not know at all may be a word of
    // another language ("Ist 97 eine Primzahl?") or a thing's name ("Catan").
    if (!Names{index, words, t}.name_word(i)) return false;
    const SpellDictionary* d = ask_spell_dictionary();
    return d && d->knows(t[i].raw) && !d->knows(ask_without_apostrophes(t[i].text));
}

size_t ask_speaker_at(const AskIndex& index, const MeaningWords& words, const QuestionTokens& t, size_t first) {
    const Names names{index, words, t};
    size_t k = first;
    // "My teacher:", "Our TA wrote:": a person of the asker's.
    if (person_word(t, k) && (t[k].text == "my" || t[k].text == "our") && person_word(t, k + 1) &&
        ask_asker_word_class(ask_without_apostrophes(t[k + 1].text)) == AskerWord::Person)
        k += 2;
    else if (const size_t n = names.name(k, t.size()))
        k += n;
    else
        return 0;
    // "Ana (TA):": a role in brackets.
    if (punct(t, k, "(") && person_word(t, k + 1) && ask_asker_word_class(ask_without_apostrophes(t[k + 1].text)) == AskerWord::Person &&
        punct(t, k + 2, ")"))
        k += 3;
    if (person_word(t, k) && speaking_verb(t[k].text)) {
        ++k;
        if (person_word(t, k) && (t[k].text == "me" || t[k].text == "us" || t[k].text == "this")) ++k;
    }
    if (!punct(t, k, ":") || k + 1 >= t.size()) return 0;
    return k + 1 - first;
}

std::optional<size_t> ask_signature_at(const AskIndex& index, const MeaningWords& words, const QuestionTokens& t) {
    const Names names{index, words, t};
    size_t end = t.size();
    // The closing marks, not the stop of an initial ("Kind regards, J.").
    while (end > 0 && (punct(t, end - 1, ".") || punct(t, end - 1, "!") || punct(t, end - 1, ",")) &&
           !(punct(t, end - 1, ".") && end >= 2 && names.initial(end - 2)))
        --end;
    if (end == 0) return std::nullopt;
    // A year signed with the name: "— Ana, 2024", "Thanks, Tom (2023)".
    const auto year = [&](size_t i) {
        return i < t.size() && t[i].kind == TokenKind::NumberToken && t[i].raw.size() == 4 && t[i].value >= 1900 &&
               t[i].value <= 2099;
    };
    // Where the signer is, by a word of the asker's world or a worksheet's and
    // its number: "— Priya, Year 12", "Cheers, Tom (room 12)", "-- Alex, Room 204".
    const auto place = [&](size_t i) {
        if (!person_word(t, i) || i + 1 >= t.size() || t[i + 1].kind != TokenKind::NumberToken) return false;
        const std::string w = ask_without_apostrophes(t[i].text);
        return ask_asker_word_class(w) == AskerWord::Life || ask_asker_word_class(w) == AskerWord::Time ||
               ask_word_class("worksheet_label_words").has(w) || ask_word_class("calendar_words").has(w);
    };
    if (end >= 3 && punct(t, end - 1, ")") && year(end - 2) && punct(t, end - 3, "(")) end -= 3;
    else if (end >= 4 && punct(t, end - 1, ")") && place(end - 3) && punct(t, end - 4, "(")) end -= 4;
    else if (year(end - 1) || (end >= 2 && place(end - 2))) {
        end -= year(end - 1) ? 1 : 2;
        if (end > 0 && punct(t, end - 1, ",")) --end;
        else return std::nullopt;
    }
    size_t begin = names.name_ending(0, end);
    const bool named = begin < end;
    // A name of its own, not an initial alone: "— Ana", but "~C." is a formula's.
    bool full_name = false;
    for (size_t k = begin; k < end && !full_name; ++k) full_name = names.name_word(k);
    // What opens the signature: a sign-off or thanks ("Kind regards,", "xo"), or a dash before the name.
    size_t open = begin;
    while (open > 0 && punct(t, open - 1, ",")) --open;
    if (full_name && open > 0 && dash(t, open - 1)) {
        begin = open - 1;
        if (begin > 0 && dash(t, begin - 1) && !t[begin].space_before) --begin;  // "--" typed as two dashes
    } else {
        const size_t signed_off = sign_off_ending(t, 0, open);
        // A name alone after the question's end ("... prime?\nAna, 2024", the line's dash
        // set aside as a bullet) signs it too.
        if (signed_off == open && full_name && open == begin && person_end_mark(t, begin - 1)) return begin;
        if (signed_off == open) return std::nullopt;
        begin = signed_off;
        // "Thanks!" and "Cheers!" alone are the closing's (harmless_words.hpp); a name or a
        // sign-off of the mail's own makes the signature.
        if (!named && ask_word_class("thanks").at(t, begin, open) == open - begin && open == end) return std::nullopt;
    }
    // The signature follows the question's end: its mark, or a capital on a new sentence.
    if (begin == 0) return std::nullopt;
    if (!person_end_mark(t, begin - 1) && !(person_word(t, begin) && upper_first(t[begin].raw))) return std::nullopt;
    return begin;
}

}  // namespace wy
