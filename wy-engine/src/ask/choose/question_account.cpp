// What a reading leaves unaccounted in the question it would answer. Every
// path (a documented question matched word for word, one written with filler
// words, the word-by-word reader) hands its reading here before it is
// answered; the reading says which tokens its path read.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ask/words/same_qualifier_words.hpp"
#include "ask/question_memo.hpp"
#include "ask/ask.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/word_classes.hpp"
#include "ask/words/bound_words.hpp"
#include "ask/words/correcting_words.hpp"
#include "ask/choose/changed_meaning.hpp"
#include "ask/choose/negation_doubt.hpp"
#include "ask/choose/result_named_later.hpp"
#include "ask/choose/whole_not_given.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/values/graph_shape_names.hpp"
#include "ask/values/literals.hpp"
#include "ask/values/quoted_texts.hpp"
#include "ask/forms.hpp"
#include "ask/forms/form_within.hpp"
#include "ask/index_memo.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/choose/question_account.hpp"
#include "ask/choose/result_a_name_speaks_of.hpp"
#include "ask/roles/role_account.hpp"
#include "ask/roles/role_check.hpp"
#include "ask/words/superlative_words.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/values/written_values.hpp"
#include "ask/values/written_power.hpp"
#include "ask/text/quote_marks.hpp"
#include "text/utf8.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

constexpr size_t kWordDoubtLimit = 3;

const std::array<std::string_view, 38> NUMBER_WORDS = {
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
    "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty", "thirty", "forty",
    "fifty", "sixty", "seventy", "eighty", "ninety", "hundred", "thousand", "million", "billion", "trillion",
    "dozen", "half", "third", "quarter", "twice",
};

const std::array<std::string_view, 4> ORDINAL_SUFFIXES = {"st", "nd", "rd", "th"};

// Signs that stand in a list where a number should ("-, 3, 2", "3, ?, 2").
const std::array<std::string_view, 6> LIST_SIGN_ENTRIES = {"-", "?", "*", "_", "#", "\u2026"};

// Words that begin a question of their own: a second sentence opened by one
// of these asks something else, and so does an "and" followed by one of the
// first (a question word or a verb that asks for a result).
const std::array<std::string_view, 30> QUESTION_OPENERS = {
    "what", "whats", "which", "how", "is", "are", "does", "do", "can", "could", "find", "compute", "calculate",
    "determine", "evaluate", "give", "tell", "check", "verify", "test", "decide", "list", "show", "count",
    "factor", "factorize", "factorise", "solve", "simplify", "convert",
};
constexpr size_t kAndOpeners = 21;  // the first 21 above

// Data words name the values given ("the numbers", "8 items"); "above",
// "below" and "following" there are relations or bounds.
bool data_word(const std::string& w) {
    return ask_is_data_set_word(w) && w != "above" && w != "below" && w != "following" && w != "given";
}

// Whether the capability's own texts say the word: one look-up in the table
// the index keeps of each capability's words.
bool capability_says(const AskIndex& index, size_t capability, const std::string& word) {
    return ask_capability_says(index, capability, word);
}

struct Account {
    const ModelPack& pack;
    const AskIndex& index;
    const QuestionFacts& q;
    const QuestionTokens& t;
    Reading& reading;
    const Procedure* procedure = nullptr;
    std::optional<size_t> capability;
    std::vector<bool> read;      // read by the path, or accounted for here
    std::vector<bool> flagged;   // words left over that could change the meaning
    std::vector<std::string> doubts;
    std::vector<size_t> restates;  // for words in brackets that write the number before them again, that number's token

    bool word(size_t i) const { return i < t.size() && t[i].kind == TokenKind::WordToken; }
    bool number(size_t i) const { return i < t.size() && t[i].kind == TokenKind::NumberToken; }
    bool own_word(const std::string& folded) const { return capability && capability_says(index, *capability, folded); }
    void doubt(std::string text) {
        if (std::find(doubts.begin(), doubts.end(), text) == doubts.end()) doubts.push_back(std::move(text));
    }
};

// Whether the word at k names an item of a worksheet or a book by the number right after it, which the
// reading took for a value, with no article before it that would make it a noun of that value ("in
// Figure 7", not "the figure 7").
bool names_an_item(const Account& a, size_t k) {
    static const WordClass& label_words = ask_word_class("worksheet_label_words");
    if (k + 1 >= a.t.size() || a.t[k + 1].kind != TokenKind::NumberToken || !a.read[k + 1] || a.t[k].kind != TokenKind::WordToken)
        return false;
    if (!label_words.has(ask_lower(a.t[k].text))) return false;
    if (k == 0 || a.t[k - 1].kind != TokenKind::WordToken) return true;
    // After a label's own word ("problem set 13") the label is read whole where labels are.
    const std::string before = ask_lower(a.t[k - 1].text);
    return before != "the" && before != "a" && before != "an" && before != "this" && before != "that" && !label_words.has(before);
}

using roles::written;

std::optional<double> account_number_of(const InputValue& v) {
    if (const auto* i = std::get_if<InputValue::Int>(&v.v)) return static_cast<double>(i->value);
    if (const auto* f = std::get_if<InputValue::Float>(&v.v)) return f->value;
    return std::nullopt;
}

// The inputs `which` picks are not left in the form, where the user would take
// them as read: a required one is asked for instead.
template <class Which>
void take_off_inputs(Account& a, Which which) {
    std::erase_if(a.reading.inputs, [&](const NamedInput& in) {
        if (!which(in)) return false;
        if (a.procedure && std::any_of(a.procedure->inputs.begin(), a.procedure->inputs.end(),
                                       [&](const InputDecl& d) { return d.symbol == in.name && d.required; }))
            a.reading.needs.push_back(in.name);
        return true;
    });
}

bool any_read(const Account& a, size_t from, size_t to) {
    for (size_t k = from; k < to && k < a.read.size(); ++k)
        if (a.read[k]) return true;
    return false;
}

// The end of the number at p as written, with a power glued to it: "2^16".
size_t number_end(const QuestionTokens& t, size_t p) {
    size_t end = p + 1;
    while (end + 1 < t.size() && t[end].raw == "^" && !t[end].space_before && t[end + 1].kind == TokenKind::NumberToken &&
           !t[end + 1].space_before)
        end += 2;
    return end;
}

// The lower end an input's meaning gives its range ("the upper end of the range 1..n"), as written.
std::string range_start_of(const InputDecl& d) {
    const std::string m = ask_lower(d.meaning);
    const size_t at = m.find("range ");
    if (at == std::string::npos) return "";
    size_t k = at + 6, end = k;
    while (end < m.size() && (std::isdigit(static_cast<unsigned char>(m[end])) || m[end] == '-')) ++end;
    if (end == k || m.compare(end, 2 + d.symbol.size(), ".." + ask_lower(d.symbol)) != 0) return "";
    return m.substr(k, end - k);
}

// The lower end of a range the question writes ("from 0 to 90") where it is not the one the
// input's range starts at.
std::optional<size_t> range_start_apart(const Account& a, const InputDecl& d, const WrittenBound& bound) {
    const std::string start = range_start_of(d);
    if (start.empty()) return std::nullopt;
    for (size_t k = bound.first; k < bound.last; ++k)
        if (a.number(k)) return a.t[k].raw == start ? std::nullopt : std::optional<size_t>(k);
    return std::nullopt;
}

// "excluded", "exclusive", "not including", "not counting" written on a number of the value.
bool excluded_bound_value(const Account& a, double value) {
    const auto excluding = [&](size_t k) {
        if (!a.word(k)) return false;
        const std::string& w = a.t[k].text;
        if (w.starts_with("exclu")) return true;
        const bool kept = w.starts_with("inclu") || w.starts_with("count");
        return kept && k > 0 && a.word(k - 1) && (a.t[k - 1].text == "not" || a.t[k - 1].text == "without");
    };
    for (size_t p = 0; p < a.t.size(); ++p) {
        if (!a.number(p) || a.t[p].value != value) continue;
        // "97 excluded" takes out the number before it; "excluding 2" the one after it.
        if ((excluding(p + 1) && !a.number(p + 2)) || (p > 0 && excluding(p - 1))) return true;
        // "x = 50, not counting x": the letter the value is given to, taken out.
        if (p < 2 || a.t[p - 1].raw != "=" || !a.word(p - 2)) continue;
        for (size_t k = 1; k < a.t.size(); ++k)
            if (k != p - 2 && a.word(k) && a.t[k].text == a.t[p - 2].text && (excluding(k - 1) || (excluding(k + 1) && !a.number(k + 2))))
                return true;
    }
    return false;
}

// A bound written on the letter a value is given to ("n = 90 ... below n"): the bound, and the
// letter's token in `at`.
std::optional<WrittenBound> bound_on_letter(const Account& a, double value, size_t& at) {
    for (size_t p = 2; p < a.t.size(); ++p) {
        if (!a.number(p) || a.t[p].value != value || a.t[p - 1].raw != "=" || !a.word(p - 2)) continue;
        const std::string& letter = a.t[p - 2].text;
        for (size_t k = 0; k < a.t.size(); ++k) {
            if (k == p - 2 || !a.word(k) || a.t[k].text != letter || (k + 1 < a.t.size() && a.t[k + 1].raw == "=")) continue;
            if (std::optional<WrittenBound> b = ask_written_bound(a.t, k)) {
                at = k;
                return b;
            }
        }
    }
    return std::nullopt;
}

// Whether the number at p is the value of an input the reading holds that is no bound and was
// given no bound: its number as written, or its digits as a text.
bool plain_input_value(const Account& a, size_t p) {
    if (!a.procedure) return false;
    for (const NamedInput& in : a.reading.inputs) {
        const auto* text = std::get_if<InputValue::Text>(&in.value.v);
        if (account_number_of(in.value) != a.t[p].value && !(text && text->text == a.t[p].raw)) continue;
        auto decl = std::find_if(a.procedure->inputs.begin(), a.procedure->inputs.end(),
                                 [&](const InputDecl& d) { return d.symbol == in.name; });
        if (decl == a.procedure->inputs.end() || ask_input_bound(*a.procedure, *decl) ||
            ask_lower(decl->meaning).find("bound") != std::string::npos)
            continue;
        if (std::any_of(a.reading.bounds.begin(), a.reading.bounds.end(), [&](const auto& b) { return b.input == in.name; })) continue;
        return true;
    }
    return false;
}

// Whether the capability's own texts write the bound's words at [from, to) as they stand, with
// the word before them ("integers less than 36 coprime to 36", "adding up to 65"): then they
// are its wording, no bound on a value.
bool bound_words_own(const Account& a, size_t from, size_t to) {
    if (!a.capability) return true;
    const AskCapability& own = a.index.capabilities[*a.capability];
    const std::vector<std::string>& words = a.q.pair_words;
    for (size_t k = from > 0 ? from - 1 : from; k + 1 < to && k + 1 < words.size(); ++k)
        if (!words[k].empty() && !words[k + 1].empty() && own.word_pairs.count(ask_word_pair(words[k], words[k + 1])))
            return true;
    // Every word of it one the capability's texts write ("numbers below 36 coprime to 36").
    for (size_t k = from; k < to && k < a.t.size(); ++k) {
        if (!a.word(k)) return false;
        const std::string w = ask_fold_word(a.t[k].text);
        const bool written = own.stop_words.count(w) ||
                             std::any_of(own.word_fields.begin(), own.word_fields.end(), [&](const WordField& f) { return f.words.count(w) > 0; });
        if (!written) return false;
    }
    return true;
}

// An input that is a bound takes the number as the question bounds it:
// "primes below 13" counts the primes <= 12. A bound the path did not read
// on a number that is no such input ("CRT residues at least 2, 3"), and a
// bound written on a bound ("greater than at least 100"), are left over.
void read_bounds(Account& a) {
    std::vector<size_t> taken;       // numbers whose bound an input read
    std::vector<std::string> across;  // inputs given a bound on their other side: not left in the form
    for (NamedInput& in : a.reading.inputs) {
        if (!a.procedure) break;
        auto decl = std::find_if(a.procedure->inputs.begin(), a.procedure->inputs.end(),
                                 [&](const InputDecl& d) { return d.symbol == in.name; });
        if (decl == a.procedure->inputs.end()) continue;
        std::optional<BoundKind> kind = ask_input_bound(*a.procedure, *decl);
        std::optional<double> value = account_number_of(in.value);
        // "With n = 1000, count the primes up to n": the letter's value bounds what the question counts,
        // which an input that is no bound is not; it is not that input's value.
        if (!kind && value) {
            size_t letter = 0;
            if (const std::optional<WrittenBound> on_letter = bound_on_letter(a, *value, letter);
                on_letter && !any_read(a, on_letter->first, on_letter->last)) {
                a.doubt("the bound '" + written(a.t, std::min(on_letter->first, letter), std::max(on_letter->last, letter + 1)) +
                        "' is not read");
                across.push_back(in.name);
                continue;
            }
        }
        if (!kind || !value || std::trunc(*value) != *value || std::fabs(*value) > 9e15) continue;
        // "up to 97 (97 excluded)", "excluding 90": the bound's own value taken out again leaves
        // the input unknown; the word is left for the account to quote.
        if (excluded_bound_value(a, *value)) {
            across.push_back(in.name);
            continue;
        }
        // The number the value came from, and the bound words around it.
        std::optional<WrittenBound> bound;
        size_t at = 0;
        for (size_t p = 0; p < a.t.size() && !bound; ++p)
            if (a.number(p) && a.t[p].value == *value) bound = a.q.bounds[p], at = p;
        // "With n = 90, how many integers below n ...": a bound written on the letter the value is given to.
        if (!bound) bound = bound_on_letter(a, *value, at);
        if (!bound) continue;
        // "from 0 to 90" where the input is the upper end of a range that starts elsewhere ("1..n"): the
        // range the question counts is another.
        if (const std::optional<size_t> low = range_start_apart(a, *decl, *bound)) {
            a.doubt("'" + written(a.t, bound->first, number_end(a.t, at)) + "' starts at " + ask_whole_text(a.t[*low].raw) +
                    ", where the range of " + in.name + " starts at " + range_start_of(*decl) );
            for (size_t k = bound->first; k < bound->last; ++k) a.read[k] = true;
            across.push_back(in.name);
            continue;
        }
        std::optional<long long> value_taken = ask_bound_value(*kind, bound->kind, static_cast<long long>(*value));
        if (!value_taken) {
            const size_t from = std::min(bound->negation.value_or(bound->first), std::min(bound->first, at));
            a.doubt("the bound '" + written(a.t, from, std::max(bound->last, number_end(a.t, at))) + "' is on the other side of what " +
                    in.name + " bounds");
            across.push_back(in.name);
        } else if (*value_taken != static_cast<long long>(*value)) {
            if (std::holds_alternative<InputValue::Int>(in.value.v)) in.value = InputValue::integer(*value_taken);
            else in.value = InputValue::floating(static_cast<double>(*value_taken));
            const size_t from = std::min(bound->negation.value_or(bound->first), std::min(bound->first, at));
            a.reading.bounds.push_back({in.name, written(a.t, from, std::max(bound->last, number_end(a.t, at))), *value_taken});
        }
        for (size_t k = bound->first; k < bound->last; ++k) a.read[k] = true;
        if (bound->negation) a.read[*bound->negation] = true;
        taken.push_back(at);
    }
    for (const std::string& name : across) {
        std::erase_if(a.reading.inputs, [&](const NamedInput& in) { return in.name == name; });
        if (std::any_of(a.procedure->inputs.begin(), a.procedure->inputs.end(),
                        [&](const InputDecl& d) { return d.symbol == name && d.required; }))
            a.reading.needs.push_back(name);
    }
    for (size_t p = 0; p < a.t.size(); ++p) {
        const std::optional<WrittenBound>& bound = a.q.bounds[p];
        if (!bound) continue;
        const size_t first = std::min(bound->first, p), last = std::max(bound->last, number_end(a.t, p));
        // A number of hours or days after the bound's word says how long or when ("After 2 hours
        // I still can't"), no bound on a value.
        if (last < a.t.size() && a.t[last].kind == TokenKind::WordToken && ask_word_class("duration_words").has(a.t[last].text))
            continue;
        bool range = false;
        for (size_t k = bound->first; k < bound->last; ++k) range = range || a.number(k);
        // A bound written right before this one's words.
        std::optional<WrittenBound> outer = bound->first < p ? ask_written_bound(a.t, bound->first) : std::nullopt;
        const bool stacked = outer && outer->last == bound->first && !any_read(a, outer->first, outer->last);
        const bool own = std::find(taken.begin(), taken.end(), p) != taken.end();
        // A sign glued to a word on its far side as a tag is ("9<foo>7") bounds nothing: the run is only not read.
        const auto unread = [&](size_t from, size_t to) {
            const std::string typed = written(a.t, from, to);
            bool tag = false;
            for (size_t k = from > 2 ? from - 2 : 0; k < to && k + 2 < a.t.size() && !tag; ++k)
                tag = (a.t[k].raw == "<" || a.t[k].raw == "</") && !a.t[k + 1].space_before && a.t[k + 1].kind == TokenKind::WordToken &&
                      !a.t[k + 2].space_before && a.t[k + 2].raw == ">";
            // Nor does a ">" that opens the question or a sentence with a blank after it, as a reply
            // quoted back opens ("> 0x12EA in decimal"): nothing stands on its left to bound.
            const bool opening = from < a.t.size() && a.t[from].raw == ">" && from + 1 < a.t.size() && a.t[from + 1].space_before &&
                                 (from == 0 || (a.t[from - 1].kind == TokenKind::PunctToken &&
                                                (a.t[from - 1].raw == "." || a.t[from - 1].raw == "?" || a.t[from - 1].raw == "!")));
            a.doubt(tag || opening ? "'" + typed + "' is not read" : "the bound '" + typed + "' is not read");
        };
        // "3 more than 94", "one less than 101": a number no step read right before the comparison
        // moves the number after it by so much; the words make a value of both, no bound.
        const auto offset_before = [&]() -> std::optional<size_t> {
            if (bound->first == 0 || bound->first >= a.t.size() || !a.word(bound->first) || bound->first > p) return std::nullopt;
            const std::string& w = a.t[bound->first].text;
            if (w != "more" && w != "less" && w != "fewer") return std::nullopt;
            const size_t k = bound->first - 1;
            if (a.read[k]) return std::nullopt;
            if (a.number(k)) return w == "more" || a.t[k].value < a.t[p].value ? std::optional<size_t>(k) : std::nullopt;
            return a.word(k) && (ask_reads_number_word(a.t[k]) || a.t[k].text == "one") ? std::optional<size_t>(k) : std::nullopt;
        };
        // "6 or more^83 mod 29", "255 or fewer to hex": a bound a path read as words of its form, on a
        // number it took as the plain value of an input that bounds nothing, leaves the value unknown.
        const bool bounds_plain_value = !own && !range && !stacked && any_read(a, bound->first, bound->last) &&
                                        !bound_words_own(a, bound->first, bound->last) && plain_input_value(a, p);
        if (bounds_plain_value) {
            unread(first, last);
            // The number and the bound's words, which no step read as one: the account claims none of them.
            for (size_t k = first; k < last; ++k) a.flagged[k] = true;
            const QuestionToken& n = a.t[p];
            take_off_inputs(a, [&](const NamedInput& in) {
                const auto* text = std::get_if<InputValue::Text>(&in.value.v);
                return account_number_of(in.value) == n.value || (text && text->text == n.raw);
            });
        } else if (stacked)
            unread(outer->first, last);
        else if (!own && !range && !any_read(a, bound->first, bound->last)) {
            if (const std::optional<size_t> by = offset_before()) {
                const auto [from, to] = ask_number_words_span(a.t, *by);
                const size_t start = a.number(*by) ? *by : std::min(from, *by);
                a.doubt("'" + written(a.t, start, last) + "' is not read");
                for (size_t k = start; k < last; ++k) a.read[k] = true;
                (void)to;
            } else
                unread(first, last);
        }
    }
}

bool sentence_end(const QuestionToken& t) {
    const std::string_view r = t.raw;
    return t.kind == TokenKind::PunctToken && (r == "?" || r == "!" || r == "." || r == ";");
}

bool opens_question(const QuestionTokens& t, size_t i, size_t end, size_t openers);

// The "then" that opens the clause after a condition or a givens sentence ending at e ("If n = 91, then: is n
// prime?", "Let n = 91. Then: is n prime?"): the condition's own word, saying only that the clause after it
// holds under it. Only where the givens' last token was read and the clause after "then" asks ("then
// double it" says what is done to the value).
std::optional<size_t> then_after_givens(const QuestionTokens& t, const std::vector<bool>& read, size_t e) {
    if (e == 0 || e >= t.size() || !read[e - 1]) return std::nullopt;
    const size_t k = e + (t[e].raw == "," || t[e].raw == ":" || t[e].raw == "." ? 1 : 0);
    if (k >= t.size() || t[k].kind != TokenKind::WordToken || t[k].text != "then") return std::nullopt;
    size_t next = k + 1;
    if (next < t.size() && (t[next].raw == ":" || t[next].raw == ",")) ++next;
    if (!opens_question(t, next, t.size(), QUESTION_OPENERS.size())) return std::nullopt;
    return k;
}

// The end of the condition or givens clause opened at i: its first comma, colon or sentence end.
size_t givens_clause_end(const QuestionTokens& t, size_t i) {
    while (i < t.size() && !sentence_end(t[i]) && t[i].raw != "," && t[i].raw != ":") ++i;
    return i;
}

constexpr std::array<std::string_view, 9> kConditionOpeners = {
    "if", "where", "when", "whenever", "assuming", "assume", "provided", "unless", "such"};
constexpr std::array<std::string_view, 4> kGivingOpeners = {"let", "given", "suppose", "assume"};

// Each "then" that opens the clause asking after a condition or givens: read as the condition's word.
void then_after_conditions(Account& a) {
    for (size_t i = 0; i < a.t.size(); ++i) {
        if (!a.word(i)) continue;
        const bool condition = ask_in_list(kConditionOpeners, a.t[i].text);
        const bool giving = ask_in_list(kGivingOpeners, a.t[i].text) && (i == 0 || sentence_end(a.t[i - 1]));
        if (!condition && !giving) continue;
        const size_t e = givens_clause_end(a.t, i);
        if (const std::optional<size_t> then = then_after_givens(a.t, a.read, e)) a.read[*then] = true;
        i = e;
    }
}

bool has_foreign_digit(std::string_view raw) {
    if (std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return false;
    for (size_t pos = 0; pos < raw.size();) {
        char32_t c = utf8_decode_at(raw, pos);
        if (c >= 0x80 && ask_is_numeric(c)) return true;
    }
    return false;
}

// An operator or relation sign, a closing bracket, a power, or the end: what
// may follow the variable of a written expression ("3x ≡ 4", "(2x + 1)^5", "13y²").
bool operator_after(const QuestionTokens& t, size_t i) {
    if (i >= t.size()) return true;
    if (t[i].kind != TokenKind::PunctToken) return false;
    const std::string& r = t[i].raw;
    return r != "," && r != "." && r != "?" && r != "!" && r != ";" && r != ":" && r != "(" && r != "'";
}

// "1.000" is not taken for 1, nor left in the form as it, nor as a bound
// moved from it: it is doubted before the bounds are read.
void point_groups(Account& a) {
    for (const QuestionFacts::Unreadable& u : a.q.unreadable) {
        if (u.thousands.empty()) continue;
        const QuestionToken& n = a.t[u.token];
        a.doubt("'" + ask_whole_text(n.raw) + "' could be " + u.thousands.substr(0, u.thousands.size() - 3) + " or " +
                u.thousands);
        take_off_inputs(a, [&](const NamedInput& in) { return account_number_of(in.value) == n.value; });
    }
}

// Whether the word glued after a number makes one written value of both: a
// multiplier's letter ("11k", "2M") or the digits of a base prefix ("0xd",
// "0b101", "0o17"). The digits alone are not its value.
bool glued_value_word(const QuestionToken& n, const QuestionToken& w) {
    if (n.kind != TokenKind::NumberToken || w.space_before || w.kind != TokenKind::WordToken || w.raw.empty()) return false;
    static constexpr std::array<std::string_view, 8> kMultipliers = {"k", "K", "M", "B", "bn", "mn", "G", "T"};
    if (std::find(kMultipliers.begin(), kMultipliers.end(), std::string_view(w.raw)) != kMultipliers.end()) return true;
    if (n.raw != "0" || w.raw.size() < 2) return false;
    const char base = static_cast<char>(std::tolower(static_cast<unsigned char>(w.raw[0])));
    const std::string_view digits = std::string_view(w.raw).substr(1);
    const auto all = [&](auto ok) { return std::all_of(digits.begin(), digits.end(), [&](char c) { return ok(static_cast<unsigned char>(c)); }); };
    if (base == 'x') return all([](unsigned char c) { return std::isxdigit(c) != 0; });
    if (base == 'b') return all([](unsigned char c) { return c == '0' || c == '1'; });
    if (base == 'o') return all([](unsigned char c) { return c >= '0' && c <= '7'; });
    return false;
}

// A number read as an input where the question writes it with a multiplier
// or a base prefix glued to it ("of 4 from 11k", "a + b + c = 0xd"): the
// input holds no value the question gives, so it is not read.
void glued_value_words(Account& a) {
    for (size_t k = 0; k + 1 < a.t.size(); ++k) {
        if (!glued_value_word(a.t[k], a.t[k + 1])) continue;
        std::vector<std::string> held;
        take_off_inputs(a, [&](const NamedInput& in) {
            const bool same = account_number_of(in.value) == a.t[k].value;
            if (same) held.push_back(in.name);
            return same;
        });
        if (held.empty()) continue;
        std::string names;
        for (size_t i = 0; i < held.size(); ++i) names += (i == 0 ? "" : i + 1 == held.size() ? " or " : ", ") + held[i];
        a.doubt("'" + ask_whole_text(a.t[k].raw + a.t[k + 1].raw) + "' is not read as " + names);
    }
}

// Whether a list, or a list inside it, holds the number ("[[1, 2], [2, 3]]" holds 1).
bool holds_number(const JsonValue& v, double number) {
    if (!v.is_array()) return false;
    return std::any_of(v.items().begin(), v.items().end(), [&](const JsonValue& e) {
        return (e.is_number() && ask_json_number_value(e) == number) || holds_number(e, number);
    });
}

// A mark left unread on what the path read: "a = 6²" read as 6, "b = - 5" as
// 5, "gcd(12, 18)^2" as the gcd, "(1.000, 250)" as 1 and 250. The value the
// question writes is another; the bare number is not left in the form.
void unclaimed_marks(Account& a) {
    // A sign glued to a number a power is written on is the power's, not the
    // number's: "-2^4" is -(2^4), so -2 is no base of it. An odd exponent
    // gives the same value either way ("-2^5" is (-2)^5).
    for (size_t k = 0; k + 2 < a.t.size(); ++k) {
        const QuestionToken& n = a.t[k];
        if (n.kind != TokenKind::NumberToken || n.raw.empty() || n.raw[0] != '-' || a.t[k + 1].space_before ||
            a.t[k + 1].kind != TokenKind::PunctToken || (a.t[k + 1].raw != "^" && a.t[k + 1].raw != "**"))
            continue;
        const QuestionToken& e = a.t[k + 2];
        if (e.kind == TokenKind::NumberToken && std::fmod(e.value, 2.0) == 1.0) continue;
        bool held = false;
        take_off_inputs(a, [&](const NamedInput& in) {
            const bool same = account_number_of(in.value) == n.value;
            held = held || same;
            return same;
        });
        if (held) a.doubt("'" + ask_whole_text(n.raw + a.t[k + 1].raw + a.t[k + 2].raw) + "' takes the power before its sign, which this reader does not work out");
    }
    std::vector<UnclaimedMark> marks = ask_unclaimed_marks(a.q.values, a.t, a.read);
    // A mark that changes its value, read by a step as something else ("%" of "47% mod 6" as the
    // remainder's operator), where an input holds the bare number: the mark is not read as it is.
    for (const WrittenValue& v : a.q.values.values) {
        const auto mark = std::find_if(v.marks.begin(), v.marks.end(), [&](const MarkSpan& m) {
            return m.first != v.digits && (m.kind == ValueMark::Percent || m.kind == ValueMark::Sign ||
                                           m.kind == ValueMark::Factorial || m.kind == ValueMark::Multiplier);
        });
        if (mark == v.marks.end() || a.t[v.digits].kind != TokenKind::NumberToken) continue;
        const QuestionToken& bare = a.t[v.digits];
        const bool held = std::any_of(a.reading.inputs.begin(), a.reading.inputs.end(), [&](const NamedInput& in) {
            if (const auto* text = std::get_if<InputValue::Text>(&in.value.v)) return text->text == bare.raw;
            return account_number_of(in.value) == bare.value;
        });
        if (held && std::none_of(marks.begin(), marks.end(), [&](const UnclaimedMark& m) { return m.bare == v.digits; }))
            marks.push_back({"the " + std::string(ask_value_mark_name(mark->kind)) + " of '" + ask_written_text(a.t, v.first, v.last) +
                                 "' is not read",
                             v.digits, ask_written_text(a.t, v.first, v.last), std::string(ask_value_mark_name(mark->kind))});
    }
    for (const UnclaimedMark& m : marks) {
        if (!m.bare) {
            a.doubt(m.doubt);
            continue;
        }
        const QuestionToken& bare = a.t[*m.bare];
        std::vector<std::string> taken;  // the inputs that held the bare value
        if (bare.kind == TokenKind::ListToken) {
            if (const std::optional<JsonValue> list = ask_read_list_literal(bare.raw))
                take_off_inputs(a, [&](const NamedInput& in) {
                    const bool same = ask_json_equal(ask_input_value_to_json(in.value), *list);
                    if (same) taken.push_back(in.name);
                    return same;
                });
        } else {
            // The bare number alone, or as an entry of the list it was read into ("lcm(- 4, 6, 10)").
            take_off_inputs(a, [&](const NamedInput& in) {
                const auto* text = std::get_if<InputValue::Text>(&in.value.v);
                const bool held = account_number_of(in.value) == bare.value || (text && text->text == bare.raw) ||
                                  holds_number(ask_input_value_to_json(in.value), bare.value);
                if (held) taken.push_back(in.name);
                return held;
            });
        }
        // Said of the input that would have held it: the question gives the value, unread.
        std::string names;
        for (size_t i = 0; i < taken.size(); ++i) names += (i == 0 ? "" : i + 1 == taken.size() ? " or " : ", ") + taken[i];
        if (names.empty() || m.written.empty()) a.doubt(m.doubt);
        else a.doubt("'" + m.written + "' is not read as " + names + ": its " + m.mark + " is not read");
    }
}

// "Is 97 (ninety-seven) prime?", "n = 10 (ten)", "the 10th (tenth)": the
// number the path read, written again in words in brackets right after it, is
// the one value written twice; the words are read with it and claimed as its.
// Another number there ("91 (ninety-seven)") is not: which one is meant is asked.
void restated_values(Account& a) {
    const auto suffix = [&](size_t k) {
        return a.word(k) && !a.t[k].space_before &&
               std::find(ORDINAL_SUFFIXES.begin(), ORDINAL_SUFFIXES.end(), a.t[k].text) != ORDINAL_SUFFIXES.end();
    };
    for (size_t i = 1; i + 2 < a.t.size(); ++i) {
        if (a.t[i].raw != "(") continue;
        // The number before the bracket, with its ordinal suffix ("10th").
        const bool ordinal = i >= 2 && suffix(i - 1) && a.number(i - 2);
        const size_t number = ordinal ? i - 2 : i - 1;
        if (!a.number(number) || !a.read[number]) continue;
        size_t close = i + 1;
        while (close < a.t.size() && a.t[close].raw != ")" && a.t[close].raw != "(") ++close;
        if (close >= a.t.size() || a.t[close].raw != ")" || close == i + 1) continue;
        const QuestionTokens inner(a.t.begin() + static_cast<std::ptrdiff_t>(i + 1), a.t.begin() + static_cast<std::ptrdiff_t>(close));
        if (!std::all_of(inner.begin(), inner.end(), [](const QuestionToken& w) { return w.kind == TokenKind::WordToken || w.raw == "-"; }))
            continue;
        const std::optional<QuestionTokens> words = ask_with_number_words(inner);
        if (!words || words->empty() || words->size() > 2 || (*words)[0].kind != TokenKind::NumberToken ||
            (*words)[0].value != a.t[number].value)
            continue;
        // An ordinal again as an ordinal, a count as a count.
        const bool written_ordinal = words->size() == 2 && (*words)[1].kind == TokenKind::WordToken &&
                                     std::find(ORDINAL_SUFFIXES.begin(), ORDINAL_SUFFIXES.end(), (*words)[1].text) != ORDINAL_SUFFIXES.end();
        if (written_ordinal != ordinal || (words->size() == 2 && !written_ordinal)) continue;
        for (size_t k = i; k <= close; ++k) a.read[k] = true, a.restates[k] = number;
    }
}

// The value of the input a text input's digits are written in, where the
// reading holds one: the number input its meaning names ("the number written
// in the source base" is read in from_base, "the source base (2..36)").
std::optional<double> base_of_digits(const Account& a, const std::string& text_input) {
    if (!a.procedure) return std::nullopt;
    const auto text = std::find_if(a.procedure->inputs.begin(), a.procedure->inputs.end(),
                                   [&](const InputDecl& d) { return d.symbol == text_input; });
    if (text == a.procedure->inputs.end()) return std::nullopt;
    for (const InputDecl& d : a.procedure->inputs) {
        if (&d == &*text || !ask_is_number_type(d.type)) continue;
        std::string named = d.meaning.substr(0, d.meaning.find(" ("));
        if (named.rfind("the ", 0) == 0) named.erase(0, 4);
        if (named.find("base") == std::string::npos || text->meaning.find(named) == std::string::npos) continue;
        for (const NamedInput& in : a.reading.inputs)
            if (in.name == d.symbol) return account_number_of(in.value);
    }
    return std::nullopt;
}

// A text input that took a power as typed ("Convert 2^10 to binary"): the
// power's value is its digits only where they are read in base 10; elsewhere
// digits are asked for, since the power's digits depend on the base it is
// worked out in ("Convert 7^3 from base 8 to base 10"). Not left in the form.
void powers_as_text(Account& a) {
    auto power_of = [&](const NamedInput& in) -> const QuestionToken* {
        const auto* text = std::get_if<InputValue::Text>(&in.value.v);
        if (!text) return nullptr;
        const auto at = std::find_if(a.t.begin(), a.t.end(), [&](const QuestionToken& t) {
            return ask_is_written_power(t) && t.text == text->text;
        });
        return at == a.t.end() ? nullptr : &*at;
    };
    for (NamedInput& in : a.reading.inputs)
        if (const QuestionToken* power = power_of(in); power && base_of_digits(a, in.name) == 10.0)
            in.value = InputValue::text(power->raw);
    take_off_inputs(a, [&](const NamedInput& in) {
        const QuestionToken* power = power_of(in);
        if (!power) return false;
        a.doubt("'" + ask_whole_text(power->text) + "' is written as a power, not in digits");
        return true;
    });
}

// The tokens that do not read, as the facts list them, each doubted unless
// the path read it (a documented wording may write "0x1F"); a list entry or a
// number word is no doubt where the capability's own texts write it ("sum of
// two squares").
void unreadable_numbers(Account& a) {
    for (const QuestionFacts::Unreadable& u : a.q.unreadable) {
        // Digits in groups are one number where nothing takes a list of them;
        // "gcd of 1,024 and 768" may mean 1024 or 1 and 24.
        // "[1,000, 2]": the list is not read, nor left in the form as read.
        if (!u.in_list.empty()) {
            a.doubt("'" + ask_whole_text(u.in_list) + "' could be one number or two");
            if (std::optional<JsonValue> list = ask_read_list_literal(a.t[u.token].raw))
                take_off_inputs(a, [&](const NamedInput& in) { return ask_json_equal(ask_input_value_to_json(in.value), *list); });
            continue;
        }
        if (u.grouped) {
            const QuestionToken& n = a.t[u.token];
            const bool list = a.procedure && std::any_of(a.procedure->inputs.begin(), a.procedure->inputs.end(),
                                                         [](const InputDecl& d) { return d.type == "vector"; });
            if (!list && !ask_blank_groups_stand_alone(n)) continue;
            // "Is 999 983 prime?": where the capability takes one number and the question writes no other, the
            // groups can only be that number.
            const size_t number_inputs = a.procedure ? static_cast<size_t>(std::count_if(
                                             a.procedure->inputs.begin(), a.procedure->inputs.end(),
                                             [](const InputDecl& d) { return ask_is_number_type(d.type); }))
                                                     : 0;
            const size_t numbers = static_cast<size_t>(std::count_if(a.t.begin(), a.t.end(), [](const QuestionToken& t) {
                return t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken;
            }));
            if (!list && number_inputs == 1 && numbers == 1 && a.read[u.token]) continue;
            if (list && a.read[u.token] && !ask_comma_list(a.t, u.token).empty()) continue;  // read as the list typed
            // In words only the commas part its groups; in digits every separator does.
            const bool in_words = ask_words_with_comma(n);
            const size_t groups = 1 + static_cast<size_t>(std::count_if(n.text.begin(), n.text.end(), [&](char c) {
                                      return c == ',' || (!in_words && (c == '_' || c == '\'' || c == ' '));
                                  }));
            a.doubt("'" + ask_whole_text(n.text) + "' could be one number or " +
                    (groups == 2 ? "two" : groups == 3 ? "three" : "several"));
            // Its value in words is no more the question's than its groups are: the form holds neither.
            if (in_words)
                take_off_inputs(a, [&](const NamedInput& in) {
                    return account_number_of(in.value) == n.value || holds_number(ask_input_value_to_json(in.value), n.value);
                });
            continue;
        }
        if (!u.thousands.empty()) continue;  // doubted before the bounds are read
        // A root is read only by a capability of roots ("continued fraction of
        // √23"); a factorial by none.
        if (u.operated) {
            if (a.t[u.first].kind == TokenKind::PunctToken && (a.own_word("root") || a.own_word("sqrt"))) continue;
            // Read with its mark, as the one number it writes ("a = 3!" is a = 6).
            if (any_read(a, u.first, u.last) && std::all_of(a.read.begin() + static_cast<std::ptrdiff_t>(u.first),
                                                            a.read.begin() + static_cast<std::ptrdiff_t>(u.last),
                                                            [](bool r) { return r; }) &&
                !a.reading.read.empty())
                continue;
            a.doubt("the number '" + ask_written_text(a.t, u.first, u.last) + "' is not read");
            // Nor is it left in the form for the user to take as read.
            const double written_value = a.t[u.token].value;
            take_off_inputs(a, [&](const NamedInput& in) { return account_number_of(in.value) == written_value; });
            continue;
        }
        if (a.read[u.token]) continue;
        const std::string w = ask_fold_word(ask_without_apostrophes(a.t[u.token].text));
        if (u.list_entry) {
            // A lone letter stands for a value ("(2, 3, 5, n)"), whatever the texts say.
            if (ask_char_count(w) > 1 && a.own_word(w)) continue;
            a.doubt("the entry '" + written(a.t, u.first, u.last) + "' of the list is not a number");
        } else {
            // A word carrying a superscript ("number²") is no number: it is quoted as the word it is.
            const bool word = u.first == u.token && a.t[u.token].kind == TokenKind::WordToken;
            a.doubt((word ? "'" : "the number '") + ask_written_text(a.t, u.first, u.last) + "' is not read");
            // The digits a numeral of another script is glued after ("36" of "36½") are no value of
            // their own: a step that took them alone leaves nothing of them in the form.
            if (u.first < u.token && a.t[u.first].kind == TokenKind::NumberToken && has_foreign_digit(a.t[u.token].raw)) {
                const double digits = a.t[u.first].value;
                take_off_inputs(a, [&](const NamedInput& in) { return account_number_of(in.value) == digits; });
            }
        }
        a.read[u.token] = true;
    }
    for (const QuestionFacts::Piece& piece : a.q.pieces) {
        if (!piece.number_word || a.read[piece.token] || a.own_word(piece.folded)) continue;
        // "twice 7", "half 100": a word that multiplies the number after it, no number of its own;
        // quoted with it.
        if (const size_t n = piece.token + 1; (piece.text == "twice" || piece.text == "half" || piece.text == "quarter") &&
                                              n < a.t.size() && a.t[n].kind == TokenKind::NumberToken) {
            a.doubt("'" + written(a.t, piece.token, n + 1) + "' is not read");
            a.read[piece.token] = a.read[n] = true;
            continue;
        }
        const auto [first, end] = ask_number_words_span(a.t, piece.token);
        // "three-valued logic": a number word joined to a word of another kind makes one
        // adjective, which says what the noun after it is; the phrase is quoted whole.
        if (const std::string& whole = a.t[piece.token].text; whole.find('-') != std::string::npos) {
            const bool compound = std::any_of(a.q.pieces.begin(), a.q.pieces.end(), [&](const QuestionFacts::Piece& other) {
                return other.token == piece.token && !other.number_word;
            });
            if (compound) {
                const size_t noun = piece.token + 1;
                // A word of the capability's name ("two's" of "eight-bit two's complement") is read as
                // that name: the phrase is quoted without it.
                const bool named = a.word(noun) && a.t[noun].space_before && !ask_is_stop_word(a.t[noun].text) &&
                                   !(a.procedure && ask_name_word_set(a.procedure->name).count(a.q.bare_words[noun]));
                a.doubt("the question says '" + written(a.t, piece.token, named ? noun + 1 : noun) +
                        "', which this reading does not account for");
                a.read[piece.token] = true;
                continue;
            }
        }
        // "in thousands", "hundreds of": a scale in the plural with no number of its own
        // writes a unit or a vague amount, no number.
        const bool scale = end == first + 1 && ask_plural_of_number_word(ask_lower(a.t[first].raw));
        if (scale) a.doubt("the question says '" + written(a.t, first, end) + "', which this reading does not account for");
        else a.doubt("the number '" + written(a.t, first, end) + "' is written in words, and this reading does not read it");
        for (size_t k = first; k < end; ++k) a.read[k] = true;
    }
}

// Words that relate one value to another ("the prime after 100", "primes
// between 10 and 50", "the index of 97"). The capability's own texts use them,
// but only as they relate a written value: one left without its value ("phi(48)
// below", "how many between primes ...") says something the reading did not read.
const std::array<std::string_view, 11> RELATION_WORDS = {
    "after", "before", "between", "through", "except", "excluding", "index", "following", "preceding", "below", "above",
};

// Whether the relation word at token i relates a value written after it: the
// next token that is no article, data word or the "of" after "index" (an input's name with "="
// counts as the value's own) is a number or a list, and "between" joins two.
bool relates_a_value(const Account& a, size_t i, std::string_view relation) {
    size_t j = i + 1;
    auto skippable = [&](size_t k) {
        if (!a.word(k)) return false;
        const std::string w = ask_without_apostrophes(a.t[k].text);
        return (w == "of" && relation == "index") || w == "the" || w == "a" || w == "an" || data_word(ask_fold_word(w));
    };
    while (skippable(j)) ++j;
    // "after n = 100"
    if (a.word(j) && j + 2 < a.t.size() && a.t[j + 1].kind == TokenKind::PunctToken && a.t[j + 1].raw == "=") j += 2;
    if (j >= a.t.size() || (a.t[j].kind != TokenKind::NumberToken && a.t[j].kind != TokenKind::ListToken)) return false;
    if (relation != "between") return true;
    const size_t k = j + 1;
    const bool joined = k < a.t.size() && ((a.word(k) && (a.t[k].text == "and" || a.t[k].text == "to")) ||
                                          (a.t[k].kind == TokenKind::PunctToken && a.t[k].raw == "-"));
    return joined && k + 1 < a.t.size() && a.t[k + 1].kind == TokenKind::NumberToken;
}

// "2 presidents", "3 treasurers": a word the capability takes as the name of
// one place, written in the plural after a number greater than one that the
// reading takes as a count of things, names places of one kind, which the
// capability would fill as different ones. A word its own texts count
// ("3 books", "4-permutations") names things counted, and is none.
bool counts_things_at(const Account& a, size_t k);

bool own_texts_count(const Procedure& p, const std::string& folded) {
    for (const auto* texts : {&p.questions, &p.templates})
        for (const std::string& text : *texts) {
            const QuestionTokens t = ask_tokenize(text);
            for (size_t k = 1; k < t.size(); ++k)
                if (t[k].kind == TokenKind::WordToken && t[k - 1].kind == TokenKind::NumberToken &&
                    ask_fold_word(t[k].text) == folded)
                    return true;
        }
    return false;
}

void places_counted_alike(Account& a) {
    if (!a.procedure) return;
    for (size_t i = 1; i < a.t.size(); ++i) {
        const QuestionToken& count = a.t[i - 1];
        if (!a.word(i) || !a.t[i].space_before || count.kind != TokenKind::NumberToken || !a.read[i - 1]) continue;
        if (!(count.value > 1) || count.value != std::floor(count.value)) continue;
        // Only a plural can name several places.
        if (ask_fold_word(a.t[i].text) == a.t[i].text) continue;
        // "vice-presidents": the place is the last piece of the word.
        const std::string_view text = a.t[i].text;
        const size_t dash = text.rfind('-');
        const std::string folded = ask_fold_word(dash == std::string_view::npos ? text : text.substr(dash + 1));
        const bool own = std::any_of(a.procedure->keywords.begin(), a.procedure->keywords.end(), [&](const std::string& k) {
            // A keyword written in the singular names one place ("president"); a plural one
            // names the things themselves ("toppings").
            const std::string lower = ask_lower(k);
            return k.find(' ') == std::string::npos && ask_fold_word(lower) == lower && lower == folded;
        });
        // A word of the capability's own name ("n: 10 k: 3 combinations?" of Combinations C(n, k))
        // names what the capability gives, which the count qualifies: no place is named.
        const std::vector<std::string> name_words = ask_words(ask_lower(a.procedure->name));
        const bool names_capability = std::find(name_words.begin(), name_words.end(), folded) != name_words.end();
        // The count must be the reading's count of things, and the word its plural.
        if (!own || names_capability || folded == text.substr(dash == std::string_view::npos ? 0 : dash + 1) || !counts_things_at(a, i - 1) ||
            own_texts_count(*a.procedure, folded))
            continue;
        a.doubt("'" + written(a.t, i - 1, i + 1) + "' names " + ask_whole_text(count.raw) +
                " places of one kind, which this reading does not read");
        return;
    }
}

// One number read as the part and the whole alike where the question says the whole is more: the
// doubt says so, and the form keeps only what the number is known to be.
void whole_not_given(Account& a) {
    if (!a.procedure) return;
    std::optional<WholeNotGiven> w = ask_whole_not_given(*a.procedure, a.t, a.reading.inputs);
    if (!w) return;
    a.doubt(std::move(w->doubt));
    take_off_inputs(a, [&](const NamedInput& in) { return std::find(w->unsure.begin(), w->unsure.end(), in.name) != w->unsure.end(); });
}

// "the graph G with edges 1-2, 2-3", "Is G with edges ... connected?", "Let G have edges ...":
// a capital letter standing alone, right after "graph" or right before the words that give
// the graph its edges, names the graph the reading reads the edges of, as "the graph" does;
// so does the same letter wherever else the question writes it ("Is G connected?"). Never a
// letter that is a vertex of those edges, nor one any input reads. "whose" between the graph
// and "edges" gives them as "with" does.
void graph_names(Account& a) {
    if (!a.procedure) return;
    const NamedInput* edges = nullptr;
    for (const InputDecl& d : a.procedure->inputs)
        if (d.type == "edges")
            for (const NamedInput& in : a.reading.inputs)
                if (in.name == d.symbol) edges = &in;
    if (!edges) return;
    const JsonValue pairs = ask_input_value_to_json(edges->value);
    const auto vertex = [&](const std::string& name) {
        if (!pairs.is_array()) return true;
        for (const JsonValue& e : pairs.items()) {
            if (!e.is_array()) return true;
            for (const JsonValue& v : e.items())
                if ((v.is_string() && v.as_string() == name) || (!v.is_string() && json_write(v) == name)) return true;
        }
        return false;
    };
    const auto lone_capital = [&](size_t k) {
        const std::string& r = a.t[k].raw;
        return a.word(k) && r.size() == 1 && r[0] >= 'A' && r[0] <= 'Z' && !a.read[k] && !vertex(r);
    };
    static constexpr std::array<std::string_view, 5> kGiving = {"with", "has", "have", "having", "whose"};
    std::string named;
    for (size_t k = 0; k < a.t.size() && named.empty(); ++k) {
        if (!lone_capital(k)) continue;
        const bool after_graph = k > 0 && a.word(k - 1) && ask_fold_word(a.t[k - 1].text) == "graph";
        const bool before_edges = a.word(k + 1) && ask_in_list(kGiving, a.t[k + 1].text) && a.word(k + 2) &&
                                  ask_fold_word(a.t[k + 2].text) == "edge";
        if (after_graph || before_edges) named = a.t[k].raw;
    }
    std::vector<std::string>& said = a.reading.doubt;
    const auto now_read = [&](const std::string& doubt) {
        said.erase(std::remove_if(said.begin(), said.end(), [&](const std::string& d) { return ask_lower(d) == ask_lower(doubt); }),
                   said.end());
    };
    // "E = {{1,2}, {2,3}}": a lone capital set equal to the very run the reading read as the edges
    // names them, as "edges" does, wherever the question writes it again. "G = (V, E)" writes the
    // graph as the pair of its vertex set and that edge set, and so names the graph. A sign or a
    // word between the letter and the run, or a letter that is a vertex, names nothing read.
    const auto opens_edges = [&](size_t k) {
        return k < a.t.size() && a.read[k] && std::any_of(edges->written.begin(), edges->written.end(), [&](const auto& w) {
                   return w.first == a.t[k].begin;
               });
    };
    const auto sign = [&](size_t k, std::string_view raw) { return k < a.t.size() && a.t[k].kind == TokenKind::PunctToken && a.t[k].raw == raw; };
    std::string edge_set;
    for (size_t k = 0; k + 2 < a.t.size() && edge_set.empty(); ++k)
        if (lone_capital(k) && sign(k + 1, "=") && opens_edges(k + 2)) edge_set = a.t[k].raw;
    if (!edge_set.empty()) {
        for (size_t k = 0; k + 6 < a.t.size(); ++k) {
            if (!lone_capital(k) || !sign(k + 1, "=") || !sign(k + 2, "(") || !lone_capital(k + 3) || a.t[k + 3].raw == edge_set ||
                !sign(k + 4, ",") || a.t[k + 5].raw != edge_set || !sign(k + 6, ")"))
                continue;
            if (!named.empty() && named != a.t[k].raw) continue;
            named = a.t[k].raw;
            for (size_t j = k + 1; j <= k + 6; ++j) a.read[j] = true;
            now_read("'" + a.t[k + 3].raw + "' is not read");
        }
        for (size_t k = 0; k < a.t.size(); ++k) {
            if (!lone_capital(k) || a.t[k].raw != edge_set) continue;
            a.read[k] = true;
            if (sign(k + 1, "=") && opens_edges(k + 2)) a.read[k + 1] = true;
        }
        now_read("'" + edge_set + "' is not read");
    }
    // "a graph whose edges are 1-2, 2-3": "whose" ties the graph to its edges as "with" does.
    for (size_t k = 1; k + 1 < a.t.size(); ++k)
        if (a.word(k) && a.t[k].text == "whose" && !a.read[k] && a.word(k + 1) && ask_fold_word(a.t[k + 1].text) == "edge" &&
            a.word(k - 1) && (ask_fold_word(a.t[k - 1].text) == "graph" || (!named.empty() && a.t[k - 1].raw == named))) {
            a.read[k] = true;
            now_read("the question says 'whose', which this reading does not account for");
        }
    if (named.empty()) return;
    for (size_t k = 0; k < a.t.size(); ++k)
        if (lone_capital(k) && a.t[k].raw == named) a.read[k] = true;
    // What the reading said of the letter before it was known for the graph's name no longer holds.
    now_read("'" + named + "' is not read");
}

// "phi of phi of 100", "the number of divisors of the number of divisors of
// 360", "the gcd of 12 and the lcm of 4 and 6": the capability's word applied
// to what another application of it gives. The reading places the values on
// one application; the question asks for another, which it does not work out.
// An application is a word of the capability followed by "of" (data words may
// stand between: "Catalan number of"). A second one is applied to the first's
// result when it writes the same word again, or names another result of the
// capability after a value of the first ("the gcd of 12 and the lcm of ...").
// The word written again but not applied names something else ("the cut
// edges of the graph with edges ...", "the continued fraction of the fraction 415/93").
// Words that build one name ("the sum of the divisors of 28") are none.
void applied_to_a_result(Account& a) {
    if (!a.capability) return;
    struct Application {
        size_t at, of;
        std::string word;
    };
    auto output_of = [&](const std::string& w) -> const OutputDecl* {
        if (!a.procedure) return nullptr;
        const OutputDecl* found = nullptr;
        for (const OutputDecl& o : a.procedure->outputs)
            if (ask_input_words(o.symbol, o.meaning).count(w)) {
                if (found) return nullptr;  // a word of two results names neither
                found = &o;
            }
        return found;
    };
    for (size_t start = 0; start < a.t.size();) {
        size_t end = start;
        while (end < a.t.size() && !sentence_end(a.t[end])) ++end;
        std::vector<Application> apps;
        for (size_t i = start; i < end; ++i) {
            if (!a.word(i)) continue;
            const std::string& w = a.q.bare_words[i];
            if (a.q.bare_stop[i] || a.q.bare_data[i] || !a.own_word(w)) continue;
            size_t j = i + 1;
            while (j < end && j < i + 3 && a.word(j) && data_word(ask_fold_word(a.t[j].text))) ++j;
            auto value_between = [&](size_t from, size_t to) {
                for (size_t k = from; k < to; ++k)
                    if (a.t[k].kind == TokenKind::NumberToken || a.t[k].kind == TokenKind::ListToken) return true;
                return false;
            };
            // "phi of 36 of phi": the word again, of the first one's value.
            for (const Application& first : apps)
                if (first.word == w && i > 0 && a.word(i - 1) && a.t[i - 1].text == "of" && value_between(first.of + 1, i)) {
                    a.doubt("'" + written(a.t, first.at, end) + "' applies '" + ask_whole_text(a.t[first.at].raw) +
                            "' to a result of its own, which this reader does not work out");
                    return;
                }
            if (!a.word(j) || j >= end || a.t[j].text != "of") continue;
            for (const Application& first : apps) {
                if (first.word == w) {
                    a.doubt("'" + written(a.t, first.at, end) + "' applies '" + ask_whole_text(a.t[first.at].raw) +
                            "' to a result of its own, which this reader does not work out");
                    return;
                }
                const OutputDecl* o1 = output_of(first.word);
                const OutputDecl* o2 = output_of(w);
                // A clause that asks anew between them ("the gcd of 30 and 45, and what is the lcm of
                // 12 and 18") sets the second beside the first, not inside it.
                const auto asks_anew = [&](size_t from, size_t to) {
                    for (size_t k = from; k < to; ++k)
                        if (a.word(k) && (a.t[k].text == "what" || a.t[k].text == "whats" || a.t[k].text == "how" ||
                                          ask_word_class("linking_verbs").has(a.t[k].text) ||
                                          ask_in_list(QUESTION_VERBS, a.t[k].text) || ask_is_request_verb(a.t[k].text)))
                            return true;
                    return false;
                };
                // "gcd of 12 and 18 and lcm of 5 and 7": a list of values already closed by its own "and"
                // before the second word, which an "and" joins beside it: two requests, neither inside the other.
                const auto beside = [&]() -> std::optional<size_t> {
                    size_t k = i;
                    if (k > first.of + 1 && a.word(k - 1) && a.t[k - 1].text == "the") --k;
                    if (k <= first.of + 1 || !a.word(k - 1) || a.t[k - 1].text != "and") return std::nullopt;
                    --k;
                    bool value = false, joined = false;
                    for (size_t m = first.of + 1; m < k; ++m) {
                        if (a.t[m].kind == TokenKind::NumberToken) {
                            if (value && joined) return k;
                            value = true;
                        } else if (value && a.word(m) && a.t[m].text == "and") {
                            joined = true;
                        }
                    }
                    return std::nullopt;
                };
                if (const std::optional<size_t> join = o1 && o2 && o1 != o2 ? beside() : std::nullopt) {
                    a.doubt("'" + written(a.t, first.at, *join) + "' and '" + written(a.t, i, end) +
                            "' are two questions, which this reader does not work out together");
                    return;
                }
                if (o1 && o2 && o1 != o2 && value_between(first.of + 1, i) && !asks_anew(first.of + 1, i)) {
                    a.doubt("'" + written(a.t, first.at, end) + "' applies '" + ask_whole_text(a.t[i].raw) + "' inside '" +
                            ask_whole_text(a.t[first.at].raw) + " of', which this reader does not work out");
                    return;
                }
            }
            apps.push_back({i, j, w});
        }
        start = end + 1;
    }
}

// "don't care" names a kind of row of a Boolean function; it negates nothing.
bool dont_care(const QuestionTokens& t, size_t i) {
    return i + 1 < t.size() && t[i + 1].kind == TokenKind::WordToken && (t[i + 1].text == "care" || t[i + 1].text == "cares");
}

// Each word the path did not read: harmless, a word of the question's frame,
// a word of the capability's own texts, a data word or an input's name; or
// else left over. A negation is left over in any case.
bool input_counts_things(const Procedure& p, const std::string& name);

// Whether the reading recorded the token as written for the input.
bool written_at(const NamedInput& in, const QuestionToken& t) {
    return t.end > t.begin && std::any_of(in.written.begin(), in.written.end(),
                                          [&](const auto& span) { return t.begin >= span.first && t.end <= span.second; });
}

// Whether the value at token k went into an input that counts things.
bool counts_things_at(const Account& a, size_t k) {
    for (const NamedInput& in : a.reading.inputs)
        if (written_at(in, a.t[k])) return input_counts_things(*a.procedure, in.name);
    return false;
}

// "from 15 teachers": a plural right after a value the reading put in an
// input that counts things names the things it counts, where the plural is
// no word of any capability (which could say what the value is: "15 edges",
// "3 boxes").
bool names_what_a_value_counts(const Account& a, size_t i) {
    if (i == 0 || !a.number(i - 1) || !a.word(i) || !a.procedure) return false;
    const QuestionToken& w = a.t[i];
    // "from 10 men's clubs": a possessive names the owners of the counted things, not the things.
    if (w.raw.find('\'') != std::string::npos || w.raw.find("\u2019") != std::string::npos) return false;
    static constexpr std::array<std::string_view, 8> kIrregular = {"people", "men", "women", "children", "persons", "mice", "geese", "sheep"};
    const std::string folded = ask_fold_word(w.text);
    if (folded == w.text && !ask_in_list(kIrregular, w.text)) return false;  // no plural
    if (a.index.word_weights.count(folded) || a.index.word_weights.count(w.text)) return false;
    return counts_things_at(a, i - 1);
}

// "chosen from 10 couples", "2 cards from 10 hands": a pool counted in groups
// holds more things than its count, so the value is not the number of things
// chosen from, whatever the capability writes.
bool pool_of_groups(const Account& a, size_t i) {
    static constexpr std::array<std::string_view, 24> kGroupNouns = {
        "couples", "pairs", "teams", "groups", "families", "hands", "squads", "crews", "bands", "classes", "committees", "trios",
        "quartets", "packs", "decks", "sets", "bundles", "batches", "clubs", "households", "gangs", "troops", "flocks", "herds",
    };
    if (i < 2 || !a.number(i - 1) || !a.word(i) || !a.procedure) return false;
    // "chosen from each of 10 men": a choice made from each one, not from one pool of them.
    const bool each = i >= 3 && a.word(i - 2) && a.t[i - 2].text == "of" && a.word(i - 3) && a.t[i - 3].text == "each";
    if (!each && !ask_in_list(kGroupNouns, a.t[i].text)) return false;
    const bool pool = each || a.word(i - 2) && (a.t[i - 2].text == "from" || a.t[i - 2].text == "among" ||
                                        (a.t[i - 2].text == "of" && i >= 3 && a.word(i - 3) && a.t[i - 3].text == "out"));
    if (!pool) return false;
    return counts_things_at(a, i - 1);
}

// "I'm 42 and still can't do this: what is phi(36)?": a sentence before the one that asks,
// with no value of it read and no word of the capability, is about the asker, not what is asked;
// a negation there changes nothing read. Words of asking claimed in it ("my", "of") read no
// value, and a word of grammar names no capability. Its words are left for the account to quote.
bool aside_before_reading(const Account& a, size_t token) {
    return ask_negation_in_asker_sentence(a.t, token, [&](size_t k) {
        if (a.word(k)) return !ask_is_stop_word(a.t[k].text) && a.own_word(ask_fold_word(a.t[k].text));
        return a.read[k] && a.t[k].kind != TokenKind::PunctToken;
    });
}

// Whether a word may be one that opens a condition (ask_own_condition_end): "if",
// "when", "where" or "whenever" in any case. Most words are not, and need no look
// for the clause after them; a word with a letter past ASCII is looked at in full.
bool may_open_condition(std::string_view text) {
    static constexpr std::array<std::string_view, 4> kOpeners = {"if", "when", "where", "whenever"};
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) return true;
    // Each opener begins with "i" or "w", in either case.
    if (text.empty() || ((text[0] | 0x20) != 'i' && (text[0] | 0x20) != 'w')) return false;
    std::array<char, 8> lower{};
    if (text.size() > lower.size()) return false;
    for (size_t k = 0; k < text.size(); ++k) lower[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
    return ask_in_list(kOpeners, std::string_view(lower.data(), text.size()));
}

bool making_verb_opening(const Account& a, size_t token) {
    static const WordClass& making = ask_word_class("making_verbs");
    if (!a.word(token) || (!making.has(a.t[token].text) && !making.in_phrase(a.t[token].text))) return false;
    const auto [first, last] = ask_making_verb_at_asking(a.t);
    return token >= first && token < last;
}

void leftover_words(Account& a) {
    bool negation = std::any_of(a.reading.doubt.begin(), a.reading.doubt.end(), [](const std::string& d) {
        return d.ends_with("changes the meaning in a way this reader does not read");
    });
    // The capability's input and result symbols in small letters, made for the first word that needs them.
    std::optional<std::pair<std::vector<std::string>, std::vector<std::string>>> symbols;
    for (const QuestionFacts::Piece& piece : a.q.pieces) {
        if (pool_of_groups(a, piece.token)) {
            a.flagged[piece.token] = true;
            if (a.word(piece.token - 3) && a.t[piece.token - 3].text == "each") a.flagged[piece.token - 3] = true;
            continue;
        }
        // "the cycle 1-2, 2-3, 3-4": a name the edges do not bear out says what no input holds.
        if (ask_graph_misnamed_at(a.t, piece.token, a.reading.inputs)) {
            a.flagged[piece.token] = true;
            continue;
        }
        if (a.read[piece.token]) continue;
        if (piece.negation && !aside_before_reading(a, piece.token) && !ask_sets_apart_in_correction(a.t, piece.token)) {
            if (!negation)
                a.doubt("the word '" + piece.text + "' changes the meaning in a way this reader does not read");
            negation = true;
            continue;
        }
        // A data word that names an item of a worksheet or a book, right before its number and after no
        // article ("the number in Figure 7", "as in item 3"; "the figure 7" is the numeral): the values are
        // found there, not in the question, and the number is no value of it.
        if (piece.data && names_an_item(a, piece.token)) {
            a.flagged[piece.token] = true;
            continue;
        }
        if (piece.harmless || piece.data) continue;
        // "Make a truth table of ...", "Write out the truth table ...": a verb asking for a thing
        // made or shown, with its particle, that opens the clause that asks only asks for it.
        if (making_verb_opening(a, piece.token)) continue;
        // "Check whether p | ~p is always true", "Find out whether ...": the "whether" after a verb that
        // asks, and the particle between them, only open the statement whose yes or no it asks.
        if (piece.text == "whether" && ask_opens_a_statement(a.t, piece.token)) continue;
        if (piece.text == "out" && a.word(piece.token + 1) && a.t[piece.token + 1].text == "whether" &&
            ask_opens_a_statement(a.t, piece.token + 1))
            continue;
        // "ways to arrange", "ways are there to choose": the "to" of the
        // counted act's verb, before a word, relates no value.
        if (piece.text == "to" && piece.token > 0 && a.word(piece.token + 1) && a.word(piece.token - 1)) {
            const size_t at = piece.token;
            const auto ways = [&](size_t k) { return a.word(k) && (a.t[k].text == "ways" || a.t[k].text == "way"); };
            if (ways(at - 1) || (at >= 3 && a.t[at - 1].text == "there" && ways(at - 3))) continue;
        }
        // "Simplify F to a minimal sum of products", "Write F as a minimal DNF": the word that says what
        // the value read right before it is made into, where the capability's own word for what it
        // gives follows, past an article only.
        if ((piece.text == "to" || piece.text == "into" || piece.text == "as") && piece.token > 0) {
            const QuestionToken& before = a.t[piece.token - 1];
            // A formula or a list closes right before it; after a number, "to" opens a verb ("a shift of 7 to encrypt").
            const bool value_before = (a.read[piece.token - 1] && before.kind == TokenKind::ListToken) ||
                                      (before.kind == TokenKind::PunctToken && (before.raw == ")" || before.raw == "]"));
            size_t k = piece.token + 1;
            while (a.word(k) && (a.t[k].text == "a" || a.t[k].text == "an" || a.t[k].text == "the")) ++k;
            if (value_before && a.word(k) && a.own_word(ask_fold_word(a.t[k].text))) continue;
        }
        // "biggest" where the capability writes "maximum".
        const std::span<const std::string_view> same = piece.same_extreme;
        if (std::any_of(same.begin(), same.end(), [&](std::string_view w) { return a.own_word(std::string(w)); })) continue;
        // "when order matters" where the capability writes "if order matters": a condition's
        // opening word says only that a condition follows, whose own words are claimed apart.
        static constexpr std::array<std::string_view, 4> kSameOpening = {"if", "when", "where", "whenever"};
        if (ask_in_list(kSameOpening, piece.folded) &&
            std::any_of(kSameOpening.begin(), kSameOpening.end(), [&](std::string_view w) { return a.own_word(std::string(w)); }))
            continue;
        // "if order does not matter" where the capability writes "order does not matter": the
        // opening of a condition whose words are one of the capability's keyword phrases, read whole.
        if (a.procedure && may_open_condition(a.t[piece.token].text))
            if (const std::optional<size_t> end = ask_own_condition_end(*a.procedure, a.t, piece.token)) {
                for (size_t k = piece.token; k < *end; ++k) a.read[k] = true, a.flagged[k] = false;
                continue;
            }
        // "different" where the capability writes "distinct".
        if (const std::string_view qualifier = ask_same_qualifier(piece.folded); !qualifier.empty() && a.own_word(std::string(qualifier)))
            continue;
        if (a.own_word(piece.folded)) {
            const bool relation = std::find(RELATION_WORDS.begin(), RELATION_WORDS.end(), piece.text) != RELATION_WORDS.end();
            if (!relation || relates_a_value(a, piece.token, piece.text)) continue;
        }
        if (names_what_a_value_counts(a, piece.token)) continue;
        // "the star 1-2, 1-3, 1-4": the graph's name, which its edges bear out.
        if (ask_graph_named_at(a.t, piece.token, a.reading.inputs)) continue;
        // An input's or a result's own symbol ("n = 12", "has_cycle").
        bool symbol = false;
        if (a.procedure) {
            if (!symbols) {
                symbols.emplace();
                for (const InputDecl& in : a.procedure->inputs) symbols->first.push_back(ask_lower(in.symbol));
                for (const OutputDecl& o : a.procedure->outputs) symbols->second.push_back(ask_lower(o.symbol));
            }
            symbol = std::find(symbols->first.begin(), symbols->first.end(), piece.text) != symbols->first.end();
            if (!symbol && !symbols->second.empty()) {
                const std::string typed = ask_without_apostrophes(a.t[piece.token].text);
                symbol = std::find(symbols->second.begin(), symbols->second.end(), typed) != symbols->second.end();
            }
            // The capability's key as a call's name ("mod_pow(base=3, ...)") names the capability.
            const size_t next = piece.token + 1;
            symbol = symbol || (a.t[piece.token].text == a.procedure->key && next < a.t.size() && a.t[next].raw == "(" &&
                                !a.t[next].space_before);
            // The letter the question names the asked result by ("the shared secret s?").
            if (!symbol && ask_char_count(piece.text) == 1)
                symbol = ask_letter_naming_result(*a.procedure, a.reading.target ? *a.reading.target : a.procedure->primary,
                                                  a.t) == std::optional<size_t>(piece.token);
        }
        if (!symbol) a.flagged[piece.token] = true;
    }
}

// Words that tell capabilities apart, written in a row: another capability's
// keyword phrase ("with repetition" for combinations, "product of sums" for a
// sum of products), and a qualifier with a word after it that this
// capability never writes after it ("distinct odd parts").
void telling_phrases(Account& a) {
    if (!a.capability) return;
    const AskCapability& own = a.index.capabilities[*a.capability];
    const std::vector<std::string>& words = a.q.pair_words;
    // A phrase the path read whole is the documented wording's own.
    auto read_whole = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k)
            if (!a.read[k]) return false;
        return true;
    };
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        const auto phrases = a.index.phrases_by_first_word.find(words[i]);
        if (phrases != a.index.phrases_by_first_word.end())
            for (size_t p : phrases->second) {
                const KeywordPhrase& phrase = a.index.keyword_phrases[p];
                const size_t end = i + phrase.words.size();
                if (end > words.size() || !std::equal(phrase.words.begin(), phrase.words.end(), words.begin() + static_cast<std::ptrdiff_t>(i)) ||
                    read_whole(i, end))
                    continue;
                if (std::find(phrase.capabilities.begin(), phrase.capabilities.end(), *a.capability) != phrase.capabilities.end())
                    continue;
                bool written_too = true;
                for (size_t k = 0; k + 1 < phrase.words.size(); ++k)
                    written_too = written_too && own.word_pairs.count(ask_word_pair(phrase.words[k], phrase.words[k + 1]));
                if (!written_too)
                    for (size_t k = i; k < end; ++k) a.flagged[k] = true;
            }
    }
    // A qualifier with the word after it ("distinct parts"), and "at" before
    // "least" or "most": pairs the capability's own texts write, unless the
    // path read both words.
    // Whether each word is a qualifier, as the question's facts hold it.
    const auto qualifier = [&](size_t i) { return a.q.qualifiers[i] == 1; };
    // A condition the capability itself assumes, written of the same thing with one more word of it
    // between ("undirected simple graph" of "the undirected graph"), is the capability's own.
    const auto assumed = [&](const std::string& q, const std::string& w) {
        if (!a.procedure) return false;
        for (const std::string& text : a.procedure->assumptions) {
            const std::vector<std::string> ws = ask_words(text);
            for (size_t k = 0; k + 1 < ws.size(); ++k)
                if (ws[k] == q && (ws[k + 1] == w || (k + 2 < ws.size() && ws[k + 2] == w))) return true;
        }
        return false;
    };
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i].empty() || words[i + 1].empty() || (a.read[i] && a.read[i + 1])) continue;
        if (qualifier(i) && assumed(words[i], words[i + 1])) {
            a.read[i] = true;
            a.flagged[i] = false;
            continue;
        }
        const bool qualified = qualifier(i) || (words[i] == "at" && qualifier(i + 1));
        const std::string_view same = ask_same_qualifier(words[i]);
        if (qualified && !own.word_pairs.count(ask_word_pair(words[i], words[i + 1])) &&
            (same.empty() || !own.word_pairs.count(ask_word_pair(std::string(same), words[i + 1]))))
            a.flagged[i] = a.flagged[i + 1] = true;
    }
    // A qualifier that ends its clause ("Made distinct.", "Order matters, all
    // distinct.") says something of the counted things or of the result with no
    // word it qualifies: the reading accounts for it only where the
    // capability's own texts end a clause with it too.
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty() || a.read[i] || !qualifier(i) || (i > 0 && words[i - 1] == "at")) continue;
        if (i + 1 < words.size() && !ask_ends_clause(a.t[i + 1])) continue;
        const std::string_view same = ask_same_qualifier(words[i]);
        if (!own.word_pairs.count(ask_word_pair(words[i], "")) &&
            (same.empty() || !own.word_pairs.count(ask_word_pair(std::string(same), ""))))
            a.flagged[i] = true;
    }
    // A qualifier said of things with a copula ("the A's are distinguishable",
    // "the boxes are identical") tells what is counted as the pair before it
    // does after it, unless the capability's own texts write it so.
    static constexpr std::array<std::string_view, 6> kCopulas = {"is", "are", "be", "was", "were", "being"};
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i].empty() || a.read[i] || !qualifier(i) || !ask_in_list(kCopulas, words[i - 1])) continue;
        if (!own.word_pairs.count(ask_word_pair(words[i - 1], words[i]))) a.flagged[i] = true;
    }
}

// Words that say how many of the counted things a condition holds for ("so that
// every letter is in its own envelope"). Each is one of the capability's words,
// yet the condition it heads is the documented one only as a documented text
// writes it: "every" of "every letter is in a wrong envelope" beside "its own
// envelope" of "no letter is in its own envelope" asks the opposite count.
constexpr std::array<std::string_view, 6> kQuantifying = {"every", "each", "all", "any", "some", "none"};

// Words that open a condition: "so that", "such that", "if", "where".
constexpr std::array<std::string_view, 5> kConditionOpening = {"that", "if", "where", "when", "unless"};

// A text's words as the account compares them: folded, a number as "#".
std::vector<std::string> compared_words(std::string_view text) {
    std::vector<std::string> out;
    std::string w;
    bool digits = false;
    auto flush = [&] {
        if (!w.empty()) out.push_back(digits ? std::string("#") : ask_fold_word(ask_without_apostrophes(w)));
        w.clear();
        digits = false;
    };
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isdigit(u)) {
            if (!w.empty() && !digits) flush();
            digits = true;
            w += c;
        } else if (std::isalpha(u) || c == '\'' || u >= 0x80) {
            if (digits) flush();
            w += static_cast<char>(std::tolower(u));
        } else {
            flush();
        }
    }
    flush();
    return out;
}

// The capability's documented texts, each as compared_words has it: they are
// the procedure's alone, so they are worked out once per index and kept there.
std::shared_ptr<const DocumentedWords> documented_words(const AskIndex& index, const Procedure& procedure) {
    AskIndexMemo& memo = *index.memo;
    {
        const std::lock_guard<std::mutex> guard(memo.documented_words_lock);
        if (auto at = memo.documented_words.find(procedure.key); at != memo.documented_words.end() && at->second->procedure == &procedure)
            return at->second;
    }
    auto words = std::make_shared<DocumentedWords>();
    words->procedure = &procedure;
    for (const auto* texts : {&procedure.questions, &procedure.templates, &procedure.keywords})
        for (const std::string& text : *texts) words->texts.push_back(compared_words(text));
    const std::lock_guard<std::mutex> guard(memo.documented_words_lock);
    memo.documented_words[procedure.key] = words;
    return words;
}

// An unread quantifying word that opens a condition is claimed only with the
// words after it up to the clause's end written in a row by one documented
// text of the capability. Elsewhere ("the degree of each vertex") it heads no condition.
void quantified_conditions(Account& a) {
    if (!a.procedure) return;
    std::shared_ptr<const DocumentedWords> documented;
    for (size_t i = 0; i < a.t.size(); ++i) {
        if (!a.word(i) || a.read[i] || a.flagged[i] || !ask_in_list(kQuantifying, a.t[i].text)) continue;
        if (i == 0 || !a.word(i - 1) || !ask_in_list(kConditionOpening, a.t[i - 1].text)) continue;
        std::vector<std::string> clause;
        for (size_t k = i; k < a.t.size(); ++k) {
            if (a.t[k].kind == TokenKind::PunctToken) {
                if (sentence_end(a.t[k]) || a.t[k].raw == ",") break;
                continue;
            }
            if (a.number(k)) clause.emplace_back("#");
            else if (a.word(k)) clause.push_back(a.q.bare_words[k]);
        }
        if (clause.size() < 2) continue;
        if (!documented) documented = documented_words(a.index, *a.procedure);
        const bool written = std::any_of(documented->texts.begin(), documented->texts.end(), [&](const std::vector<std::string>& d) {
            return std::search(d.begin(), d.end(), clause.begin(), clause.end()) != d.end();
        });
        if (!written) a.flagged[i] = true;
    }
}

// "number of proper divisors": a qualifier that one result of the capability
// has in its meaning and the asked one has not is asked of that other result.
void qualifier_of_another_result(Account& a) {
    if (!a.procedure || !a.reading.target) return;
    const auto target = std::find_if(a.procedure->outputs.begin(), a.procedure->outputs.end(),
                                     [&](const OutputDecl& o) { return o.symbol == *a.reading.target; });
    if (target == a.procedure->outputs.end()) return;
    WordSet asked = ask_input_words(target->symbol, target->meaning);
    // A qualifier of what is given ("the directed graph") or of the capability itself says nothing of the result.
    for (const InputDecl& in : a.procedure->inputs)
        for (const std::string& w : ask_input_words(in.symbol, in.meaning)) asked.insert(w);
    for (const std::string& w : ask_words(a.procedure->name)) asked.insert(w);
    for (size_t i = 0; i < a.t.size(); ++i) {
        if (!a.word(i) || a.read[i]) continue;
        const std::string& w = a.q.bare_words[i];
        if (!ask_is_qualifier_word(w) || asked.count(w)) continue;
        for (const OutputDecl& o : a.procedure->outputs)
            if (o.symbol != target->symbol && ask_input_words(o.symbol, o.meaning).count(w)) {
                a.doubt("the question says '" + ask_whole_text(a.t[i].raw) + "', which the " + o.symbol +
                        " result has and the asked " + target->symbol + " has not");
                break;
            }
    }
}

// "What is the index of the prime 97?": the asked words name what the
// capability takes, not anything it gives.
void asked_for_an_input(Account& a) {
    if (!a.procedure || !a.q.asked_of) return;
    const std::string& asked = *a.q.asked_of;
    for (size_t i = 0; i < a.t.size(); ++i)
        if (a.word(i) && a.read[i] && a.q.bare_words[i] == asked) return;
    for (const OutputDecl& o : a.procedure->outputs)
        if (ask_input_words(o.symbol, o.meaning).count(asked)) return;
    if (ask_name_word_set(a.procedure->name).count(asked)) return;
    for (const InputDecl& in : a.procedure->inputs)
        if (ask_input_words(in.symbol, in.meaning).count(asked)) {
            a.doubt("the question asks for the '" + asked + "', which this capability takes rather than gives");
            return;
        }
}

// Whether the words from i on open a question: a question word or a verb
// that asks for a result, after words that only join ("also", "and", "then").
bool opens_question(const QuestionTokens& t, size_t i, size_t end, size_t openers = QUESTION_OPENERS.size()) {
    auto word = [&](size_t k) { return k < t.size() && t[k].kind == TokenKind::WordToken; };
    while (i < end && word(i) &&
           (t[i].text == "also" || t[i].text == "and" || t[i].text == "then" || t[i].text == "now" ||
            ask_is_harmless_word(t[i].text)))
        ++i;
    if (i >= end || !word(i)) return false;
    const std::string w = ask_without_apostrophes(t[i].text);
    return std::find(QUESTION_OPENERS.begin(), QUESTION_OPENERS.begin() + static_cast<std::ptrdiff_t>(openers), w) !=
           QUESTION_OPENERS.begin() + static_cast<std::ptrdiff_t>(openers);
}

// One question at a time: a text that asks more than one is read as none. A short
// follow-up that names only what the capability gives ("Do BFS from 1 on ... What order?")
// asks for the first question's result, no question of its own. One that bids ("Find c2.")
// says which result only where none is named before it: after "What is gcd(12, 18)?",
// "Compute the lcm." asks for a second.
// The words a short follow-up question opens with ("What order?").
constexpr std::array<std::string_view, 4> kFollowUpWords = {"what", "which", "how", "whats"};

void two_questions(Account& a) {
    size_t asked = a.q.questions;
    const auto result_named_before = [&](size_t first) {
        if (!a.procedure) return false;
        for (size_t k = 0; k < first; ++k)
            if (a.word(k) && std::any_of(a.procedure->outputs.begin(), a.procedure->outputs.end(), [&](const OutputDecl& o) {
                    return ask_fold_word(ask_lower(o.symbol)) == a.q.bare_words[k];
                }))
                return true;
        return false;
    };
    for (const auto& [first, last] : a.q.follow_ups) {
        if (!ask_in_list(kFollowUpWords, ask_without_apostrophes(a.t[first].text)) && result_named_before(first)) continue;
        bool own = true;
        for (size_t k = first; k < last && own; ++k) {
            if (!a.word(k)) continue;
            const std::string& w = a.q.bare_words[k];
            own = ask_is_question_frame_word(w) || a.q.bare_stop[k] || a.own_word(w);
        }
        if (own && asked > 1) --asked;
    }
    if (asked >= 2) a.doubt("the text holds more than one question: ask them one at a time");
}

void flagged_words(Account& a) {
    size_t reported = 0;
    for (size_t i = 0; i < a.t.size() && reported < kWordDoubtLimit; ++i) {
        if (!a.flagged[i]) continue;
        // A run ends where text was taken out between two of its words ("teacher (she has taught
        // for 20 years) gave"): a quote is a stretch as typed, never words joined across an aside.
        const auto apart = [&](size_t k) {
            return a.t[k - 1].end > a.t[k - 1].begin && a.t[k].end > a.t[k].begin && a.t[k].begin > a.t[k - 1].end + 2;
        };
        size_t end = i;
        while (end < a.t.size() && a.flagged[end] && (end == i || !apart(end))) ++end;
        // The number a word of the run labels, right after it and read by no step ("page 112" of
        // "According to page 112"), is what the word says: the stretch as typed holds it, quoted whole.
        if (end < a.t.size() && a.t[end].kind == TokenKind::NumberToken && !a.read[end] && !apart(end) &&
            a.t[end - 1].kind == TokenKind::WordToken && ask_word_class("worksheet_label_words").has(ask_lower(a.t[end - 1].raw)))
            ++end;
        const auto [from, to] = ask_bound_phrase_around(a.t, i, end);
        a.doubt("the question says '" + written(a.t, from, to) + "', which this reading does not account for");
        ++reported;
        i = end - 1;  // the next run may start right where this one was cut
    }
}

// The questions a text asks: its sentences that each ask (one about "the
// result" of another sentence asks a second), and the clauses
// opened by "and" or after a comma that ask again ("Is 17 prime and what is
// the next prime?", "Is the graph a tree, and is it bipartite?"). A clause
// after a comma counts only where the sentence asked before it ("For the
// graph [[1, 2]], is it connected?" asks once).
size_t questions_asked(const QuestionTokens& t) {
    auto word = [&](size_t k) { return k < t.size() && t[k].kind == TokenKind::WordToken; };
    size_t asking = 0;
    // A request for help before the question asks nothing itself ("Could you help me? ...").
    for (size_t start = ask_harmless_opening(t, 0, t.size()); start < t.size();) {
        size_t end = start;
        while (end < t.size() && !sentence_end(t[end])) ++end;
        size_t in_sentence = end > start && opens_question(t, start, end) ? 1 : 0;
        // "... Is the result prime?": a question about the answer of another sentence.
        if ((start > 0 || end + 1 < t.size()) && start + 2 < end && word(start) && word(start + 1) && word(start + 2) &&
            (t[start].text == "is" || t[start].text == "are" || t[start].text == "does") && t[start + 1].text == "the" &&
            (t[start + 2].text == "result" || t[start + 2].text == "answer"))
            ++in_sentence;
        for (size_t i = start + 1; i < end; ++i) {
            const bool joined = word(i) && t[i].text == "and";
            const bool after_comma = t[i].kind == TokenKind::PunctToken && t[i].raw == "," && in_sentence > 0;
            if ((joined || after_comma) && opens_question(t, i + 1, end, kAndOpeners)) ++in_sentence;
        }
        asking += in_sentence;
        start = end + 1;
    }
    return asking;
}

// The short asking sentences after the first: "what", "which" or "how", at most two words
// more, no value, closed by a question mark ("What order?", "Which vertices?"); or a verb that
// asks for a result and at most two words more, no value, closed by the sentence's mark or the
// text's end ("Find c2.").
std::vector<std::pair<size_t, size_t>> follow_ups_of(const QuestionTokens& t) {
    std::vector<std::pair<size_t, size_t>> out;
    size_t start = 0;
    while (start < t.size() && !sentence_end(t[start])) ++start;
    for (start = start + 1; start < t.size();) {
        size_t end = start;
        while (end < t.size() && !sentence_end(t[end])) ++end;
        size_t words = 0;
        static constexpr std::array<std::string_view, 5> kBidding = {"find", "compute", "calculate", "determine", "give"};
        const bool word = end > start && t[start].kind == TokenKind::WordToken;
        const std::string first = word ? ask_without_apostrophes(t[start].text) : std::string();
        bool plain = word && opens_question(t, start, end) &&
                     ((end < t.size() && t[end].raw == "?" && ask_in_list(kFollowUpWords, first)) || ask_in_list(kBidding, first));
        for (size_t k = start; k < end && plain; ++k) {
            plain = t[k].kind == TokenKind::WordToken;
            ++words;
        }
        if (plain && words <= 3) out.emplace_back(start, end);
        start = end + 1;
    }
    return out;
}

// "what is the X of Y": a question verb asks for X, and Y is what is given.
std::optional<std::string> asked_of(const QuestionTokens& t) {
    const auto [start, end] = ask_asked_span(t);
    if (start >= t.size() || t[start].kind != TokenKind::WordToken || !ask_in_list(QUESTION_VERBS, t[start].text))
        return std::nullopt;
    const AskedPhrase phrase = ask_asked_phrase(t, start + 1, end);
    if (phrase.head.empty() || phrase.of_words.empty()) return std::nullopt;
    std::string asked = ask_fold_word(phrase.head.back());
    if (ask_is_stop_word(asked) || ask_is_data_set_word(asked) || ask_is_question_frame_word(asked)) return std::nullopt;
    return asked;
}

std::vector<QuestionFacts::Unreadable> unreadable_tokens(const QuestionTokens& t) {
    auto word = [&](size_t k) { return k < t.size() && t[k].kind == TokenKind::WordToken; };
    auto number = [&](size_t k) { return k < t.size() && t[k].kind == TokenKind::NumberToken; };
    auto punct = [&](size_t k, std::string_view raw) {
        return k < t.size() && t[k].kind == TokenKind::PunctToken && t[k].raw == raw;
    };
    std::vector<QuestionFacts::Unreadable> out;
    // A joiner of a list's entries after token k: a comma, "and", "or", or a comma and either.
    auto joined = [&](size_t k) -> size_t {
        const bool joiner = punct(k, ",") || (word(k) && (t[k].text == "and" || t[k].text == "or"));
        if (!joiner) return 0;
        return punct(k, ",") && word(k + 1) && (t[k + 1].text == "and" || t[k + 1].text == "or") ? 2 : 1;
    };
    for (size_t i = 0; i < t.size(); ++i) {
        if (ask_written_in_groups(t[i])) out.push_back({i, i + 1, i, false, false, true, {}, {}});
        // "one thousand, two hundred" joined to a number written without such a comma ("gcd of one
        // thousand, two hundred and three hundred"): its comma may set off its lower groups or part
        // two entries of the list. Where every number of the list writes the comma, it sets off groups.
        const auto plain_number = [&](size_t k) { return number(k) && !ask_words_with_comma(t[k]); };
        if (number(i) && ask_words_with_comma(t[i])) {
            const bool before = (i >= 2 && plain_number(i - 2) && joined(i - 1) == 1) ||
                                (i >= 3 && plain_number(i - 3) && joined(i - 2) == 2);
            const size_t after = joined(i + 1);
            if (before || (after > 0 && plain_number(i + 1 + after)))
                out.push_back({i, i + 1, i, false, false, true, {}, {}});
        }
        if (std::optional<std::string> k = number(i) ? ask_thousands_with_point(t[i].raw) : std::nullopt)
            out.push_back({i, i + 1, i, false, false, false, {}, *k});
        if (std::optional<std::string> group = ask_group_in_list(t[i])) out.push_back({i, i + 1, i, false, false, true, *group, {}});
        // A number with letters glued to it, unless they are an ordinal ("10th"),
        // a variable of a written expression ("2x + 1") or the next factor after
        // a power ("x^3y^4").
        if (number(i) && word(i + 1) && !t[i + 1].space_before && !(i > 0 && punct(i - 1, "^"))) {
            const std::string& w = t[i + 1].text;
            const bool ordinal = ask_in_list(ORDINAL_SUFFIXES, w);
            const bool variable = ask_char_count(w) == 1 && operator_after(t, i + 2);
            if (!ordinal && !variable) out.push_back({i, i + 2, i + 1, false, false, false, {}, {}});
            continue;
        }
        if (number(i) && i > 0 && !t[i].space_before && t[i - 1].kind == TokenKind::PunctToken &&
            (t[i - 1].raw == "\u221A" || t[i - 1].raw == "\u221B" || t[i - 1].raw == "\u221C")) {
            out.push_back({i - 1, i + 1, i, false, true, false, {}, {}});
            continue;
        }
        // "5!" is 120, or an exclamation: either way not plainly 5. Three
        // marks or more ("5!!!") only exclaim.
        size_t marks = 0;
        while (punct(i + 1 + marks, "!") && !t[i + 1 + marks].space_before) ++marks;
        if (number(i) && (marks == 1 || marks == 2)) {
            out.push_back({i, i + 1 + marks, i, false, true, false, {}, {}});
            continue;
        }
        if (t[i].kind == TokenKind::NumberToken || t[i].kind == TokenKind::ListToken) continue;
        // A sign standing for an entry: "-, 3, 2, 2", "3, ?, 2".
        if (t[i].kind == TokenKind::PunctToken && ask_in_list(LIST_SIGN_ENTRIES, t[i].raw) &&
            ((punct(i + 1, ",") && number(i + 2)) ||
             (i >= 2 && punct(i - 1, ",") && number(i - 2) && (punct(i + 1, ",") || punct(i + 1, ")"))))) {
            out.push_back({i, i + 1, i, true, false, false, {}, {}});
            continue;
        }
        if (has_foreign_digit(t[i].raw)) {
            // A superscript on a variable is a power ("13y²"), not a value.
            if (i > 0 && word(i - 1) && !t[i].space_before && ask_char_count(t[i - 1].raw) == 1) continue;
            out.push_back({i > 0 && number(i - 1) && !t[i].space_before ? i - 1 : i, i + 1, i, false, false, false, {}, {}});
            continue;
        }
        if (!word(i)) continue;
        // "2, 2, x?", "12, eighteen and 24": a word among the numbers of a list,
        // after a number and before another or at the end of the sentence.
        const bool after_number = (i >= 2 && punct(i - 1, ",") && number(i - 2)) ||
                                  (i >= 3 && word(i - 1) && (t[i - 1].text == "and" || t[i - 1].text == "or") &&
                                   number(i - 2) && punct(i - 3, ","));
        // At the end of a sentence the word closes a list only after two numbers: "2, 2, x?" lists,
        // "the square root of 1000, rounded?" writes one number and a word about the result.
        // An "and" or "or" before the last number closes the list: a word after a comma there is
        // no entry ("between 10 and 20, exclusive?").
        const bool second_before = i >= 4 && number(i - 4) &&
                                   (punct(i - 3, ",") ||
                                    (word(i - 3) && (t[i - 3].text == "and" || t[i - 3].text == "or") && !punct(i - 1, ",")));
        const bool before_number =
            ((punct(i + 1, ",") || (word(i + 1) && (t[i + 1].text == "and" || t[i + 1].text == "or"))) && number(i + 2)) ||
            ((i + 1 >= t.size() || sentence_end(t[i + 1])) && second_before) || punct(i + 1, ")") || punct(i + 1, "]");
        const bool in_list = (after_number && before_number) || (punct(i + 1, ",") && number(i + 2) && i >= 1 && punct(i - 1, ","));
        if (!in_list) continue;
        const std::string w = ask_without_apostrophes(t[i].text);
        // "a shift of 3, no, 4": a word that takes the value before it back is no entry.
        if (!ask_is_harmless_word(w) && !ask_is_question_frame_word(w) && w != "or" && !ask_corrects_at(t, i))
            out.push_back({i, i + 1, i, true, false, false, {}, {}});
    }
    return out;
}

// The input holding the number written at token `at`; of two inputs of one
// value ("q = 11 ..., c = 11"), the one named right before it, else both.
std::string number_input_at(const Account& a, size_t at, double value) {
    std::string all;
    for (const NamedInput& in : a.reading.inputs) {
        if (!in.written.empty()) continue;  // its step recorded where it is written
        if (account_number_of(in.value) != value) continue;
        all += (all.empty() ? "" : ", ") + in.name;
        for (size_t k = at; k-- > 0 && at - k <= 2;)
            if (a.word(k) && a.t[k].raw == in.name) return in.name;
    }
    return all;  // "a 4 by 4 grid": each 4 writes both, as far as the words tell
}

// The input whose value a number or list token writes: a number equal to it,
// a list equal to it or holding its numbers ("(14, 6)" of n and k). Empty where
// none does.
std::string input_written(const Account& a, const QuestionToken& t) {
    std::string names;
    const auto add = [&](const std::string& name) {
        if (names.find(name) == std::string::npos) names += (names.empty() ? "" : ", ") + name;
    };
    if (t.kind == TokenKind::NumberToken) {
        if (std::string in = number_input_at(a, static_cast<size_t>(&t - a.t.data()), t.value); !in.empty())  // t is one of the question's tokens
            return in;
        // A vertex or a text typed as digits ("starting from 2": source '2').
        for (const NamedInput& in : a.reading.inputs) {
            if (!in.written.empty()) continue;  // its step recorded where it is written
            if (const auto* text = std::get_if<InputValue::Text>(&in.value.v); text && text->text == t.raw) return in.name;
        }
        return {};
    }
    const std::optional<JsonValue> list = ask_read_list_literal(t.raw);
    if (!list) return {};
    for (const NamedInput& in : a.reading.inputs) {
        if (!in.written.empty()) continue;  // its step recorded where it is written
        if (ask_json_equal(ask_input_value_to_json(in.value), *list)) return in.name;
    }
    if (!list->is_array()) return {};
    for (const JsonValue& item : list->items())
        for (const NamedInput& in : a.reading.inputs) {
            if (!in.written.empty()) continue;  // its step recorded where it is written
            if (const std::optional<double> v = account_number_of(in.value); v && item.is_number() && std::stod(item.number_text()) == *v)
                add(in.name);
        }
    return names;
}

// The input that took the number as the bound written on it ("below 13" of x = 12).
// A number the path read that is an entry of a list input ("2, 3 and 4" of
// counts [2, 3, 4]): that input's.
// A list written whole ("[[1, 2], [2, 3]]") is that token's: the "2" of
// "2-coloured" beside it is none of its entries.
std::string entry_written(const Account& a, const QuestionToken& t) {
    if (t.kind != TokenKind::NumberToken) return {};
    for (const NamedInput& in : a.reading.inputs) {
        if (!in.written.empty()) continue;  // its step recorded where it is written
        const JsonValue list = ask_input_value_to_json(in.value);
        if (!holds_number(list, t.value)) continue;
        const bool written_whole = std::any_of(a.t.begin(), a.t.end(), [&](const QuestionToken& l) {
            if (l.kind != TokenKind::ListToken) return false;
            const std::optional<JsonValue> literal = ask_read_list_literal(l.raw);
            return literal && ask_json_equal(*literal, list);
        });
        if (!written_whole) return in.name;
    }
    return {};
}

std::string bound_written(const Account& a, const QuestionToken& t) {
    for (const Reading::WrittenBound& b : a.reading.bounds)
        if (b.written.find(t.raw) != std::string::npos) return b.input;
    return {};
}

// The input a word writes: a text holding it as typed ("ATTACK" of the
// message), a choice it names ("decrypt").
std::string word_written(const Account& a, const QuestionToken& t) {
    for (const NamedInput& in : a.reading.inputs) {
        if (!in.written.empty()) continue;  // its step recorded where it is written
        const auto* text = std::get_if<InputValue::Text>(&in.value.v);
        if (!text) continue;
        if (ask_lower(text->text) == t.text) return in.name;
        // A word of a longer text, bounded by what is no letter.
        const std::string lower = ask_lower(text->text);
        for (size_t at = lower.find(t.text); at != std::string::npos; at = lower.find(t.text, at + 1)) {
            const size_t end = at + t.text.size();
            const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
            if ((at == 0 || !letter(lower[at - 1])) && (end == lower.size() || !letter(lower[end]))) return in.name;
        }
    }
    return {};
}

// The numbers a list input holds, where it holds numbers only.
std::optional<std::vector<double>> list_numbers(const JsonValue& list) {
    if (!list.is_array() || list.items().size() < 2) return std::nullopt;
    std::vector<double> out;
    for (const JsonValue& item : list.items()) {
        const std::optional<double> v = item.is_number() ? ask_read_decimal(item.number_text()) : std::nullopt;
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

// A vertex of a pair list the reading holds ("E" of edges A-B, ..., D-E),
// named again apart from the list ("the distance from A to E"): no input takes
// that mention, so no step read it, whatever the list holds.
bool names_listed_vertex(const Account& a, const QuestionToken& t) {
    const auto names = [&](const JsonValue& e) {
        if (e.is_string()) return e.as_string() == t.raw;
        return t.kind == TokenKind::NumberToken && e.is_number() && ask_json_number_value(e) == t.value;
    };
    for (const NamedInput& in : a.reading.inputs) {
        const auto* json = std::get_if<InputValue::Json>(&in.value.v);
        if (!json || !json->value.is_array()) continue;
        for (const JsonValue& pair : json->value.items())
            if (pair.is_array() && pair.items().size() == 2 && std::any_of(pair.items().begin(), pair.items().end(), names))
                return true;
    }
    return false;
}

// A vertex name standing apart from any pair ("to E", "degree of A"): not
// glued to an edge's mark ("A->B"), nor one of a run that lists the graph's
// vertices ("vertices A, B, C").
bool vertex_named_apart(const Account& a, size_t i) {
    const QuestionToken& t = a.t[i];
    if (i > 0 && !t.space_before) return false;
    if (i + 1 < a.t.size() && !a.t[i + 1].space_before && a.t[i + 1].raw != "," && !sentence_end(a.t[i + 1])) return false;
    if (!names_listed_vertex(a, t)) return false;
    const auto listed = [&](size_t comma, size_t other) {
        return comma < a.t.size() && other < a.t.size() && a.t[comma].raw == "," && names_listed_vertex(a, a.t[other]);
    };
    return !listed(i + 1, i + 2) && !(i >= 2 && listed(i - 1, i - 2));
}

bool list_joiner(const QuestionToken& t) { return t.kind == TokenKind::WordToken && (t.text == "and" || t.text == "or"); }

// The entries of `entries` written one after the other from token i, set apart
// by a comma, "and", "or" or blanks ("3, 5 or 7"): their tokens and the joining words.
std::optional<std::pair<std::vector<size_t>, std::vector<size_t>>> entries_run(const QuestionTokens& t, size_t i,
                                                                                const std::vector<double>& entries) {
    if (entries.empty() || i >= t.size() || t[i].kind != TokenKind::NumberToken || t[i].value != entries[0]) return std::nullopt;
    std::vector<size_t> at = {i}, joiners;
    while (at.size() < entries.size()) {
        size_t j = at.back() + 1;
        if (j < t.size() && t[j].kind == TokenKind::PunctToken && t[j].raw == ",") ++j;
        std::optional<size_t> word;
        if (j < t.size() && list_joiner(t[j])) word = j++;
        // Set apart by blanks alone ("gcd 84 36") the entries follow each other.
        if (j >= t.size() || t[j].kind != TokenKind::NumberToken || t[j].value != entries[at.size()]) return std::nullopt;
        if (word) joiners.push_back(*word);
        at.push_back(j);
    }
    return std::pair{std::move(at), std::move(joiners)};
}

// The tokens of an edge list written as a run of pairs ("1-2, 2-3 and 3-1",
// "A->B, B->C") from token i, where they write every pair of `edges` in order.
std::optional<size_t> pairs_run_end(const QuestionTokens& t, size_t i, const JsonValue& edges) {
    const auto scalar = [](const JsonValue& v) { return v.is_string() ? v.as_string() : v.is_number() ? v.number_text() : std::string(); };
    size_t j = i;
    for (size_t k = 0; k < edges.items().size(); ++k) {
        const JsonValue& pair = edges.items()[k];
        if (!pair.is_array() || pair.items().size() != 2) return std::nullopt;
        const std::string from = scalar(pair.items()[0]), to = scalar(pair.items()[1]);
        if (from.empty() || to.empty()) return std::nullopt;
        if (k > 0) {
            if (j < t.size() && t[j].raw == ",") ++j;
            if (j < t.size() && t[j].kind == TokenKind::WordToken && t[j].text == "and") ++j;
        }
        if (j < t.size() && (t[j].raw == from + "-" + to || t[j].raw == from + "->" + to)) {
            ++j;
            continue;
        }
        if (j + 2 < t.size() && t[j].raw == from && (t[j + 1].raw == "-" || t[j + 1].raw == "->" || t[j + 1].raw == "→") &&
            t[j + 2].raw == to) {
            j += 3;
            continue;
        }
        return std::nullopt;
    }
    return j;
}

// The words by which the capability's documented questions join the entries of
// a list input ("3, 5 or 7" of the multiples of any; "12 and 18" of the gcd).
std::vector<std::string> documented_joiners(const AskIndex& index, const std::string& key) {
    AskIndexMemo& memo = *index.memo;
    {
        const std::lock_guard<std::mutex> guard(memo.list_joiners_lock);
        if (auto at = memo.list_joiners.find(key); at != memo.list_joiners.end()) return at->second;
    }
    std::vector<std::string> out;
    for (const FormEntry& form : index.forms) {
        if (form.key != key) continue;
        for (const auto& [name, input] : form.inputs) {
            const JsonValue* documented = nullptr;
            if (const FormFixed* fixed = std::get_if<FormFixed>(&input)) documented = &fixed->value;
            else if (const FormSlot* slot = std::get_if<FormSlot>(&input); slot && slot->how.kind == SlotHow::Kind::InList)
                documented = &slot->how.list;
            const std::optional<std::vector<double>> entries = documented ? list_numbers(*documented) : std::nullopt;
            if (!entries) continue;
            for (size_t i = 0; i < form.tokens.size(); ++i)
                if (const auto run = entries_run(form.tokens, i, *entries)) {
                    for (size_t w : run->second)
                        if (std::find(out.begin(), out.end(), form.tokens[w].text) == out.end()) out.push_back(form.tokens[w].text);
                    break;
                }
        }
    }
    const std::lock_guard<std::mutex> guard(memo.list_joiners_lock);
    memo.list_joiners.emplace(key, out);
    return out;
}

// Words that name things a number counts ("7 items", "a group of 4 entries").
bool names_counted_things(const std::string& folded) {
    static constexpr std::array<std::string_view, 8> kThings = {"item", "entry", "group", "set", "collection", "record",
                                                               "sample", "observation"};
    return ask_in_list(kThings, folded);
}

// An input whose value counts things: its meaning says a number, size or
// count of them ("number of distinct items", "size of the set"), not a bare
// number ("the integer n").
bool input_counts_things(const Procedure& p, const std::string& name) {
    for (const InputDecl& in : p.inputs)
        if (in.symbol == name) {
            const WordSet words = ask_input_words(in.symbol, in.meaning);
            if (words.count("number") || words.count("size") || words.count("count")) return true;
            return std::any_of(words.begin(), words.end(), [](const std::string& w) { return names_counted_things(w); });
        }
    return true;
}

bool glued_after_value(const QuestionTokens& t, size_t i) {
    return i > 0 && !t[i].space_before &&
           (t[i - 1].kind == TokenKind::NumberToken || t[i - 1].kind == TokenKind::ListToken || t[i - 1].raw == ")" ||
            t[i - 1].raw == "]");
}

// Whether the word at i is "over", "about" or "around" right before a value and
// right after a word that joins or a verb ("with over 4 colours", "of about 7
// beads", "can over 4 marbles be chosen"): set so it is no joint of its own but
// says of the number ("more than", "roughly"). "sequences over 3 symbols" and
// "2 over 15" keep the joint.
bool approximating_before_value(const QuestionTokens& t, size_t i, const std::vector<std::string>& value_of) {
    static constexpr std::string_view kWords[] = {"over", "about", "around"};
    static constexpr std::string_view kBefore[] = {"of", "with", "from", "in", "for", "to", "among", "into", "by", "on",
                                                   "at", "than", "can", "could", "be", "is", "are", "was", "were",
                                                   "has", "have", "had", "choose", "pick", "select", "using", "use",
                                                   "many", "=",
                                                   // a word of degree says the same of it ("just over 3", "well over 7")
                                                   "just", "well", "slightly", "barely", "little", "bit", "somewhat"};
    if (i == 0 || i + 1 >= t.size() || t[i].kind != TokenKind::WordToken || t[i + 1].kind != TokenKind::NumberToken ||
        value_of[i + 1].empty() || (t[i - 1].kind != TokenKind::WordToken && t[i - 1].raw != "="))
        return false;
    return std::find(std::begin(kWords), std::end(kWords), t[i].text) != std::end(kWords) &&
           std::find(std::begin(kBefore), std::end(kBefore), t[i - 1].text) != std::end(kBefore);
}

// Whether the word at i says only roughly how much the value right after it is ("Factor about 360",
// "phi(around 36)", "approximately 1000"): the value is not the number written. "What about 223?"
// asks again, and "ask about 5" speaks of something, no value.
bool roughly_before_value(const QuestionTokens& t, size_t i, const std::vector<std::string>& value_of) {
    static constexpr std::string_view kAlways[] = {"approximately", "roughly", "nearly", "almost", "circa", "approx"};
    static constexpr std::string_view kUnlessSpoken[] = {"about", "around"};
    static constexpr std::string_view kSpeaking[] = {"what", "how", "ask", "asks", "asked", "asking", "talk", "think",
                                                     "know", "question", "questions", "forget", "care", "worry"};
    if (i + 1 >= t.size() || t[i].kind != TokenKind::WordToken || t[i + 1].kind != TokenKind::NumberToken ||
        value_of[i + 1].empty())
        return false;
    if (std::find(std::begin(kAlways), std::end(kAlways), t[i].text) != std::end(kAlways)) return true;
    if (std::find(std::begin(kUnlessSpoken), std::end(kUnlessSpoken), t[i].text) == std::end(kUnlessSpoken)) return false;
    return i == 0 || t[i - 1].kind != TokenKind::WordToken ||
           std::find(std::begin(kSpeaking), std::end(kSpeaking), t[i - 1].text) == std::end(kSpeaking);
}

// A mark that ends a sentence: "?", "!", "." or ";" at the end or before the
// next sentence. A "!" glued to a number or a closing bracket, or set apart
// from it by a blank only, is a factorial as much as an exclamation ("5!",
// "F(7)!", "(mod 10) !"): no end mark.
bool account_end_mark(const QuestionTokens& t, size_t i) {
    const std::string& r = t[i].raw;
    // A combining mark typed on an end mark is that mark's.
    if (ask_is_marks_token(t[i])) return !t[i].space_before && i > 0 && account_end_mark(t, i - 1);
    // Three marks or more ("5!!!") only exclaim.
    if (r == "!" && (glued_after_value(t, i) || ask_factorial_at(t, i))) {
        size_t run = 1;
        while (run < 3 && i + run < t.size() && t[i + run].raw == "!" && !t[i + run].space_before) ++run;
        if (run < 3) return false;
    }
    if (r == "?" || r == "!" || r == "." || r == ";" || r == "\u2026") return true;
    // A closing quote or bracket after the end mark ("... prime?\"").
    return (r == "\"" || r == ")" || r == "'") && i > 0 && (t[i - 1].raw == "?" || t[i - 1].raw == "." || t[i - 1].raw == "!");
}

// Whether the "." at i is one of a run of dots glued to a value on both sides ("11...13", "5..7"): the
// run writes a range or a gap between the two values, no end of a sentence.
bool dots_between_values(const QuestionTokens& t, size_t i) {
    if (t[i].raw != ".") return false;
    size_t first = i, last = i + 1;
    while (first > 0 && t[first - 1].raw == "." && !t[first].space_before) --first;
    while (last < t.size() && t[last].raw == "." && !t[last].space_before) ++last;
    const auto value = [&](size_t k) { return t[k].kind == TokenKind::NumberToken || t[k].kind == TokenKind::ListToken; };
    return first > 0 && value(first - 1) && !t[first].space_before && last < t.size() && value(last) && !t[last].space_before;
}

// The quote the "'" at i closes, opened before it by a "'" that starts a
// word ("the word 'BANANA'"): none for one glued to what it follows with no
// such opening ("lcm(4, 6)'", a prime on a value).
bool closes_a_quote(const QuestionTokens& t, size_t i) {
    // A closing guillemet closes the one that opens; any other mark closes its like.
    const std::string_view open = t[i].raw == "\u00BB" ? std::string_view("\u00AB") : std::string_view(t[i].raw);
    for (size_t k = i; k-- > 0;) {
        if (t[k].raw != open) continue;
        // A run of marks opens as one ("\"\"\"I have 3 cats\"\"\""): the quote opens where the run starts.
        size_t first = k;
        while (first > 0 && !t[first].space_before && t[first - 1].raw == open) --first;
        return (first == 0 || t[first].space_before) && k + 1 < i && !t[k + 1].space_before;
    }
    return false;
}

// Marks that only set parts apart: commas, colons, dashes set apart by
// blanks, quotes, brackets around words.
bool joining_mark(const QuestionTokens& t, size_t i) {
    const std::string& r = t[i].raw;
    // A quote mark glued after a value or a call closes a quote or marks the value ("f(3)'", "5\"", "lcm(4, 6)\u201D").
    if ((r == "'" || r == "\"" || r == "\u00BB") && glued_after_value(t, i)) return closes_a_quote(t, i);
    if (r == "," || r == ":" || r == "\"" || r == "\u00AB" || r == "\u00BB") return true;
    // A hyphen that joins a number or a word to a word makes one adjective of them ("4-person", "32-bit").
    if (r == "-" && !t[i].space_before && i + 1 < t.size() && !t[i + 1].space_before && t[i + 1].kind == TokenKind::WordToken &&
        ask_char_count(t[i + 1].raw) > 1)
        return true;
    if (r == "-" || r == "/" ) return t[i].space_before && (i + 1 >= t.size() || t[i + 1].space_before);
    if (r == "(" || r == "[") return i == 0 || t[i].space_before;
    if (r == ")" || r == "]") return i + 1 >= t.size() || t[i + 1].space_before || t[i + 1].kind == TokenKind::PunctToken;
    // One set apart from what it follows that opens no quote of a word or a
    // value quotes nothing: a mark set apart from its value ("lcm(4, 6) '", "36 '.").
    const bool alone = (i == 0 || t[i].space_before) &&
                       (i + 1 >= t.size() || t[i + 1].space_before || t[i + 1].kind == TokenKind::PunctToken);
    if (r == "'" && alone) return false;
    // One glued to what follows closes a quote opened before it ("the word 'BOOK'?").
    if (r == "'") return i == 0 || t[i].space_before || i + 1 >= t.size() || t[i + 1].space_before || closes_a_quote(t, i);
    return false;
}

// Each token's claim, once the steps above have read what they read: the
// path's words in the role they play (the asked result's name, the
// capability's, or asking), its values with their inputs, the end marks and
// the marks that only set parts apart. A word the steps left over that could
// change the meaning, a number no input took and a mark no step read stay
// unclaimed.
constexpr std::array<std::string_view, 7> kJoinsBeforeNoun = {"of", "with", "in", "for", "at", "by", "on"};

std::vector<TokenClaim> claims_of(const Account& a) {
    WordSet name, result, input_names;
    if (a.procedure) {
        // "p = 23", "the formula p | ~p": an input's own name says which value follows, whatever a result's
        // meaning also says.
        for (const InputDecl& in : a.procedure->inputs) input_names.insert(ask_fold_word(ask_lower(in.symbol)));
        name = ask_name_word_set(a.procedure->name);
        for (const std::string& w : ask_fold_pieces(a.procedure->key, '_')) name.insert(w);
        for (const OutputDecl& o : a.procedure->outputs)
            if (a.reading.target && o.symbol == *a.reading.target) result = ask_input_words(o.symbol, o.meaning);
    }
    std::vector<bool> negation(a.t.size(), false);
    for (const QuestionFacts::Piece& piece : a.q.pieces) negation[piece.token] = negation[piece.token] || piece.negation;
    // A reading that read every token wrote its numbers with its documented
    // wording; one that placed no value at all wrote none of them.
    std::vector<bool> path = a.reading.read.empty() ? std::vector<bool>(a.t.size(), true) : a.reading.read;
    if (a.reading.inputs.empty()) path.assign(a.t.size(), false);
    // The brackets of a call ("crt([2, 3], [5, 7])", "F(10)"): a name glued to
    // "(" and the ")" that closes it write the call, whatever follows it.
    std::vector<bool> call(a.t.size(), false);
    for (size_t i = 1; i < a.t.size(); ++i) {
        if (a.t[i].raw != "(" || a.t[i].space_before || !a.word(i - 1) || a.flagged[i - 1]) continue;
        size_t depth = 0;
        for (size_t k = i; k < a.t.size(); ++k) {
            if (a.t[k].raw == "(") ++depth;
            if (a.t[k].raw != ")" || --depth > 0) continue;
            call[i] = call[k] = true;
            break;
        }
    }
    // The tokens a step read a value from are that value's input's, as the
    // step recorded them.
    // A token read for two inputs ("(14, 6)" of n and k) is both's.
    std::vector<std::string> value_of(a.t.size());
    for (const NamedInput& in : a.reading.inputs)
        for (size_t k = 0; k < a.t.size(); ++k) {
            if (a.flagged[k] || !written_at(in, a.t[k])) continue;
            if (value_of[k].empty()) value_of[k] = in.name;
            else if (value_of[k] != in.name && !value_of[k].ends_with(", " + in.name)) value_of[k] += ", " + in.name;
        }
    // The same value written again in words is its input's as well.
    for (size_t k = 0; k < a.t.size(); ++k)
        if (a.restates[k] < a.t.size() && value_of[k].empty()) value_of[k] = value_of[a.restates[k]];
    // A value written with its marks ("6²", "two score", "5th") that an
    // input holds is that input's, marks and all.
    for (const WrittenValue& v : a.q.values.values) {
        if (!v.value || v.last > a.t.size()) continue;
        const std::optional<double> written = ask_read_decimal(*v.value);
        if (!written) continue;
        // The input recorded for its digits, where that input holds the value as written.
        std::string in = number_input_at(a, v.first, *written);
        if (v.digits < a.t.size())
            for (const NamedInput& recorded : a.reading.inputs)
                if (recorded.name == value_of[v.digits] && account_number_of(recorded.value) == *written) in = recorded.name;
        if (!in.empty())
            for (size_t k = v.first; k < v.last; ++k) value_of[k] = in;
    }
    // A text an input holds ("p | ~p", "MEET ME AT NOON") is that input's,
    // its marks and all: the run of tokens that writes it as typed.
    for (const NamedInput& in : a.reading.inputs) {
        if (!in.written.empty()) continue;  // its step recorded where it is written
        const auto* text = std::get_if<InputValue::Text>(&in.value.v);
        if (!text) continue;
        std::string wanted;
        for (char ch : text->text)
            if (ch != ' ') wanted += ch;
        if (wanted.empty()) continue;
        for (size_t i = 0; i < a.t.size(); ++i) {
            std::string run;
            size_t k = i;
            while (k < a.t.size() && run.size() < wanted.size() && wanted.compare(run.size(), a.t[k].raw.size(), a.t[k].raw) == 0)
                run += a.t[k++].raw;
            if (run != wanted || k == i + 1) continue;  // one token is a word, claimed as one below
            for (size_t m = i; m < k; ++m)
                if (value_of[m].empty() && !a.flagged[m]) value_of[m] = in.name;
            break;
        }
    }
    // A list an input holds, written entry by entry ("3, 5 or 7"), is that
    // input's, its joining words too. A joining word other than the one the
    // capability's documented questions write ("3, 5 and 7", where they count
    // the multiples of 3, 5 or 7) is no word of the list the reading took: it
    // stays unclaimed, and the reading asks.
    std::vector<bool> other_joiner(a.t.size(), false);
    std::optional<std::vector<std::string>> joiners;  // worked out for the first list that needs them
    for (const NamedInput& in : a.reading.inputs) {
        const auto* json = std::get_if<InputValue::Json>(&in.value.v);
        const std::optional<std::vector<double>> entries = json ? list_numbers(json->value) : std::nullopt;
        if (!entries) continue;
        // Entries the step that read the list recorded are the list's already.
        const auto free = [&](size_t k) { return value_of[k].empty() || value_of[k] == in.name; };
        for (size_t i = 0; i < a.t.size(); ++i) {
            if (!free(i)) continue;
            const auto run = entries_run(a.t, i, *entries);
            if (!run || !std::all_of(run->first.begin(), run->first.end(), free)) continue;
            for (size_t k : run->first) value_of[k] = in.name;
            for (size_t w : run->second) {
                if (!joiners) joiners = documented_joiners(a.index, a.reading.key);
                if (joiners->empty() || std::find(joiners->begin(), joiners->end(), a.t[w].text) != joiners->end())
                    value_of[w] = in.name;
                else other_joiner[w] = true;
            }
            break;
        }
    }
    // An edge list written as a run of pairs ("A-B, B-C") is its input's, marks and all.
    // A number apart from that run ("from 1 to 4") is none of its entries.
    WordSet pairs_run_of;
    for (const NamedInput& in : a.reading.inputs) {
        if (!in.written.empty()) continue;  // its step recorded where it is written
        const auto* json = std::get_if<InputValue::Json>(&in.value.v);
        if (!json || !json->value.is_array() || json->value.items().size() < 2) continue;
        for (size_t i = 0; i < a.t.size(); ++i)
            if (const std::optional<size_t> end = pairs_run_end(a.t, i, json->value)) {
                for (size_t k = i; k < *end; ++k)
                    if (value_of[k].empty() && !a.flagged[k]) value_of[k] = in.name;
                pairs_run_of.insert(in.name);
                break;
            }
    }
    std::vector<TokenClaim> claims(a.t.size());
    for (size_t i = 0; i < a.t.size(); ++i) {
        const QuestionToken& t = a.t[i];
        TokenClaim& c = claims[i];
        if (a.flagged[i] || other_joiner[i]) continue;
        if (!value_of[i].empty()) {
            c = {ClaimRole::Value, value_of[i]};
            continue;
        }
        switch (t.kind) {
            case TokenKind::WordToken: {
                if (std::string in = word_written(a, t); !in.empty() && a.read[i]) {
                    c = {ClaimRole::Value, std::move(in)};
                    break;
                }
                if (negation[i] && !a.read[i]) break;
                // An ordinal's suffix is its number's mark, claimed with that number as a value, or
                // as the documented wording's where that wording writes the ordinal whole; never a
                // word of its own ("th" of "the 6th one").
                if (ask_ordinal_suffix_glued_at(a.t, i)) {
                    if (!a.reading.read.empty() && path[i] && claims[i - 1].role == ClaimRole::Asking) c.role = ClaimRole::Asking;
                    break;
                }
                const std::string& w = a.q.bare_words[i];
                // "A" of "from A to D" names the vertex; "a", a sentence's opening "A" and the
                // "A" of "IS IT A TREE" before a word of its own are the article.
                const bool article =
                    a.q.bare_stop[i] && (t.raw == t.text || i == 0 || sentence_end(a.t[i - 1]) ||
                                         (i + 1 < a.t.size() && a.word(i + 1) && !ask_is_stop_word(ask_fold_word(a.t[i + 1].text))));
                if (!article && vertex_named_apart(a, i)) break;
                // "the star 1-2, 1-3, 1-4": the name of the graph the edges give, set aside.
                if (ask_graph_named_at(a.t, i, a.reading.inputs)) {
                    c.role = ClaimRole::Aside;
                    break;
                }
                // "partitions of seven items": the number counts items, which an
                // input of a bare number ("the integer n") does not take.
                if (i > 0 && claims[i - 1].role == ClaimRole::Value && a.procedure && names_counted_things(w) &&
                    !input_counts_things(*a.procedure, claims[i - 1].input))
                    break;
                // "with over 4 colours", "of about 7 beads": a word that may join two things, right after
                // a word that joins already and right before a value, says how many roughly or at the
                // least: the value is not the number written, and no step reads what the word does.
                if (approximating_before_value(a.t, i, value_of) || roughly_before_value(a.t, i, value_of)) break;
                // "necklaces of length over 7": after a noun the question asks with, set after a joining
                // word, the word bounds that noun's value as much; a result's own name keeps its joint
                // ("strings over 3 symbols", "the number of sequences over 4 symbols").
                if (i >= 2 && t.text == "over" && i + 1 < a.t.size() && a.t[i + 1].kind == TokenKind::NumberToken &&
                    !value_of[i + 1].empty() && a.word(i - 1) && claims[i - 1].role == ClaimRole::Asking &&
                    !a.q.bare_stop[i - 1] && a.word(i - 2) && ask_in_list(kJoinsBeforeNoun, a.t[i - 2].text))
                    break;
                // "Find a.": a letter asked for alone is no article; no step reads which result it names.
                if (a.q.bare_stop[i] && ask_letter_asked_alone(a.t, i)) break;
                c.role = a.q.bare_stop[i] ? ClaimRole::Asking
                         : result.count(w) && !input_names.count(w) ? ClaimRole::Result
                         : name.count(w)     ? ClaimRole::Capability
                                             : ClaimRole::Asking;
                break;
            }
            case TokenKind::NumberToken:
            case TokenKind::ListToken:
                if (std::string in = input_written(a, t); !in.empty()) c = {ClaimRole::Value, std::move(in)};
                else if (const std::string by = bound_written(a, t); !by.empty()) c = {ClaimRole::Value, by};
                else if (const std::string entry = path[i] ? entry_written(a, t) : std::string(); !entry.empty()) {
                    if (!pairs_run_of.count(entry)) c = {ClaimRole::Value, entry};
                }
                // A number the documented wording writes itself; with a suffix glued to it ("= 1st")
                // only where the wording writes that ordinal: the digits alone are another word.
                else if (path[i] && (!ask_ordinal_suffix_glued_at(a.t, i + 1) || (!a.reading.read.empty() && path[i + 1])))
                    c.role = ClaimRole::Asking;
                break;
            case TokenKind::PunctToken:
                if (account_end_mark(a.t, i) && (i + 1 == a.t.size() || a.t[i + 1].space_before || account_end_mark(a.t, i + 1)) &&
                    !dots_between_values(a.t, i))
                    c.role = ClaimRole::End;
                else if (call[i]) c.role = ClaimRole::Asking;
                else if (joining_mark(a.t, i)) c.role = ClaimRole::Typography;
                else if (a.read[i] && !a.reading.read.empty()) c.role = ClaimRole::Asking;
                else if (a.reading.read.empty() && !(t.raw == "!" && glued_after_value(a.t, i))) c.role = ClaimRole::Asking;
                break;
        }
    }
    // "choose 8 (at least) donuts": a bound alone in brackets right after a value bounds that value,
    // whatever words of the documented wording it holds: no step read it so.
    for (size_t i = 1; i + 2 < a.t.size(); ++i) {
        if (a.t[i].raw != "(" || claims[i - 1].role != ClaimRole::Value || a.t[i - 1].kind != TokenKind::NumberToken) continue;
        size_t j = i + 1;
        while (j < a.t.size() && j < i + 7 && a.word(j)) ++j;
        if (j >= a.t.size() || a.t[j].raw != ")" || j == i + 1) continue;
        const std::optional<WrittenBound> bound = ask_written_bound(a.t, j);
        if (!bound || bound->first != i + 1) continue;
        for (size_t k = i; k <= j; ++k) claims[k] = TokenClaim{};
    }
    // A clause that sets a condition ("if flipping is allowed", "where order
    // matters"): its words the reading took are the condition's.
    std::vector<bool> claimed(claims.size());
    for (size_t k = 0; k < claims.size(); ++k) claimed[k] = claims[k].role != ClaimRole::Unclaimed;
    for (size_t i = 0; i < a.t.size(); ++i) {
        if (!a.word(i) || !ask_in_list(kConditionOpeners, a.t[i].text) || claims[i].role != ClaimRole::Asking) continue;
        const size_t e = givens_clause_end(a.t, i);
        for (size_t k = i; k < e; ++k)
            if (claims[k].role == ClaimRole::Asking || claims[k].role == ClaimRole::Capability) claims[k].role = ClaimRole::Condition;
        i = e;
    }
    // "If n = 91, then: is n prime?", "Let n = 91. Then: ...": the "then" opening the clause that asks is the condition's.
    for (size_t i = 0; i < a.t.size(); ++i) {
        if (!a.word(i) || !(ask_in_list(kConditionOpeners, a.t[i].text) || ask_in_list(kGivingOpeners, a.t[i].text))) continue;
        const size_t e = givens_clause_end(a.t, i);
        if (const std::optional<size_t> then = then_after_givens(a.t, claimed, e); then && claims[*then].role == ClaimRole::Asking)
            claims[*then].role = ClaimRole::Condition;
        i = e;
    }
    return claims;
}

// A list set apart by commas alone ("divisible by 3, 5, 7") reads as an
// enumeration, as "and" would join it; where the capability's documented
// questions join its entries by "or" and never by "and", the list does not say
// which is meant. A list a word before it quantifies ("any of 3, 5, 7", "at
// least one of 3, 5, 7") says it there, which other steps judge.
void list_without_joiner(Account& a, const std::vector<TokenClaim>& claims) {
    for (const NamedInput& in : a.reading.inputs) {
        const auto* json = std::get_if<InputValue::Json>(&in.value.v);
        const std::optional<std::vector<double>> entries = json ? list_numbers(json->value) : std::nullopt;
        if (!entries) continue;
        for (size_t i = 0; i < a.t.size(); ++i) {
            const auto run = entries_run(a.t, i, *entries);
            if (!run || !std::all_of(run->first.begin(), run->first.end(), [&](size_t k) {
                    return claims[k].role == ClaimRole::Value && claims[k].input == in.name;
                }))
                continue;
            if (!run->second.empty() || a.t[run->first.back() - 1].raw != "," || (i > 0 && a.word(i - 1) && a.t[i - 1].text == "of"))
                break;
            // A list that goes on past the entries read with a word that joins ("3, 5, 7 or 11" read as
            // 3, 5, 7) has its joiner: what the reading left is the entry after it.
            const size_t after = run->first.back() + 1;
            if (after < a.t.size() && a.word(after) && (a.t[after].text == "or" || a.t[after].text == "and")) {
                if (after + 1 < a.t.size() && a.t[after + 1].kind == TokenKind::NumberToken && claims[after + 1].role != ClaimRole::Value)
                    a.doubt("the question lists '" + written(a.t, i, after + 2) + "', and '" + written(a.t, after + 1, after + 2) +
                            "' is not read as " + in.name);
                break;
            }
            const std::vector<std::string> joiners = documented_joiners(a.index, a.reading.key);
            if (!joiners.empty() && std::find(joiners.begin(), joiners.end(), "and") == joiners.end())
                a.doubt("the question lists '" + written(a.t, i, run->first.back() + 1) + "' without 'and' or 'or', which this reading does not account for");
            break;
        }
    }
}

// A result of the capability named by its symbol after the asked one and the
// values ("Compute gcd(20, 28) ok lcm", "Which edges of [...] are bridges,
// count"): which one is asked is not said, whatever word stands between, but
// for "and", which asks for both ("gcd(84, 36) and lcm"), and but where it
// says what the result is written in ("to decimal") or what a number counts
// ("50 vertices"). A symbol that only
// names a result as such ("result", "value") names no other one. (Said as a
// correction, "Sorry, lcm", the corrected result is answered: later_result.hpp.)
// Words set off by a comma, a semicolon, a full stop or a dash after the
// question's values, at its end, that are whole another capability's name or
// keyword and none of this one's ("lambda(36), the totient", "L(10), the
// Fibonacci number", "lambda(15). ; the totient"): another function
// is named beside the asked one, which the reading does not account for.
// The word sets that name a capability whole: its name's, and each keyword's.
std::vector<WordSet> whole_name_sets(const Procedure& q) {
    std::vector<WordSet> sets{ask_name_word_set(q.name)};
    for (const std::string& keyword : q.keywords)
        if (const std::vector<std::string> ws = ask_words(keyword); !ws.empty()) sets.emplace_back(ws.begin(), ws.end());
    return sets;
}

// Where the question's values end: past the last value, number or list, and past the call's
// closing bracket, which belongs to the values ("lambda(36), ...").
size_t end_of_values(const Account& a, const std::vector<TokenClaim>& claims) {
    size_t values_end = 0;
    for (size_t i = 0; i < claims.size(); ++i)
        if (claims[i].role == ClaimRole::Value || a.number(i) || a.t[i].kind == TokenKind::ListToken) values_end = i + 1;
    while (values_end > 0 && values_end < a.t.size() && a.t[values_end].kind == TokenKind::PunctToken &&
           (a.t[values_end].raw == ")" || a.t[values_end].raw == "]"))
        ++values_end;
    return values_end;
}

// A mark that only sets apart what stands on either side: a comma, a semicolon, a full stop, a
// dash. A run of them ("15. ; the totient") joins no differently from one.
bool only_joining_mark(const QuestionToken& t) {
    const std::string_view r = t.raw;
    return t.kind == TokenKind::PunctToken &&
           (r == "," || r == ";" || r == "." || r == "-" || r == "\u2013" || r == "\u2014" || r == "\u2026");
}

// A result as a clause names it: "the result" for the one called so, "the d result" for another.
std::string the_result(const std::string& symbol) { return symbol == "result" ? "the result" : "the " + symbol + " result"; }

void capability_named_beside(Account& a, const std::vector<TokenClaim>& claims) {
    if (!a.procedure) return;
    const size_t values_end = end_of_values(a, claims);
    if (values_end == 0 || values_end >= a.t.size() || !only_joining_mark(a.t[values_end])) return;
    size_t end = a.t.size();
    while (end > values_end && a.t[end - 1].kind == TokenKind::PunctToken && sentence_end(a.t[end - 1])) --end;
    size_t first = values_end;
    while (first < end && only_joining_mark(a.t[first])) ++first;
    WordSet said;
    for (size_t k = first; k < end; ++k) {
        if (!a.word(k)) return;
        const std::string w = ask_lower(a.t[k].text);
        if (said.empty() && (w == "the" || w == "a" || w == "an")) continue;
        // A name only: no verb that asks ("..., find c"), no letter that may be a symbol.
        if (ask_in_list(QUESTION_VERBS, w) || ask_is_request_verb(w)) return;
        for (std::string& piece : ask_words(a.t[k].text)) {
            if (ask_char_count(piece) < 3) return;
            said.insert(std::move(piece));
        }
    }
    if (said.empty()) return;
    // Words all of one other result's ("sigma(12), the number of divisors"), not all of the
    // asked one's: that result is named beside the asked one, which asks which.
    if (a.reading.target && a.procedure->outputs.size() > 1) {
        const auto covers = [&](const OutputDecl& o) {
            WordSet words = ask_input_words(o.symbol, o.meaning);
            ask_add_extremes(words);
            return std::all_of(said.begin(), said.end(), [&](const std::string& w) {
                const std::string_view extreme = ask_superlative_class(w);
                return words.count(w) > 0 || (!extreme.empty() && words.count(std::string(extreme)) > 0);
            });
        };
        const auto asked = std::find_if(a.procedure->outputs.begin(), a.procedure->outputs.end(),
                                        [&](const OutputDecl& o) { return o.symbol == *a.reading.target; });
        if (asked != a.procedure->outputs.end() && !covers(*asked))
            for (const OutputDecl& o : a.procedure->outputs) {
                if (o.symbol == *a.reading.target || !covers(o) ||
                    std::any_of(a.procedure->inputs.begin(), a.procedure->inputs.end(),
                                [&](const InputDecl& in) { return in.symbol == o.symbol; }))
                    continue;
                a.doubt("the question asks for " + the_result(*a.reading.target) + ", and '" + written(a.t, first, end) +
                        "' names " + the_result(o.symbol));
                return;
            }
    }
    const auto whole = [&](const std::vector<WordSet>& sets) {
        return std::any_of(sets.begin(), sets.end(), [&](const WordSet& set) { return set == said; });
    };
    const bool own_whole = whole(whole_name_sets(*a.procedure));
    // A name of this capability's that speaks of one result only ("tau(12), the sigma function").
    if (own_whole && a.reading.target)
        if (const std::optional<std::string> other = ask_result_a_name_speaks_of(*a.procedure, said, *a.reading.target)) {
            a.doubt("the question asks for " + the_result(*a.reading.target) + ", and '" + written(a.t, first, end) +
                    "' names " + the_result(*other));
            return;
        }
    if (own_whole) return;
    // Every other capability's names, cut into words once for the index.
    const std::shared_ptr<const WholeNames> names = ask_whole_names(a.pack, a.index);
    bool other_whole = false;
    for (size_t k = 0; k < a.pack.procedures.size() && !other_whole; ++k)
        other_whole = a.pack.procedures[k].key != a.procedure->key && whole(names->of[k]);
    if (!other_whole) return;
    a.doubt("the question says '" + written(a.t, first, end) + "', which this reading does not account for");
}

// A result of another capability named after the asked result's values, joined to it by words
// that only join ("What is phi(36) also prime", "gcd(20, 28) as well as the totient"): a second
// result asked, which this reading does not give. Said as a property of the result ("Is phi(36)
// also prime?") it asks the same: the answer given would be of the first result only.
void other_capability_result_after(Account& a, const std::vector<TokenClaim>& claims) {
    if (!a.procedure || !a.doubts.empty()) return;
    const size_t values_end = end_of_values(a, claims);
    if (values_end == 0 || values_end >= a.t.size()) return;
    size_t end = a.t.size();
    while (end > values_end && a.t[end - 1].kind == TokenKind::PunctToken && sentence_end(a.t[end - 1])) --end;
    if (end == values_end) return;
    const WordClass& joiners = ask_word_class("result_joiners");
    const std::vector<WordSet> own_names = whole_name_sets(*a.procedure);
    // The words before the join, as read: a name written again there restates what is asked.
    const auto written_before = [&](size_t j, const std::string& w) {
        for (size_t i = 0; i < j; ++i)
            if (a.word(i)) {
                const std::vector<std::string> pieces = ask_words(a.t[i].text);
                if (std::find(pieces.begin(), pieces.end(), w) != pieces.end()) return true;
            }
        return false;
    };
    for (size_t j = values_end; j < end; ++j) {
        if (a.word(j) && joiners.at(a.t, j, end) > 0) {
            size_t k = j;
            while (k < end) {
                if (only_joining_mark(a.t[k])) {
                    ++k;
                    continue;
                }
                const size_t taken = a.word(k) ? joiners.at(a.t, k, end) : 0;
                if (taken == 0) break;
                k += taken;
            }
            WordSet said;
            bool names_only = k < end;
            for (; k < end && names_only; ++k) {
                names_only = a.word(k);
                if (!names_only) break;
                const std::string w = ask_lower(a.t[k].text);
                if (said.empty() && (w == "the" || w == "a" || w == "an" || w == "its")) continue;
                for (std::string& piece : ask_words(a.t[k].text)) said.insert(std::move(piece));
            }
            const auto whole = [&](const std::vector<WordSet>& sets) {
                return std::any_of(sets.begin(), sets.end(), [&](const WordSet& set) { return set == said; });
            };
            if (names_only && !said.empty() && !whole(own_names) &&
                std::none_of(said.begin(), said.end(), [&](const std::string& w) { return written_before(j, w); })) {
                const std::shared_ptr<const WholeNames> names = ask_whole_names(a.pack, a.index);
                for (size_t q = 0; q < a.pack.procedures.size(); ++q)
                    if (a.pack.procedures[q].key != a.procedure->key && whole(names->of[q])) {
                        a.doubt("the question says '" + written(a.t, j, end) + "', which this reading does not account for");
                        return;
                    }
            }
        }
    }
}

// Where a reading that names no result asks: the capability's name or a result's, the first
// written ("Does [...] have bridges?"); where none is, the first word of asking before the values
// ("What is 3 to the power of 200 mod 13"); else none (the token count).
size_t untargeted_asking(const Account& a, const std::vector<TokenClaim>& claims, size_t values_end) {
    for (size_t i = 0; i < claims.size(); ++i)
        if (claims[i].role == ClaimRole::Result || claims[i].role == ClaimRole::Capability) return i;
    for (size_t i = 0; i < values_end && i < claims.size(); ++i)
        if (a.word(i) && claims[i].role == ClaimRole::Asking) return i;
    return claims.size();
}

// The end of the sentence holding token `at` where that sentence tells and asks nothing: it ends
// with a full stop and opens with the one it tells of ("My nephew wrote 101101 in binary."); none
// (the token count) where it may ask or runs to the end.
size_t telling_sentence_end(const QuestionTokens& t, size_t at) {
    const auto ends = [&](size_t k) {
        return t[k].kind == TokenKind::PunctToken && (t[k].raw == "." || t[k].raw == "!" || t[k].raw == "?" || t[k].raw == ";");
    };
    size_t end = at;
    while (end < t.size() && !ends(end)) ++end;
    if (end + 1 >= t.size() || t[end].raw != ".") return t.size();
    size_t start = std::min(at, end);
    while (start > 0 && !ends(start - 1)) --start;
    while (start < end && t[start].kind != TokenKind::WordToken) ++start;
    if (start >= end) return t.size();
    // Opened by who or what the story is about; a sentence opened by a verb may ask ("Factor 360.").
    static constexpr std::array<std::string_view, 19> kTelling = {"i", "im", "ive", "my", "we", "our", "he", "she", "his",
                                                                  "her", "they", "their", "the", "a", "an", "this",
                                                                  "there", "someone", "somebody"};
    if (!ask_in_list(kTelling, ask_without_apostrophes(ask_lower(t[start].text)))) return t.size();
    // No word of it asks ("The Vizier decrees: find the gcd of ...").
    static constexpr std::array<std::string_view, 4> kQuestionWords = {"what", "which", "how", "who"};
    for (size_t k = start; k < end; ++k) {
        if (t[k].kind != TokenKind::WordToken) continue;
        const std::string w = ask_lower(t[k].text);
        if (ask_in_list(kQuestionWords, w) || ask_in_list(QUESTION_VERBS, w) || ask_is_request_verb(w)) return t.size();
    }
    return end;
}

void result_named_after(Account& a, const std::vector<TokenClaim>& claims) {
    if (!a.procedure || a.procedure->outputs.size() < 2) return;
    // A question that names no result of its own ("How many SCCs does [...] have") asks for the
    // capability's primary one, named by the capability's words or by the asking before its values.
    const bool untargeted = !a.reading.target;
    const std::string target = untargeted ? a.procedure->primary : *a.reading.target;
    if (target.empty()) return;
    // The asked result as named: its words, or its symbol however claimed ("How many edges ...").
    size_t asked = claims.size(), values_end = 0;
    const std::string target_lower = ask_lower(target);
    // Each token's text lowered, on first need: the steps below compare the same tokens again and again.
    std::vector<std::optional<std::string>> lowered(a.t.size());
    const auto lower_at = [&](size_t k) -> const std::string& {
        if (!lowered[k]) lowered[k] = ask_lower(a.t[k].text);
        return *lowered[k];
    };
    for (size_t i = 0; i < claims.size(); ++i) {
        if (asked == claims.size() &&
            (claims[i].role == ClaimRole::Result || (a.word(i) && lower_at(i) == target_lower)))
            asked = i;
        if (claims[i].role == ClaimRole::Value || a.number(i) || a.t[i].kind == TokenKind::ListToken) values_end = i + 1;
    }
    // Unnamed, the asked result is the primary one only where words of a result are read before the
    // values ("Fewest colours needed for [...] ok colouring"); a result named after them ("Does
    // [...] have bridges?") is the question's own naming, and the capability's words ("the graph
    // with edges") name no result.
    // With no result's words before the values, the asking before them stands for the primary
    // result, and only one other result written after them by its own symbol, no word of the
    // capability's name, is another result named ("Fewest colours needed for [...] ok colouring";
    // not "... have bridges?", nor "find the ciphertext (c1, c2)", which asks for both).
    bool by_symbol_only = false;
    if (untargeted) {
        asked = claims.size();
        for (size_t i = 0; i < values_end && asked == claims.size(); ++i)
            if (claims[i].role == ClaimRole::Result) asked = i;
        for (size_t i = 0; i < values_end && asked == claims.size(); ++i)
            if (a.word(i) && claims[i].role == ClaimRole::Asking) asked = i, by_symbol_only = true;
    }
    if (asked == claims.size() || values_end == 0) return;
    const size_t from = std::max(asked + 1, values_end);
    if (by_symbol_only) {
        // The capability's name's words ("bridges" of "Bridges (cut edges)"): what the question asks about.
        WordSet name_words;
        for (std::string& w : ask_words(a.procedure->name)) name_words.insert(ask_fold_word(w));
        const OutputDecl* named = nullptr;
        // The words before the values in a sentence that asks nothing ("My professor gave me the
        // sequence 4, 4, 4, 5. List the edges.") tell a story: a result a later sentence names is
        // what the question asks, no second result.
        const size_t told = telling_sentence_end(a.t, asked);
        for (size_t i = from; i < claims.size() && i < told; ++i) {
            // A symbol glued to the number before it ("5y") is a variable of an expression, no result named.
            if (!a.word(i) || (i > 0 && a.number(i - 1) && !a.t[i].space_before)) continue;
            for (const OutputDecl& o : a.procedure->outputs) {
                if (ask_lower(o.symbol) != lower_at(i)) continue;
                if (named && named != &o) return;  // two results written: both asked
                named = &o;
            }
        }
        if (!named || named->symbol == target || name_words.count(ask_fold_word(ask_lower(named->symbol))) > 0 ||
            std::any_of(a.procedure->inputs.begin(), a.procedure->inputs.end(), [&](const InputDecl& in) { return in.symbol == named->symbol; }))
            return;
        // "and" asks for both ("... and colouring").
        for (size_t k = from; k < claims.size(); ++k)
            if (a.word(k) && a.t[k].text == "and") return;
        size_t end = claims.size();
        while (end > from && a.t[end - 1].kind == TokenKind::PunctToken) --end;
        a.doubt("the question asks for " + the_result(target) + ", and '" + written(a.t, from, end) + "' names " +
                the_result(named->symbol));
        return;
    }
    // The asked one typed last, another named first ("Degrees of the vertices of G ok degree_sequence").
    const std::string first_named = a.word(asked) ? lower_at(asked) : std::string();
    const auto other_named_first = std::find_if(a.procedure->outputs.begin(), a.procedure->outputs.end(), [&](const OutputDecl& o) {
        return o.symbol != target && ask_char_count(o.symbol) > 1 && ask_fold_word(ask_lower(o.symbol)) == ask_fold_word(first_named);
    });
    // The words from the asked result's values to the end, less its closing marks, name the other result.
    const auto names_other = [&](const OutputDecl& o) {
        size_t end = claims.size();
        while (end > from && a.t[end - 1].kind == TokenKind::PunctToken) --end;
        a.doubt("the question asks for " + the_result(target) + ", and '" + written(a.t, from, end) + "' names " +
                the_result(o.symbol));
    };
    // The asked result's own name written whole after the values, its words in turn ("Let G have
    // edges [...]. What is the clique number?"), is the question asking for it: a word of that name
    // that is another result's symbol ("clique") names no other result there.
    std::vector<char> names_target(claims.size(), 0);
    if (const std::vector<std::string> name = ask_words(ask_underscores_to_blanks(target_lower)); name.size() >= 2)
        for (size_t i = from; i + name.size() <= claims.size(); ++i) {
            size_t k = 0;
            while (k < name.size() && a.word(i + k) && lower_at(i + k) == name[k]) ++k;
            if (k == name.size()) std::fill(names_target.begin() + static_cast<std::ptrdiff_t>(i),
                                            names_target.begin() + static_cast<std::ptrdiff_t>(i + k), 1);
        }
    // A result named in a sentence after one that tells and asks nothing is the one asked.
    const size_t told = telling_sentence_end(a.t, asked);
    for (size_t i = from; i < claims.size() && i < told; ++i) {
        if (names_target[i]) continue;
        // A word claimed as the asked result's that is another result's own symbol ("Clique number
        // in [...] ok clique", "minimal DNF of ... ok literals") names that result, not the asked one.
        // Only where this word stands apart from the name before it ("Does [...] have a Hamiltonian
        // cycle?" names one result in two words; "is it connected ok components" two results).
        const bool other_symbol = claims[i].role == ClaimRole::Result && a.word(i) && i > asked + 1 &&
                                  claims[i - 1].role != ClaimRole::Result && claims[i - 1].role != ClaimRole::Capability &&
                                  std::any_of(a.procedure->outputs.begin(), a.procedure->outputs.end(), [&](const OutputDecl& o) {
                                      return o.symbol != target && ask_lower(o.symbol) == lower_at(i);
                                  });
        if (!a.word(i) || (claims[i].role != ClaimRole::Capability && claims[i].role != ClaimRole::Asking &&
                           claims[i].role != ClaimRole::Condition && !other_symbol))
            continue;
        // "and its factorization", "n, phi and d": asked together.
        bool together = false;
        for (size_t k = from; k < claims.size() && !(k > i && sentence_end(a.t[k])); ++k)
            together = together || (a.word(k) && a.t[k].text == "and");
        if (together) continue;
        // "to decimal", "in binary", "as a decimal": what the asked result is written in; "from
        // decimal": what the given is written in; "50 vertices": what a number counts.
        size_t before = i;
        while (before > from && a.word(before - 1) && (a.t[before - 1].text == "a" || a.t[before - 1].text == "the")) --before;
        const std::string w = lower_at(i);
        const bool counted = a.number(i - 1) && (claims[i - 1].role != ClaimRole::Value ||
                                                 std::any_of(a.procedure->inputs.begin(), a.procedure->inputs.end(), [&](const InputDecl& in) {
                                                     return ask_input_words(in.symbol, in.meaning).count(ask_fold_word(w)) > 0;
                                                 }));
        if (counted || (before > 0 && a.word(before - 1) &&
                        ask_in_list(std::array<std::string_view, 5>{"to", "in", "into", "as", "from"}, a.t[before - 1].text)))
            continue;
        if (ask_char_count(w) < 2 || ask_is_data_set_word(ask_fold_word(w))) continue;
        if (other_named_first != a.procedure->outputs.end() && w == ask_lower(target)) {
            a.doubt("the question asks for " + the_result(other_named_first->symbol) + ", and '" + written(a.t, from, i + 1) +
                    "' names " + the_result(target));
            return;
        }
        // A word of another result's name that the asked one's lacks ("the least common multiple"
        // after "gcd(20, 28)"), read as a word of the capability's own name: that result is named too.
        const auto asked_decl = std::find_if(a.procedure->outputs.begin(), a.procedure->outputs.end(),
                                             [&](const OutputDecl& o) { return o.symbol == target; });
        const std::string folded = ask_fold_word(w);
        // Set beside the asked result and its values, with no word of its own between ("gcd(20, 28),
        // the least ..."; not "... circuit or an Euler path", "... for an Euler path"): only
        // words of the capability's names and extremes ("the lowest common multiple").
        bool beside = true;
        for (size_t k = from; k < i && beside; ++k)
            beside = a.t[k].kind == TokenKind::PunctToken
                         ? !sentence_end(a.t[k])
                         : ask_in_list(std::array<std::string_view, 6>{"the", "a", "an", "ok", "okay", "its"}, a.t[k].text) ||
                               claims[k].role == ClaimRole::Capability ||
                               (claims[k].role == ClaimRole::Result && k > from) ||
                               !ask_superlative_class(ask_fold_word(lower_at(k))).empty();
        // A result's words name its extremes in any of their words ("highest" of "greatest common divisor").
        const std::string_view extreme = ask_superlative_class(folded);
        const auto result_says = [&](const OutputDecl& o) {
            WordSet words = ask_input_words(o.symbol, o.meaning);
            ask_add_extremes(words);
            return words.count(folded) > 0 || (!extreme.empty() && words.count(std::string(extreme)) > 0);
        };
        if (beside && claims[i].role == ClaimRole::Capability && asked_decl != a.procedure->outputs.end() && ask_char_count(w) > 3 &&
            !ask_is_stop_word(folded) && !result_says(*asked_decl))
            for (const OutputDecl& o : a.procedure->outputs) {
                if (o.symbol == target || !result_says(o) ||
                    std::any_of(a.procedure->inputs.begin(), a.procedure->inputs.end(),
                                [&](const InputDecl& in) { return in.symbol == o.symbol || ask_input_words(in.symbol, in.meaning).count(folded); }))
                    continue;
                names_other(o);
                return;
            }
        // The symbol typed whole, or its words in turn where it joins them ("independent set" of
        // independent_set).
        const auto typed_symbol = [&](const OutputDecl& o) {
            if (ask_lower(o.symbol) == w) return true;
            if (o.symbol.find('_') == std::string::npos) return false;
            const std::vector<std::string> words = ask_words(ask_underscores_to_blanks(ask_lower(o.symbol)));
            if (words.size() < 2 || i + words.size() > a.t.size()) return false;
            for (size_t k = 0; k < words.size(); ++k)
                if (!a.word(i + k) || ask_lower(a.t[i + k].text) != words[k]) return false;
            return true;
        };
        for (const OutputDecl& o : a.procedure->outputs) {
            if (o.symbol == target || !typed_symbol(o) ||
                std::any_of(a.procedure->inputs.begin(), a.procedure->inputs.end(),
                            [&](const InputDecl& in) { return in.symbol == o.symbol; }))
                continue;
            names_other(o);
            return;
        }
    }
}

// "the coefficient of x^2 in (3x+4)^6 and the constant term", "derangements of
// 5 objects and the number of fixed points": a second thing asked, joined by
// "and" after the asked result and its values, in words no step read and no
// result of the capability is named by. The capability's words there ("constant",
// "fixed points") only say the other thing is near this one; the reading
// answers one of the two, so it asks which.
void joined_other_result(Account& a, const std::vector<TokenClaim>& claims) {
    if (!a.procedure || !a.doubts.empty()) return;
    // A reading that names no result answers the capability's primary one: only a number made of
    // that result is joined to it below.
    const std::string target = a.reading.target ? *a.reading.target : a.procedure->primary;
    if (target.empty()) return;
    size_t asked = claims.size(), values_end = 0;
    for (size_t i = 0; i < claims.size(); ++i) {
        if (asked == claims.size() &&
            (claims[i].role == ClaimRole::Result || claims[i].role == ClaimRole::Capability ||
             (a.word(i) && ask_lower(a.t[i].text) == ask_lower(target))))
            asked = i;
        if (claims[i].role == ClaimRole::Value || a.number(i) || a.t[i].kind == TokenKind::ListToken) values_end = i + 1;
    }
    if (!a.reading.target && asked == claims.size()) asked = untargeted_asking(a, claims, values_end);
    if (asked == claims.size() || values_end == 0) return;
    static constexpr std::array<std::string_view, 8> kJoinedOnly = {"the", "its", "their", "a", "an", "also", "too", "well"};
    for (size_t i = std::max(asked + 1, values_end); i < claims.size(); ++i) {
        if (sentence_end(a.t[i])) return;
        // "ok" joins a second thing as "and" does ("... shift of 3 ok the key").
        if (!a.word(i) || (a.t[i].text != "and" && a.t[i].text != "ok" && a.t[i].text != "okay")) continue;
        size_t e = i + 1;
        while (e < a.t.size() && !sentence_end(a.t[e]) && a.t[e].raw != ",") ++e;
        bool holds_value = false, other = false;
        // "and its square", "and then their double": a number made from the asked result, the last
        // word of its clause, which is no result of the capability whatever else its word names
        // ("square" of the Möbius function's "square-free").
        static constexpr std::array<std::string_view, 6> kMadeOfResult = {"square", "cube", "double", "triple", "half", "reciprocal"};
        for (size_t k = i + 2; k == e - 1 && k < e; ++k)
            other = a.word(k) && a.word(k - 1) && (a.t[k - 1].text == "its" || a.t[k - 1].text == "their") &&
                    ask_in_list(kMadeOfResult, a.t[k].text);
        // A reading that names no result is asked one thing; what "and" joins to it otherwise may
        // be how the things are taken ("chosen from 12 and arranged in a row").
        if (!other && !a.reading.target) continue;
        for (size_t k = i + 1; k < e && !other; ++k) {
            holds_value = holds_value || a.number(k) || a.t[k].kind == TokenKind::ListToken || claims[k].role == ClaimRole::Value;
            if (!a.word(k) || a.read[k] || ask_in_list(kJoinedOnly, a.t[k].text)) continue;
            const std::string& w = a.q.bare_words[k];
            if (a.q.bare_stop[k] || ask_is_harmless_word(w) || ask_is_question_frame_word(w)) continue;
            // A result of the capability named: its answer gives both ("and the probability").
            const bool names_own = std::any_of(a.procedure->outputs.begin(), a.procedure->outputs.end(), [&](const OutputDecl& o) {
                return ask_input_words(o.symbol, o.meaning).count(w) > 0 || ask_lower(o.symbol) == ask_lower(a.t[k].text);
            });
            if (names_own) {
                other = false;
                break;
            }
            other = true;
        }
        if (holds_value || !other) continue;
        size_t end = e;
        while (end > i + 1 && a.t[end - 1].kind == TokenKind::PunctToken) --end;
        // A part that gives a name its value ("and q is false") says what the name holds, whatever
        // result a word of that value names elsewhere: it names no result.
        bool gives_a_name = false;
        for (size_t k = i + 1; k + 1 < e && !gives_a_name; ++k)
            gives_a_name = a.word(k) && ask_char_count(a.t[k].raw) <= 2 && !ask_is_stop_word(ask_lower(a.t[k].text)) &&
                           (a.t[k + 1].raw == "=" || (a.word(k + 1) && (a.t[k + 1].text == "is" || a.t[k + 1].text == "was")));
        // Only words a capability or one of its results is named by name a result ("right and up moves"
        // names none), and none of them that names an input of this capability ("right and up steps" of
        // the steps right and up).
        bool names_a_result = false;
        for (size_t k = i + 1; k < e && !names_a_result; ++k) {
            if (!a.word(k) || a.read[k]) continue;
            const std::string& w = a.q.bare_words[k];
            if (std::any_of(a.procedure->inputs.begin(), a.procedure->inputs.end(),
                            [&](const InputDecl& in) { return ask_input_words(in.symbol, in.meaning).count(w) > 0; }))
                continue;
            // Nor a word this capability is itself known by ("the key" of the Caesar shift): it may
            // name the given, not another result.
            if (std::any_of(a.procedure->keywords.begin(), a.procedure->keywords.end(),
                            [&](const std::string& kw) { return ask_name_word_set(kw).count(w) > 0; }))
                continue;
            for (const Procedure& p : a.pack.procedures) {
                names_a_result = names_a_result || ask_name_word_set(p.name).count(w) > 0;
                for (const OutputDecl& o : p.outputs)
                    names_a_result = names_a_result || ask_input_words(o.symbol, o.meaning).count(w) > 0;
            }
        }
        if (!names_a_result || gives_a_name) {
            a.doubt("the question says '" + written(a.t, i + 1, end) + "', which this reading does not account for");
            return;
        }
        a.doubt("the question asks for " + (target == "result" ? std::string("the result") : "the " + target + " result") +
                ", and '" + written(a.t, i + 1, end) + "' names another result");
        return;
    }
}

// "Factor 360 and its divisors", "Find the divisors of 360 and factorise it": two
// things asked in one sentence, joined by "and". One side names the reading's
// result or capability; the other opens with a word the reading took for a
// word of asking that only another capability is named by (a word of its name
// or a one-word keyword, in any form), which this capability's own names and
// documented questions never write, nor its inputs' words ("walk 6 right and 4
// up", "with primes 61 and 53 and public exponent 17" are its own wordings).
// The reading answers one side only: it asks which.
void result_joined_to_another(Account& a, const std::vector<TokenClaim>& claims) {
    if (!a.procedure || !a.capability || !a.doubts.empty()) return;
    const size_t own = *a.capability;
    const auto names_result = [&](size_t k) {
        return claims[k].role == ClaimRole::Result || claims[k].role == ClaimRole::Capability;
    };
    const auto any_result = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k)
            if (names_result(k)) return true;
        return false;
    };
    // This capability's own names: its name's words, its one-word keywords and its results'
    // symbols. A keyword phrase does not name it by one of its words ("factors of" is said of
    // the divisors; "Factor 360" asks for the factorization).
    const auto own_names = [&](const std::string& stem) {
        for (const std::string& w : ask_words(a.procedure->name))
            if (ask_word_stem(w) == stem) return true;
        for (const std::string& k : a.procedure->keywords)
            if (k.find(' ') == std::string::npos && ask_word_stem(ask_fold_word(ask_lower(k))) == stem) return true;
        for (const OutputDecl& o : a.procedure->outputs)
            for (const std::string& w : ask_words(ask_underscores_to_blanks(ask_lower(o.symbol))))
                if (ask_word_stem(w) == stem) return true;
        return false;
    };
    // An input's word, or the word as a documented question writes it, after the same word or
    // opening it ("prime divisors" is the factorization's; "the divisors" is not).
    const auto own_wording = [&](size_t k) {
        const std::string lower = ask_lower(a.t[k].text);
        for (const InputDecl& in : a.procedure->inputs)
            if (ask_input_words(in.symbol, in.meaning).count(ask_fold_word(lower)) > 0) return true;
        const std::string before = k > 0 ? ask_lower(a.t[k - 1].raw) : std::string();
        for (const std::string& q : a.procedure->questions) {
            const QuestionTokens own = ask_tokenize(q);
            for (size_t i = 0; i < own.size(); ++i)
                if (own[i].kind == TokenKind::WordToken && ask_lower(own[i].text) == lower &&
                    (i > 0 ? ask_lower(own[i - 1].raw) : std::string()) == before)
                    return true;
        }
        return false;
    };
    // The word that opens [from, to) past its articles, where the reading asks with it and
    // it names another capability only.
    static constexpr std::array<std::string_view, 7> kOpening = {"the", "a", "an", "its", "their", "then", "also"};
    const auto other_named = [&](size_t from, size_t to) -> std::optional<size_t> {
        size_t k = from;
        while (k < to && a.word(k) && ask_in_list(kOpening, a.t[k].text)) ++k;
        if (k >= to || !a.word(k) || claims[k].role != ClaimRole::Asking) return std::nullopt;
        const std::string lower = ask_lower(a.t[k].text);
        const std::string stem = ask_word_stem(ask_fold_word(lower));
        if (ask_char_count(stem) < 3 || ask_is_stop_word(stem) || own_names(stem)) return std::nullopt;
        bool other = false;
        for (size_t c = 0; c < a.index.naming_stems.size() && !other; ++c)
            other = c != own && a.index.naming_stems[c].count(stem) > 0;
        if (!other || own_wording(k)) return std::nullopt;
        return k;
    };
    size_t start = 0;
    for (size_t j = 0; j < claims.size(); ++j) {
        if (sentence_end(a.t[j])) {
            start = j + 1;
            continue;
        }
        if (!a.word(j) || a.t[j].text != "and" || claims[j].role == ClaimRole::Value) continue;
        // "and count its divisors", "and also the number of divisors": a clause of its own, which the
        // reply opens on the first question's page (two_questions.hpp).
        static constexpr std::array<std::string_view, 10> kClauseOfItsOwn = {
            "count", "find", "list", "compute", "calculate", "determine", "give", "also", "then", "plus"};
        if (a.word(j + 1) && ask_in_list(kClauseOfItsOwn, a.t[j + 1].text)) continue;
        size_t end = j + 1;
        while (end < claims.size() && !sentence_end(a.t[end])) ++end;
        std::optional<size_t> other;
        if (any_result(j + 1, end) && !any_result(start, j)) other = other_named(start, j);
        else if (any_result(start, j) && !any_result(j + 1, end)) other = other_named(j + 1, end);
        if (!other) continue;
        const std::string target = a.reading.target ? *a.reading.target : a.procedure->primary;
        a.doubt("the question asks for " + (target.empty() || target == "result" ? std::string("the result") : "the " + target + " result") +
                ", and '" + written(a.t, *other, *other + 1) + "' names another result");
        return;
    }
}

// "Is [[1, 2], [2, 3], [3, 1]] a tree? I need the edges.", "... from A to B? From the end.": a
// sentence after the one that asks, which gives no value and names neither the capability nor
// the asked result, is the question's own all the same. Where its words name another result of
// the capability (by that result's symbol, whatever input shares it), it asks which; where they
// are not all words of asking or courtesy, they say something of the question no step read.
void later_sentences(Account& a, const std::vector<TokenClaim>& claims) {
    if (!a.procedure) return;
    const std::string target = a.reading.target ? *a.reading.target : a.procedure->primary;
    // The sentence that asks: the one of the last value or name read, closed by a question mark.
    size_t k = claims.size();
    for (size_t i = claims.size(); i-- > 0 && k == claims.size();)
        if (claims[i].role == ClaimRole::Value || claims[i].role == ClaimRole::Result || claims[i].role == ClaimRole::Capability) k = i;
    while (k < claims.size() && !sentence_end(a.t[k])) ++k;
    if (k >= claims.size() || a.t[k].raw != "?") return;
    const auto answer_choice = [&](size_t i) { return i >= a.q.answer_choice.first && i < a.q.answer_choice.second; };
    for (size_t from = k + 1; from < claims.size();) {
        size_t end = from;
        while (end < claims.size() && !sentence_end(a.t[end])) ++end;
        bool gives = false, names = false, words = false, all_asking = true;
        for (size_t i = from; i < end; ++i) {
            gives = gives || claims[i].role == ClaimRole::Value || a.number(i) || a.t[i].kind == TokenKind::ListToken;
            names = names || claims[i].role == ClaimRole::Result || claims[i].role == ClaimRole::Capability;
            if (!a.word(i) || answer_choice(i)) continue;
            words = true;
            all_asking = all_asking && claims[i].role == ClaimRole::Asking;
        }
        size_t last = end;
        while (last > from && a.t[last - 1].kind == TokenKind::PunctToken) --last;
        if (words && !gives && !names && all_asking && last > from) {
            for (size_t i = from; i < end; ++i) {
                if (!a.word(i)) continue;
                const std::string w = ask_fold_word(ask_lower(a.t[i].text));
                for (const OutputDecl& o : a.procedure->outputs)
                    if (o.symbol != target && o.symbol.find('_') == std::string::npos && ask_char_count(o.symbol) > 2 &&
                        ask_fold_word(ask_lower(o.symbol)) == w) {
                        a.doubt("the question asks for " + the_result(target) + ", and '" + written(a.t, from, last) + "' names " +
                                the_result(o.symbol));
                        return;
                    }
            }
            // Words of asking or courtesy, or one of the capability's own keyword phrases written whole
            // ("Order does not matter"), or only words it is named by ("(the subfactorial)"), say
            // nothing more; a word its texts merely write ("end") may say something of its own.
            std::string sentence = " ";
            for (size_t i = from; i < end; ++i)
                if (a.word(i)) sentence += ask_lower(a.t[i].text) + " ";
            bool said = std::any_of(a.procedure->keywords.begin(), a.procedure->keywords.end(), [&](const std::string& kw) {
                return kw.find(' ') != std::string::npos && sentence.find(" " + ask_lower(kw) + " ") != std::string::npos;
            });
            bool own_only = true;
            for (size_t i = from; i < end && !said; ++i) {
                if (!a.word(i) || answer_choice(i)) continue;
                const std::string w = ask_fold_word(ask_without_apostrophes(ask_lower(a.t[i].text)));
                if (ask_is_stop_word(w) || ask_is_question_frame_word(w) || ask_is_harmless_word(w) || ask_is_request_verb(w) ||
                    ask_in_list(QUESTION_VERBS, w))
                    continue;
                own_only = own_only && a.capability && a.index.naming_stems[*a.capability].count(ask_word_stem(w)) > 0;
                if (!own_only) break;
            }
            said = said || own_only;
            if (!said) {
                a.doubt("the question says '" + written(a.t, from, last) + "', which this reading does not account for");
                return;
            }
        }
        from = end + 1;
    }
}

// The reading's text inputs that hold a formula, by their declared meaning.
std::vector<const std::string*> formula_texts(const Account& a) {
    std::vector<const std::string*> out;
    for (const NamedInput& in : a.reading.inputs) {
        const auto* text = std::get_if<InputValue::Text>(&in.value.v);
        if (!text) continue;
        const auto decl = std::find_if(a.procedure->inputs.begin(), a.procedure->inputs.end(),
                                       [&](const InputDecl& d) { return d.symbol == in.name; });
        if (decl != a.procedure->inputs.end() && ask_lower(decl->meaning).find("formula") != std::string::npos)
            out.push_back(&text->text);
    }
    return out;
}

// A capital T or F in a formula whose other letters are lower case ("p | T"),
// or in one written only with T and F ("T -> F"), is written as the truth
// constants of textbooks are; the formula language reads it as a variable.
// Which one is meant the question does not tell.
void truth_letters(Account& a) {
    if (!a.procedure) return;
    for (const std::string* formula : formula_texts(a)) {
        std::string constant;
        bool lower = false;
        bool only_truth_letters = true;
        const std::string& f = *formula;
        for (size_t i = 0; i < f.size();) {
            if (!std::isalpha(static_cast<unsigned char>(f[i]))) {
                ++i;
                continue;
            }
            size_t e = i;
            while (e < f.size() && (std::isalnum(static_cast<unsigned char>(f[e])) || f[e] == '_')) ++e;
            const std::string name = f.substr(i, e - i);
            if (name == "T" || name == "F") constant = name;
            else only_truth_letters = false;
            if (name.size() == 1 && std::islower(static_cast<unsigned char>(name[0]))) lower = true;
            i = e;
        }
        if (!constant.empty() && (lower || only_truth_letters)) {
            a.doubt("'" + constant + "' in '" + ask_whole_text(f) + "' may be the truth value " + (constant == "T" ? "true" : "false") +
                    " or a variable of that name");
            return;
        }
    }
}

// A variable of the formula read, written again outside it with a truth value
// ("Evaluate p and q with p false and q false"), gives the variable a value:
// where the capability takes no truth value of a variable, no step reads it,
// whatever words the path took around it.
void formula_letters_given_values(Account& a, std::vector<TokenClaim>& claims) {
    if (!a.procedure) return;
    const bool takes_truth_values = std::any_of(a.procedure->inputs.begin(), a.procedure->inputs.end(), [](const InputDecl& d) {
        return ask_lower(d.meaning).find("truth value") != std::string::npos;
    });
    if (takes_truth_values) return;
    for (const std::string* formula : formula_texts(a)) {
        const auto variable = [&](const std::string& name) { return ask_writes_whole(*formula, name); };
        const auto truth = [&](size_t k) {
            return k < a.t.size() && a.word(k) && (a.t[k].text == "true" || a.t[k].text == "false");
        };
        size_t first = a.t.size(), last = 0;
        for (size_t k = 0; k + 1 < a.t.size(); ++k) {
            if (!a.word(k) || claims[k].role == ClaimRole::Value || !variable(a.t[k].raw)) continue;
            size_t v = k + 1;
            if (v < a.t.size() && (a.t[v].raw == "=" || a.t[v].text == "is")) ++v;
            if (!truth(v) || claims[v].role == ClaimRole::Value) continue;
            for (size_t m = k; m <= v; ++m) claims[m] = {};
            first = std::min(first, k), last = std::max(last, v + 1);
        }
        if (first < last) {
            a.doubt("the question says '" + written(a.t, first, last) + "', which this reading does not account for");
            return;
        }
    }
}

// A value with a mark no step read ("100!", "6²" read as 6) is not the value
// written: it is not left in the form, where the user would take it as read.
// A mark that only ever stands after a value and works on it: a power in superscript digits, a
// prime, a percent sign before no other value ("61 ²", "7 ′", "$17\:²$"). A blank or a typeset space before it does not
// unglue it from its value, as it may a "!" that ends a sentence or a quote mark that opens one.
bool value_postfix_mark(std::string_view raw) {
    static constexpr std::string_view kMarks[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074", "\u2075", "\u2076",
                                                  "\u2077", "\u2078", "\u2079", "\u2032", "\u2033", "\u2034", "%"};
    if (raw.empty()) return false;
    while (!raw.empty()) {
        const auto mark = std::find_if(std::begin(kMarks), std::end(kMarks), [&](std::string_view m) { return raw.starts_with(m); });
        if (mark == std::end(kMarks)) return false;
        raw.remove_prefix(mark->size());
    }
    return true;
}

void values_with_unread_marks(Account& a, std::vector<TokenClaim>& claims) {
    std::vector<std::string> partial;
    std::vector<size_t> marked;
    std::vector<size_t> apart;  // marks set apart from their values, claimed by no step that reads them
    for (size_t i = 0; i < claims.size(); ++i) {
        if (claims[i].role != ClaimRole::Value) continue;
        const bool marked_before = i > 0 && !a.t[i].space_before && claims[i - 1].role == ClaimRole::Unclaimed &&
                                   a.t[i - 1].kind == TokenKind::PunctToken;
        // A mark after a call's bracketed arguments ("gcd(12, 18)^2") is on the call's value, not theirs.
        const bool call = a.t[i].kind == TokenKind::ListToken && a.t[i].raw.starts_with("(") && i > 0 &&
                          !a.t[i].space_before && a.word(i - 1);
        const bool marked_after = !call && i + 1 < claims.size() && !a.t[i + 1].space_before &&
                                  claims[i + 1].role == ClaimRole::Unclaimed && a.t[i + 1].kind == TokenKind::PunctToken;
        size_t next = i + 1;
        while (next < claims.size() && claims[next].role == ClaimRole::Typography) ++next;
        // A "%" between two values is the remainder's operator ("17 % 5"), no percent.
        const bool operator_sign = next + 1 < claims.size() && a.t[next].raw == "%" &&
                                   (a.number(next + 1) || a.t[next + 1].kind == TokenKind::ListToken || a.t[next + 1].raw == "(" ||
                                    a.t[next + 1].raw == "-");
        const bool marked_apart = !call && !marked_after && next < claims.size() && claims[next].role != ClaimRole::Value &&
                                  value_postfix_mark(a.t[next].raw) && !operator_sign;
        if (marked_apart) apart.push_back(next);
        if (marked_before || marked_after || marked_apart) partial.push_back(claims[i].input), marked.push_back(i);
    }
    // The mark is read by no step: unread, never a word of asking.
    for (size_t k : apart) claims[k] = {};
    if (partial.empty()) return;
    take_off_inputs(a, [&](const NamedInput& in) { return std::find(partial.begin(), partial.end(), in.name) != partial.end(); });
    // The value is not read as written: it stays unread, to be quoted with its mark ("'1\u0305' is
    // not read as q"), never said to be missing.
    for (size_t i : marked) {
        if (std::any_of(a.reading.inputs.begin(), a.reading.inputs.end(), [&](const NamedInput& in) { return in.name == claims[i].input; }))
            continue;
        claims[i] = {};
        if (i < a.reading.read.size()) a.reading.read[i] = false;
        ++a.reading.unread;
    }
}

// "60 or so", "18 or thereabouts", "12, give or take": words right after a value that say it is
// only near the number meant. They are no words of asking: unread, with the value they qualify,
// which is not held as read (a list holding it is not held at all).
void values_said_roughly(Account& a, std::vector<TokenClaim>& claims) {
    const auto word = [&](size_t k, std::string_view w) { return a.word(k) && a.t[k].text == w; };
    std::vector<std::string> rough;
    for (size_t i = 0; i < claims.size(); ++i) {
        if (claims[i].role != ClaimRole::Value || !a.number(i) || claims[i].input.empty()) continue;
        size_t j = i + 1;
        if (j < claims.size() && a.t[j].raw == ",") ++j;
        size_t end = j;
        if (word(j, "or") && (word(j + 1, "so") || word(j + 1, "thereabouts"))) end = j + 2;
        else if (word(j, "give") && word(j + 1, "or") && word(j + 2, "take")) end = j + 3;
        if (end == j) continue;
        bool asking = true;
        for (size_t k = j; k < end; ++k) asking = asking && claims[k].role == ClaimRole::Asking;
        if (!asking) continue;
        for (size_t k = j; k < end; ++k) claims[k] = {};
        rough.push_back(claims[i].input);
    }
    if (rough.empty()) return;
    take_off_inputs(a, [&](const NamedInput& in) { return std::find(rough.begin(), rough.end(), in.name) != rough.end(); });
    for (size_t i = 0; i < claims.size(); ++i)
        if (claims[i].role == ClaimRole::Value && std::find(rough.begin(), rough.end(), claims[i].input) != rough.end()) {
            claims[i] = {};
            if (i < a.reading.read.size()) a.reading.read[i] = false;
            ++a.reading.unread;
        }
}

// "The answer is 44", "the result should be 12", "answer: 6", "C(n) = 9": a value stated as what the
// question's result is, the asker's or a book's, or what a call of a letter gives. It is no input:
// the question asks for the input that gives it, or checks it, and the reading does not hold it as read.
void values_stated_as_result(Account& a, std::vector<TokenClaim>& claims) {
    const auto word_in = [&](size_t k, std::initializer_list<std::string_view> ws) {
        return k < claims.size() && a.word(k) && std::find(ws.begin(), ws.end(), a.t[k].text) != ws.end();
    };
    const auto result_word = [&](size_t k) { return word_in(k, {"answer", "answers", "ans", "result"}); };
    std::vector<std::string> stated;
    for (size_t i = 1; i < claims.size(); ++i) {
        if (claims[i].role != ClaimRole::Value || !a.number(i) || claims[i].input.empty()) continue;
        const size_t j = i - 1;
        const bool said = (word_in(j, {"is", "was"}) && j >= 1 && result_word(j - 1)) ||
                          (word_in(j, {"be"}) && j >= 2 && word_in(j - 1, {"should", "must", "will", "would"}) && result_word(j - 2)) ||
                          ((a.t[j].raw == ":" || a.t[j].raw == "=") && j >= 1 && result_word(j - 1));
        // "C(n) = 9", "phi(n) = 12": what a call of a letter gives, its result, never that letter's value.
        const auto letter_call = [&](size_t close) {
            const std::string& raw = a.t[close].raw;
            const auto letter = [](std::string_view w) { return w.size() == 1 && std::isalpha(static_cast<unsigned char>(w[0])); };
            if (raw.size() == 3 && raw.front() == '(' && raw.back() == ')') return letter(std::string_view(raw).substr(1, 1));
            return raw == ")" && close >= 2 && letter(a.t[close - 1].raw) && a.t[close - 2].raw == "(";
        };
        const bool call_result = a.t[j].raw == "=" && j >= 1 && letter_call(j - 1);
        if (said || call_result) stated.push_back(claims[i].input);
    }
    if (stated.empty()) return;
    take_off_inputs(a, [&](const NamedInput& in) { return std::find(stated.begin(), stated.end(), in.name) != stated.end(); });
    for (size_t i = 0; i < claims.size(); ++i)
        if (claims[i].role == ClaimRole::Value && std::find(stated.begin(), stated.end(), claims[i].input) != stated.end()) {
            claims[i] = {};
            if (i < a.reading.read.size()) a.reading.read[i] = false;
            ++a.reading.unread;
        }
}

// A mark no step read, on a reading that would answer: the question writes
// it, so the reading asks ("'^2' of 'gcd(12, 18)^2' is not read").
void unclaimed_tokens(Account& a, const std::vector<TokenClaim>& claims) {
    if (!a.reading.complete() || !a.doubts.empty()) return;
    for (size_t i = 0; i < claims.size(); ++i) {
        if (claims[i].role != ClaimRole::Unclaimed || a.flagged[i] || a.t[i].kind == TokenKind::WordToken) continue;
        size_t e = i + 1;
        while (e < claims.size() && claims[e].role == ClaimRole::Unclaimed && !a.t[e].space_before &&
               a.t[e].kind != TokenKind::WordToken)
            ++e;
        // The value the mark is glued to, without the sentence's end.
        size_t from = i, to = e;
        while (from > 0 && !a.t[from].space_before) --from;
        while (to < a.t.size() && !a.t[to].space_before && !account_end_mark(a.t, to)) ++to;
        const std::string run = written(a.t, i, e);
        // In double marks where the run holds a quote mark of its own ("^('')" of a superscript prime).
        if (from == i && to == e) a.doubt(ask_quoted(run) + " is not read");
        else a.doubt(ask_quoted(run) + " of " + ask_quoted(written(a.t, from, to)) + " is not read");
        i = e - 1;
    }
}

// The tokens of each text quoted after a word that no input holding a text
// reads: quoted_text_not_read quotes such a text whole as not read, so no
// other step reads its words as the question's.
std::vector<bool> quoted_texts_unheld(const Account& a) {
    std::vector<bool> quoted = ask_text_quoted_after_word(a.t, 0, a.t.size());
    std::vector<std::string> texts;
    for (const NamedInput& in : a.reading.inputs)
        if (const auto* text = std::get_if<InputValue::Text>(&in.value.v)) {
            std::string bare;
            for (char ch : text->text)
                if (ch != ' ') bare += ch;
            texts.push_back(std::move(bare));
        }
    for (size_t i = 0; i < quoted.size(); ++i) {
        if (!quoted[i]) continue;
        size_t e = i;
        std::string run;
        while (e < quoted.size() && quoted[e]) run += a.t[e++].raw;
        const bool held = std::any_of(texts.begin(), texts.end(),
                                      [&](const std::string& t) { return !t.empty() && run.find(t) != std::string::npos; });
        if (held) std::fill(quoted.begin() + static_cast<std::ptrdiff_t>(i), quoted.begin() + static_cast<std::ptrdiff_t>(e), false);
        i = e - 1;
    }
    return quoted;
}

// A text quoted after a word ('Encrypt "IS 97 PRIME?" with ...') is the text
// the question gives: its words ask nothing and name nothing, and its numbers
// are no number's value. Only an input that holds a text takes it, whole; a
// reading none of whose inputs holds it has not read it, and neither a value
// nor a word it took from inside the text stands: the value leaves the form
// and the text is quoted as not read.
void quoted_text_not_read(Account& a, std::vector<TokenClaim>& claims) {
    const std::vector<bool> quoted = ask_text_quoted_after_word(a.t, 0, a.t.size());
    const auto holds_text = [&](const std::string& name) {
        for (const NamedInput& in : a.reading.inputs)
            if (in.name == name) return std::holds_alternative<InputValue::Text>(in.value.v);
        return false;
    };
    const auto names_of = [](const std::string& claimed) {
        std::vector<std::string> out;
        for (size_t from = 0; from <= claimed.size();) {
            size_t at = claimed.find(", ", from);
            if (at == std::string::npos) at = claimed.size();
            if (at > from) out.push_back(claimed.substr(from, at - from));
            from = at + 2;
        }
        return out;
    };
    for (size_t i = 0; i < claims.size(); ++i) {
        if (!quoted[i]) continue;
        size_t e = i;
        while (e < claims.size() && quoted[e]) ++e;
        bool taken = false;
        for (size_t k = i; k < e && !taken; ++k)
            if (claims[k].role == ClaimRole::Value)
                for (const std::string& name : names_of(claims[k].input)) taken = taken || holds_text(name);
        if (taken) {
            i = e - 1;
            continue;
        }
        // The inputs read from inside the text alone.
        WordSet inside;
        for (size_t k = i; k < e; ++k)
            if (claims[k].role == ClaimRole::Value)
                for (const std::string& name : names_of(claims[k].input)) inside.insert(name);
        for (size_t k = 0; k < claims.size(); ++k)
            if ((k < i || k >= e) && claims[k].role == ClaimRole::Value)
                for (const std::string& name : names_of(claims[k].input)) inside.erase(name);
        std::erase_if(a.reading.inputs, [&](const NamedInput& in) {
            if (!inside.count(in.name)) return false;
            a.reading.needs.push_back(in.name);
            return true;
        });
        // Its words and values are unread; the marks that end a sentence or set parts apart keep their claims.
        for (size_t k = i; k < e; ++k)
            if (claims[k].role != ClaimRole::End && claims[k].role != ClaimRole::Typography) claims[k] = TokenClaim{};
        a.doubt("the text " + ask_quoted(written(a.t, i, e)) + " is not read");
        i = e - 1;
    }
}

}  // namespace

namespace {

// What a word piece is wherever it stands; the question's readings split the same words again and again.
struct PieceWord {
    std::string folded;
    bool negation = false;     // a word that negates, where its place lets it
    bool harmless = false;     // harmless or a word of the question's frame, as written or folded
    bool number_word = false;  // a number's word, where it is no pronoun
    bool data = false;
    std::span<const std::string_view> same_extreme;
};

PieceWord piece_word_of(const std::string& text) {
    static const std::unordered_set<std::string_view> negations(ASK_NEGATION_WORDS.begin(), ASK_NEGATION_WORDS.end());
    static const std::unordered_set<std::string_view> number_words(NUMBER_WORDS.begin(), NUMBER_WORDS.end());
    PieceWord w;
    w.folded = ask_fold_word(text);
    w.negation = negations.count(text) > 0;
    w.harmless = ask_is_harmless_word(text) || ask_is_question_frame_word(text) || ask_is_harmless_word(w.folded) ||
                 ask_is_question_frame_word(w.folded);
    w.number_word = number_words.count(text) > 0;
    w.data = data_word(w.folded);
    w.same_extreme = ask_same_extreme(w.folded);
    return w;
}

thread_local AskQuestionKept<std::unordered_map<std::string, PieceWord>> t_piece_words;

// The piece's word as the question's table has it, worked out on first need.
const PieceWord& piece_word(const std::string& text) {
    static thread_local PieceWord alone;
    auto* table = t_piece_words.get();
    if (!table) return alone = piece_word_of(text);
    auto [at, fresh] = table->try_emplace(text);
    if (fresh) at->second = piece_word_of(text);
    return at->second;
}

// A word token's text as the facts read it, whatever its place: without
// apostrophes, its pieces at "-" with what each is, and the whole folded (as
// ask_fold_bare_word folds it, the pair word too) with its kinds.
struct TokenWord {
    std::string text;
    std::vector<std::pair<std::string, PieceWord>> pieces;  // the pieces that are not empty
    std::string bare;
    bool stop = false, data = false, qualifier = false;
};

TokenWord token_word_of(const std::string& typed) {
    TokenWord w;
    w.text = ask_without_apostrophes(typed);
    for (size_t from = 0; from <= w.text.size();) {
        size_t at = w.text.find('-', from);
        if (at == std::string::npos) at = w.text.size();
        std::string piece = w.text.substr(from, at - from);
        from = at + 1;
        if (piece.empty()) continue;
        PieceWord word = piece_word(piece);
        w.pieces.emplace_back(std::move(piece), std::move(word));
    }
    w.bare = ask_fold_word(w.text);
    w.stop = ask_is_stop_word(w.bare);
    w.data = data_word(w.bare);
    w.qualifier = !w.bare.empty() && ask_is_qualifier_word(w.bare);
    return w;
}

constexpr size_t kTokenWordsKept = 8192;  // words kept per thread

// A question is read as several token lists, whose facts are each worked out,
// and question after question writes the same words: what each word is, its
// own alone, is kept per thread for the words met last. A reference to it
// holds until the next word is looked up.
const TokenWord& token_word(const std::string& typed) {
    thread_local std::unordered_map<std::string, TokenWord, AskWordHash, std::equal_to<>> kept;
    if (auto at = kept.find(typed); at != kept.end()) return at->second;
    if (kept.size() >= kTokenWordsKept) kept.clear();
    return kept.emplace(typed, token_word_of(typed)).first->second;
}

}  // namespace

QuestionFacts::QuestionFacts(const QuestionTokens& t)
    : tokens(t), bounds(t.size()), questions(questions_asked(t)), follow_ups(follow_ups_of(t)), asked_of(wy::asked_of(t)),
      role(ask_question_role(t)), values(ask_written_values(t)) {
    for (size_t p = 0; p < t.size(); ++p)
        if (t[p].kind == TokenKind::NumberToken) bounds[p] = ask_written_bound(t, p);
    // As ask_pair_words makes them: a word folded without apostrophes (set below), "#" for a value.
    pair_words.resize(t.size());
    bare_words.resize(t.size());
    bare_stop.assign(t.size(), 0);
    bare_data.assign(t.size(), 0);
    qualifiers.assign(t.size(), 0);
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].kind == TokenKind::NumberToken || t[i].kind == TokenKind::ListToken) {
            pair_words[i] = "#";
            qualifiers[i] = ask_is_qualifier_word(pair_words[i]) ? 1 : 0;
        }
    // A greeting or a request for help before the question, and thanks after
    // it, are harmless whatever their words ("Good afternoon, ...").
    const size_t opening = ask_harmless_opening(t, 0, t.size());
    const size_t closing_from = t.size() - ask_harmless_closing(t, opening, t.size());
    // A choice of the two answers closing a yes or no ("Is 91 prime, yes or no?", "... or not?")
    // asks that yes or no: it negates no word and asks nothing else.
    const bool yes_or_no = role.form == AskedForm::Being || role.form == AskedForm::Having || role.form == AskedForm::YesNo;
    const size_t choice_from = yes_or_no ? closing_from - ask_closing_answer_choice(t, opening, closing_from) : closing_from;
    answer_choice = {choice_from, closing_from};
    // The verb that opens the asking ("Count ...") is its form, which the roles judge.
    const std::optional<size_t> asking_verb = ask_asking_verb(t, role);
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != TokenKind::WordToken) continue;
        const TokenWord& typed = token_word(t[i].text);
        const std::string& text = typed.text;
        const bool framing = i < opening || i >= closing_from || i == asking_verb;
        const bool choice = i >= choice_from && i < closing_from;
        for (size_t k = 0; k < typed.pieces.size(); ++k) {
            const auto& [piece_text, word] = typed.pieces[k];
            // "don't-cares" written as one word names the rows as "don't cares" does.
            const bool care = piece_text == "dont" && (k + 1 < typed.pieces.size()
                                                           ? typed.pieces[k + 1].first == "care" || typed.pieces[k + 1].first == "cares"
                                                           : dont_care(t, i));
            Piece piece;
            piece.token = i;
            piece.text = piece_text;
            piece.folded = word.folded;
            // "rather" takes back only as "or rather" or "rather than" ("a rather unusual question" does not).
            const bool toned = piece.text == "rather" && !(i > 0 && t[i - 1].text == "or") &&
                               !(i + 1 < t.size() && t[i + 1].text == "than");
            // "not q -> not p": the "not" of a formula is its connective, which the formula's reading reads.
            piece.negation = word.negation && !care && !toned && !choice && !(text == "not" && ask_writes_connective(t, i)) &&
                             !(text == piece.text && (ask_closing_tag(t, i) || ask_negates_the_telling(t, i)));
            piece.harmless = framing || choice || word.harmless;
            piece.number_word = word.number_word && !ask_one_is_pronoun(t, i);
            piece.data = word.data;
            piece.same_extreme = word.same_extreme;
            pieces.push_back(std::move(piece));
        }
        bare_words[i] = typed.bare;
        pair_words[i] = typed.bare;
        bare_stop[i] = typed.stop ? 1 : 0;
        bare_data[i] = typed.data ? 1 : 0;
        qualifiers[i] = typed.qualifier ? 1 : 0;
    }
    unreadable = unreadable_tokens(t);
}

namespace {

// Facts and the tokens they refer to, held together.
struct FactsWithTokens {
    explicit FactsWithTokens(const QuestionTokens& t) : tokens(t), facts(tokens) {}
    QuestionTokens tokens;
    QuestionFacts facts;
};

thread_local AskTokensMemo<std::shared_ptr<const FactsWithTokens>> t_question_facts;

}  // namespace

std::shared_ptr<const QuestionFacts> ask_question_facts(const QuestionTokens& tokens) {
    // They depend on the tokens alone and touch no budget.
    std::shared_ptr<const FactsWithTokens> kept =
        t_question_facts.get(tokens, [&] { return std::make_shared<const FactsWithTokens>(tokens); });
    return std::shared_ptr<const QuestionFacts>(kept, &kept->facts);
}

std::shared_ptr<const QuestionFacts> ask_kept_question_facts(const QuestionTokens& tokens) {
    const std::shared_ptr<const FactsWithTokens>* kept = t_question_facts.find(tokens);
    if (!kept) return nullptr;
    return std::shared_ptr<const QuestionFacts>(*kept, &(*kept)->facts);
}

void ask_account_for_question(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                              Reading& reading) {
    if (reading.accounted) return;
    reading.accounted = true;
    const QuestionTokens& tokens = question.tokens;
    Account a{pack, index, question, tokens, reading, nullptr, std::nullopt, {}, {}, {}, {}};
    a.procedure = pack_find_procedure(pack.procedures, reading.key);
    for (size_t c = 0; c < index.capabilities.size(); ++c)
        if (index.capabilities[c].key == reading.key) {
            a.capability = c;
            break;
        }
    a.read.assign(tokens.size(), reading.read.empty());
    for (size_t i = 0; i < reading.read.size() && i < tokens.size(); ++i) a.read[i] = reading.read[i];
    a.flagged.assign(tokens.size(), false);
    for (size_t k = question.answer_choice.first; k < question.answer_choice.second && k < tokens.size(); ++k) a.read[k] = true;

    // "without repetition" where the capability writes it: the negation says what the capability holds.
    if (a.procedure)
        for (const QuestionFacts::Piece& piece : question.pieces)
            if (piece.negation && !a.read[piece.token] && ask_negation_in_own_phrase(*a.procedure, tokens, piece.token))
                a.read[piece.token] = true;
    const std::vector<bool> unheld = quoted_texts_unheld(a);
    for (size_t i = 0; i < unheld.size(); ++i)
        if (unheld[i]) a.read[i] = true;
    a.restates.assign(tokens.size(), tokens.size());
    restated_values(a);
    point_groups(a);
    glued_value_words(a);
    powers_as_text(a);
    unclaimed_marks(a);
    read_bounds(a);
    unreadable_numbers(a);
    ask_account_for_roles(pack, index, question.role, tokens, a.read, reading, a.doubts);
    ask_account_for_changed_meaning(pack, index, question, reading, a.read, a.doubts);
    applied_to_a_result(a);
    graph_names(a);
    places_counted_alike(a);
    whole_not_given(a);
    then_after_conditions(a);
    if (std::find(a.read.begin(), a.read.end(), false) != a.read.end()) {
        leftover_words(a);
        telling_phrases(a);
        quantified_conditions(a);
        qualifier_of_another_result(a);
        asked_for_an_input(a);
        two_questions(a);
        flagged_words(a);
        for (size_t i = 0; i < a.flagged.size(); ++i)
            if (a.flagged[i]) reading.unaccounted.push_back(i);
    }
    reading.claims = claims_of(a);
    quoted_text_not_read(a, reading.claims);
    result_named_after(a, reading.claims);
    capability_named_beside(a, reading.claims);
    other_capability_result_after(a, reading.claims);
    list_without_joiner(a, reading.claims);
    joined_other_result(a, reading.claims);
    result_joined_to_another(a, reading.claims);
    later_sentences(a, reading.claims);
    values_said_roughly(a, reading.claims);
    values_stated_as_result(a, reading.claims);
    unclaimed_tokens(a, reading.claims);
    values_with_unread_marks(a, reading.claims);
    truth_letters(a);
    formula_letters_given_values(a, reading.claims);
    for (std::string& d : a.doubts) reading.doubt.push_back(std::move(d));
}

std::shared_ptr<const WholeNames> ask_whole_names(const ModelPack& pack, const AskIndex& index) {
    AskIndexMemo& memo = *index.memo;
    {
        const std::lock_guard<std::mutex> guard(memo.whole_names_lock);
        if (memo.whole_names && memo.whole_names->pack == &pack && memo.whole_names->of.size() == pack.procedures.size())
            return memo.whole_names;
    }
    auto names = std::make_shared<WholeNames>();
    names->pack = &pack;
    for (const Procedure& q : pack.procedures) names->of.push_back(whole_name_sets(q));
    const std::lock_guard<std::mutex> guard(memo.whole_names_lock);
    memo.whole_names = names;
    return names;
}

bool ask_input_counts_things(const Procedure& p, const std::string& name) { return input_counts_things(p, name); }

}  // namespace wy
