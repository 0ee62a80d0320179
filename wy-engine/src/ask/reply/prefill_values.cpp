// The values an asking reply's form is filled with.
#include "ask/reply/prefill_values.hpp"
#include "ask/text/quote_marks.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <cmath>
#include <memory>
#include <optional>

#include "ask/account.hpp"
#include "ask/ask.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/choose/question_account.hpp"
#include "ask/choose/result_named_later.hpp"
#include "ask/values/written_values.hpp"
#include "ask/words/bound_words.hpp"
#include "ask/words/pool_words.hpp"
#include "ask/words/contradiction_words.hpp"
#include "ask/forms.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/inputs/procedure_words.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/question_memo.hpp"
#include "ask/reader_routines.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/words/spelling.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/words/correcting_words.hpp"
#include "ask/word_classes.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

// Words that turn a value to its other side: "3 places backwards" shifts by
// -3, "5 steps to the left" moves by -5.
constexpr std::array<std::string_view, 14> kTurning = {"backwards", "backward", "back",    "reverse",  "reversed",
                                                      "left",      "negative", "minus",   "opposite", "inverse",
                                                      "anticlockwise", "counterclockwise", "downwards", "down"};

bool value_token(const QuestionToken& t) { return t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken; }

bool joining(const QuestionToken& t) {
    return (t.kind == TokenKind::PunctToken && t.raw == ",") || (t.kind == TokenKind::WordToken && t.text == "and");
}

// The question's text in small letters without blanks, as a text input is looked for in it.
std::string squeezed(const QuestionTokens& t) {
    std::string out;
    for (const QuestionToken& tok : t) out += ask_lower(tok.raw);
    std::erase(out, ' ');
    return out;
}

// Whether `text` (lower case, no blanks) is written before the token `at` and not from there on:
// a text a later part corrects ("Encrypt HELLO ... Sorry, I meant WORLD.").
bool written_only_before(const QuestionTokens& t, size_t at, const std::string& text, bool in_capitals = false) {
    // Only where the correction writes a text itself (a word in capitals, a formula's or an edge's
    // sign): "Sorry, I meant 4." takes back a number, not the message.
    bool writes_text = false;
    for (size_t i = at; i < t.size() && !writes_text; ++i) {
        static constexpr std::array<std::string_view, 6> kTextSigns = {"&", "|", "~", "^", ">", "-"};
        const QuestionToken& k = t[i];
        writes_text = (k.kind == TokenKind::WordToken && ask_char_count(k.raw) >= 4 && ask_in_capitals(k.raw)) ||
                      (k.kind == TokenKind::PunctToken && ask_in_list(kTextSigns, k.raw)) || ask_writes_connective(t, i) ||
                      (k.kind == TokenKind::WordToken && k.raw.find('-') != std::string::npos);
    }
    // A choice taken back by its opposite ("Encrypt HELLO ... Wait, decrypt it.") is not the one meant.
    const bool opposite = std::any_of(t.begin() + static_cast<std::ptrdiff_t>(at), t.end(), [&](const QuestionToken& k) {
        return k.kind == TokenKind::WordToken && ask_opposite_words(text, k.text);
    });
    if (!writes_text && !opposite) return false;
    const QuestionTokens before(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(at));
    const QuestionTokens after(t.begin() + static_cast<std::ptrdiff_t>(at), t.end());
    // A text typed in capitals is found as typed: the key "KEY" is not the word "key" of "Sorry, key LEMON.".
    // Whole tokens only: "LEMON" is not retold by "LEMONS".
    if (in_capitals) {
        std::string written;
        std::vector<bool> boundary(1, true);  // whether a token starts or ends at each place of `written`
        for (const QuestionToken& k : after) {
            for (char c : k.raw)
                if (c != ' ') written.push_back(c), boundary.push_back(false);
            boundary.back() = true;
        }
        std::string upper = text;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        bool retold = false;
        for (size_t at_ = written.find(upper); at_ != std::string::npos && !retold; at_ = written.find(upper, at_ + 1))
            retold = boundary[at_] && boundary[at_ + upper.size()];
        return !text.empty() && squeezed(before).find(text) != std::string::npos && !retold;
    }
    return !text.empty() && squeezed(before).find(text) != std::string::npos && squeezed(after).find(text) == std::string::npos;
}

const InputDecl* declared(const Procedure& p, const std::string& name) {
    for (const InputDecl& in : p.inputs)
        if (in.symbol == name) return &in;
    return nullptr;
}

// Whether a later sentence takes back the text `value`, written up to `at`, and retells it in other
// words ("Encrypt HELLO ... Sorry I meant hello world."): the words after the word that takes it
// back, where they are not the text itself, are the one meant. A choice ("encrypt" of a mode) is no
// text retold, and a value written there is judged as a value. The case counts: a cipher keeps it,
// so "KHOOR ... Oops, I meant khoor." retells the text another way.
bool text_retold_after(const QuestionTokens& t, const InputDecl* decl, const std::string& value, size_t at, const WordSet& input_words) {
    if (!decl || !decl->choices.empty()) return false;
    std::string squeezed_value = value;
    std::erase(squeezed_value, ' ');
    const auto sentence_end = [&](size_t k) {
        return t[k].kind == TokenKind::PunctToken && (t[k].raw == "." || t[k].raw == "?" || t[k].raw == "!");
    };
    bool ended = false;
    for (size_t i = at + 1; i < t.size(); ++i) {
        ended = ended || sentence_end(i);
        if (!ended || !ask_corrects_at(t, i)) continue;
        std::string retold;
        bool marked = false;
        for (size_t k = i + 1; k < t.size() && !sentence_end(k); ++k) {
            // After a mark ("Oops, I meant khoor.", "Sorry, contradiction.") the words may correct
            // anything else: only the text itself in other letters is surely this text retold.
            if (t[k].kind == TokenKind::PunctToken && (t[k].raw == "," || t[k].raw == ":" || t[k].raw == ";")) {
                marked = true;
                continue;
            }
            if (t[k].kind != TokenKind::WordToken) return false;
            const std::string w = ask_without_apostrophes(t[k].text);
            if (ask_is_stop_word(w) || ask_is_harmless_word(w) || ask_corrects_at(t, k) || input_words.count(ask_fold_word(w))) continue;
            retold += t[k].raw;
        }
        if (marked && ask_lower(retold) != ask_lower(squeezed_value)) return false;
        return !retold.empty() && retold != squeezed_value;
    }
    return false;
}

struct Number {
    bool number = false;
    double value = 0;
};

// Whether a list or a tuple as typed holds the number among its entries ("(10, 3)" holds 3).
bool listed_in(const QuestionToken& t, double value) {
    if (t.kind != TokenKind::ListToken) return false;
    const std::string& raw = t.raw;
    for (size_t i = 0; i < raw.size();) {
        if (!std::isdigit(static_cast<unsigned char>(raw[i]))) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < raw.size() && (std::isdigit(static_cast<unsigned char>(raw[j])) || raw[j] == '.')) ++j;
        const bool negative = i > 0 && raw[i - 1] == '-';
        if ((negative ? -1 : 1) * std::strtod(raw.substr(i, j - i).c_str(), nullptr) == value) return true;
        i = j;
    }
    return false;
}

Number number_of(const InputValue& v) {
    if (const auto* i = std::get_if<InputValue::Int>(&v.v)) return {true, static_cast<double>(i->value)};
    if (const auto* f = std::get_if<InputValue::Float>(&v.v)) return {true, f->value};
    return {};
}

}  // namespace

void ask_keep_stated_inputs(const Procedure& procedure, const QuestionTokens& t, Reading& reading) {
    if (reading.complete()) return;
    const auto flagged = [&](size_t k) {
        return k < t.size() && std::binary_search(reading.unaccounted.begin(), reading.unaccounted.end(), k);
    };
    const bool tracked = reading.read.size() == t.size();
    // A list the question goes on past with values it does not read
    // ("1-2, 2-3, 3-4, 4 - 5") is not the list it writes.
    bool list_cut = false;
    // So is one the question writes after values it does not read ("H-5, 1-2, 2-3").
    for (size_t i = 0; tracked && i + 2 < t.size(); ++i)
        if (t[i].kind == TokenKind::ListToken && reading.read[i] && joining(t[i + 1]) && value_token(t[i + 2]) && !reading.read[i + 2])
            list_cut = true;
    for (size_t i = 2; tracked && i < t.size(); ++i)
        if (t[i].kind == TokenKind::ListToken && reading.read[i] && joining(t[i - 1]) && value_token(t[i - 2]) && !reading.read[i - 2])
            list_cut = true;
    // The question squeezed, made for the first text input that is looked for in it.
    std::optional<std::string> text;
    // Words the reading did not read that speak of an input: a word of its
    // meaning, or, of an input that is a bound, a bound written on a count
    // ("at least one").
    const auto left_over_bears_on = [&](const InputDecl& in) {
        const WordSet words = ask_input_words(in.symbol, in.meaning);
        const bool bound = ask_input_bound(procedure, in).has_value();
        for (size_t k = 0; k < t.size(); ++k) {
            if (!(tracked ? !reading.read[k] : flagged(k)) || t[k].kind != TokenKind::WordToken) continue;
            if (words.count(ask_fold_bare_word(t[k].text))) return true;
            if (!bound || !(ask_reads_number_word(t[k]) || t[k].text == "one")) continue;
            QuestionTokens counted = t;
            counted[k].kind = TokenKind::NumberToken;
            if (ask_written_bound(counted, k)) return true;
        }
        return false;
    };
    std::vector<std::string> qualified;  // "'3 places backwards' is not read as shift"
    std::erase_if(reading.inputs, [&](const NamedInput& in) {
        const InputDecl* decl = declared(procedure, in.name);
        if (const Number n = number_of(in.value); n.number) {
            // Read from a bound written on another number ("below 13"): stated so.
            if (std::any_of(reading.bounds.begin(), reading.bounds.end(), [&](const Reading::WrittenBound& b) { return b.input == in.name; }))
                return false;
            std::vector<size_t> at;
            for (size_t k = 0; k < t.size(); ++k)
                if (t[k].kind == TokenKind::NumberToken && t[k].value == n.value) at.push_back(k);
            // A value only a documented wording implies ("lower = 0" of "identical candies") is not stated
            // where the words the reading left over bear on it ("if each child gets at least one").
            if (at.empty())
                return std::none_of(t.begin(), t.end(), [&](const QuestionToken& tok) { return listed_in(tok, n.value); }) &&
                       decl && left_over_bears_on(*decl);
            // A number the unread words beside it turn to its other side ("3 places backwards").
            const auto stretch = [&](size_t k) {
                size_t first = k, last = k + 1;
                while (first > 0 && flagged(first - 1)) --first;
                while (last < t.size() && flagged(last)) ++last;
                // "3 to the left": past the little words another step read, to an unread word that turns it.
                size_t past = last;
                while (past < t.size() && past < last + 3 && t[past].kind == TokenKind::WordToken && ask_is_stop_word(t[past].text))
                    ++past;
                if (past > last && past < t.size() && flagged(past) && t[past].kind == TokenKind::WordToken &&
                    ask_in_list(kTurning, t[past].text))
                    last = past + 1;
                return std::make_pair(first, last);
            };
            const auto turned = [&](size_t k) {
                const auto [first, last] = stretch(k);
                for (size_t i = first; i < last; ++i)
                    if (i != k && t[i].kind == TokenKind::WordToken && ask_in_list(kTurning, t[i].text)) return true;
                return false;
            };
            if (!tracked || reading.unaccounted.empty() || !std::all_of(at.begin(), at.end(), turned)) return false;
            const auto [first, last] = stretch(at.front());
            std::string written;
            for (size_t k = first; k < last; ++k) written += (k > first && t[k].space_before ? " " : "") + t[k].raw;
            qualified.push_back("'" + ask_whole_text(written) + "' is not read as " + in.name);
            if (decl && decl->required) reading.needs.push_back(in.name);
            return true;
        }
        if (const auto* s = std::get_if<InputValue::Text>(&in.value.v)) {
            std::string wanted = ask_lower(s->text);
            std::erase(wanted, ' ');
            if (wanted.empty()) return false;
            if (!text) text = squeezed(t);
            return text->find(wanted) == std::string::npos;
        }
        // A list or a graph the question goes on past: named in what the reply needs.
        if (!list_cut || !decl || (decl->type != "edges" && decl->type != "vector")) return false;
        if (decl->required) reading.needs.push_back(in.name);
        return true;
    });
    for (std::string& q : qualified) reading.doubt.insert(reading.doubt.begin(), std::move(q));
}

namespace {

bool claimed_as(const TokenClaim& c, const std::string& input) {
    if (c.role != ClaimRole::Value) return false;
    if (c.input == input) return true;
    // A list claimed for two inputs at once names them "a, b".
    for (size_t at = c.input.find(input); at != std::string::npos; at = c.input.find(input, at + 1))
        if ((at == 0 || c.input.compare(at - 2, 2, ", ") == 0) &&
            (at + input.size() == c.input.size() || c.input.compare(at + input.size(), 2, ", ") == 0))
            return true;
    return false;
}

bool claim_sentence_end(const QuestionToken& t) {
    const std::string_view r = t.raw;
    return t.kind == TokenKind::PunctToken && (r == "." || r == "?" || r == "!" || r == ";");
}

// A sign that joins the terms of an expression: the letter glued to a
// number beside one is a variable ("7x + 11y", "3x ≡ 4"), not a unit or a
// multiplier of the number ("10k").
bool claim_term_sign(const QuestionTokens& t, size_t k) {
    static constexpr std::array<std::string_view, 9> kSigns = {"+", "-", "=", "\u2261", "*", "/", "^", "<", "\u2212"};
    return k < t.size() && t[k].kind == TokenKind::PunctToken && ask_in_list(kSigns, t[k].raw);
}

// The number at k claimed for `input` with only part of what it writes: a
// word glued to it ("10k", "0x100", "3rd"), a multiplier or an ordinal
// suffix of its written value claimed otherwise, or a number in words going
// on after it ("a dozen and a half"). Its span as written.
std::optional<std::string> partly_claimed(const QuestionTokens& t, const std::vector<TokenClaim>& claims,
                                          const WrittenValues& written, size_t k, const std::string& input,
                                          bool input_counts_things, bool input_reads_bases) {
    size_t first = k, last = k + 1;
    bool partial = false;
    for (const WrittenValue& v : written.values)
        if (v.digits == k && v.last <= t.size()) {
            first = std::min(first, v.first), last = std::max(last, v.last);
            // A multiplier or an ordinal suffix belongs to the value; another mark may be read apart ("5^x").
            for (const MarkSpan& mark : v.marks)
                if (mark.kind == ValueMark::Multiplier || mark.kind == ValueMark::Ordinal)
                    for (size_t m = mark.first; m < mark.last && m < t.size(); ++m) partial = partial || !claimed_as(claims[m], input);
        }
    // A value claimed by its words ("a dozen") holds its number token inside.
    while (first > 0 && claimed_as(claims[first - 1], input) && t[first - 1].kind == TokenKind::WordToken) --first;
    while (last < t.size() && claimed_as(claims[last], input) && t[last].kind == TokenKind::WordToken) ++last;
    // "a dozen dozen", "12 hundred": a word that multiplies going on after the value,
    // which no step read as this input's, makes it another number.
    // "31 squared" makes another number of it the same way.
    static constexpr std::string_view kMultiplying[] = {"dozen",   "score",   "gross",   "hundred", "thousand", "million", "billion",
                                                        "trillion", "squared", "cubed", "doubled", "tripled", "halved"};
    if (last < t.size() && t[last].kind == TokenKind::WordToken && !claimed_as(claims[last], input) &&
        std::find(std::begin(kMultiplying), std::end(kMultiplying), t[last].text) != std::end(kMultiplying))
        partial = true, ++last;
    // "below 31 inclusive", "up to 31, exclusive", "less than 31 (inclusive)", "below 31 or equal
    // to it", "up to 31 not including 31": words after the number of a bound that no step read say
    // again on which side of the bound the number stands, which the value read from the bound's
    // words alone does not hold.
    static constexpr std::string_view kBoundSides[] = {"inclusive", "exclusive", "inclusively", "exclusively", "including",
                                                       "excluding", "included",  "excluded",    "equal"};
    // Words that say again the side the bound's own words gave ("up to 31 inclusive") leave it.
    size_t side = last;
    bool negated = false;
    // Each word passed moves on, a "not" or not ("7 not or 11" spun on its "or" once a "not" was seen).
    while (side < t.size() && !claimed_as(claims[side], input) &&
           (t[side].raw == "," || t[side].raw == "(" || t[side].text == "not" || t[side].text == "or")) {
        negated = negated || t[side].text == "not";
        ++side;
    }
    const auto bound_side = std::find(std::begin(kBoundSides), std::end(kBoundSides),
                                      side < t.size() && t[side].kind == TokenKind::WordToken ? std::string_view(t[side].text) : "");
    if (bound_side != std::end(kBoundSides) && !claimed_as(claims[side], input))
        if (const std::optional<WrittenBound> bound = ask_written_bound(t, k)) {
            const bool strict = bound->kind == BoundKind::Below || bound->kind == BoundKind::Above;
            const bool says_inclusive = (bound_side->starts_with("incl") || *bound_side == "equal") != negated;
            // "up to 100 excluding 2" takes a member out, on no side of the bound; "excluding 100" is the bound's.
            const bool of_bound = !bound_side->ends_with("ing") ||
                                  (side + 1 < t.size() && t[side + 1].kind == TokenKind::NumberToken && t[side + 1].raw == t[k].raw);
            if (strict == says_inclusive && of_bound) partial = true, last = side + 1;
        }
    // "twice 3", "half of 194": a word that multiplies before the value, which
    // no step read as this input's, makes it another number too.
    static constexpr std::string_view kMultiplyingBefore[] = {"twice", "thrice", "double", "triple", "quadruple", "half", "quarter"};
    size_t before = first;
    if (before > 1 && t[before - 1].kind == TokenKind::WordToken && t[before - 1].text == "of") --before;
    // So does one before the noun the value is named by ("Double the number 7").
    if (before > 2 && t[before - 1].kind == TokenKind::WordToken && (t[before - 1].text == "number" || t[before - 1].text == "value") &&
        t[before - 2].text == "the")
        before -= 2;
    if (before > 0 && t[before - 1].kind == TokenKind::WordToken && !claimed_as(claims[before - 1], input) &&
        std::find(std::begin(kMultiplyingBefore), std::end(kMultiplyingBefore), t[before - 1].text) != std::end(kMultiplyingBefore))
        partial = true, first = before - 1;
    // "a third of 27", "two fifths of 40": a fraction named by its ordinal, after an article or a
    // number, takes that part of the value.
    static constexpr std::string_view kFractionsBefore[] = {"third", "thirds", "fourth", "fourths", "fifth", "fifths", "sixth",
                                                            "sixths", "eighth", "eighths", "tenth", "tenths"};
    if (before > 1 && before < first && t[before - 1].kind == TokenKind::WordToken && !claimed_as(claims[before - 1], input) &&
        std::find(std::begin(kFractionsBefore), std::end(kFractionsBefore), t[before - 1].text) != std::end(kFractionsBefore) &&
        (t[before - 2].kind == TokenKind::NumberToken ||
         (t[before - 2].kind == TokenKind::WordToken &&
          (t[before - 2].text == "a" || t[before - 2].text == "one" || ask_reads_number_word(t[before - 2])))))
        partial = true, first = before - 2;
    // "2 (not 6) colours", "9 rather than 13 symbols": a value a word that no step read sets apart
    // right before it is the one the question does not mean; "not" itself does not say which it means.
    // The words and the value are quoted together ("'not 6' is not read as colours").
    {
        size_t at = first;
        if (at > 0 && t[at - 1].raw == "(") --at;
        const auto unread_word = [&](size_t i, std::string_view w) {
            return t[i].kind == TokenKind::WordToken && t[i].text == w && claims[i].role == ClaimRole::Unclaimed;
        };
        static constexpr std::pair<std::string_view, std::string_view> kSettingApart[] = {
            {"rather", "than"}, {"instead", "of"}, {"other", "than"}};
        size_t apart = first;
        if (at > 0 && (unread_word(at - 1, "not") || unread_word(at - 1, "never"))) apart = at - 1;
        for (const auto& [a, b] : kSettingApart)
            if (at > 1 && unread_word(at - 2, a) && unread_word(at - 1, b)) apart = at - 2;
        if (apart < first) partial = true, first = apart;
    }
    // "10k", "0x100", "3rd": a word glued to the number, other than the
    // variable of a term ("7x + 11y").
    if (last < t.size() && t[last].kind == TokenKind::WordToken && !t[last].space_before && !claimed_as(claims[last], input)) {
        // One letter, with a power ("y²") or none.
        const std::string& w = t[last].raw;
        const bool letter = std::isalpha(static_cast<unsigned char>(w[0])) &&
                            std::none_of(w.begin() + 1, w.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        // A sign before the term joins it to another ("+ 11y"); "=" there
        // gives a value ("n = 10k").
        const auto joins_before = [&](size_t at) { return claim_term_sign(t, at) && t[at].raw != "=" && t[at].raw != "\u2261"; };
        const bool variable = letter && ((k > 0 && joins_before(k - 1)) || (first > 0 && joins_before(first - 1)) ||
                                         claim_term_sign(t, last + 1));
        if (!variable) partial = true, ++last;
    }
    // "from 10 couples": a plural right after the number that no step read
    // says what it counts, which the input may not count; the number alone
    // is not what the question gives for it. Things of no kind ("7 things")
    // are what any count counts, but no bare number ("partitions of 7
    // items" are not those of the integer 7).
    static constexpr std::array<std::string_view, 5> kAnyThings = {"thing", "object", "element", "item", "member"};
    static constexpr std::array<std::string_view, 4> kPluralsAsWritten = {"people", "men", "women", "children"};
    if (!partial && last < t.size() && t[last].kind == TokenKind::WordToken && t[last].space_before &&
        claims[last].role == ClaimRole::Unclaimed &&
        (ask_fold_word(t[last].text) != t[last].text || ask_in_list(kPluralsAsWritten, t[last].text)) &&
        (!input_counts_things || !ask_in_list(kAnyThings, ask_fold_word(t[last].text))) &&
        std::isalpha(static_cast<unsigned char>(t[last].raw[0])))
        partial = true, ++last;
    // "1000 (binary)", "777 in octal": a base other than ten said of the number makes its digits
    // another number, unless the capability reads the base (a conversion's from_base).
    {
        size_t b = last;
        if (b < t.size() && (t[b].raw == "(" || (t[b].kind == TokenKind::WordToken && t[b].text == "in"))) ++b;
        const long long base = b < t.size() && t[b].kind == TokenKind::WordToken ? ask_base_word(t[b].text) : 0;
        if (!input_reads_bases && base != 0 && base != 10) {
            partial = true, last = b + 1;
            if (last < t.size() && t[last].raw == ")") ++last;
        }
    }
    // "and a half": a number in words after "and" goes on with this one.
    size_t next = last;
    while (next < t.size() && t[next].kind == TokenKind::WordToken &&
           (t[next].text == "and" || t[next].text == "a" || t[next].text == "an"))
        ++next;
    if (next > last && next < t.size() && t[next].kind == TokenKind::WordToken && !claimed_as(claims[next], input) &&
        (ask_reads_number_word(t[next]) || t[next].text == "half" || t[next].text == "quarter"))
        partial = true, last = next + 1;
    if (!partial) return std::nullopt;
    std::string text;
    for (size_t m = first; m < last; ++m) text += (m > first && t[m].space_before ? " " : "") + t[m].raw;
    return ask_whole_text(text);
}

}  // namespace

namespace {

// The asker's own sentence: "I love the number 7.", "My lucky number is 13."
// The end (past its colon) of a label the question opens with: "Q3 (shift = 5):", "Problem 3b (n = 4):",
// "Exercise 4.2:" — a short word with a number glued to it, or a word that names an item and its
// number, then what it says in brackets; none where no colon closes it at once.
std::optional<size_t> opening_label_end(const QuestionTokens& t) {
    static constexpr std::string_view kItems[] = {"q", "question", "problem", "exercise", "task", "ex", "part"};
    // A label may stand whole in brackets, its closing bracket ending it as a colon would:
    // "(Exercise 7, n = 4) How many ...", "[Q3, shift = 5] Encrypt ...".
    const bool bracketed = !t.empty() && (t[0].raw == "(" || t[0].raw == "[");
    const size_t open = bracketed ? 1 : 0;
    if (t.size() <= open || t[open].kind != TokenKind::WordToken) return std::nullopt;
    size_t k = open + 1;
    const std::string& head = t[open].text;
    const size_t letters = static_cast<size_t>(std::find_if(head.begin(), head.end(), [](char c) { return c >= '0' && c <= '9'; }) - head.begin());
    const bool glued = letters > 0 && letters <= 2 && letters < head.size();  // "Q3", "P2b"
    if (!glued) {
        // The item's word may be cut short with a full stop: "Ex. 26:", "Q. 4:".
        if (k + 1 < t.size() && t[k].raw == "." && !t[k].space_before && t[k + 1].kind == TokenKind::NumberToken) ++k;
        if ((std::find(std::begin(kItems), std::end(kItems), head) == std::end(kItems) &&
             !ask_word_class("worksheet_label_words").has(head)) || k >= t.size() ||
            t[k].kind != TokenKind::NumberToken)
            return std::nullopt;
        ++k;
        while (k < t.size() && !t[k].space_before && t[k].raw != ":" && t[k].raw != "(" && t[k].raw != ",") ++k;  // "3b", "4.2"
    }
    if (bracketed) {
        const std::string_view close = t[0].raw == "(" ? ")" : "]";
        while (k < t.size() && t[k].raw != close && t[k].raw != std::string(close) + ":" && t[k].raw != "(" && t[k].raw != "[") ++k;
        // Only a label that the question goes on after is one.
        return k + 1 < t.size() && (t[k].raw == close || t[k].raw == std::string(close) + ":") ? std::optional<size_t>(k + 1) : std::nullopt;
    }
    if (k < t.size() && (t[k].raw == "(" || t[k].raw == "[")) {
        const std::string close = t[k].raw == "(" ? ")" : "]";
        while (k < t.size() && t[k].raw != close && t[k].raw != close + ":") ++k;
        if (k < t.size() && t[k].raw == close + ":") return k + 1;
        ++k;
    } else if (k < t.size() && t[k].raw == ",") {
        // What the label says after a comma, up to its colon: "Ex. 26, n = 57:".
        for (size_t j = k + 1; j < t.size() && j < k + 8; ++j) {
            if (t[j].raw == ":") return j + 1;
            if (t[j].kind != TokenKind::WordToken && t[j].kind != TokenKind::NumberToken && t[j].raw != "=") break;
        }
    }
    return k < t.size() && t[k].raw == ":" ? std::optional<size_t>(k + 1) : std::nullopt;
}

bool asker_sentence(const QuestionTokens& t, size_t first) {
    static constexpr std::array<std::string_view, 9> kAsker = {"i", "im", "ive", "id", "ill", "my", "me", "we", "our"};
    // A sentence in brackets is the asker's as much: "(My teacher used n = 55 last week.)".
    while (first < t.size() && t[first].kind == TokenKind::PunctToken && (t[first].raw == "(" || t[first].raw == "[")) ++first;
    return first < t.size() && t[first].kind == TokenKind::WordToken && ask_in_list(kAsker, ask_without_apostrophes(t[first].text));
}

// What a form's judge reads of the tokens alone: the value a later part
// corrects, the values as written, the bases the question names, where the
// asked clause stands and where an opening label ends. Each reading of the same
// tokens judges its form again from its own claims; these it finds again.
struct FormTokenFacts {
    std::optional<size_t> corrected;
    // The written values and named bases: the question's facts' where those were worked out
    // for the same tokens, else worked out here.
    std::shared_ptr<const QuestionFacts> question;
    WrittenValues own_written;
    std::vector<NamedBase> own_bases;
    const WrittenValues* written = nullptr;
    const std::vector<NamedBase>* bases = nullptr;
    size_t asked = 0;
    std::optional<size_t> label_end;
};

thread_local AskTokensMemo<std::shared_ptr<const FormTokenFacts>> t_form_token_facts;

std::shared_ptr<const FormTokenFacts> form_token_facts(const QuestionTokens& tokens) {
    return t_form_token_facts.get(tokens, [&] {
        auto facts = std::make_shared<FormTokenFacts>();
        facts->corrected = ask_values_corrected_at(tokens);
        facts->question = ask_kept_question_facts(tokens);
        if (facts->question) {
            facts->written = &facts->question->values;
            facts->bases = &facts->question->role.bases;
        } else {
            facts->own_written = ask_written_values(tokens);
            facts->own_bases = ask_named_bases(tokens);
            facts->written = &facts->own_written;
            facts->bases = &facts->own_bases;
        }
        facts->asked = ask_asked_span(tokens).first;
        facts->label_end = opening_label_end(tokens);
        return std::shared_ptr<const FormTokenFacts>(std::move(facts));
    });
}

// What the form of a reply may hold, judged once per question from its claims.
struct FormJudge {
    const QuestionTokens& t;
    const std::vector<TokenClaim>& claims;
    size_t part_first = 0, part_last = 0;
    bool own_value = false;  // the part that asks writes a value no input holds
    // The sentence of the part that asks, its clauses set apart by ";" or ":" and all.
    size_t sentence_first = 0, sentence_last = 0;
    bool sentence_values = false;  // it writes values, claimed or not
    bool sentence_makes_of_referent = false;  // a word no step read said of "it": "its square", "half of it"
    std::vector<bool> asker;  // by token: in a sentence of the asker's own, outside the part that asks
    std::shared_ptr<const FormTokenFacts> facts;
    std::optional<size_t> corrected;
    const WrittenValues& written;
    // A base other than ten that the question names and no step read, said of
    // a number given or of either ("Is 97 prime in octal?"): its numbers may be
    // written in it, so none is held as a number read in base ten.
    bool unread_base = false;
    std::vector<char> in_named_base;  // by token: in a base the question names after "in" ("in base 2")

    // Whether the value claimed at `at` is the number of a base the question
    // names ("2" of "in base 2"), which only an input that is a numeral's base
    // (its range within 2..36) takes: the base of a power is none.
    bool base_number_elsewhere(const std::vector<size_t>& at, const InputDecl* decl) const {
        const bool numeral_base = decl && decl->min && decl->max && decl->min->value >= 2 && decl->max->value <= 36;
        return !at.empty() && !numeral_base &&
               std::all_of(at.begin(), at.end(), [&](size_t k) { return k < in_named_base.size() && in_named_base[k]; });
    }

    // Whether the value claimed at `at` is written in digits ("12 and 18"), not
    // read from a word that names a base ("binary" as 2).
    bool digits_at(const std::vector<size_t>& at) const {
        const auto digits = [&](size_t k) {
            return k < t.size() && (t[k].kind == TokenKind::NumberToken || t[k].kind == TokenKind::ListToken);
        };
        const auto base_word = [&](size_t k) { return k < t.size() && t[k].kind == TokenKind::WordToken && ask_base_word(t[k].text) != 0; };
        return std::any_of(at.begin(), at.end(), digits) && std::none_of(at.begin(), at.end(), base_word);
    }
    WordSet input_words;  // the words of the capability's inputs, which name what a count of one of them counts
    // The end of a label the question opens with: an item's name and number ("Q3", "Problem 3b",
    // "Exercise 4.2"), what it says in brackets, and its colon.
    std::optional<size_t> label_end;
    // The noun the question asks about, with its tokens: read on first need.
    mutable std::optional<AskedNoun> asked_noun_read;
    const AskedNoun& asked_noun() const {
        // The noun is the question's form's: the bases and opposites its role adds change no noun.
        if (!asked_noun_read) asked_noun_read = ask_question_form(t).noun;
        return *asked_noun_read;
    }
    const Procedure* procedure = nullptr;  // the capability whose form is judged, where known
    std::vector<std::string> filled;       // the inputs the reading holds a value for

    // Whether the sentence that asks writes, apart from the list at `list`, two numbers or more
    // that no step read joined in a row by commas, "and" or "or" ("3, 5 or 7").
    // Where another input of the capability takes a list, the row may be that one's.
    bool unread_list_beside(const std::string& input, size_t list) const {
        // A row of numbers is a rival only to a list of numbers, not to edges ("Are 1 and 2 adjacent in 1-2, 2-3?").
        const InputDecl* own = procedure ? declared(*procedure, input) : nullptr;
        if (!own || own->type != "vector") return false;
        if (std::any_of(procedure->inputs.begin(), procedure->inputs.end(),
                        [&](const InputDecl& d) { return d.symbol != input && d.type == "vector"; }))
            return false;
        const auto unread_number = [&](size_t j) {
            return j < t.size() && j != list && t[j].kind == TokenKind::NumberToken && claims[j].role == ClaimRole::Unclaimed &&
                   !(label_end && j < *label_end);
        };
        for (size_t j = sentence_first; j + 2 < sentence_last && j + 2 < t.size(); ++j)
            if (unread_number(j) && (t[j + 1].raw == "," || t[j + 1].text == "or" || t[j + 1].text == "and") && unread_number(j + 2))
                return true;
        return false;
    }

    // Whether the sentence that asks writes another number no step read, outside
    // the values claimed at `at` and any opening label, that no number input of
    // the capability other than `input` is left empty to take: it is offered
    // for `input` as much as the value read there.
    bool unread_rival_for(const std::string& input, const std::vector<size_t>& at) const {
        if (!procedure) return false;
        const bool other_open = std::any_of(procedure->inputs.begin(), procedure->inputs.end(), [&](const InputDecl& d) {
            return d.symbol != input && d.kind == "number" && std::find(filled.begin(), filled.end(), d.symbol) == filled.end();
        });
        if (other_open) return false;
        for (size_t j = sentence_first; j < sentence_last && j < t.size(); ++j)
            if (t[j].kind == TokenKind::NumberToken && claims[j].role == ClaimRole::Unclaimed &&
                std::find(at.begin(), at.end(), j) == at.end() && !(label_end && j < *label_end) &&
                std::none_of(at.begin(), at.end(), [&](size_t k) { return t[k].value == t[j].value; }))
                return true;
        return false;
    }

    // Whether the question asks "how many" of the things the input is named for ("how many bits").
    bool asks_count_of(const std::string& input) const {
        const AskedNoun& noun = asked_noun();
        if (noun.empty() || noun.first < 2 || noun.words.size() != 1) return false;
        if (t[noun.first - 2].text != "how" || t[noun.first - 1].text != "many") return false;
        return noun.head() == ask_fold_word(ask_lower(input));
    }

    // Whether a text of the capability (its name, topic, keywords, documented
    // questions, or the meanings of its inputs and results) writes the word.
    bool capability_writes(std::string_view word) const {
        if (!procedure) return true;
        const std::string folded = ask_fold_word(ask_lower(ask_without_apostrophes(word)));
        const auto writes = [&](std::string_view text) {
            const std::vector<std::string> words = ask_words(text);
            return std::find(words.begin(), words.end(), folded) != words.end();
        };
        if (writes(procedure->name) || writes(procedure->topic)) return true;
        for (const std::vector<std::string>* texts : {&procedure->keywords, &procedure->questions, &procedure->templates})
            for (const std::string& text : *texts)
                if (writes(text)) return true;
        for (const InputDecl& in : procedure->inputs)
            if (writes(in.meaning)) return true;
        for (const OutputDecl& out : procedure->outputs)
            if (writes(out.meaning)) return true;
        return false;
    }

    FormJudge(const QuestionTokens& tokens, const std::vector<TokenClaim>& c)
        : t(tokens), claims(c), asker(tokens.size(), false), facts(form_token_facts(tokens)), corrected(facts->corrected),
          written(*facts->written) {
        in_named_base.assign(tokens.size(), 0);
        for (const NamedBase& b : *facts->bases) {
            // "in base 2" writes a numeral's base; "base 3" of "the log of 13 base 3" may be a power's.
            if (b.first > 0 && tokens[b.first - 1].kind == TokenKind::WordToken && tokens[b.first - 1].text == "in")
                for (size_t k = b.first; k < b.last && k < tokens.size(); ++k) in_named_base[k] = 1;
            // A base word before a noun names a kind of that thing ("a binary tree"), no base.
            static constexpr std::string_view kNumerals[] = {"number", "numbers", "notation", "representation", "digits", "system"};
            const bool before_noun = b.word && b.last < tokens.size() && tokens[b.last].kind == TokenKind::WordToken &&
                                     std::find(std::begin(kNumerals), std::end(kNumerals), tokens[b.last].text) == std::end(kNumerals);
            bool unread = b.base != 10 && b.side != BaseSide::Result && b.first < b.last && !before_noun;
            for (size_t k = b.first; k < b.last && k < claims.size() && unread; ++k)
                unread = claims[k].role == ClaimRole::Unclaimed;
            unread_base = unread_base || unread;
        }
        label_end = facts->label_end;
        // The part that asks: from the sentence or the colon before its asked
        // clause (its question verb; without one, the last sentence that names
        // the result or the capability) to the end of that sentence.
        size_t asked = std::min(facts->asked, t.size() - 1);
        if (!ask_in_list(QUESTION_VERBS, t[asked].text)) {
            // A sentence closed by a question mark asks: the last that names the result or the
            // capability, or else the last of them where a later remark names them ("Is 561
            // prime? (Carmichael numbers like 1105 fool Fermat tests.)").
            const auto questioned = [&](size_t k) {
                while (k < t.size() && !claim_sentence_end(t[k])) ++k;
                return k < t.size() && t[k].raw.find('?') != std::string::npos;
            };
            std::optional<size_t> named, named_in_question, question_end;
            for (size_t k = 0; k < t.size(); ++k) {
                if (claims[k].role == ClaimRole::Result || claims[k].role == ClaimRole::Capability) {
                    named = k;
                    if (questioned(k)) named_in_question = k;
                }
                if (t[k].raw.find('?') != std::string::npos && claim_sentence_end(t[k]) && k > 0) question_end = k - 1;
            }
            asked = named_in_question ? *named_in_question
                  : named && question_end && *question_end < *named ? *question_end
                  : named ? *named : t.size() - 1;
        }
        part_first = asked;
        part_last = asked;
        while (part_first > 0 && !claim_sentence_end(t[part_first - 1]) && t[part_first - 1].raw != ":") --part_first;
        while (part_last < t.size() && !claim_sentence_end(t[part_last])) ++part_last;
        const auto full_stop = [&](size_t k) { return t[k].raw == "." || t[k].raw == "?" || t[k].raw == "!"; };
        sentence_first = part_first, sentence_last = part_last;
        while (sentence_first > 0 && !full_stop(sentence_first - 1)) --sentence_first;
        while (sentence_last < t.size() && !full_stop(sentence_last)) ++sentence_last;
        const auto unread_word = [&](size_t k) {
            return k < t.size() && t[k].kind == TokenKind::WordToken && claims[k].role == ClaimRole::Unclaimed;
        };
        for (size_t k = sentence_first; k < sentence_last; ++k) {
            sentence_values = sentence_values || t[k].kind == TokenKind::NumberToken || t[k].kind == TokenKind::ListToken;
            const bool its = t[k].kind == TokenKind::WordToken && t[k].text == "its" && unread_word(k + 1);
            // "half of it": a word before "of it" that is more than grammar, read or not.
            const bool of_it = k > 0 && k + 1 < t.size() && t[k].text == "of" && (t[k + 1].text == "it" || t[k + 1].text == "them") &&
                               t[k - 1].kind == TokenKind::WordToken && !ask_is_stop_word(t[k - 1].text) &&
                               (claims[k - 1].role == ClaimRole::Unclaimed || claims[k - 1].role == ClaimRole::Asking);
            sentence_makes_of_referent = sentence_makes_of_referent || its || of_it;
        }
        bool writes_values = false;  // the part that asks writes values, claimed or not
        for (size_t k = part_first; k < part_last; ++k) {
            const bool value = t[k].kind == TokenKind::NumberToken || t[k].kind == TokenKind::ListToken;
            // A number in words is a value the part writes too ("Is seventeen prime? My lucky number is 7.").
            writes_values = writes_values || value || ask_reads_number_word(t[k]);
            own_value = own_value || (value && claims[k].role != ClaimRole::Value);
        }
        // The asker's own sentence gives no value to a part that asks with its
        // own ("I love the number 7. x + y + z = 17 ..."); one that refers back
        // to it ("My phone number is 5551234. Is it prime?") takes its value.
        for (size_t first = 0; first < t.size();) {
            size_t last = first;
            while (last < t.size() && !claim_sentence_end(t[last])) ++last;
            if (asker_sentence(t, first) && (last < part_first || first >= part_last))
                for (size_t k = first; k < last; ++k) asker[k] = true;
            else if (std::optional<size_t> run = run_on_asker(first, last, asked))
                for (size_t k = *run; k < last; ++k) asker[k] = true;
            first = last + 1;
        }
        // A remark in brackets whose words no step read tells of the story, not of the inputs:
        // "Among 20 students (5 absent today), how many ways to choose a pair?" gives no k = 5.
        for (size_t open = 0; open < t.size(); ++open) {
            if (t[open].kind != TokenKind::PunctToken || t[open].raw != "(") continue;
            size_t close = open + 1;
            while (close < t.size() && t[close].kind != TokenKind::PunctToken) ++close;
            // A remark may end its own sentence inside the brackets: "(I got 15.)".
            if (close + 1 < t.size() && claim_sentence_end(t[close]) && !t[close + 1].raw.empty() && t[close + 1].raw[0] == ')') ++close;
            if (close >= t.size() || t[close].raw.empty() || t[close].raw[0] != ')') continue;
            bool unread_words = false;
            for (size_t k = open + 1; k < close; ++k)
                unread_words = unread_words || (t[k].kind == TokenKind::WordToken && claims[k].role == ClaimRole::Unclaimed &&
                                                !ask_is_stop_word(t[k].text));
            if (unread_words)
                for (size_t k = open + 1; k < close; ++k) asker[k] = true;
            open = close;
        }
        // ... nor to a question that writes a value no input holds elsewhere ("Prime no. 100.").
        for (size_t k = 0; k < t.size() && !writes_values; ++k)
            writes_values = !asker[k] && (t[k].kind == TokenKind::NumberToken || t[k].kind == TokenKind::ListToken) &&
                            claims[k].role != ClaimRole::Value;
        // Only a sentence before the part that asks is referred back to; one after it that tells the
        // asker's own thought ("How many derangements? I think it's 19.") speaks of the answer, not of an input.
        if (!writes_values)
            for (size_t k = 0; k < part_first && k < t.size(); ++k) asker[k] = false;
    }

    // Where the asker's own sentence runs on from the part that asks with no stop between
    // ("how many ways can 4 balls out of 13 be chosen I love the number 16", "Is 97 prime my
    // lucky number is 13"): the token it opens at. It opens with the asker's word after the
    // asked clause, not after a word that takes a pronoun ("can I choose", "of my 10 books"),
    // and names neither the capability nor its result, so nothing it writes is the question's.
    std::optional<size_t> run_on_asker(size_t first, size_t last, size_t asked) const {
        static constexpr std::array<std::string_view, 9> kAsker = {"i", "im", "ive", "id", "ill", "my", "me", "we", "our"};
        static constexpr std::string_view kTakesPronoun[] = {
            "can", "could", "do", "does", "did", "should", "would", "may", "might", "must", "will", "shall", "if", "when",
            "that", "and", "or", "but", "so", "how", "what", "which", "who", "where", "why", "as", "than", "because", "of",
            "for", "to", "with", "from", "by", "in", "on", "at", "about", "have", "has", "had", "am", "are", "is", "was",
            "were", "after", "before", "until", "while", "since", "let", "help", "tell", "give", "show", "all", "ways", "way"};
        static constexpr std::string_view kModals[] = {"can", "could", "would", "should", "will", "may", "might", "must",
                                                       "need", "have", "had", "did", "do", "get", "got", "want", "shall"};
        for (size_t j = std::max(first + 1, asked + 1); j < last && j < t.size(); ++j) {
            if (t[j].kind != TokenKind::WordToken || !ask_in_list(kAsker, ask_without_apostrophes(t[j].text))) continue;
            const QuestionToken& before = t[j - 1];
            if (before.kind != TokenKind::WordToken && before.kind != TokenKind::NumberToken) continue;
            if (claims[j - 1].role == ClaimRole::Unclaimed ||
                (before.kind == TokenKind::WordToken &&
                 std::find(std::begin(kTakesPronoun), std::end(kTakesPronoun), before.text) != std::end(kTakesPronoun)))
                continue;
            // A clause that goes on with a modal says what the asker can do with the question's
            // things ("groups of 6 we could pick from the 11"): it is the question's own.
            if (j + 1 < last && std::find(std::begin(kModals), std::end(kModals), t[j + 1].text) != std::end(kModals)) continue;
            // The part before has written its values already.
            bool valued = false;
            for (size_t k = first; k < j && !valued; ++k) valued = value_token(t[k]);
            if (!valued) continue;
            for (size_t k = j; k < last; ++k)
                if (claims[k].role == ClaimRole::Result || claims[k].role == ClaimRole::Capability ||
                    claims[k].role == ClaimRole::Condition ||
                    (t[k].kind == TokenKind::WordToken && ask_in_list(QUESTION_VERBS, t[k].text)))
                    return std::nullopt;
            return j;
        }
        return std::nullopt;
    }

    // Whether the number at k is one of two the question offers for one
    // input ("choose 3 from 7 or 8", "from 10 or 12 books"): a number joined
    // to it by "or" that the reading left unread. Neither is the value given.
    bool alternative(size_t k) const {
        const auto unread_number = [&](size_t j) {
            return j < t.size() && (t[j].kind == TokenKind::NumberToken || t[j].kind == TokenKind::ListToken) && claims[j].role == ClaimRole::Unclaimed;
        };
        const auto is_or = [&](size_t j) { return j < t.size() && t[j].kind == TokenKind::WordToken && t[j].text == "or"; };
        // "or 8", "or maybe 6", "or rather 12": up to two words between.
        const auto offered_after = [&](size_t j) {
            for (size_t w = 0; w < 3 && j + w < t.size(); ++w) {
                if (unread_number(j + w)) return true;
                if (t[j + w].kind != TokenKind::WordToken) return false;
            }
            return false;
        };
        // "12, or 5" and "after 100. Or after 200?": a comma or a sentence's end before the "or".
        const auto apart = [&](size_t j) {
            return j < t.size() && t[j].kind == TokenKind::PunctToken && (t[j].raw == "," || t[j].raw == "." || t[j].raw == "?");
        };
        return (is_or(k + 1) && offered_after(k + 2)) || (apart(k + 1) && is_or(k + 2) && offered_after(k + 3)) ||
               (k >= 2 && is_or(k - 1) && unread_number(k - 2));
    }

    // Whether the number at k is taken back where it stands ("p = 23 (no, 25)", "8 (sorry, 9) bits",
    // Whether the number at k is tied to the input only by its symbol written later in its sentence past
    // a word no step read ("Is 841 a prim e number?" read as e = 841): what that word makes of the
    // value and the symbol is not read, so the value is not known to be the input's.
    bool named_past_unread(const std::string& input, size_t k) const {
        // A symbol of one letter, which no word of the language is written as ("a" is an article).
        if (t[k].kind != TokenKind::NumberToken || input.size() != 1 || input == "a" || input == "A" || input == "I") return false;
        bool unread = false;
        for (size_t j = k + 1; j < t.size() && !claim_sentence_end(t[j]); ++j) {
            if (t[j].raw == "=" || t[j].raw == ":" || claims[j].role == ClaimRole::Value) return false;
            if (t[j].kind == TokenKind::WordToken && t[j].raw == input) return unread;
            unread = unread || (t[j].kind == TokenKind::WordToken && claims[j].role == ClaimRole::Unclaimed);
        }
        return false;
    }

    // Whether the word right before the number at k, after an article and read as no capability's or
    // result's word, names another input of the capability and not this one ("use the prime 71" of a secret
    // exponent, where the prime modulus is another input): the question gives the value for that one.
    bool named_as_other(const std::string& input, size_t k) const {
        if (!procedure || k == 0 || t[k].kind != TokenKind::NumberToken || t[k - 1].kind != TokenKind::WordToken) return false;
        if (claims[k - 1].role != ClaimRole::Asking && claims[k - 1].role != ClaimRole::Unclaimed) return false;
        // The word as a noun naming the value, after an article ("the prime 71"): a verb ("choose 3")
        // says what is done with it.
        if (k < 2 || t[k - 2].kind != TokenKind::WordToken || (t[k - 2].text != "the" && t[k - 2].text != "a" && t[k - 2].text != "an"))
            return false;
        const auto naming = [&](size_t j, bool& own, bool& other) {
            const std::string w = ask_fold_word(ask_lower(t[j].raw));
            if (t[j].kind != TokenKind::WordToken || ask_char_count(w) < 3 || ask_is_stop_word(w)) return;
            for (const InputDecl& d : procedure->inputs) {
                const bool names = ask_fold_word(ask_lower(d.symbol)) == w || ask_input_words(d.symbol, d.meaning).count(w) > 0;
                (d.symbol == input ? own : other) |= names;
            }
        };
        bool own = false, other = false;
        naming(k - 1, own, other);
        // A word after the number that names this input ("a signed 8-bit") says whose it is.
        bool own_after = false, ignored = false;
        const size_t after = k + 2 < t.size() && t[k + 1].raw == "-" && !t[k + 1].space_before ? k + 2 : k + 1;
        if (after < t.size()) naming(after, own_after, ignored);
        return other && !own && !own_after;
    }

    // Whether the number at k is the value of a label of its own clause ("Committee size: 5.",
    // "Number of people: 14,") whose words name no input, or name another than `input`: a label
    // says which input its value is, and a value read into another is not the one the question
    // gives there. A label names an input by its symbol ("Value of n: 7") or by a word of its
    // meaning that no other input's meaning has ("Modulus: 13"); one that names the capability
    // or its result ("Fibonacci: 10") gives the value the capability is asked of, and one naming
    // none gives it to the only input of its type ("Objects: 9" of derangements).
    bool labelled_as_other(const std::string& input, size_t k) const {
        if (!procedure || k < 2 || t[k].kind != TokenKind::NumberToken || t[k - 1].raw != ":") return false;
        if (k + 1 < t.size() && !claim_sentence_end(t[k + 1]) && t[k + 1].raw != "," && t[k + 1].raw != ";") return false;
        size_t b = k - 1;
        while (b > 0 && t[b - 1].kind == TokenKind::WordToken) --b;
        if (b == k - 1 || (b > 0 && !claim_sentence_end(t[b - 1]) && t[b - 1].raw != "," && t[b - 1].raw != ";")) return false;
        const std::string symbol = ask_fold_word(ask_lower(input));
        for (size_t j = b; j + 1 < k; ++j) {
            if (claims[j].role == ClaimRole::Capability || claims[j].role == ClaimRole::Result) return false;
            const std::string w = ask_fold_word(ask_lower(t[j].raw));
            if (w == symbol) return false;
            if (ask_char_count(w) < 3 || ask_is_stop_word(w)) continue;
            bool own = false, other = false;
            for (const InputDecl& d : procedure->inputs) {
                const bool has = ask_input_words(d.symbol, d.meaning).count(w) > 0;
                (d.symbol == input ? own : other) |= has;
            }
            if (own && !other) return false;
        }
        // A label naming no input leaves the value to the one input of its type there is.
        const InputDecl* decl = nullptr;
        for (const InputDecl& d : procedure->inputs)
            if (d.symbol == input) decl = &d;
        return !decl || std::any_of(procedure->inputs.begin(), procedure->inputs.end(), [&](const InputDecl& d) {
            return d.symbol != input && d.type == decl->type && d.kind == decl->kind;
        });
    }

    // "4... make that 6 colours"): a mark sets off a word that takes back, among words no step read as
    // the capability's, a result's, a value's or a condition's, and a number no step read follows
    // them. Of the two written for one place, which is meant the reading does not know.
    bool taken_back_in_place(size_t k) const {
        static constexpr std::array<std::string_view, 8> kSettingOff = {"(", ",", ":", ".", "\u2026", "\u2014", "\u2013", "-"};
        const auto setting_off = [&](size_t j) {
            return t[j].kind == TokenKind::PunctToken && ask_in_list(kSettingOff, t[j].raw) && (t[j].raw != "-" || t[j].space_before);
        };
        if (k + 1 >= t.size() || t[k].kind != TokenKind::NumberToken || !setting_off(k + 1)) return false;
        bool takes_back = false;
        for (size_t j = k + 2; j < t.size() && j < k + 9; ++j) {
            if (t[j].kind == TokenKind::NumberToken)
                return takes_back && claims[j].role == ClaimRole::Unclaimed && t[j].value != t[k].value;
            if (setting_off(j)) continue;
            if (t[j].kind != TokenKind::WordToken || (claims[j].role != ClaimRole::Unclaimed && claims[j].role != ClaimRole::Asking))
                return false;
            takes_back = takes_back || ask_corrects_at(t, j);
        }
        return false;
    }

    // Whether the number at k says again, in other words, a different number no step read right before
    // it ("one of 7 (that's 8) boxes", "3 (i.e. 4) variables"): a bracket sets it off after words that
    // take nothing back. The question writes two values for one place and says both are one;
    // which is meant the reading does not know. Words that take the first back ("8 (sorry, 9) bits")
    // give the second.
    bool restates_unread_before(size_t k) const {
        if (t[k].kind != TokenKind::NumberToken) return false;
        size_t words = 0;
        for (size_t j = k; j-- > 0 && k - j < 7;) {
            if (t[j].kind == TokenKind::NumberToken) {
                const bool opened = j + 1 < k && t[j + 1].kind == TokenKind::PunctToken && t[j + 1].raw == "(";
                return opened && words > 0 && claims[j].role == ClaimRole::Unclaimed && t[j].value != t[k].value;
            }
            if (t[j].kind == TokenKind::PunctToken) {
                if (t[j].raw != "(" && t[j].raw != ":" && t[j].raw != ".") return false;
                continue;
            }
            // A word that takes the first back gives the second; one that declines ("2 (not 6)") is read elsewhere.
            if (t[j].kind != TokenKind::WordToken || (claims[j].role != ClaimRole::Unclaimed && claims[j].role != ClaimRole::Asking) ||
                ask_corrects_at(t, j) || ask_declines_at(t, j))
                return false;
            ++words;
        }
        return false;
    }

    // Whether a clause no step read, before the number at k, writes it again beside a number of its own
    // ("If 8 were replaced by 12: ... in 8 bits", "Suppose 53 were 54. ... q=53"): that clause says
    // something of the value, that another stands in its place or how it compares, which the reading
    // does not know; the value is not known to be given as it stands. A later part that corrects
    // values is read as such elsewhere.
    bool restated_before(size_t k) const {
        if (t[k].kind != TokenKind::NumberToken) return false;
        // A number written whole: not digits glued after a mark or another number ("2\u030C3").
        const auto whole = [&](size_t x) {
            return x == 0 || t[x].space_before || (t[x - 1].kind != TokenKind::NumberToken && !ask_is_marks_token(t[x - 1]));
        };
        const auto clause_mark = [&](size_t j) {
            return claim_sentence_end(t[j]) || (t[j].kind == TokenKind::PunctToken && (t[j].raw == ":" || t[j].raw == ","));
        };
        for (size_t j = 0; j < k; ++j) {
            if (t[j].kind != TokenKind::NumberToken || t[j].value != t[k].value || claims[j].role != ClaimRole::Unclaimed || !whole(j))
                continue;
            size_t b = j, e = j + 1;
            while (b > 0 && !clause_mark(b - 1)) --b;
            while (e < t.size() && !clause_mark(e)) ++e;
            if (k >= b && k < e) continue;
            // The other number is the clause's own, written nowhere else: a question said twice, in another
            // language or in a story before it, writes the same values again and takes none back.
            const auto own_number = [&](size_t x) {
                if (x == j || t[x].kind != TokenKind::NumberToken || claims[x].role != ClaimRole::Unclaimed || !whole(x)) return false;
                for (size_t y = 0; y < t.size(); ++y)
                    if ((y < b || y >= e) && t[y].kind == TokenKind::NumberToken && t[y].value == t[x].value) return false;
                return true;
            };
            bool other = false, read = false;
            for (size_t x = b; x < e; ++x) {
                other = other || own_number(x);
                read = read || claims[x].role == ClaimRole::Capability || claims[x].role == ClaimRole::Result ||
                       claims[x].role == ClaimRole::Value || claims[x].role == ClaimRole::Condition;
            }
            if (other && !read) return true;
        }
        return false;
    }

    // Whether the number at k counts one of two kinds the question gives
    // together ("from 6 men and 4 women"): joined by "and" to another count of
    // other things that the reading left unread. The pool is both; neither
    // number alone is the value given.
    bool one_of_counts(size_t k) const {
        // ... of things no input counts ("6 beads and 4 colours" gives two inputs).
        const auto unread_count = [&](size_t j) {
            return j + 1 < t.size() && t[j].kind == TokenKind::NumberToken && claims[j].role == ClaimRole::Unclaimed &&
                   t[j + 1].kind == TokenKind::WordToken && !input_words.count(ask_fold_word(t[j + 1].text));
        };
        const auto joins = [&](size_t j) {
            return j < t.size() && ((t[j].kind == TokenKind::WordToken && t[j].text == "and") || t[j].raw == ",");
        };
        const bool counts = k + 1 < t.size() && t[k + 1].kind == TokenKind::WordToken && !ask_is_stop_word(t[k + 1].text);
        return counts && ((joins(k + 2) && unread_count(k + 3)) || (k >= 3 && joins(k - 1) && t[k - 2].kind == TokenKind::WordToken &&
                                                                     unread_count(k - 3)));
    }

    // Whether another number of the question counts the same things, another
    // count left unread ("from a 4-element set to a 3-element set" with 4 unread):
    // which of the two is this input's is not told. With `past_qualifiers` the
    // noun is read past its qualifiers ("10 identical balls", "4 identical
    // boxes" count two things), and any number no input took is the other.
    bool twin_unread(size_t k, bool past_qualifiers = false) const {
        const auto noun = [&](size_t j) -> std::string {
            size_t w = j + 1;
            if (w < t.size() && t[w].raw == "-" && !t[w].space_before) ++w;
            while (past_qualifiers && w + 1 < t.size() && t[w].kind == TokenKind::WordToken &&
                   t[w + 1].kind == TokenKind::WordToken && ask_is_qualifier_word(t[w].text))
                ++w;
            return w < t.size() && t[w].kind == TokenKind::WordToken ? ask_fold_word(t[w].text) : std::string();
        };
        const std::string counted = noun(k);
        if (counted.empty() || (!past_qualifiers && ask_is_stop_word(counted))) return false;
        const auto other = [&](size_t j) {
            return past_qualifiers ? claims[j].role != ClaimRole::Value : claims[j].role == ClaimRole::Unclaimed;
        };
        for (size_t j = 0; j < t.size(); ++j)
            if (j != k && t[j].kind == TokenKind::NumberToken && other(j) && t[j].value != t[k].value && noun(j) == counted)
                return true;
        return false;
    }

    // Whether the value at k stands in a condition the reading did not read
    // ("if 2 of them refuse to sit together" of "can 5 people be arranged"):
    // a word claimed as a condition before it in its sentence, and a word
    // of that condition left unread. A number there tells of the condition,
    // not of an input.
    bool in_unread_condition(size_t k) const {
        size_t opened = k;
        for (size_t j = k; j-- > sentence_first;) {
            if (claim_sentence_end(t[j])) break;
            if (claims[j].role == ClaimRole::Condition) opened = j;
        }
        if (opened == k) return false;
        size_t end = k;
        while (end < t.size() && !claim_sentence_end(t[end])) ++end;
        for (size_t j = opened; j < end; ++j)
            if (t[j].kind == TokenKind::WordToken && claims[j].role == ClaimRole::Unclaimed) return true;
        return false;
    }

    // Whether the number at each of `at` counts things written after it ("a
    // sum of 3 positive integers") while another number of the sentence that
    // asks is left unread ("can 15 be written as ..."): the count is no value
    // of an input that is not itself a count ("the integer n"), and which
    // number is that input the reading did not tell.
    bool counts_things_beside_unread(const std::vector<size_t>& at) const {
        const auto plural = [&](size_t j) {
            if (j >= t.size() || t[j].kind != TokenKind::WordToken || !t[j].text.ends_with("s")) return false;
            return ask_fold_word(t[j].text) != t[j].text;
        };
        const auto counts = [&](size_t k) {
            return t[k].kind == TokenKind::NumberToken && (plural(k + 1) || (k + 1 < t.size() && t[k + 1].kind == TokenKind::WordToken && plural(k + 2)));
        };
        if (!std::all_of(at.begin(), at.end(), counts)) return false;
        for (size_t k = sentence_first; k < sentence_last && k < t.size(); ++k)
            if (t[k].kind == TokenKind::NumberToken && claims[k].role == ClaimRole::Unclaimed &&
                std::find(at.begin(), at.end(), k) == at.end())
                return true;
        return false;
    }

    // Whether the form may hold the input claimed at `at`; `partly` is set
    // to the value as written where it is claimed only in part ("10k").
    // A single number (`scalar`) given by its name ("n = 10") holds though
    // it stands in an unread condition or beside an alternative.
    bool keeps(const std::string& input, const std::vector<size_t>& at, std::string& partly, bool scalar = false) const {
        // Nor, after it, a remark that names a value ("How many partitions of 10 are there? (n = 12 was
        // last week's)"), where the part that asks writes one of its own.
        if (own_value && (at.back() < part_first || at.front() >= sentence_last)) return false;
        // A list of numbers that goes on past its last entry read ("3, 5, 7 or 11" read as 3, 5, 7)
        // is another list than the one the question gives.
        if (at.size() > 1 && t[at.back()].kind == TokenKind::NumberToken) {
            const size_t j = at.back() + 1;
            if (j + 1 < t.size() && t[j].kind == TokenKind::WordToken && (t[j].text == "or" || t[j].text == "and") &&
                t[j + 1].kind == TokenKind::NumberToken && !claimed_as(claims[j + 1], input))
                return false;
        }
        // A worksheet label's values ("Q3 (shift = 5):") are the label's, not the question's.
        if (label_end && at.back() < *label_end) return false;
        // An input named twice with two values in one list of settings ("p = 11, p = 13 and e = 7"),
        // or before the part that asks and again in a remark after it ("Let n = 10. How many
        // partitions of n are there? (n = 12 in the book)"), is given neither: which is meant the
        // question does not say. A label's, a correction's or a qualifier's ("but with q = 59")
        // stands apart from the list by words of its own.
        const auto named_value = [&](size_t k) {
            return t[k].kind == TokenKind::NumberToken && k >= 2 && t[k - 1].raw == "=" && t[k - 2].raw == input;
        };
        const auto one_list = [&](size_t a, size_t b) {
            for (size_t j = a + 1; j < b; ++j) {
                const bool setting = t[j].raw == "=" || t[j].kind == TokenKind::NumberToken ||
                                     (t[j].kind == TokenKind::WordToken && j + 1 < t.size() && t[j + 1].raw == "=");
                if (!setting && t[j].raw != "," && t[j].raw != ";" && t[j].text != "and") return false;
            }
            return true;
        };
        // So is one named in the part that asks and again in a sentence after it that corrects nothing
        // ("encrypt m = 4 with n = 33. Last week the teacher used n = 55.").
        const auto corrected_between = [&](size_t a, size_t b) { return corrected && *corrected > a && *corrected <= b; };
        for (size_t a : at)
            for (size_t b : at)
                if (a < b && named_value(a) && named_value(b) && t[a].value != t[b].value &&
                    (one_list(a, b) || (a < part_first && b >= sentence_last && !(label_end && a < *label_end)) ||
                     (a < sentence_last && b >= sentence_last && !corrected_between(a, b))))
                    return false;
        // A value with its result written after it, where values follow ("Given that gcd(8, 12) = 4,
        // what is gcd(30, 42)?", "e.g. 17 mod 5 = 2; now 200 mod 9"), is a worked example: the value
        // asked of is another.
        if (const size_t k = at.back(); k + 2 < t.size() && t[k + 1].kind == TokenKind::PunctToken && t[k + 1].raw == "=" &&
                                        claims[k + 1].role == ClaimRole::Unclaimed && t[k + 2].kind == TokenKind::NumberToken &&
                                        std::any_of(t.begin() + static_cast<std::ptrdiff_t>(k + 3), t.end(), value_token))
            return false;
        // A sentence that asks with values of its own takes none from another
        // ("There are 25 in the class. How many ways to choose 2 of 25?", "...
        // 4 records out of 10? And how many ways can all 10 be arranged?"),
        // but one given there by its name ("Let n = 10.").
        const auto outside = [&](size_t k) { return k < sentence_first || k >= sentence_last; };
        const auto named = [&](size_t k) {
            return k >= 2 && t[k - 1].raw == "=" && t[k - 2].kind == TokenKind::WordToken && t[k - 2].raw == input;
        };
        if (sentence_values && std::all_of(at.begin(), at.end(), outside) && std::none_of(at.begin(), at.end(), named))
            return false;
        // A single number given by its name in the sentence that asks beside another number no step read
        // that only this input could take ("Given n = 10 in the example, find the derangements of 6", "Using
        // n = 20, how many derangements of 4 letters?"): both are offered for it, and which is meant the
        // question does not say.
        if (scalar && std::any_of(at.begin(), at.end(), named) && unread_rival_for(input, at)) return false;
        // A list read whole ("[1, 100]") where the sentence that asks writes values of its own in a
        // row no step read ("divisible by 3 or 5"): both are lists offered for the input, and which
        // is meant the question does not say.
        if (at.size() == 1 && t[at.front()].kind == TokenKind::ListToken && unread_list_beside(input, at.front())) return false;
        // A count the question asks for by the input's own name ("how many bits do I need to store 1000?")
        // is what it asks, not a value it gives: only a value the name stands by ("in 16 bits", "8-bit",
        // "bits = 8", "with edges 1-2, 2-3", "edges: ...") is that input's.
        if (asks_count_of(input)) {
            const std::string name = ask_fold_word(ask_lower(input));
            const auto names_at = [&](size_t j) { return j < t.size() && t[j].kind == TokenKind::WordToken && ask_fold_word(t[j].text) == name; };
            const auto stands_by = [&](size_t k) {
                return named(k) || names_at(k + 1) || (k > 0 && names_at(k - 1)) ||
                       (k > 1 && t[k - 1].raw == ":" && names_at(k - 2)) ||
                       (k + 2 < t.size() && t[k + 1].raw == "-" && !t[k + 1].space_before && names_at(k + 2));
            };
            if (std::none_of(at.begin(), at.end(), stands_by)) return false;
        }
        // One that asks of something made of a value given before ("Is its
        // square prime?", "Is half of it prime?") asks of another number.
        if (sentence_makes_of_referent && std::all_of(at.begin(), at.end(), outside) && std::none_of(at.begin(), at.end(), named))
            return false;
        if (scalar && std::none_of(at.begin(), at.end(), named) &&
            std::any_of(at.begin(), at.end(), [&](size_t k) { return alternative(k) || in_unread_condition(k) || one_of_counts(k) || twin_unread(k); }))
            return false;
        // A value right after a word no step read, with at most an article, "of" or a word naming
        // data between ("Alice sends 33. Find her secret.", "wants to send the number 123."): what that
        // word says of it is not read, so it is not known to be this input's. Inside the part that
        // asks, that word must be what is asked of the value: the asked noun ("How many compositions
        // of 8") or the verb of a clause said of it ("the smallest prime that divides 8633"); a verb
        // of the asker's ("store -7 in 4 bits") or a word the language does not know ("slove 14x")
        // may be the request itself.
        const auto unread_word_before = [&](size_t k) -> std::optional<size_t> {
            static constexpr std::array<std::string_view, 7> kBetween = {"the", "a", "an", "of", "number", "integer", "value"};
            size_t j = k;
            for (size_t skipped = 0; j > 0 && skipped < 3 && t[j - 1].kind == TokenKind::WordToken &&
                                     ask_in_list(kBetween, t[j - 1].text) &&
                                     (claims[j - 1].role == ClaimRole::Asking || claims[j - 1].role == ClaimRole::Unclaimed);
                 ++skipped)
                --j;
            if (j > 0 && t[j - 1].kind == TokenKind::WordToken && claims[j - 1].role == ClaimRole::Unclaimed &&
                ask_is_word_of_language(t[j - 1].raw))
                return j - 1;
            return std::nullopt;
        };
        const auto said_of_asked = [&](size_t k) {
            const std::optional<size_t> w = unread_word_before(k);
            if (!w) return false;
            const AskedNoun& noun = asked_noun();
            if (noun.empty()) return false;
            static constexpr std::array<std::string_view, 3> kRelative = {"that", "which", "who"};
            const bool of_asked = (*w >= noun.first && *w < noun.last) ||
                                  (*w == noun.last + 1 && noun.last < t.size() && t[noun.last].kind == TokenKind::WordToken &&
                                   ask_in_list(kRelative, t[noun.last].text));
            // A word the capability's own texts write ("odd divisors of 100" of the divisors) asks
            // of the value as the capability takes it; only a word of none of them says otherwise.
            return of_asked && !capability_writes(t[*w].text);
        };
        if (scalar && std::none_of(at.begin(), at.end(), named) &&
            (std::all_of(at.begin(), at.end(), outside)
                 ? std::any_of(at.begin(), at.end(), [&](size_t k) { return unread_word_before(k).has_value(); })
                 : std::all_of(at.begin(), at.end(), said_of_asked)))
            return false;
        if (corrected && at.front() < *corrected) return false;
        if (std::any_of(at.begin(), at.end(), [&](size_t k) { return labelled_as_other(input, k) || named_past_unread(input, k) || named_as_other(input, k); }))
            return false;
        if (std::any_of(at.begin(), at.end(), [&](size_t k) { return taken_back_in_place(k) || restates_unread_before(k) || (!corrected && restated_before(k)); }))
            return false;
        // A value the asker's own sentence claims too ("n = 33 ... My teacher used n = 55.") may be the one
        // the form would hold: which the question gives is not known.
        if (std::any_of(at.begin(), at.end(), [&](size_t k) { return asker[k]; })) return false;
        // A capability with a numeral's base among its inputs reads a base said of a number.
        const bool reads_bases = procedure && std::any_of(procedure->inputs.begin(), procedure->inputs.end(), [](const InputDecl& d) {
            return d.min && d.max && d.min->value >= 2 && d.max->value <= 36;
        });
        for (size_t k : at)
            if (t[k].kind == TokenKind::NumberToken || ask_reads_number_word(t[k]))
                if (std::optional<std::string> part =
                        partly_claimed(t, claims, written, k, input, !procedure || ask_input_counts_things(*procedure, input),
                                       reads_bases)) {
                    partly = *part;
                    return false;
                }
        return true;
    }
};

// Whether the number claimed at `at` for `input`, an input that is the whole
// things are taken from ("number of items to choose from", "size of the
// set"), was taken over a rival: a required input of its type that the
// reading left empty, while the sentence of the number writes a larger
// number no step read ("We have 20 students and need to choose a team of 4",
// read n = 4; "from a 4-element set to a 3-element set", read n = 3). The
// larger number is likelier the whole; which is which the reading did not
// settle, unless the input's name stands by its number ("n = 4 and 7 more").
bool rival_unsettled(const Procedure& procedure, const std::vector<std::string>& filled, const QuestionTokens& t,
                     const std::vector<TokenClaim>& claims, const std::string& input, const std::vector<size_t>& at) {
    const InputDecl* decl = declared(procedure, input);
    if (!decl || at.empty()) return false;
    const bool whole = ask_lower(decl->meaning).find("size of") != std::string::npos ||
                       std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& d) {
                           return &d != decl && ask_part_of(d, *decl);
                       });
    if (!whole) return false;
    const bool rival = std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& d) {
        return d.required && d.symbol != input && d.type == decl->type && std::find(filled.begin(), filled.end(), d.symbol) == filled.end();
    });
    if (!rival) return false;
    // The input's name, or a word of its meaning that no other input's
    // meaning has ("prime 353", "length 8"), beside the number names it;
    // unless that word is said of another thing ("subsets of size 4": the
    // size of the subsets, not of the set).
    const std::string symbol = ask_fold_word(ask_lower(input));
    const WordSet own = ask_input_words(decl->symbol, decl->meaning);
    const auto telling = [&](const std::string& w) {
        if (w == symbol) return true;
        if (ask_char_count(w) < 3 || ask_is_stop_word(w) || !own.count(w)) return false;
        return std::none_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& d) {
            return d.symbol != input && ask_input_words(d.symbol, d.meaning).count(w) > 0;
        });
    };
    const auto word_at = [&](size_t j) { return t[j].kind == TokenKind::WordToken ? ask_fold_word(ask_lower(t[j].raw)) : std::string(); };
    const auto names_input = [&](size_t j) { return j < t.size() && telling(word_at(j)); };
    const auto said_of_other = [&](size_t j) {
        return j >= 2 && t[j - 1].kind == TokenKind::WordToken && t[j - 1].text == "of" && t[j - 2].kind == TokenKind::WordToken &&
               !own.count(word_at(j - 2));
    };
    const auto sign = [&](size_t j) { return j < t.size() && (t[j].raw == "=" || t[j].raw == ":"); };
    for (size_t k : at) {
        if (t[k].kind != TokenKind::NumberToken) return false;
        // A bound written on the number ("each xi >= 2") says which input it is.
        if (ask_written_bound(t, k) && ask_input_bound(procedure, *decl)) return false;
        if (names_input(k + 1) || (k > 1 && sign(k - 1) && names_input(k - 2))) return false;
        if (k > 0 && names_input(k - 1) && !said_of_other(k - 1)) return false;
    }
    size_t first = at.front(), last = at.back();
    while (first > 0 && !claim_sentence_end(t[first - 1])) --first;
    while (last < t.size() && !claim_sentence_end(t[last])) ++last;
    // One end of a range ("1 to 49") is no number of its own.
    const auto range_end = [&](size_t k) {
        const auto joins = [&](size_t j) { return j < t.size() && (t[j].text == "to" || t[j].text == "through" || t[j].raw == "-"); };
        return (joins(k + 1) && k + 2 < t.size() && t[k + 2].kind == TokenKind::NumberToken) ||
               (k >= 2 && joins(k - 1) && t[k - 2].kind == TokenKind::NumberToken);
    };
    double placed = 0;
    for (size_t k : at) placed = std::max(placed, t[k].value);
    // A part set aside as a story ("We have 20 students. How many ways to choose a committee of 3?") holds
    // a number no step read, wherever it stands.
    // Whether no token of the sentence holding k is claimed at all: a part set aside before the reading.
    const auto sentence_unseen = [&](size_t k) {
        size_t b = k, e = k;
        while (b > 0 && !claim_sentence_end(t[b - 1])) --b;
        while (e < t.size() && !claim_sentence_end(t[e])) ++e;
        for (size_t j = b; j <= e && j < t.size(); ++j)
            if (claims[j].role != ClaimRole::Unclaimed) return false;
        return true;
    };
    const auto unread = [&](size_t k) {
        return claims[k].role == ClaimRole::Aside ||
               (claims[k].role == ClaimRole::Unclaimed && ((k >= first && k < last) || sentence_unseen(k)));
    };
    for (size_t k = 0; k < t.size(); ++k)
        if (t[k].kind == TokenKind::NumberToken && unread(k) && t[k].value > placed &&
            std::find(at.begin(), at.end(), k) == at.end() && !range_end(k) &&
            (decl->type != "integer" || t[k].value == std::trunc(t[k].value)))
            return true;
    return false;
}

// Whether the number claimed at `at` for `input` was taken while its sentence
// writes a count in words that no step read as a value, and a required input
// of the same type stays empty ("How many subsets of 12 elements have three
// elements?", read k = 12 with n empty): the count in words may as well be
// this input, so which number is which the reading did not settle. "one"
// is left out: it is as often a thing picked ("the right one") as a count.
bool word_rival_unsettled(const Procedure& procedure, const std::vector<std::string>& filled, const QuestionTokens& t,
                          const std::vector<TokenClaim>& claims, const std::string& input, const std::vector<size_t>& at) {
    const InputDecl* decl = declared(procedure, input);
    if (!decl || at.empty() || claims.size() != t.size()) return false;
    const bool rival = std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& d) {
        return d.required && d.symbol != input && d.type == decl->type && std::find(filled.begin(), filled.end(), d.symbol) == filled.end();
    });
    if (!rival) return false;
    // A word of this input's alone beside the number ("32-bit", "length 8") says which input it is.
    const WordSet own = ask_input_words(decl->symbol, decl->meaning);
    const auto telling = [&](size_t j) {
        if (j >= t.size() || t[j].kind != TokenKind::WordToken) return false;
        const std::string w = ask_fold_word(ask_lower(t[j].raw));
        if (ask_char_count(w) < 3 || ask_is_stop_word(w) || !own.count(w)) return false;
        return std::none_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& d) {
            return d.symbol != input && ask_input_words(d.symbol, d.meaning).count(w) > 0;
        });
    };
    for (size_t k : at)
        if (telling(k + 1) || (k > 0 && telling(k - 1)) || (k + 2 < t.size() && t[k + 1].raw == "-" && telling(k + 2))) return false;
    size_t first = at.front(), last = at.back();
    while (first > 0 && !claim_sentence_end(t[first - 1])) --first;
    while (last < t.size() && !claim_sentence_end(t[last])) ++last;
    static constexpr std::array<std::string_view, 10> kNotCounts = {"one", "half", "quarter", "twice", "once", "thrice", "dozen",
                                                                   "hundred", "thousand", "million"};
    for (size_t k = first; k < last; ++k) {
        if (t[k].kind != TokenKind::WordToken || claims[k].role == ClaimRole::Value || claims[k].role == ClaimRole::Replaced) continue;
        if (std::find(kNotCounts.begin(), kNotCounts.end(), t[k].text) != kNotCounts.end()) continue;
        if (ask_word_class("number_words").has(t[k].text)) return true;
    }
    return false;
}

}  // namespace

namespace {

// Whether the value at k is what a word no step read works on: the word right before it ("Negate 5"),
// or before "of" and the words that name what the value is of ("the negation of (A & B)", "the
// complement of the graph with edges ...", "the square of 7"). That word makes another value of it.
bool prefill_acted_on(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k, const WordSet& given) {
    static constexpr std::array<std::string_view, 7> kLogicOperations = {"negation", "complement", "converse", "contrapositive",
                                                                        "dual", "opposite", "negate"};
    // A word of its own, not the last of a name ("the chromatic index of the graph" is a
    // number said of the graph itself).
    const auto operation = [&](size_t j) {
        if (j > 0 && t[j - 1].kind == TokenKind::WordToken && !ask_is_stop_word(t[j - 1].text)) return false;
        return t[j].kind == TokenKind::WordToken && claims[j].role == ClaimRole::Unclaimed &&
               (ask_in_list(kLogicOperations, t[j].text) || ask_word_class("operation_words").has(t[j].text));
    };
    if (k == 0) return false;
    // "the square of the 5th Bell number": the word works on the result the number indexes, not on the number.
    size_t after = k + 1;
    if (after < t.size() && t[after].kind == TokenKind::WordToken && !t[after].space_before) ++after;  // "5th"
    if (t[k].kind == TokenKind::NumberToken && after < t.size() && claims[after].role == ClaimRole::Capability) return false;
    if (operation(k - 1)) return true;
    // Back over the words of the given ("the graph with edges") to "of".
    size_t j = k;
    for (size_t words = 0; j > 0 && words < 5; ++words) {
        const QuestionToken& w = t[j - 1];
        if (w.kind != TokenKind::WordToken || w.text == "of") break;
        if (!ask_is_stop_word(w.text) && !given.count(ask_fold_word(w.text))) return false;
        --j;
    }
    if (j < 2 || t[j - 1].kind != TokenKind::WordToken || t[j - 1].text != "of") return false;
    // "the line graph of the graph with edges ...": a thing of the given's own kind, named by a
    // word no step read, is another thing made of the given, and the value is not its.
    bool named_again = false;  // the given is named by the same word ("graph ... of the graph")
    for (size_t w = j; w < k && !named_again; ++w)
        named_again = t[w].kind == TokenKind::WordToken && ask_fold_word(t[w].text) == ask_fold_word(t[j - 2].text);
    const bool another_of_its_kind = j >= 3 && named_again && t[j - 2].kind == TokenKind::WordToken &&
                                     given.count(ask_fold_word(t[j - 2].text)) && t[j - 3].kind == TokenKind::WordToken &&
                                     !ask_is_stop_word(t[j - 3].text) && claims[j - 3].role == ClaimRole::Unclaimed;
    return operation(j - 2) || another_of_its_kind;
}

// Whether the number at k is said to be only near the value meant, or past it, by a word or mark no step
// read right before it ("nearly 7 beads", "with over 4 colours", "~12"): the value is not the number written.
bool prefill_approximated(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k) {
    static constexpr std::array<std::string_view, 16> kNear = {"nearly", "almost", "roughly", "approximately", "approx", "about",
                                                              "around", "over", "circa", "~", "\u2248", "barely", "some",
                                                              "upwards", "maximum", "minimum"};
    if (t[k].kind != TokenKind::NumberToken) return false;
    static constexpr std::array<std::string_view, 4> kNearSaid = {"quite", "like", "less", "excess"};
    if (k > 0 && claims[k - 1].role == ClaimRole::Unclaimed &&
        (ask_in_list(kNear, ask_lower(t[k - 1].raw)) || ask_in_list(kNearSaid, ask_lower(t[k - 1].raw))))
        return true;
    // "a maximum of 23", "close to 6", "in excess of 187": the same word set before "of" or "to".
    static constexpr std::array<std::string_view, 5> kNearOf = {"maximum", "minimum", "excess", "upwards", "close"};
    if (k > 1 && t[k - 1].kind == TokenKind::WordToken && (t[k - 1].text == "of" || t[k - 1].text == "to") &&
        claims[k - 2].role == ClaimRole::Unclaimed && ask_in_list(kNearOf, ask_lower(t[k - 2].raw)))
        return true;
    // "17 (at least)", "61, roughly", "20 or so", "6-ish", "100-odd", "5 max": words no step read right
    // after the number say it is a bound or a guess, not the number written.
    static constexpr std::array<std::string_view, 11> kAfter = {"roughly", "approx",  "approximately", "ish",        "odd", "max",
                                                               "min",     "tops",    "maximum",       "minimum", "thereabouts"};
    size_t j = k + 1;
    while (j < t.size() && (t[j].raw == "(" || t[j].raw == "," || t[j].raw == "-") && claims[j].role != ClaimRole::Value) ++j;
    if (j >= t.size() || t[j].kind != TokenKind::WordToken || claims[j].role != ClaimRole::Unclaimed) return false;
    const std::string w = ask_lower(t[j].raw);
    if (ask_in_list(kAfter, w)) return true;
    // "or so", "or thereabouts", "give or take", "at least", "at most" right after it.
    const auto next_is = [&](std::string_view x) { return j + 1 < t.size() && t[j + 1].kind == TokenKind::WordToken && t[j + 1].text == x; };
    return (w == "or" && (next_is("so") || next_is("thereabouts"))) || (w == "give" && next_is("or")) ||
           (w == "at" && (next_is("least") || next_is("most")));
}

// Whether the number at k is set apart from a letter by a relation other than equality ("Let n \u2260 5",
// "Suppose n > 100"): it bounds the letter, and is the value of no input that is no bound.
// `bound`: whether the input is a bound ("the first prime greater than 100"), which takes such a
// number unless the letter is written again, as what is asked of ("Suppose n > 100. next_prime(n)").
bool prefill_related_not_equal(const QuestionTokens& t, size_t k, bool bound) {
    static constexpr std::array<std::string_view, 9> kRelations = {"\u2260", "<", ">", "\u2264", "\u2265", "!=", "<=", ">=", "=/="};
    if (!(t[k].kind == TokenKind::NumberToken && k >= 2 && t[k - 1].kind == TokenKind::PunctToken &&
          ask_in_list(kRelations, t[k - 1].raw) && t[k - 2].kind == TokenKind::WordToken && ask_char_count(t[k - 2].raw) == 1 &&
          std::isalpha(static_cast<unsigned char>(t[k - 2].raw[0]))))
        return false;
    // "n \u2260 5" bounds no value at all.
    if (!bound || t[k - 1].raw == "\u2260" || t[k - 1].raw == "!=" || t[k - 1].raw == "=/=") return true;
    // Written again as what the bound input is asked of: a call's argument or after the word that
    // places it ("the next prime after n"); "primes p < 50 such that p + 2 ..." counts the letter's things.
    static constexpr std::array<std::string_view, 11> kPlacing = {"(", "after", "before", "than", "of", "follows",
                                                                 "precedes", "below", "above", "under", "past"};
    for (size_t j = 1; j < t.size(); ++j)
        if (j != k - 2 && t[j].kind == TokenKind::WordToken && t[j].raw == t[k - 2].raw && ask_in_list(kPlacing, ask_lower(t[j - 1].raw)))
            return true;
    return false;
}

// Whether the number at k counts a unit of time ("I have 40 hours left") or measures an amount in a
// unit ("make 10 cents", "5 km") that the capability never speaks of: how long, when or how much, no
// value of its inputs. A capability whose documented questions count such units ("6 months" of the
// pigeonhole principle) takes them.
bool prefill_duration_number(const Procedure& procedure, const QuestionTokens& t, size_t k) {
    if (t[k].kind != TokenKind::NumberToken || k + 1 >= t.size() || t[k + 1].kind != TokenKind::WordToken) return false;
    const std::string& unit = t[k + 1].text;
    if (!ask_word_class("duration_words").has(unit) && !ask_word_class("measure_units").has(unit)) return false;
    if (ask_procedure_documents_word(procedure, unit)) return false;
    return std::none_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& d) {
        return ask_lower(d.meaning).find(unit) != std::string::npos;
    });
}

// Whether the number at k is given to a letter ("n = 5") that the sentence that asks does not write,
// while that sentence writes another letter the question gives a value ("Let n = 5 and m = 10. How
// many derangements of m objects?"): the value asked of is the other letter's, not this one's.
bool prefill_named_letter_not_asked(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k) {
    const auto letter = [&](size_t j) {
        return j < t.size() && t[j].kind == TokenKind::WordToken && ask_char_count(t[j].raw) == 1 &&
               std::isalpha(static_cast<unsigned char>(t[j].raw[0])) && t[j].raw != "a" && t[j].raw != "A" && t[j].raw != "I";
    };
    if (t[k].kind != TokenKind::NumberToken || k < 2 || t[k - 1].raw != "=" || !letter(k - 2)) return false;
    const std::string& named = t[k - 2].raw;
    const auto given = [&](const std::string& l) {
        for (size_t j = 0; j + 2 < t.size(); ++j)
            if (letter(j) && t[j].raw == l && t[j + 1].raw == "=" && t[j + 2].kind == TokenKind::NumberToken) return true;
        return false;
    };
    const auto end_of = [&](size_t j) { return t[j].kind == TokenKind::PunctToken && (t[j].raw == "." || t[j].raw == "?" || t[j].raw == "!"); };
    // The sentences after the one that gives the value, the one that names the capability or its
    // result first ("!m" names neither: then any of them).
    bool other_letter_only = false, named_written = false;
    for (size_t b = 0; b < t.size();) {
        size_t e = b;
        while (e < t.size() && !end_of(e)) ++e;
        bool asks = false, writes_named = false, writes_other = false;
        for (size_t j = b; j < e; ++j) {
            asks = asks || claims[j].role == ClaimRole::Capability || claims[j].role == ClaimRole::Result;
            // A letter glued before a dash counts what it sizes ("a m-element set").
            if (t[j].kind == TokenKind::WordToken && t[j].raw.size() > 2 && t[j].raw[1] == '-' &&
                std::isalpha(static_cast<unsigned char>(t[j].raw[0]))) {
                const std::string l = t[j].raw.substr(0, 1);
                writes_named = writes_named || l == named;
                writes_other = writes_other || (l != named && given(l));
                continue;
            }
            if (!letter(j) || (j + 1 < t.size() && t[j + 1].raw == "=")) continue;
            writes_named = writes_named || t[j].raw == named;
            writes_other = writes_other || (t[j].raw != named && claims[j].role != ClaimRole::Value && given(t[j].raw));
        }
        if (!(b <= k && k < e)) {
            if (asks) return !writes_named && writes_other;
            other_letter_only = other_letter_only || writes_other;
            named_written = named_written || writes_named;
        }
        b = e + 1;
    }
    return other_letter_only && !named_written;
}

// Whether the number at k is an operand of a sign no step read between it and another number no step
// read ("a shift of 3 \u2295 1", "2 \u2218 7"): the value written is what the sign makes of both.
bool prefill_operand_of_unread_sign(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k) {
    if (t[k].kind != TokenKind::NumberToken) return false;
    const auto sign = [&](size_t j) {
        // Stops, brackets and signs of a relation ("x^2 \u2261 10") part values; they make none of two.
        static constexpr std::array<std::string_view, 21> kNoSign = {".", ",", ";", ":", "?", "!", ")", "]", "(", "[", "\"",
                                                                     "=", "\u2261", "\u2262", "<", ">", "\u2264", "\u2265",
                                                                     "\u2260", "==", "!="};
        return j < t.size() && t[j].kind == TokenKind::PunctToken && claims[j].role == ClaimRole::Unclaimed &&
               !ask_in_list(kNoSign, t[j].raw) && !ask_is_marks_token(t[j]);
    };
    // The other operand: a number no step read, or a letter standing for one ("Let x = 97. Is x + 1
    // prime?"): a letter read as no value is a variable the sign adds to, not a word of asking.
    // Only a sign of a sum, difference, product or power joins a letter ("w/ 5 beads" is "with").
    // A letter glued to a number is that number's term ("6x + 15y"), the number glued to one its coefficient.
    static constexpr std::array<std::string_view, 7> kTermSigns = {"+", "-", "\u2212", "*", "\u00d7", "\u00b7", "^"};
    const bool coefficient = k + 1 < t.size() && t[k + 1].kind == TokenKind::WordToken && !t[k + 1].space_before;
    const auto other = [&](size_t j, size_t at_sign) {
        if (j >= t.size()) return false;
        if (t[j].kind == TokenKind::NumberToken) return claims[j].role == ClaimRole::Unclaimed;
        return !coefficient && ask_in_list(kTermSigns, t[at_sign].raw) && t[j].kind == TokenKind::WordToken &&
               claims[j].role != ClaimRole::Value && ask_char_count(t[j].raw) == 1 &&
               std::isalpha(static_cast<unsigned char>(t[j].raw[0])) && !(j > 0 && t[j - 1].kind == TokenKind::NumberToken && !t[j].space_before) &&
               !(t[j].raw == "a" && j + 1 < t.size() && t[j + 1].kind == TokenKind::WordToken);
    };
    return (sign(k + 1) && other(k + 2, k + 1)) || (k >= 2 && sign(k - 1) && other(k - 2, k - 1));
}

// Whether the number at k is an offset or a factor that words no step read apply to another number
// no step read ("6 more than 84", "2 less than 50", "3 times 12"): the value meant is what the words
// make of both, not the number written first.
bool prefill_applied_to_unread_number(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k) {
    static constexpr std::array<std::string_view, 11> kApplying = {"more", "less", "fewer", "greater", "larger",
                                                                  "smaller", "bigger", "times", "plus", "minus", "x"};
    if (t[k].kind != TokenKind::NumberToken) return false;
    // A letter x set apart by blanks between two numbers is the sign of their product ("279 x 10"),
    // as "times" is; glued to a number it is a variable's term ("2x").
    const auto times_letter = [&](size_t j) {
        return t[j].text == "x" && t[j].space_before && j + 1 < t.size() && t[j + 1].space_before;
    };
    // "three times 3", "2 times 15": the number a product, a sum or a difference no step read
    // makes of another number written right before it, in digits or in words.
    static constexpr std::array<std::string_view, 3> kJoining = {"times", "plus", "minus"};
    if (k >= 2 && t[k - 1].kind == TokenKind::WordToken && claims[k - 1].role == ClaimRole::Unclaimed &&
        (ask_in_list(kJoining, t[k - 1].text) || (times_letter(k - 1) && t[k - 2].kind == TokenKind::NumberToken)) &&
        (t[k - 2].kind == TokenKind::NumberToken ||
         (t[k - 2].kind == TokenKind::WordToken && (ask_reads_number_word(t[k - 2]) || t[k - 2].text == "one"))))
        return true;
    size_t j = k + 1;
    if (j >= t.size() || t[j].kind != TokenKind::WordToken || claims[j].role != ClaimRole::Unclaimed || !ask_in_list(kApplying, t[j].text) ||
        (t[j].text == "x" && !times_letter(j)))
        return false;
    const bool comparing = t[j].text != "times" && t[j].text != "plus" && t[j].text != "minus" && t[j].text != "x";
    ++j;
    if (j < t.size() && t[j].kind == TokenKind::WordToken && (t[j].text == "than" || t[j].text == "of")) ++j;
    // A sum or a product is made of the number whatever reads the other ("91 plus one" with "one"
    // taken for a word of asking): only a number in digits no step read is compared.
    if (!comparing && j < t.size() && t[j].kind == TokenKind::WordToken &&
        (ask_reads_number_word(t[j]) || t[j].text == "one" || t[j].text == "zero"))
        return true;
    // A larger number before "less than" is bounded, not moved ("the largest prime factor of 13195 less than 29").
    // "3 more than 1" moves 1 by 3 whichever is larger; "less", "fewer" and the like of a larger number bound it.
    return j < t.size() && t[j].kind == TokenKind::NumberToken && claims[j].role == ClaimRole::Unclaimed &&
           !(comparing && t[k + 1].text != "more" && t[k].value >= t[j].value);
}

// Whether the number at k is the number an offset written before it moves ("one less than 101", "two
// more than 98", "5 fewer than 40"): the value meant is the one the offset makes, not the number written.
// A number before "than" that is no offset ("primes less than 100") leaves it the bound it is.
bool prefill_moved_by_offset(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k) {
    static constexpr std::array<std::string_view, 4> kOffsets = {"more", "less", "fewer", "greater"};
    if (t[k].kind != TokenKind::NumberToken || k < 3 || t[k - 1].kind != TokenKind::WordToken || t[k - 1].text != "than" ||
        t[k - 2].kind != TokenKind::WordToken || !ask_in_list(kOffsets, t[k - 2].text))
        return false;
    const QuestionToken& by = t[k - 3];
    const bool offset = (by.kind == TokenKind::NumberToken && claims[k - 3].role != ClaimRole::Value) ||
                        (by.kind == TokenKind::WordToken && (ask_reads_number_word(by) || by.text == "one"));
    // "13195 less than 29" of a factor bounds the larger number; an offset is the smaller.
    return offset && !(by.kind == TokenKind::NumberToken && t[k - 2].text != "more" && by.value >= t[k].value);
}

// Whether the value at k is followed by a number no step read, with nothing between but what the
// typography or an aside took: one said again in its place after a pause set aside ("the index 40 -
// um - 41"), a second value beside it ("number 15 16") or one in brackets after it ("number 15 [16]",
// "15 (16)"), which may put another in its place as well as remark on it. Which of the two is meant the
// question does not settle. A sign between ("gcd(12, 18)^2", "= 10") relates the two, and is judged
// where it is read.
bool prefill_followed_by_unread_number(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k) {
    size_t j = k + 1;
    const auto opens_bracket = [&](size_t i) { return t[i].kind == TokenKind::PunctToken && (t[i].raw == "(" || t[i].raw == "["); };
    while (j < t.size() && (claims[j].role == ClaimRole::Typography || claims[j].role == ClaimRole::Aside || opens_bracket(j))) ++j;
    if (j >= t.size()) return false;
    // One number in brackets, which no step read as a value whatever else claimed it.
    const bool bracketed_number = t[j].kind == TokenKind::ListToken && claims[j].role != ClaimRole::Value && t[j].raw.size() > 2 &&
                                  (t[j].raw.front() == '[' || t[j].raw.front() == '(') &&
                                  t[j].raw.find_first_not_of("0123456789", 1) == t[j].raw.size() - 1;
    return bracketed_number ||
           ((t[j].kind == TokenKind::NumberToken || t[j].kind == TokenKind::ListToken) && claims[j].role == ClaimRole::Unclaimed);
}

// Whether the value at k opens a range ("a digit from 0 to 9", "between 1 and 50", "0 through 9") whose
// other end no step read, or read as another value: the range is one value of the question, its ends
// or its size, and which of them the input is the question does not settle where its ends are read
// apart.
bool prefill_range_start(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k) {
    // The other end read as another input's value reads the range as two values ("0" of "from 0 to 9" as
    // n, "9" as k), no more what it writes.
    if (k + 2 >= t.size() || t[k + 1].kind != TokenKind::WordToken || t[k + 2].kind != TokenKind::NumberToken ||
        (claims[k + 2].role != ClaimRole::Unclaimed && claims[k + 2].role != ClaimRole::Value))
        return false;
    // A number joined to what follows it ("to 8-bit") is a count of that, no end of a range.
    if (k + 3 < t.size() && !t[k + 3].space_before && (t[k + 3].kind == TokenKind::WordToken || t[k + 3].raw == "-"))
        return false;
    const std::string& joint = t[k + 1].text;
    if (joint == "to" || joint == "through" || joint == "thru") return true;
    return joint == "and" && k > 0 && t[k - 1].kind == TokenKind::WordToken && t[k - 1].text == "between";
}

// The word that tells apart things of one kind the question names, as compared: a capital letter
// standing alone ("G", "H"; not the article "A" nor "I"), an ordinal word ("the second number") or a
// name owning the thing ("Bob's number"). None for another word.
std::optional<std::string> prefill_label_word(const QuestionToken& w) {
    static constexpr std::array<std::string_view, 5> kOrdinals = {"first", "second", "third", "fourth", "last"};
    if (w.kind != TokenKind::WordToken) return std::nullopt;
    if (w.raw.size() == 1 && w.raw[0] > 'A' && w.raw[0] <= 'Z' && w.raw != "I") return w.raw;
    if (ask_in_list(kOrdinals, w.text)) return w.text;
    for (std::string_view own : {std::string_view("'s"), std::string_view("\u2019s")})
        if (w.raw.size() > own.size() + 1 && w.raw[0] >= 'A' && w.raw[0] <= 'Z' && std::string_view(w.raw).ends_with(own))
            return ask_lower(w.raw.substr(0, w.raw.size() - own.size()));
    return std::nullopt;
}

// Whether the value at k is given in its own sentence for a thing a label no step read names ("Let G
// be the graph with edges ...", "The first number is 60"), while the sentence that asks names another
// by a label of that kind and not this one ("Is H bipartite?", "the totient of the second number"):
// the value is not what the question gives for the thing it asks about.
bool prefill_labelled_otherwise(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k) {
    size_t b = k;
    while (b > 0 && !claim_sentence_end(t[b - 1])) --b;
    size_t e = k;
    while (e < t.size() && !claim_sentence_end(t[e])) ++e;
    std::optional<std::string> label;
    for (size_t j = b; j < k; ++j)
        if (claims[j].role == ClaimRole::Unclaimed)
            if (std::optional<std::string> l = prefill_label_word(t[j])) label = l;
    if (!label) return false;
    // The sentence that asks: the one holding the last word read as the capability or its result.
    size_t ask = t.size();
    for (size_t j = t.size(); j-- > 0;)
        if (claims[j].role == ClaimRole::Capability || claims[j].role == ClaimRole::Result) {
            ask = j;
            break;
        }
    if (ask == t.size() || (ask >= b && ask <= e)) return false;
    size_t ab = ask;
    while (ab > 0 && !claim_sentence_end(t[ab - 1])) --ab;
    bool other = false;
    for (size_t j = ab; j < t.size() && !claim_sentence_end(t[j]); ++j)
        if (claims[j].role == ClaimRole::Unclaimed)
            if (const std::optional<std::string> l = prefill_label_word(t[j])) {
                if (*l == *label) return false;
                other = true;
            }
    return other;
}

// Whether a later sentence that no step read names the input by its symbol again, after the value at k
// was given it ("Let n = 50. Then n is doubled. What is phi(n)?"): what it does to the value is not
// read, so the value given first may not be the one meant.
bool prefill_named_again_unread(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k, const std::string& input) {
    // A symbol of one letter, which no word of the language is written as ("a" is an article,
    // "edges" a word as well as an input).
    if (input.size() != 1 || input == "a" || input == "A" || input == "I") return false;
    size_t j = k;
    while (j < t.size() && !claim_sentence_end(t[j])) ++j;
    while (j < t.size()) {
        const size_t b = ++j;
        while (j < t.size() && !claim_sentence_end(t[j])) ++j;
        bool named = false, read = false, unread = false;
        for (size_t w = b; w < j; ++w) {
            named = named || (t[w].kind == TokenKind::WordToken && t[w].raw == input &&
                              (claims[w].role == ClaimRole::Unclaimed || claims[w].role == ClaimRole::Asking));
            unread = unread || (t[w].kind == TokenKind::WordToken && claims[w].role == ClaimRole::Unclaimed);
            read = read || claims[w].role == ClaimRole::Capability || claims[w].role == ClaimRole::Result ||
                   claims[w].role == ClaimRole::Value || claims[w].role == ClaimRole::Aside;
        }
        if (named && unread && !read) return true;
    }
    return false;
}

// Whether the value at k is what a number is divided by ("divisible by all of 1 through 10", "divisible
// by every integer from 1 to 10", "leaves remainder 1 when divided by 2, 3, 4, 5 and 6"): read back over
// a range or a list and the words that quantify it to "by" after "divisible". It is no value of an input
// that is not itself what is divided by (a divisor, a modulus). A single value right after "by" is left
// to the readings that place it: only a range or a list of them is taken here.
bool prefill_divided_by(const QuestionTokens& t, size_t k, const InputDecl* decl) {
    if (!decl) return false;
    const std::string meaning = ask_lower(decl->meaning);
    if (meaning.find("divis") != std::string::npos || meaning.find("modul") != std::string::npos) return false;
    static constexpr std::array<std::string_view, 14> kOver = {"all", "every", "each", "of", "the", "from", "to", "through",
                                                               "integers", "integer", "numbers", "number", "and", "-"};
    size_t j = k;
    while (j > 0 && (t[j - 1].kind == TokenKind::NumberToken || ask_in_list(kOver, t[j - 1].text))) --j;
    const bool after_by = j >= 2 && t[j - 1].text == "by" && (t[j - 2].text == "divisible" || t[j - 2].text == "divided");
    if (!after_by) return false;
    if (j < k) return true;
    // "by 2, 3, 4": a list of numbers runs on from the value.
    return k + 2 < t.size() && t[k].kind == TokenKind::NumberToken && (t[k + 1].text == "," || t[k + 1].text == "and") &&
           t[k + 2].kind == TokenKind::NumberToken;
}

// Whether the list at k is the stretch of numbers counted over ("How many integers in [1, 100] are
// divisible by 3 or 7?"): two numbers in brackets right after "in", "within" or "over", with what they
// are divided by written after them. It is no list of what a number is divided by.
bool prefill_counted_over(const QuestionTokens& t, size_t k, const InputDecl* decl) {
    if (!decl || ask_lower(decl->meaning).find("divis") == std::string::npos) return false;
    if (k == 0 || t[k].kind != TokenKind::ListToken || t[k - 1].kind != TokenKind::WordToken) return false;
    static constexpr std::array<std::string_view, 3> kOver = {"in", "within", "over"};
    if (!ask_in_list(kOver, t[k - 1].text)) return false;
    const std::string& raw = t[k].raw;
    if (raw.empty() || (raw.front() != '[' && raw.front() != '(') || std::count(raw.begin(), raw.end(), ',') != 1 ||
        raw.find('[', 1) != std::string::npos || raw.find('(', 1) != std::string::npos)
        return false;
    for (size_t j = k + 1; j + 1 < t.size(); ++j)
        if (t[j].text == "by" && (t[j - 1].text == "divisible" || t[j - 1].text == "divided")) return true;
    return false;
}

// The words a number counts or is said of, read on from it to the next value or stop ("6 labelled
// items be split into", "2 non-empty groups", "1 shelf"), folded; a hyphen glues a word on ("10-question").
// None where a name stands right before the number ("base 3", "p = 11", "F(35)"): the number is that
// name's value, and the words after it are another's; nor is a word right before another value ("13
// base 3") one the number is said of.
std::vector<std::string> prefill_counted_words(const QuestionTokens& t, size_t k) {
    std::vector<std::string> words;
    if (k > 0 && !(t[k - 1].kind == TokenKind::WordToken && ask_is_stop_word(t[k - 1].text))) return words;
    for (size_t j = k + 1; j < t.size() && j <= k + 8; ++j) {
        if (t[j].kind == TokenKind::PunctToken && t[j].raw == "-" && !t[j].space_before) continue;
        if (t[j].kind != TokenKind::WordToken) break;
        if (j + 1 < t.size() && (t[j + 1].kind == TokenKind::NumberToken || t[j + 1].raw == "=" || t[j + 1].raw == ":")) break;
        words.push_back(ask_fold_word(t[j].text));
    }
    return words;
}

// Whether the number at k counts other things than the input's own, which the question ties to another
// number: "6 labelled items be split into 2 non-empty groups" gives 6 items, and 2 counts groups; "5
// distinct books be arranged on 1 shelf" gives 5 arranged, and 1 counts the shelf. A number is the
// input's value only where the words it is said of are the input's own, when another number's are.
bool prefill_counts_others(const QuestionTokens& t, size_t k, const WordSet& own) {
    if (t[k].kind != TokenKind::NumberToken) return false;
    const auto owns = [&](size_t j) {
        for (const std::string& w : prefill_counted_words(t, j))
            if (w != "number" && w != "numbers" && !ask_is_stop_word(w) && own.count(w)) return true;
        return false;
    };
    const std::vector<std::string> said = prefill_counted_words(t, k);
    if (said.empty() || owns(k)) return false;
    for (size_t j = 0; j < t.size(); ++j)
        if (j != k && t[j].kind == TokenKind::NumberToken && owns(j)) return true;
    return false;
}

// Whether the number at k bounds the index of a sum or a product ("0" and "5" of "∑_{k=0}^{5}"): it is
// the index's value, no input's, whatever letter the index has.
bool prefill_index_bound(const QuestionTokens& t, size_t k) {
    for (size_t j = k, steps = 0; j-- > 0 && steps < 6; ++steps) {
        const std::string& raw = t[j].raw;
        for (std::string_view big : {"\u2211", "\u03a3", "\u220f", "\u03a0", "\\sum", "\\prod"})
            if (const size_t at = raw.find(big); at != std::string::npos) {
                const bool glued_next = j + 1 < t.size() && !t[j + 1].space_before && !t[j + 1].raw.empty() &&
                                        (t[j + 1].raw[0] == '_' || t[j + 1].raw[0] == '^');
                if (raw.find_first_of("_^", at) != std::string::npos || glued_next) return true;
            }
        if (t[j].space_before) break;
    }
    return false;
}

// Whether the number at k is the argument of a call named by a letter that is neither the input's symbol
// nor read as the capability or its result ("1" of "d(1)", the don't-cares, read as the variables).
// Only where another value of the question is claimed for another input: a call written alone ("p(200)",
// "D(7)") is the capability's own notation.
bool prefill_argument_of_other_call(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k, const std::string& input) {
    if (t[k].kind != TokenKind::NumberToken || k < 2 || t[k - 1].raw != "(" || t[k - 1].space_before) return false;
    const QuestionToken& name = t[k - 2];
    if (name.kind != TokenKind::WordToken || name.raw.size() != 1 || name.raw == input) return false;
    if (claims[k - 2].role == ClaimRole::Capability || claims[k - 2].role == ClaimRole::Result) return false;
    for (size_t j = 0; j < t.size(); ++j)
        if (j != k && claims[j].role == ClaimRole::Value && !claims[j].input.empty() && claims[j].input != input) return true;
    return false;
}

// Whether the one number claimed at k for `input` is another thing's: what it counts is not the input's
// own, it bounds a sum's index, or it is the argument of another call.
bool prefill_other_things_number(const Procedure& procedure, const QuestionTokens& t, const std::vector<TokenClaim>& claims,
                                 size_t k, const std::string& input) {
    const InputDecl* decl = declared(procedure, input);
    return prefill_counts_others(t, k, ask_input_words(input, decl ? decl->meaning : std::string())) || prefill_index_bound(t, k) ||
           prefill_argument_of_other_call(t, claims, k, input);
}

// Whether the one number at k closes a clause right after a word no step read that it may be said of
// ("room 314 —", "the key says 99."), while another number of the question stands unread ("4 students
// out of 13 ... room 314"): which of the two is the input's value the reading did not settle. A word
// that names the input, a number glued to the word ("x" of "0x1F"), a number words go on to count
// ("length 4 from the digits") or a value put in the place of one taken back ("actually 22") is no
// such saying.
bool prefill_said_of_unread_word(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k, const WordSet& given) {
    if (k == 0 || t[k].kind != TokenKind::NumberToken || t[k - 1].kind != TokenKind::WordToken || !t[k].space_before) return false;
    if (k + 1 < t.size() && t[k + 1].kind != TokenKind::PunctToken) return false;
    const QuestionToken& w = t[k - 1];
    if (claims[k - 1].role != ClaimRole::Unclaimed || ask_is_stop_word(w.text) || given.count(ask_fold_word(w.text))) return false;
    for (size_t j = k >= 4 ? k - 4 : 0; j < k; ++j)
        if (ask_corrects_at(t, j)) return false;
    for (size_t j = 0; j < t.size(); ++j)
        if (j != k && t[j].kind == TokenKind::NumberToken && claims[j].role == ClaimRole::Unclaimed) return true;
    return false;
}

// Whether the value at k follows, right after, a word no step read that names the opposite of the input
// ("maxterms 1, 3, 5, 7" read as minterms): the values are that word's.
bool prefill_named_opposite(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k, const std::string& input) {
    if (k == 0 || t[k - 1].kind != TokenKind::WordToken || claims[k - 1].role != ClaimRole::Unclaimed) return false;
    return ask_opposite_openings(ask_fold_word(t[k - 1].text), ask_fold_word(ask_lower(input)));
}

// Whether the values at k follow, right after, a word read as the name of a result the capability
// gives as a list, and no word of the input's ("edges 12, 14, 23" read as a Prüfer sequence to decode
// into edges): the values are that result's entries as the question writes them, given to be worked
// from the other way, not the input's.
bool prefill_named_list_result(const Procedure& procedure, const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k,
                               const std::string& input) {
    if (k == 0 || t[k - 1].kind != TokenKind::WordToken || claims[k - 1].role != ClaimRole::Result) return false;
    const std::string word = ask_fold_word(t[k - 1].text);
    const InputDecl* decl = declared(procedure, input);
    if (ask_input_words(input, decl ? decl->meaning : std::string()).count(word)) return false;
    return std::any_of(procedure.outputs.begin(), procedure.outputs.end(),
                       [&](const OutputDecl& o) { return o.kind == "list" && ask_fold_word(ask_lower(o.symbol)) == word; });
}

// The bases a question offers as alternatives, one of them `base` ("binary or
// octal", "base 2 or base 8", "binary, octal or hex"), each quoted as typed
// ("'binary' and 'octal'"); none where the base stands alone or joined by
// "and" (both are asked). `at`: the tokens claimed as the input's; the run
// is bounded by the bases the question names.
std::optional<std::string> offered_bases(const QuestionTokens& t, const std::vector<TokenClaim>& claims, long long base,
                                        const std::vector<size_t>& at) {
    const std::vector<NamedBase> bases = ask_named_bases(t);
    const auto joins = [&](size_t from, size_t to, bool& by_or) {
        if (to <= from || to - from > 2) return false;
        for (size_t k = from; k < to; ++k) {
            if (t[k].kind == TokenKind::WordToken && t[k].text == "or" && claims[k].role != ClaimRole::Value) by_or = true;
            else if (!(t[k].kind == TokenKind::PunctToken && t[k].raw == ",")) return false;
        }
        return true;
    };
    for (size_t first = 0; first < bases.size();) {
        size_t last = first + 1;
        bool by_or = false;
        while (last < bases.size() && joins(bases[last - 1].last, bases[last].first, by_or)) ++last;
        // The base claimed as the input's where a span is, else the one of its value.
        bool holds = false, other = false;
        for (size_t b = first; b < last; ++b) {
            const bool claimed = std::any_of(at.begin(), at.end(), [&](size_t k) { return k >= bases[b].first && k < bases[b].last; });
            holds = holds || (at.empty() ? bases[b].base == base : claimed);
            other = other || bases[b].base != base;
        }
        if (by_or && holds && other) {
            std::string quoted;
            for (size_t b = first; b < last; ++b) {
                if (b > first) quoted += b + 1 == last ? " and " : ", ";
                std::string typed;
                for (size_t k = bases[b].first; k < bases[b].last; ++k)
                    typed += (k > bases[b].first && t[k].space_before ? " " : "") + t[k].raw;
                quoted += "'" + ask_whole_text(typed) + "'";
            }
            return quoted;
        }
        first = last;
    }
    return std::nullopt;
}
}  // namespace

namespace {

// Whether one of the capability's own questions ends a clause with an ordinal ("Which prime is
// the 21st?"): one that does reads an ordinal with no noun after it as the position it asks of.
bool ends_clause_with_ordinal(const Procedure& procedure) {
    for (const std::vector<std::string>* texts : {&procedure.questions, &procedure.templates})
        for (const std::string& text : *texts) {
            const QuestionTokens q = ask_tokenize(text);
            for (size_t k = 0; k + 1 < q.size(); ++k)
                if (q[k].kind == TokenKind::NumberToken && ask_ordinal_suffix_at(q, k + 1) &&
                    (k + 2 >= q.size() || q[k + 2].kind != TokenKind::WordToken))
                    return true;
        }
    return false;
}

// The brackets around the token at k of a remark that stands apart ("one (n = 9) -"): opened
// after a blank or at the start, not the brackets of a call ("lambda(15)", "C(10, 3)").
std::optional<std::pair<size_t, size_t>> remark_brackets(const QuestionTokens& t, size_t k) {
    size_t open = k;
    while (open > 0 && t[open - 1].raw != "(" && t[open - 1].raw != ")") --open;
    if (open == 0 || t[open - 1].raw != "(") return std::nullopt;
    --open;
    if (open > 0 && !t[open].space_before) return std::nullopt;
    size_t close = k + 1;
    while (close < t.size() && t[close].raw != ")" && t[close].raw != "(" && t[close].raw != "):") ++close;
    if (close >= t.size() || t[close].raw == "(") return std::nullopt;
    return std::make_pair(open, close);
}

// Whether, besides the values claimed at `at`, the question writes a number no step read as the
// one argument of a call glued to a word the reading claims as the capability's or its result's
// name ("lambda(15)").
bool unread_call_argument(const QuestionTokens& t, const std::vector<TokenClaim>& claims, const std::vector<size_t>& at) {
    for (size_t k = 2; k + 1 < t.size(); ++k) {
        if (t[k].kind != TokenKind::NumberToken || claims[k].role != ClaimRole::Unclaimed) continue;
        // The same value written again ("phi(36) for n = 36") is no rival.
        if (std::find(at.begin(), at.end(), k) != at.end() ||
            std::any_of(at.begin(), at.end(), [&](size_t j) { return t[j].value == t[k].value; }))
            continue;
        if (t[k - 1].raw != "(" || t[k + 1].raw.empty() || t[k + 1].raw[0] != ')' || t[k - 1].space_before) continue;
        if (t[k - 2].kind == TokenKind::WordToken &&
            (claims[k - 2].role == ClaimRole::Result || claims[k - 2].role == ClaimRole::Capability))
            return true;
    }
    return false;
}

}  // namespace

namespace {

// A number outside the range an input documents is no value of that input where it is a
// fraction the input cannot take ("0.61" of "p = 61 %") or where another input, still
// empty, takes it: "-5" of "-5 in k bits" is the integer, no word length (2..64). A count
// past the range ("the 2000 applicants") is the question's still, and the form holds it.
bool outside_documented_range(const Procedure& procedure, const InputDecl& in, double value,
                              const std::vector<std::string>& filled) {
    const auto outside = [&](const InputDecl& d) {
        return (d.min && value < d.min->value) || (d.max && value > d.max->value);
    };
    if (!outside(in)) return false;
    if (in.type == "integer" && value != std::floor(value)) return true;
    return std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& d) {
        return d.symbol != in.symbol && d.kind == "number" && !outside(d) &&
               std::find(filled.begin(), filled.end(), d.symbol) == filled.end();
    });
}

// Whether the question says the base of one side two ways that differ ("decimal 255 (base 16)",
// "1234 (octal) from decimal", "F36C hexadecimal from base 10"): the input of that side then holds
// no value the question gives it. A base word right after the digits is theirs, as "777 octal" is.
bool base_said_two_ways(const InputDecl& in, const QuestionTokens& tokens) {
    const std::string name = ask_lower(in.symbol), meaning = ask_lower(in.meaning);
    if (name.find("base") == std::string::npos) return false;
    const bool given = name.rfind("from", 0) == 0 || meaning.find("source") != std::string::npos;
    const bool result = name.rfind("to", 0) == 0 || meaning.find("target") != std::string::npos;
    if (given == result) return false;
    const auto digits = [&](size_t k) {
        if (tokens[k].kind == TokenKind::NumberToken) return true;
        if (tokens[k].kind != TokenKind::WordToken || tokens[k].raw.empty()) return false;
        return std::all_of(tokens[k].raw.begin(), tokens[k].raw.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c));
        });
    };
    std::optional<long long> seen;
    for (const NamedBase& b : ask_named_bases(tokens)) {
        BaseSide side = b.side;
        if (side == BaseSide::Unknown && b.word && b.first > 0 && digits(b.first - 1)) side = BaseSide::Given;
        if (side != (given ? BaseSide::Given : BaseSide::Result)) continue;
        if (seen && *seen != b.base) return true;
        seen = b.base;
    }
    return false;
}

}  // namespace

void ask_keep_claimed_inputs(const Procedure& procedure, const QuestionTokens& t, Reading& reading) {
    if (reading.complete() || reading.claims.size() != t.size() || t.empty()) return;
    std::vector<TokenClaim>& claims = reading.claims;
    FormJudge judging(t, claims);
    for (const InputDecl& in : procedure.inputs) judging.input_words.merge(ask_input_words(in.symbol, in.meaning));
    judging.procedure = &procedure;
    for (const NamedInput& in : reading.inputs) judging.filled.push_back(in.name);
    const FormJudge& judge = judging;
    std::vector<std::string> partly;  // "'10k' is not read as n"
    std::vector<size_t> cleared;
    const auto unread_word_in_part = [&] {
        for (size_t k = judge.sentence_first; k < judge.sentence_last && k < t.size(); ++k)
            if (claims[k].role == ClaimRole::Unclaimed && t[k].kind == TokenKind::WordToken) return true;
        return false;
    };
    std::erase_if(reading.inputs, [&](const NamedInput& in) {
        const bool number = std::holds_alternative<InputValue::Int>(in.value.v) || std::holds_alternative<InputValue::Float>(in.value.v);
        const bool text = std::holds_alternative<InputValue::Text>(in.value.v);
        const bool list = !number && !text && ask_input_value_to_json(in.value).is_array();
        std::vector<size_t> at;
        for (size_t k = 0; k < t.size(); ++k)
            if (claimed_as(claims[k], in.name)) at.push_back(k);
        // A value read from words ("octal" as from_base 8) is claimed by none:
        // the words stay; a number the question writes in digits that no
        // span is claimed for as this input's is not this input's. A text is
        // judged where it is digits ("10" of "10k").
        const auto digits_written = [&] {
            const double v = number_of(in.value).value;
            return number && std::any_of(t.begin(), t.end(), [&](const QuestionToken& k) { return k.kind == TokenKind::NumberToken && k.value == v; });
        };
        // A text the form wrote from its words, written only before a part that corrects
        // ("Encrypt HELLO ... Sorry, I meant WORLD."), is not the one meant.
        const auto text_only_before_correction = [&] {
            const auto* typed = std::get_if<InputValue::Text>(&in.value.v);
            if (!typed || !judge.corrected) return false;
            std::string wanted = ask_lower(typed->text);
            std::erase(wanted, ' ');
            return written_only_before(t, *judge.corrected, wanted, ask_in_capitals(typed->text));
        };
        if (at.empty() && text && text_only_before_correction()) {
            const InputDecl* decl = declared(procedure, in.name);
            if (decl && decl->required && std::find(reading.needs.begin(), reading.needs.end(), in.name) == reading.needs.end())
                reading.needs.push_back(in.name);
            return true;
        }
        // A number no word of the question wrote and no span claims is one a documented
        // wording implies ("from_base = 10" of "Convert 111 to binary"): where a word left
        // unread says what another input's value is ("the Gray code 111"), what the wording
        // implies of that value is not known to hold.
        const auto value_named_unread = [&] {
            for (size_t k = 1; k < t.size(); ++k)
                if (claims[k].role == ClaimRole::Value && claims[k].input != in.name && t[k].kind == TokenKind::NumberToken &&
                    t[k - 1].kind == TokenKind::WordToken && claims[k - 1].role == ClaimRole::Unclaimed &&
                    !ask_is_stop_word(t[k - 1].text))
                    return true;
            return false;
        };
        // Nor, for an optional input, where a negation no step read stands in the
        // question ("... 3 distinct boxes with no box empty"): what the wording
        // implies of such an input is a setting ("lower = 0"), which the negation
        // may turn around. What it implies of a required one names the things
        // themselves ("n = 10" of digits), which a negation of a setting leaves.
        const auto negation_unread = [&] {
            const InputDecl* decl = declared(procedure, in.name);
            if (!decl || decl->required) return false;
            for (size_t k = 0; k < t.size(); ++k)
                if (claims[k].role == ClaimRole::Unclaimed && t[k].kind == TokenKind::WordToken &&
                    ask_in_list(ASK_NEGATION_WORDS, ask_without_apostrophes(t[k].text)))
                    return true;
            return false;
        };
        if (at.empty() && number && in.written.empty() && !digits_written() && (value_named_unread() || negation_unread())) {
            const InputDecl* decl = declared(procedure, in.name);
            if (decl && decl->required && std::find(reading.needs.begin(), reading.needs.end(), in.name) == reading.needs.end())
                reading.needs.push_back(in.name);
            return true;
        }
        // A base read from a word that the question offers with another for the
        // same input ("to binary or octal", "binary, octal or hex") is no value
        // it gives: which of them is meant it does not say.
        // A base the question says two ways for one side ("1234 (octal) from decimal") is neither.
        // A text written only as another input's value ("10" of "from base 10") is not this input's.
        const auto only_another_value = [&] {
            const auto* typed = std::get_if<InputValue::Text>(&in.value.v);
            if (!typed || !at.empty()) return false;
            const std::string wanted = ask_lower(typed->text);
            bool in_other = false;
            for (size_t k = 0; k < t.size(); ++k) {
                const std::string lower = ask_lower(t[k].raw);
                if (lower != wanted) {
                    if (lower.find(wanted) != std::string::npos) return false;
                } else if (claims[k].role == ClaimRole::Value && !claims[k].input.empty() && !claimed_as(claims[k], in.name))
                    in_other = true;
                else return false;
            }
            return in_other;
        };
        if (const InputDecl* decl = declared(procedure, in.name);
            decl && ((number && base_said_two_ways(*decl, t)) || only_another_value())) {
            if (decl->required && std::find(reading.needs.begin(), reading.needs.end(), in.name) == reading.needs.end())
                reading.needs.push_back(in.name);
            return true;
        }
        if (number) {
            if (std::optional<std::string> offered = offered_bases(t, claims, static_cast<long long>(number_of(in.value).value), at)) {
                partly.push_back("the question offers " + *offered + " as " + in.name + ", not one value");
                const InputDecl* decl = declared(procedure, in.name);
                if (decl && decl->required && std::find(reading.needs.begin(), reading.needs.end(), in.name) == reading.needs.end())
                    reading.needs.push_back(in.name);
                return true;
            }
        }
        if (at.empty() && !digits_written()) return false;
        // A list a later part takes back and writes anew ("Edges: 1-2, 2-3, 3-1. Sorry, I meant
        // 1-2, 2-3.") is not the one meant, wherever the part that asks stands. A number there
        // may correct another input ("p = 3, q = 11, e = 3. Correction: e = 7."): only a list
        // written in its place takes a list back.
        const auto list_corrected = [&] {
            const std::optional<size_t> from = list && !at.empty() ? ask_value_corrected_after(t, at.back()) : std::nullopt;
            return from && std::any_of(t.begin() + static_cast<std::ptrdiff_t>(*from), t.end(),
                                       [](const QuestionToken& k) { return k.kind == TokenKind::ListToken; });
        };
        if (list_corrected()) {
            const InputDecl* decl = declared(procedure, in.name);
            if (decl && decl->required && std::find(reading.needs.begin(), reading.needs.end(), in.name) == reading.needs.end())
                reading.needs.push_back(in.name);
            cleared.insert(cleared.end(), at.begin(), at.end());
            return true;
        }
        // A value an unread word works on ("the negation of (A & B)", "the square of 7") is no value
        // of the input: the question asks of what the word makes of it.
        const bool acted_on = !at.empty() && (prefill_acted_on(t, claims, at.front(), judge.input_words) ||
                                              (number && at.size() == 1 && prefill_said_of_unread_word(t, claims, at.front(), judge.input_words)) ||
                                              (number && prefill_approximated(t, claims, at.front())) ||
                                              // A list holding a value said roughly is taken whole or not at all.
                                              (list && std::any_of(at.begin(), at.end(),
                                                                   [&](size_t k) { return prefill_approximated(t, claims, k); })) ||
                                              prefill_named_opposite(t, claims, at.front(), in.name) ||
                                              (list && prefill_named_list_result(procedure, t, claims, at.front(), in.name)) ||
                                              prefill_divided_by(t, at.front(), declared(procedure, in.name)) ||
                                              prefill_counted_over(t, at.front(), declared(procedure, in.name)) ||
                                              (number && at.size() == 1 && prefill_operand_of_unread_sign(t, claims, at.front())) ||
                                              (number && at.size() == 1 && prefill_applied_to_unread_number(t, claims, at.front())) ||
                                              (list && std::any_of(at.begin(), at.end(), [&](size_t k) {
                                                   return prefill_applied_to_unread_number(t, claims, k);
                                               })) ||
                                              (number && at.size() == 1 && prefill_moved_by_offset(t, claims, at.front())) ||
                                              (number && at.size() == 1 && prefill_followed_by_unread_number(t, claims, at.front())) ||
                                              (number && at.size() == 1 && prefill_range_start(t, claims, at.front())) ||
                                              (list && prefill_followed_by_unread_number(t, claims, at.back())) ||
                                              prefill_labelled_otherwise(t, claims, at.front()) ||
                                              (number && at.size() == 1 && prefill_other_things_number(procedure, t, claims, at.front(), in.name)) ||
                                              prefill_named_again_unread(t, claims, at.back(), in.name) ||
                                              (number && at.size() == 1 && prefill_duration_number(procedure, t, at.front())) ||
                                              (number && at.size() == 1 && prefill_named_letter_not_asked(t, claims, at.front())) ||
                                              (number && at.size() == 1 &&
                                               prefill_related_not_equal(t, at.front(), declared(procedure, in.name) &&
                                                                                            ask_input_bound(procedure, *declared(procedure, in.name)))));
        // A text a later part corrects ("Sorry, (A & B) | (A & ~B).") is not the one meant.
        const auto* typed_text = std::get_if<InputValue::Text>(&in.value.v);
        const bool corrected_text = text && !at.empty() &&
                                    (text_only_before_correction() ||
                                     (typed_text && text_retold_after(t, declared(procedure, in.name), typed_text->text, at.back(), judge.input_words)));
        if (!acted_on && !corrected_text && !at.empty() && !number && !list && !(text && t[at.front()].kind == TokenKind::NumberToken))
            return false;
        // A number written as a bound ("have at least 3 ones") is the value
        // only of an input that is a bound.
        const InputDecl* bounded = declared(procedure, in.name);
        const bool bound_input = bounded && (ask_input_bound(procedure, *bounded).has_value() ||
                                             std::any_of(reading.bounds.begin(), reading.bounds.end(),
                                                         [&](const Reading::WrittenBound& b) { return b.input == in.name; }) ||
                                             ask_lower(bounded->meaning).find("bound") != std::string::npos);
        const bool as_bound = number && !bound_input && !at.empty() && std::all_of(at.begin(), at.end(), [&](size_t k) {
            return t[k].kind == TokenKind::NumberToken && ask_written_bound(t, k).has_value();
        });
        // A bound written on one variable, named by its letter or its index
        // ("x1 at least 3", "a at most 2"), is no value of an input that bounds
        // every variable ("each xi >= 2" is).
        const std::string bound_meaning = bounded ? ask_lower(bounded->meaning) : std::string();
        const bool bounds_every = bound_meaning.find("every") != std::string::npos || bound_meaning.find("each") != std::string::npos;
        const bool on_one_variable = number && bounds_every && !at.empty() && std::all_of(at.begin(), at.end(), [&](size_t k) {
            const std::optional<WrittenBound> wb = t[k].kind == TokenKind::NumberToken ? ask_written_bound(t, k) : std::nullopt;
            if (!wb || wb->first == 0 || wb->first > k) return false;
            // "so that the first kid gets at least 3", "if one box holds at most 2": a subject one of them.
            for (size_t j = wb->first, words = 0; j-- > 0 && words < 6; ++words) {
                if (t[j].kind != TokenKind::WordToken) break;
                static constexpr std::array<std::string_view, 7> kOpeners = {"that", "if", "where", "when", "with", "so", "but"};
                if (ask_in_list(kOpeners, t[j].text)) break;
                static constexpr std::array<std::string_view, 9> kOneOf = {"first", "second", "third", "fourth", "fifth",
                                                                          "last", "one", "another", "youngest"};
                if (ask_in_list(kOneOf, t[j].text)) return true;
            }
            const std::string& subject = t[wb->first - 1].raw;
            const size_t letters = std::find_if(subject.begin(), subject.end(), [](char c) { return !std::isalpha(static_cast<unsigned char>(c)); }) - subject.begin();
            // One letter ("with a at most 2" of "a + b + c = 9"), or letters and an index ("x1").
            if (t[wb->first - 1].kind == TokenKind::WordToken && subject.size() == 1 && letters == 1) return true;
            return t[wb->first - 1].kind == TokenKind::WordToken && letters > 0 && letters < subject.size() &&
                   std::all_of(subject.begin() + static_cast<long>(letters), subject.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        });
        // A bound written on the unknown of an expression the question writes ("with x
        // greater than 10" of "Solve 3x ≡ 4 (mod 7)"), or right after another value,
        // bounds that, not this input.
        const bool on_other_variable = number && !at.empty() && std::all_of(at.begin(), at.end(), [&](size_t k) {
            const std::optional<WrittenBound> wb = t[k].kind == TokenKind::NumberToken ? ask_written_bound(t, k) : std::nullopt;
            if (!wb || wb->first == 0 || wb->first > k) return false;
            const QuestionToken& subject = t[wb->first - 1];
            // Right after another value ("of 100 greater than 10"), the bound is on what that value is of.
            if (subject.kind == TokenKind::NumberToken) return true;
            if (subject.kind != TokenKind::WordToken || subject.raw.size() != 1 || subject.raw == in.name) return false;
            for (size_t j = 1; j < t.size(); ++j)
                if (j != wb->first - 1 && t[j].raw == subject.raw && !t[j].space_before && t[j - 1].kind == TokenKind::NumberToken)
                    return true;
            return false;
        });
        // A list the question goes on past with an ellipsis ("1, 2, 3, ..., 10"), "etc." or "and so on" is not the
        // list it writes.
        const auto ellipsis = [&](size_t j) {
            const auto word = [&](size_t k, std::string_view w) { return k < t.size() && t[k].kind == TokenKind::WordToken && t[k].text == w; };
            return j < t.size() && (t[j].raw == "..." || t[j].raw == "\u2026" || (t[j].raw == "." && j + 2 < t.size() && t[j + 1].raw == "." && t[j + 2].raw == ".") ||
                                    word(j, "etc") || word(j, "etc.") || (word(j, "and") && word(j + 1, "so") && word(j + 2, "on")));
        };
        // Nor is a list the question writes on from with a value it does not read
        // as this input ("3̅, 3, 2, 2, 2" read from its second entry; "(1,2), (1,3)"
        // read as the first pair alone): the form holds the list whole or not at all.
        const auto other_value = [&](size_t j) {
            if (j >= t.size() || claimed_as(claims[j], in.name)) return false;
            // The value and the marks glued to it ("3" of "3'"), read back from the one next to the comma.
            for (size_t k = j;; --k) {
                if (value_token(t[k]) || std::any_of(t[k].raw.begin(), t[k].raw.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    return !claimed_as(claims[k], in.name);
                if (k == 0 || t[k].space_before || t[k].kind != TokenKind::PunctToken) return false;
            }
        };
        // Nor one a later word takes values out of ("Σm(0, 1, 2, 3) except minterm 3"): the list meant is another.
        const auto excepted = [&] {
            static constexpr std::array<std::string_view, 2> kExcepting = {"except", "excluding"};
            for (size_t j = at.back() + 1, words = 0; j < t.size() && words < 3; ++j) {
                if (t[j].kind == TokenKind::PunctToken && t[j].raw != ",") return false;
                if (t[j].kind != TokenKind::WordToken) return false;
                if (ask_in_list(kExcepting, t[j].text) && claims[j].role == ClaimRole::Unclaimed) {
                    for (size_t v = j + 1; v < t.size() && v <= j + 3; ++v)
                        if (value_token(t[v])) return true;
                    return false;
                }
                ++words;
            }
            return false;
        };
        const bool list_goes_on = list && !at.empty() && (excepted() ||
                                  (ellipsis(at.back() + 1) || (at.back() + 2 < t.size() && t[at.back() + 1].raw == "," && ellipsis(at.back() + 2)) ||
                                   (at.back() + 2 < t.size() && t[at.back() + 1].raw == "," && other_value(at.back() + 2)) ||
                                   (at.front() >= 2 && t[at.front() - 1].raw == "," && other_value(at.front() - 2))));
        // An input that is a count says so ("number of items", "size of the set", "length of ...").
        const std::string meaning = bounded ? ask_lower(bounded->meaning) : std::string();
        const bool count_input = meaning.rfind("number", 0) == 0 || meaning.find("number of") != std::string::npos ||
                                 meaning.find("size") != std::string::npos || meaning.find("length") != std::string::npos;
        const bool a_count = number && !count_input && !at.empty() && judge.counts_things_beside_unread(at);
        std::vector<std::string> filled;
        for (const NamedInput& f : reading.inputs) filled.push_back(f.name);
        const bool unsettled = number && (rival_unsettled(procedure, filled, t, claims, in.name, at) ||
                                                  word_rival_unsettled(procedure, filled, t, claims, in.name, at));
        // The input's name written as a variable of the question's own, in a
        // term ("2n people ... for n = 4"): the value given it is that
        // variable's, not the input's (2n people are no n = 4 items).
        const bool own_variable = number && std::any_of(t.begin(), t.end(), [&](const QuestionToken& tok) {
            const size_t k = static_cast<size_t>(&tok - t.data());
            return tok.kind == TokenKind::NumberToken && k + 1 < t.size() && t[k + 1].kind == TokenKind::WordToken &&
                   !t[k + 1].space_before && t[k + 1].raw == in.name;
        });
        // A number glued to a variable is the coefficient of a term, with the
        // sign written before it: "- 5x" gives a coefficient -5, not 5.
        const bool term_coefficient = number && !at.empty() && std::any_of(at.begin(), at.end(), [&](size_t k) {
            const bool glued_variable = k + 1 < t.size() && t[k].kind == TokenKind::NumberToken && t[k + 1].kind == TokenKind::WordToken &&
                                        !t[k + 1].space_before && t[k + 1].raw.size() == 1 &&
                                        std::isalpha(static_cast<unsigned char>(t[k + 1].raw[0]));
            if (!glued_variable) return false;
            const bool minus = k > 0 && (t[k - 1].raw == "-" || t[k - 1].raw == "\u2212");
            const bool coefficient = bounded && ask_lower(bounded->meaning).find("coefficient") != std::string::npos;
            // An input that is no coefficient is judged with the expression's other terms below.
            return coefficient && minus && number_of(in.value).value > 0;
        });
        // ... and an input that is a bound takes a number written as one ("at
        // least 3", "xi >= 2") or by its name, never the right side of an
        // equation ("x + y + z = 15" is no lower bound, whatever "positive" says).
        const bool bound_unwritten = number && bounded && !at.empty() &&
                                     ask_lower(bounded->meaning).find("bound") != std::string::npos &&
                                     std::none_of(at.begin(), at.end(), [&](size_t k) {
                                         const bool named = k >= 2 && t[k - 1].raw == "=" && t[k - 2].raw == in.name;
                                         return named || (t[k].kind == TokenKind::NumberToken && ask_written_bound(t, k).has_value());
                                     });
        // A constant after a minus sign and a variable ("x - 4"): the value written
        // is negative, and a number read without its sign is not it.
        const auto one_letter = [&](size_t j) {
            return j < t.size() && t[j].kind == TokenKind::WordToken && ask_char_count(t[j].raw) == 1 &&
                   std::isalpha(static_cast<unsigned char>(t[j].raw[0]));
        };
        const bool unsigned_term = number && number_of(in.value).value >= 0 && !at.empty() && std::all_of(at.begin(), at.end(), [&](size_t k) {
            if (k < 2 || t[k].kind != TokenKind::NumberToken || (t[k - 1].raw != "-" && t[k - 1].raw != "\u2212") ||
                claimed_as(claims[k - 1], in.name))
                return false;
            return one_letter(k - 2) && !(one_letter(k + 1) && !t[k + 1].space_before);
        });
        // The coefficient of a variable's term in an expression no step read ("2x" of
        // "2x + y + z = 10", its signs left unclaimed) is the value only of an input that
        // is a coefficient or a multiplier; a form that writes the expression claims its signs.
        const auto unread_sign = [&](size_t j) { return claim_term_sign(t, j) && claims[j].role == ClaimRole::Unclaimed; };
        const bool coefficient = number && !at.empty() && meaning.find("coefficient") == std::string::npos &&
                                 meaning.find("multiplier") == std::string::npos &&
                                 std::all_of(at.begin(), at.end(), [&](size_t k) {
                                     return t[k].kind == TokenKind::NumberToken && one_letter(k + 1) && !t[k + 1].space_before &&
                                            (unread_sign(k + 2) || (k > 0 && unread_sign(k - 1)));
                                 });
        // Another number no input took, of another value and written with the same noun ("from a
        // 5-element set to a 3-element set"): which of the two the input holds is not told by its words.
        const bool rival = number && at.size() == 1 && t[at[0]].kind == TokenKind::NumberToken && judge.twin_unread(at[0], true);
        // One entry of a list the question writes ("from 1, 5 and 10 cent coins"), the others
        // left unread: the value written is the list, not its entry.
        const auto unread_number = [&](size_t j) {
            return j < t.size() && (t[j].kind == TokenKind::NumberToken || t[j].kind == TokenKind::ListToken) && claims[j].role == ClaimRole::Unclaimed;
        };
        const bool list_entry = number && at.size() == 1 && t[at[0]].kind == TokenKind::NumberToken &&
                                ((at[0] + 2 < t.size() && joining(t[at[0] + 1]) && unread_number(at[0] + 2)) ||
                                 (at[0] >= 2 && joining(t[at[0] - 1]) && unread_number(at[0] - 2)));
        // A number the question gives by another symbol of the capability ("public key h = 8"
        // read as x; "A = 8" of Alice's public value read as a) is that symbol's value, not this input's.
        const auto other_symbol = [&](const std::string& name) {
            if (name == in.name) return false;
            return std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& d) { return d.symbol == name; }) ||
                   std::any_of(procedure.outputs.begin(), procedure.outputs.end(), [&](const OutputDecl& d) { return d.symbol == name; });
        };
        // "p, q = 61, 53": names listed before the "=" share its values in order, the first value the first name's.
        const auto listed_first = [&](size_t name) {
            while (name >= 2 && t[name - 1].raw == "," && t[name - 2].kind == TokenKind::WordToken) name -= 2;
            return t[name].raw == in.name;
        };
        const bool named_other = number && !at.empty() && std::all_of(at.begin(), at.end(), [&](size_t k) {
            // The symbol stands alone ("h = 8"), not as the last term of an equation ("5^x = 8").
            return k >= 2 && t[k - 1].raw == "=" && t[k - 2].kind == TokenKind::WordToken && other_symbol(t[k - 2].raw) &&
                   !listed_first(k - 2) &&
                   (k == 2 || (t[k - 2].space_before && t[k - 3].kind != TokenKind::NumberToken &&
                               t[k - 3].raw != "^" && t[k - 3].raw != "*" && t[k - 3].raw != "+" &&
                               t[k - 3].raw != "-" && t[k - 3].raw != "/" && t[k - 3].raw != "="));
        });
        // A value of a sentence the reading does not account for and that names
        // neither the capability nor its result, where the sentence that names them
        // writes an operand of its own ("I love the number 7." before "Find the
        // minterms of A & ~B | C."): a number of the asker's story, no input's. A
        // sentence that asks of what was given before ("Is it prime?") takes it.
        const auto sentence_of = [&](size_t k) {
            size_t b = k, e = k;
            while (b > 0 && !claim_sentence_end(t[b - 1])) --b;
            while (e < t.size() && !claim_sentence_end(t[e])) ++e;
            return std::make_pair(b, e);
        };
        // A question of its own whose every word the reading read as the capability's ("Is 5 a
        // quadratic residue mod 11?") asks of it as plainly as one that names it.
        const auto names_and_writes = [&](size_t b, size_t e) {
            bool names = false, writes = false, words_read = true, any_word = false;
            for (size_t j = b; j < e; ++j) {
                names = names || claims[j].role == ClaimRole::Capability || claims[j].role == ClaimRole::Result;
                writes = writes || value_token(t[j]) || (t[j].kind != TokenKind::WordToken && claims[j].role == ClaimRole::Unclaimed);
                if (t[j].kind == TokenKind::WordToken) {
                    any_word = true;
                    words_read = words_read && claims[j].role != ClaimRole::Unclaimed;
                }
            }
            const bool asks_read = any_word && words_read && e < t.size() && t[e].raw == "?";
            return (names || asks_read) && writes;
        };
        const bool story_value = (number || list) && !at.empty() && std::all_of(at.begin(), at.end(), [&](size_t k) {
            const auto [b, e] = sentence_of(k);
            bool unread_word = false;
            for (size_t j = b; j < e; ++j) {
                if (claims[j].role == ClaimRole::Capability || claims[j].role == ClaimRole::Result) return false;
                unread_word = unread_word || (t[j].kind == TokenKind::WordToken && claims[j].role == ClaimRole::Unclaimed);
            }
            if (!unread_word) return false;
            for (size_t j = 0; j < t.size();) {
                const auto [sb, se] = sentence_of(j);
                if (sb != b && names_and_writes(sb, se)) return true;
                j = se + 1;
            }
            return false;
        });
        // A number no step read that stands before the value in its sentence, a word no step read
        // between them ("Primality check 97 I love the number 73", "an alphabet of 3 % symbols I got
        // 15"): the question offers both, the unread one where the input is asked, and which is
        // meant it does not say. A value given by a name or a relation ("p=61", "xi ≥ 2") is that input's;
        // so is one where the unread number may be another input's, left empty, or stands in a part of
        // its own that no word of asking leads to ("My sister is 9 and she asked me this: ...").
        const bool every_input_read = std::all_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& d) {
            return !d.required || std::find(judge.filled.begin(), judge.filled.end(), d.symbol) != judge.filled.end();
        });
        const auto asked_there = [&](size_t j) {
            while (j > 0 && claims[j - 1].role == ClaimRole::Typography) --j;
            return j > 0 && (claims[j - 1].role == ClaimRole::Asking || claims[j - 1].role == ClaimRole::Capability ||
                             claims[j - 1].role == ClaimRole::Result);
        };
        const bool unread_rival_before = number && every_input_read && !at.empty() && std::all_of(at.begin(), at.end(), [&](size_t k) {
            if (t[k].kind != TokenKind::NumberToken || k == 0 || t[k - 1].kind != TokenKind::WordToken) return false;
            const size_t b = sentence_of(k).first;
            bool word_between = false;
            for (size_t j = k; j-- > b;) {
                if (claims[j].role != ClaimRole::Unclaimed) continue;
                if (t[j].kind == TokenKind::WordToken) word_between = true;
                else if (t[j].kind == TokenKind::NumberToken && word_between) {
                    // A number a later part corrects ("20 ... — actually 22") is no rival of the correction's.
                    if (judge.corrected && *judge.corrected > j && *judge.corrected <= k) return false;
                    for (size_t w = b; w < j; ++w)
                        if (claims[w].role == ClaimRole::Unclaimed && t[w].kind == TokenKind::WordToken) return false;
                    return asked_there(j);
                }
            }
            return false;
        });
        // A number after a word that names an item of a worksheet or a book ("see
        // example 13", "as in exercise 4") says where something was found: no input's
        // value, unless the word is an input's own symbol ("q 11").
        // A list gathered from numbers across the question holds no label's number ("sizes 2, (Exercise 6,
        // part (b)) 3 and 5"): a list holding one is not the question's.
        const auto label_at = [&](size_t k) {
            if (k == 0 || t[k].kind != TokenKind::NumberToken || t[k - 1].kind != TokenKind::WordToken) return false;
            const std::string word = ask_lower(t[k - 1].raw);
            return ask_word_class("worksheet_label_words").has(word) &&
                   std::none_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& d) { return d.symbol == word; });
        };
        const bool label_number = !at.empty() && ((number && std::all_of(at.begin(), at.end(), label_at)) ||
                                                  (list && std::any_of(at.begin(), at.end(), label_at)));
        // A value written right after the name of another input ("moduli [3, 5, 7]"
        // read as the residues) is that input's.
        const bool after_other_name = (number || list) && !at.empty() && std::all_of(at.begin(), at.end(), [&](size_t k) {
            if (k == 0 || t[k - 1].kind != TokenKind::WordToken || t[k - 1].raw.size() < 3) return false;
            const std::string word = ask_lower(t[k - 1].raw);
            return word != in.name && std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& d) {
                       return d.symbol == word && d.symbol != in.name;
                   });
        });
        // One number the reading put in two inputs at once ("n, k" of "7 double factorial" as P(7, 7)):
        // the question gives it once, and the second comes of a convention ("arrange 5 books" arranges
        // all 5) that holds only where every word around it is read; beside a word no step read,
        // neither input is known to be given it.
        const bool shared = number && !at.empty() && unread_word_in_part() && std::all_of(at.begin(), at.end(), [&](size_t k) {
            return t[k].kind == TokenKind::NumberToken && claims[k].input != in.name;
        });
        // An ordinal ("12th") is a position, not the number it is written with: it is this input's
        // only before the noun it counts ("the 117th power", "the 5th Bell number") or where the
        // capability's own questions end a clause with one ("Which prime is the 21st?").
        const bool bare_ordinal = number && !at.empty() && std::any_of(at.begin(), at.end(), [&](size_t k) {
            if (t[k].kind != TokenKind::NumberToken || !ask_ordinal_suffix_at(t, k + 1)) return false;
            if (k + 2 < t.size() && t[k + 2].kind == TokenKind::WordToken) return false;
            return !ends_clause_with_ordinal(procedure);
        });
        // A value given by a name in a remark in brackets that stands apart from any call ("Quick
        // one (n = 9) - How many edges does K_10 have?"), where the question outside the brackets
        // writes a value no step read: the remark labels, and which value is this input's the
        // question does not say.
        const bool bracketed_label = number && !at.empty() && std::all_of(at.begin(), at.end(), [&](size_t k) {
            const std::optional<std::pair<size_t, size_t>> br = remark_brackets(t, k);
            if (!br || k < 2 || t[k - 1].raw != "=") return false;
            for (size_t j = 0; j < t.size(); ++j)
                if ((j < br->first || j > br->second) && claims[j].role == ClaimRole::Unclaimed &&
                    std::any_of(t[j].raw.begin(), t[j].raw.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    return true;
            return false;
        });
        // The argument of a call the question writes with the capability's or result's name
        // ("lambda(15)") is the input's as much as another number the reading took for it
        // ("My lucky number is 11."): the question offers both, and which is meant it does not say.
        const bool call_argument_unread = number && !at.empty() && unread_call_argument(t, claims, at);
        // A number no step read, written after this input's value with a word or two set off by marks
        // between them ("index 40, err, 41", "4 from 13 (err, 15) people"): the asker's own word between
        // two values, and the later may well be put in the place of the first, so which the question
        // gives is not settled.
        const bool unread_successor = number && at.size() == 1 && t[at.front()].kind == TokenKind::NumberToken && [&] {
            const auto mark = [&](size_t j) {
                return j < t.size() && claims[j].role == ClaimRole::Typography && t[j].kind == TokenKind::PunctToken &&
                       (t[j].raw == "," || t[j].raw == "-" || t[j].raw == "\u2013" || t[j].raw == "\u2014" || t[j].raw == "...");
            };
            const auto opens = [&](size_t j) {
                return j < t.size() && claims[j].role == ClaimRole::Typography && t[j].kind == TokenKind::PunctToken &&
                       (t[j].raw == "(" || t[j].raw == "[");
            };
            size_t j = at.front() + 1;
            if (!mark(j) && !opens(j)) return false;
            size_t words = 0;
            for (++j; j < t.size() && t[j].kind == TokenKind::WordToken &&
                      (claims[j].role == ClaimRole::Unclaimed || claims[j].role == ClaimRole::Asking);
                 ++j)
                ++words;
            if (words == 0 || words > 2 || !mark(j)) return false;
            ++j;
            return j < t.size() && (t[j].kind == TokenKind::NumberToken || t[j].kind == TokenKind::ListToken) && claims[j].role == ClaimRole::Unclaimed;
        }();
        // A value worked out from an expression that is the left operand of an operation on a number no
        // step read ("$c = 3^{17} \bmod 3233$"): the question gives the whole expression's value, which
        // the form would not hold. A value written as a plain number ("2^100 mod 11" of its exponent) is
        // the number itself.
        const bool worked_out = number && std::none_of(at.begin(), at.end(), [&](size_t k) {
            return t[k].kind == TokenKind::NumberToken && t[k].value == number_of(in.value).value;
        });
        const bool left_operand = worked_out && !at.empty() && [&] {
            static constexpr std::array<std::string_view, 8> kOperations = {"mod", "modulo", "+", "*", "/", "\u00D7", "\u00B7", "^"};
            size_t j = at.back() + 1;
            while (j < t.size() && claims[j].role == ClaimRole::Typography) ++j;
            if (j >= t.size() || claims[j].role == ClaimRole::Value || !ask_in_list(kOperations, ask_lower(t[j].raw))) return false;
            for (++j; j < t.size() && claims[j].role == ClaimRole::Typography; ++j) {
            }
            return j < t.size() && (t[j].kind == TokenKind::NumberToken || t[j].kind == TokenKind::ListToken) && claims[j].role == ClaimRole::Unclaimed;
        }();
        const bool out_of_range = number && bounded && outside_documented_range(procedure, *bounded, number_of(in.value).value, judge.filled);
        std::string part;
        const bool in_unread_base = ((number || list) && judge.unread_base && judge.digits_at(at)) ||
                                    (number && judge.base_number_elsewhere(at, declared(procedure, in.name)));
        if (!at.empty() && !as_bound && !a_count && !on_one_variable && !on_other_variable && !list_goes_on && !in_unread_base &&
            !unsettled && !bound_unwritten && !term_coefficient && !own_variable && !unsigned_term && !coefficient && !rival &&
            !list_entry && !named_other && !acted_on && !corrected_text && !story_value && !after_other_name && !label_number && !unread_rival_before &&
            !shared && !bare_ordinal && !bracketed_label && !call_argument_unread && !unread_successor && !left_operand && judge.keeps(in.name, at, part, number) &&
            !out_of_range)
            return false;
        if (!part.empty()) partly.push_back("'" + part + "' is not read as " + in.name);
        cleared.insert(cleared.end(), at.begin(), at.end());
        const InputDecl* decl = declared(procedure, in.name);
        if (decl && decl->required && std::find(reading.needs.begin(), reading.needs.end(), in.name) == reading.needs.end())
            reading.needs.push_back(in.name);
        return true;
    });
    // A number given by a name ("g=5") taken off the form is no longer read as the input's: the message
    // names it among the values not read, beside the inputs that may take it, so that an input it
    // names is never said to be read from other values alone.
    std::sort(cleared.begin(), cleared.end());
    cleared.erase(std::unique(cleared.begin(), cleared.end()), cleared.end());
    for (size_t k : cleared) {
        claims[k] = {};
        const bool by_name = k >= 2 && t[k - 1].raw == "=" && t[k - 2].kind == TokenKind::WordToken;
        if (by_name && k < reading.read.size() && reading.read[k] && t[k].kind == TokenKind::NumberToken) {
            reading.read[k] = false;
            ++reading.unread;
        }
    }
    for (std::string& p : partly) reading.doubt.insert(reading.doubt.begin(), std::move(p));
}

std::vector<std::string> ask_keep_claimed_reply_inputs(const Procedure& procedure, const QuestionTokens& tokens, JsonValue& reply) {
    std::vector<std::string> notes;
    const std::optional<JsonValue> account = ask_reply_account(reply);
    const JsonValue* inputs = reply.find("inputs");
    if (!account || !account->is_array() || !inputs || !inputs->is_object() || tokens.empty()) return notes;
    // The claims by token, from the reply's spans of the text the tokens were cut from.
    std::vector<TokenClaim> claims(tokens.size());
    for (const JsonValue& span : account->items()) {
        const JsonValue* role = span.find("role");
        const JsonValue* input = span.find("input");
        const JsonValue* begin = span.find("begin");
        const JsonValue* end = span.find("end");
        if (!role || !role->is_string() || !begin || !end || !begin->is_number() || !end->is_number()) continue;
        const unsigned long b = std::stoul(begin->number_text()), e = std::stoul(end->number_text());
        TokenClaim c;
        for (ClaimRole r : {ClaimRole::Typography, ClaimRole::Aside, ClaimRole::Asking, ClaimRole::Capability, ClaimRole::Result,
                            ClaimRole::Value, ClaimRole::Condition, ClaimRole::End})
            if (ask_claim_role_name(r) == role->as_string()) c.role = r;
        if (input && input->is_string()) c.input = input->as_string();
        for (size_t k = 0; k < tokens.size(); ++k)
            if (tokens[k].begin >= b && tokens[k].end <= e && tokens[k].end > tokens[k].begin) claims[k] = c;
    }
    FormJudge judging(tokens, claims);
    for (const InputDecl& in : procedure.inputs) judging.input_words.merge(ask_input_words(in.symbol, in.meaning));
    judging.procedure = &procedure;
    for (const auto& [name, value] : inputs->members()) judging.filled.push_back(name);
    const FormJudge& judge = judging;
    const std::string written = squeezed(tokens);
    JsonValue kept = JsonValue::object();
    std::vector<std::string> taken_off;
    for (const auto& [name, value] : inputs->members()) {
        std::vector<size_t> at;
        for (size_t k = 0; k < tokens.size(); ++k)
            if (claimed_as(claims[k], name)) at.push_back(k);
        std::string text = value.is_string() ? ask_lower(value.as_string()) : std::string();
        std::erase(text, ' ');
        std::string part;
        // A text the question writes is its own, claimed or not ("encrypt"),
        // unless its digits are claimed in part ("10" of "10k").
        // Where the text stands: its claimed span, else the first word it is.
        size_t text_at = at.empty() ? tokens.size() : at.back();
        for (size_t k = 0; k < tokens.size() && text_at == tokens.size(); ++k)
            if (tokens[k].kind == TokenKind::WordToken && ask_lower(tokens[k].raw) == text) text_at = k;
        // A text written only where another input's value is claimed ("10" of "from base 10") is that
        // input's, not this one's.
        bool in_other = false, elsewhere = false;
        for (size_t k = 0; k < tokens.size() && !text.empty(); ++k) {
            const std::string lower = ask_lower(tokens[k].raw);
            if (lower != text) elsewhere = elsewhere || lower.find(text) != std::string::npos;
            else if (claims[k].role == ClaimRole::Value && !claims[k].input.empty() && !claimed_as(claims[k], name)) in_other = true;
            else elsewhere = true;
        }
        const bool only_others = in_other && !elsewhere;
        const bool text_written = !text.empty() && !only_others && written.find(text) != std::string::npos &&
                                  (at.empty() || tokens[at.front()].kind != TokenKind::NumberToken || judge.keeps(name, at, part)) &&
                                  !(judge.corrected && written_only_before(tokens, *judge.corrected, text)) &&
                                  !(text_at < tokens.size() &&
                                    text_retold_after(tokens, declared(procedure, name), value.as_string(), text_at, judge.input_words));
        const bool in_unread_base = (judge.unread_base && (value.is_number() || value.is_array()) && judge.digits_at(at)) ||
                                    (value.is_number() && judge.base_number_elsewhere(at, declared(procedure, name)));
        std::vector<std::string> filled;
        for (const auto& [other, v] : inputs->members()) filled.push_back(other);
        const bool unsettled = value.is_number() && (rival_unsettled(procedure, filled, tokens, claims, name, at) ||
                                                         word_rival_unsettled(procedure, filled, tokens, claims, name, at));
        if (const std::optional<std::string> offered =
                value.is_number() ? offered_bases(tokens, claims, std::atoll(value.number_text().c_str()), at) : std::nullopt) {
            notes.push_back("the question offers " + *offered + " as " + name + ", not one value");
            taken_off.push_back(name);
            continue;
        }
        const bool other_things = value.is_number() && at.size() == 1 && prefill_other_things_number(procedure, tokens, claims, at.front(), name);
        // A list holding one value said roughly ("about 12, 18 and 30") is taken whole or not at all.
        const bool approximated = (value.is_number() && !at.empty() && prefill_approximated(tokens, claims, at.front())) ||
                                  (value.is_array() && std::any_of(at.begin(), at.end(), [&](size_t k) {
                                       return prefill_approximated(tokens, claims, k);
                                   }));
        if (const InputDecl* decl = declared(procedure, name);
            decl && value.is_number() && (base_said_two_ways(*decl, tokens) || outside_documented_range(procedure, *decl, std::atof(value.number_text().c_str()), judge.filled))) {
            taken_off.push_back(name);
            continue;
        }
        if (value.is_bool() || text_written ||
            (!at.empty() && !value.is_string() && !in_unread_base && !unsettled && !other_things && !approximated &&
             judge.keeps(name, at, part)))
            kept.set(name, value);
        else taken_off.push_back(name);
    }
    if (taken_off.empty()) return notes;
    reply.set("inputs", kept);
    if (const JsonValue* request = reply.find("request"); request && request->is_object()) {
        JsonValue changed = *request;
        changed.set("inputs", kept);
        reply.set("request", std::move(changed));
    }
    JsonValue needs = JsonValue::array();
    if (const JsonValue* had = reply.find("needs"); had && had->is_array()) needs = *had;
    for (const std::string& name : taken_off)
        if (const InputDecl* decl = declared(procedure, name); decl && decl->required) needs.push_back(JsonValue::string(name));
    reply.set("needs", std::move(needs));
    return notes;
}

}  // namespace wy
