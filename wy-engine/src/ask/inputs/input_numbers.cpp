// Numbers in questions onto number inputs: a number goes to the input whose
// words stand next to it, when it can be a value of that input (unit, kind,
// whole or not) and its evidence beats every rival by 1.5. Two numbers written
// "4 of 12" fill a part and its whole before that; a lone left-over number may
// still fill a lone required input whose meaning is generic. A number whose
// words contradict the input it would fill stays unplaced: the page then asks
// for the value instead of showing a wrong one.
#include <algorithm>
#include <array>
#include <cmath>

#include "ask/asked_phrase.hpp"
#include "ask/text/quote_marks.hpp"
#include "ask/words/bound_words.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/values/literals.hpp"
#include "ask/values/typed_text.hpp"
#include "ask/word_classes.hpp"
#include "ask/words/pool_words.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/values/written_power.hpp"
#include "ask/values/written_values.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

constexpr float kNumberMargin = 1.5f;

struct StatedNumber {
    size_t position = 0;
    std::optional<UnitAfter> unit;
    bool percent = false;
    std::vector<ContextWord> context;
    bool pure = true;
    std::optional<QuestionToken> written;  // "2^31 - 1" read as the one number it is
    size_t last = 0;                       // its last token
};

bool whole(double v) { return std::isfinite(v) && v == std::trunc(v); }

// The number as the reader takes it: the token, or the value of a written power.
const QuestionToken& number_token(const InputReaderState& s, const StatedNumber& n) {
    return n.written ? *n.written : s.tokens[n.position];
}

// The input's place among the procedure's, where the procedure's words keep what is said of it.
size_t input_at(const InputReaderState& s, const InputDecl& in) { return static_cast<size_t>(&in - s.procedure.inputs.data()); }

bool compatible(const InputReaderState& s, const StatedNumber& n, const InputDecl& in) {
    const Dimension* dim = s.words->input_dimensions[input_at(s, in)];
    bool ok = dim ? n.unit && ask_same_dimension(n.unit->unit.dim, *dim) : n.pure;
    if (ok && in.type == "integer") ok = whole(number_token(s, n).value) && !n.percent;
    return ok;
}

bool generic_meaning(const InputDecl& in) {
    for (const std::string& w : ask_words(in.meaning))
        if (!ask_is_data_set_word(w) && ask_char_count(w) >= 2) return false;
    return true;
}

// "mobius 210", "primitive root of 7": a lone number after the capability's
// own name or one of its keywords, whole, with no other word beside it, is
// what the capability is taken of ("primes 100" names no capability whole).
// Only a capability of one input: where it has others, the name may be theirs
// ("don't cares 5").
bool after_own_name(const InputReaderState& s, const StatedNumber& n) {
    if (n.context.empty() || s.procedure.inputs.size() != 1) return false;
    // The name said twice applies it twice ("phi(phi(36))"); a mark left on the
    // question ("mu(30)\u0332") may be on the call: neither is the plain call.
    if (std::any_of(s.tokens.begin(), s.tokens.end(), [](const QuestionToken& t) { return ask_is_marks_token(t); }))
        return false;
    WordSet said;
    for (const ContextWord& w : n.context) {
        if ((w.weight != 1.0f && w.weight != 0.8f) || !s.words->own_words.count(w.word)) return false;
        if (!said.insert(w.word).second) return false;
    }
    const auto whole_said = [&](const std::string& text) {
        const std::vector<std::string> words = ask_words(text);
        return !words.empty() && std::all_of(words.begin(), words.end(), [&](const std::string& w) { return said.count(w) > 0; });
    };
    // A word many capabilities share ("primes 100") names none of them.
    const float threshold = ask_distinctive_threshold(s.index);
    const bool distinctive = std::any_of(said.begin(), said.end(), [&](const std::string& w) {
        const auto it = s.index.word_weights.find(w);
        return it != s.index.word_weights.end() && it->second >= threshold;
    });
    return distinctive &&
           (whole_said(s.procedure.name) || std::any_of(s.procedure.keywords.begin(), s.procedure.keywords.end(), whole_said));
}

// The lone-number rule's conditions for the number and the required input.
// A number that counts the things the question's verb acts on, written before them ("8 people sit"),
// not the place they go to ("in 8 chairs") nor a part of some whole ("8 of the people"), in a question
// that names no places or roles for some of them ("finish first, second and third", "gold, silver and
// bronze"): a list or an ordinal counts the part apart from the whole.
bool counts_the_subject(const QuestionTokens& t, size_t at) {
    static constexpr std::array<std::string_view, 12> kPlaces = {"in", "on", "at", "into", "onto", "of", "with", "from", "among", "for", "by", "to"};
    static constexpr std::array<std::string_view, 22> kListing = {"and", "or", "first", "second", "third", "fourth", "fifth",
                                                                  "sixth", "seventh", "eighth", "ninth", "tenth", "last", "&",
                                                                  // things taken from a pool the question does not count
                                                                  "choose", "chosen", "select", "selected", "pick", "picked",
                                                                  "draw", "drawn"};
    if (at + 1 >= t.size() || t[at + 1].kind != TokenKind::WordToken || t[at + 1].text == "of") return false;
    if (at > 0 && t[at - 1].kind == TokenKind::WordToken && ask_in_list(kPlaces, t[at - 1].text)) return false;
    // Written in the sentence that asks, not in one before it ("I have 7 books. How many ways ...?").
    for (size_t k = at + 1; k + 1 < t.size(); ++k)
        if (t[k].kind == TokenKind::PunctToken && (t[k].raw == "." || t[k].raw == "?" || t[k].raw == "!")) return false;
    return std::none_of(t.begin(), t.end(), [](const QuestionToken& k) {
        return (k.kind == TokenKind::PunctToken && (k.raw == "," || k.raw == ";" || k.raw == "&")) ||
               (k.kind == TokenKind::WordToken && ask_in_list(kListing, k.text));
    });
}

bool lone_number_fits(const InputReaderState& s, const StatedNumber& n, const InputDecl& in) {
    if (s.words->input_dimensions[input_at(s, in)]) return false;
    if (in.type == "integer" && !whole(number_token(s, n).value)) return false;
    if (n.pure && after_own_name(s, n)) return true;
    if (!n.pure || !generic_meaning(in)) return false;
    for (const WordSet& meaning : s.words->output_meanings)
        if (ask_context_score(n.context, meaning, s.index.word_weights) > 0) return false;
    return true;
}

void store_value(InputReaderState& s, const StatedNumber& n, const InputDecl& in) {
    const QuestionToken& t = number_token(s, n);
    if (s.words->input_dimensions[input_at(s, in)]) {
        s.store(in.symbol, InputValue::text(t.raw + " " + n.unit->unit_text), n.position, n.position + n.unit->span);
        for (size_t k = n.position; k <= n.position + n.unit->span && k < s.used.size(); ++k) s.used[k] = true;
        return;
    }
    std::optional<InputValue> value;
    if (n.percent && !s.words->percent_inputs[input_at(s, in)]) value = InputValue::floating(t.value / 100);
    else value = ask_number_value(s, t, in.type == "integer");
    if (!value) {
        ++s.reading.unread;  // the number stays unplaced; its doubt says why
        return;
    }
    const size_t span = n.percent ? 1 : (n.unit ? n.unit->span : 0);
    s.store(in.symbol, std::move(*value), n.position, std::max(n.position + span, n.last));
    for (size_t k = n.position; k <= std::max(n.position + span, n.last) && k < s.used.size(); ++k) s.used[k] = true;
}

// "13 base 3": an input's name written between two numbers, right before the
// second, names the second, as "base = 3" would; it is no word about the first.
bool names_next_number(const Procedure& procedure, const QuestionTokens& t, size_t p) {
    if (p + 2 >= t.size() || t[p + 1].kind != TokenKind::WordToken) return false;
    if (t[p + 2].kind != TokenKind::NumberToken) return false;
    for (const InputDecl& in : procedure.inputs)
        if (ask_lower(in.symbol) == t[p + 1].text) return true;
    return false;
}

// "prime 23 generator 5", "random 3 message 10": values each after a word, a
// word of an input right after a value and right before the next: the words
// name the values after them, as in "p = 23, g = 5", where a word stands before
// the first value and the run of words and values ends on a value. ("5 beads 3
// colours" starts on a value and ends on a word: each word names the value before it.)
bool named_on_both_sides(const InputReaderState& s, size_t p) {
    const QuestionTokens& t = s.tokens;
    if (p == 0 || p + 2 >= t.size() || t[p - 1].kind != TokenKind::WordToken || t[p + 1].kind != TokenKind::WordToken ||
        t[p + 2].kind != TokenKind::NumberToken)
        return false;
    const auto names_an_input = [&](const QuestionToken& k) {
        const std::string folded = ask_fold_bare_word(k.text);
        return std::any_of(s.words->number_input_words.begin(), s.words->number_input_words.end(),
                           [&](const WordSet& words) { return words.count(folded) > 0; });
    };
    if (!names_an_input(t[p + 1])) return false;
    if (names_an_input(t[p - 1])) return true;
    // Another word before the first value is a name only where it is no word of grammar or of asking
    // ("What is 10 choose 3": "choose" works on both values).
    const std::string before = ask_without_apostrophes(t[p - 1].text);
    if (ask_is_stop_word(before) || ask_in_list(QUESTION_VERBS, before) || ask_is_request_verb(before)) return false;
    size_t last = p;
    while (last + 2 < t.size() && t[last + 1].kind == TokenKind::WordToken && t[last + 2].kind == TokenKind::NumberToken) last += 2;
    return last + 1 >= t.size() || t[last + 1].kind == TokenKind::PunctToken;
}

// "3 modulo a prime", "17 (mod m)": the words after "mod" describe the modulus,
// so none of them is a word about the number before it.
bool reduced_modulo(const QuestionTokens& t, size_t p) {
    size_t w = p + 1;
    if (w < t.size() && t[w].raw == "(") ++w;
    return w < t.size() && t[w].kind == TokenKind::WordToken && (t[w].text == "mod" || t[w].text == "modulo");
}

// "encrypt 9 with public key ...", "7 using the key ...": the words after "with"
// or "using" name what the number is worked with, none of them a word about it.
// Settings written after it ("8 with p = 23, g = 5") are read as settings.
bool worked_with(const QuestionTokens& t, size_t p) {
    if (p + 2 >= t.size() || t[p + 1].kind != TokenKind::WordToken || (t[p + 1].text != "with" && t[p + 1].text != "using"))
        return false;
    return !(p + 3 < t.size() && t[p + 2].kind == TokenKind::WordToken && t[p + 3].raw == "=");
}

// "break 26 into positive parts", "split 12 into 3 groups": the words after "into" name the pieces
// the number is made into, none of them a word about which input the number is, where another input
// may count those pieces. A capability of one input is told by them ("break 360 into prime factors").
bool made_into(const Procedure& procedure, const QuestionTokens& t, size_t p) {
    return procedure.inputs.size() > 1 && p + 2 < t.size() && t[p + 1].kind == TokenKind::WordToken && t[p + 1].text == "into";
}

// "plaintext 88 -> ciphertext?": the words after an arrow name what the number maps to, none of them
// a word about the number.
bool mapped_by_arrow(const QuestionTokens& t, size_t p) {
    if (p + 1 >= t.size() || t[p + 1].kind != TokenKind::PunctToken) return false;
    const std::string& a = t[p + 1].raw;
    if (a == "\u2192" || a == "\u21D2" || a == "->" || a == "=>") return true;
    return (a == "-" || a == "=") && p + 2 < t.size() && t[p + 2].raw == ">" && !t[p + 2].space_before;
}

// "rsa p 5 q 11 e 3 whats d": a number written right after an input's symbol
// letter is named by it, as "e = 3" is; the words after it go on to what
// follows. A word ("5 beads 3 colours") names the number before it, not after.
bool named_before(const Procedure& procedure, const QuestionTokens& t, size_t p) {
    if (p == 0 || t[p - 1].kind != TokenKind::WordToken || ask_char_count(t[p - 1].text) != 1) return false;
    return std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                       [&](const InputDecl& in) { return ask_lower(in.symbol) == t[p - 1].text; });
}

// "a sum of 3 distinct positive integers": a number with a plural right after it, or after a
// word or two describing it, counts those things; the words are what is counted, none of them
// tells the number to be an input that is no count ("the integer n" is no count of integers).
bool counts_plural_things(const QuestionTokens& t, size_t p) {
    for (size_t i = p + 1, words = 0; i < t.size() && words < 3; ++i, ++words) {
        if (t[i].kind != TokenKind::WordToken || t[i].raw.find('\'') != std::string::npos) return false;
        if (ask_fold_word(t[i].text) != t[i].text && t[i].text.ends_with('s')) return true;
    }
    return false;
}

bool taken_by_a_rank(const QuestionTokens& t, size_t p) {
    static constexpr std::string_view kRanks[] = {"first", "last", "next", "previous", "initial", "final"};
    return p > 0 && t[p - 1].kind == TokenKind::WordToken &&
           std::find(std::begin(kRanks), std::end(kRanks), ask_lower(t[p - 1].text)) != std::end(kRanks);
}

bool counted_by_a_word(const QuestionTokens& t, size_t p) {
    if (p == 0 || !t[p].space_before) return false;
    const QuestionToken& before = t[p - 1];
    // Only a number or a word counts: a mark before it is looked at no further.
    if (before.kind != TokenKind::NumberToken && before.kind != TokenKind::WordToken) return false;
    if (before.raw.empty() || !std::all_of(before.raw.begin(), before.raw.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }))
        return false;
    const std::string lower = ask_lower(before.raw);
    for (std::string_view ordinal : {"st", "nd", "rd", "th"})
        if (lower.ends_with(ordinal)) return false;
    // "one" is a number word here, whatever pronoun it may be elsewhere: a digit follows it.
    return before.kind == TokenKind::NumberToken ||
           (before.kind == TokenKind::WordToken && (lower == "one" || ask_reads_number_word(before)));
}

bool counting_input(const InputReaderState& s, const InputDecl& in) { return s.words->counting_inputs[input_at(s, in)] != 0; }

// "(3x + 7) to some power": the last number of a bracketed expression, a sum or product written
// with a sign, is a term of that expression; the words after its closing bracket say what is done
// to the whole expression, none of them a word about the number.
bool ends_bracketed_expression(const QuestionTokens& t, size_t p) {
    if (p + 1 >= t.size() || t[p + 1].kind != TokenKind::PunctToken || t[p + 1].raw != ")") return false;
    static constexpr std::array<std::string_view, 6> kSigns = {"+", "-", "\u2212", "*", "\u00d7", "/"};
    bool sign = false;
    for (size_t k = p; k-- > 0;) {
        if (t[k].kind != TokenKind::PunctToken) continue;
        if (t[k].raw == "(") return sign;
        if (t[k].raw == ")" || t[k].raw.find_first_of(".?!;,") != std::string::npos) return false;
        sign = sign || std::find(kSigns.begin(), kSigns.end(), t[k].raw) != kSigns.end();
    }
    return false;
}

// "eight-bit", "five-card": a count written in words glued by a hyphen to the noun it counts.
bool count_compound(const QuestionToken& t) {
    if (t.kind != TokenKind::WordToken) return false;
    const size_t hyphen = t.text.find('-');
    if (hyphen == std::string::npos || hyphen == 0 || hyphen + 1 >= t.text.size()) return false;
    QuestionToken count;
    count.kind = TokenKind::WordToken;
    count.text = t.text.substr(0, hyphen);
    return ask_count_word(count).has_value();
}

// "What is -44 in eight-bit two's complement?": a count glued to its noun is a value of its own,
// and the noun with the words past it are that count's, as the words past another number are, none
// of them a word about this number. The context is taken as though the compound were that number.
std::vector<ContextWord> context_apart_from_counts(const InputReaderState& s, size_t p, size_t span) {
    const QuestionTokens& t = s.tokens;
    const auto ends = [&](const QuestionToken& k) {
        return k.kind == TokenKind::NumberToken || k.kind == TokenKind::ListToken || k.text == "and" ||
               (k.kind == TokenKind::PunctToken && k.raw.find_first_of(".?!;,") != std::string::npos);
    };
    std::vector<size_t> compounds;
    for (size_t i = p, words = 0; i-- > 0 && words < 6 && !ends(t[i]);)
        if (t[i].kind == TokenKind::WordToken && (++words, count_compound(t[i]))) compounds.push_back(i);
    for (size_t i = p + span + 1, words = 0; i < t.size() && words < 3 && !ends(t[i]); ++i)
        if (t[i].kind == TokenKind::WordToken && (++words, count_compound(t[i]))) compounds.push_back(i);
    if (compounds.empty()) return s.question->context_words(p, span);
    QuestionTokens apart(t);
    for (size_t i : compounds) apart[i].kind = TokenKind::NumberToken;
    return ask_context_words(apart, p, span);
}

StatedNumber stated_number(const InputReaderState& s, size_t p) {
    const Procedure& procedure = s.procedure;
    const QuestionTokens& t = s.tokens;
    StatedNumber n;
    n.position = n.last = p;
    n.unit = s.question->unit_of_number(p);
    n.percent = p + 1 < t.size() && t[p + 1].raw == "%";
    size_t span = n.percent ? 1 : (n.unit ? n.unit->span : 0);
    n.context = context_apart_from_counts(s, p, span);
    // The first word after the number is the only one weighing 1.5.
    if (span == 0 && (names_next_number(procedure, t, p) || named_on_both_sides(s, p)))
        std::erase_if(n.context, [](const ContextWord& w) { return w.weight == 1.5f; });
    if (span == 0 && (reduced_modulo(t, p) || worked_with(t, p) || named_before(procedure, t, p) || mapped_by_arrow(t, p) ||
                      ends_bracketed_expression(t, p) || made_into(procedure, t, p)))
        std::erase_if(n.context, [](const ContextWord& w) { return w.weight == 1.5f || w.weight == 0.5f; });
    // "binomial coefficient n 10 k 3": the symbol right before the number names it alone, as "n = 10"
    // would; the words before the symbol describe the capability, not this number ("a" may be an article).
    if (span == 0 && named_before(procedure, t, p) && !ask_is_stop_word(t[p - 1].text)) {
        const std::string symbol = ask_fold_word(t[p - 1].text);
        std::erase_if(n.context, [&](const ContextWord& w) { return w.word != symbol; });
    }
    // "binomial coefficient (30)": the asked result's own word, right before the bracket the number opens,
    // names what is asked of the values in it, no input the number is; an input's meaning that holds the word ("coefficient
    // of x") is not told by it.
    if (span == 0 && p > 1 && t[p - 1].kind == TokenKind::PunctToken && t[p - 1].raw == "(") {
        const size_t w = p - 2;
        const std::vector<std::string>& head = s.question->asked_quantity().phrase.head;
        if (t[w].kind == TokenKind::WordToken && !head.empty() && ask_fold_word(ask_lower(head.back())) == ask_fold_word(t[w].text)) {
            const std::string word = ask_fold_word(t[w].text);
            const bool output_word = std::any_of(procedure.outputs.begin(), procedure.outputs.end(), [&](const OutputDecl& o) {
                return o.symbol != procedure.primary ? false : ask_input_words_shared(o.symbol, o.meaning)->count(word) > 0;
            });
            if (output_word) std::erase_if(n.context, [&](const ContextWord& c) { return c.word == word; });
        }
    }
    n.pure = !n.unit || ask_is_dimensionless(n.unit->unit.dim);
    // "3-digit numbers": the number is glued to the word it counts ("digit"), and "numbers" after
    // that compound names the things of that size, not the count an input's "number of ..." means.
    if (span == 0 && p + 2 < t.size() && t[p + 1].raw == "-" && !t[p + 1].space_before &&
        t[p + 2].kind == TokenKind::WordToken && !t[p + 2].space_before)
        std::erase_if(n.context, [](const ContextWord& w) { return w.weight == 0.5f && w.word == "number"; });
    // "the Stirling number 8", "the Stirling number S(8)": "number" right before the value, or before
    // the call that holds it, names that value itself, no count that an input's "number of ..."
    // means. An input whose meaning is a number itself ("a number") is named by it all the same.
    const bool counts_only = s.words->inputs_number_of_only;
    size_t named_at = p;
    if (p > 2 && t[p - 1].kind == TokenKind::PunctToken && t[p - 1].raw == "(" && !t[p - 1].space_before &&
        t[p - 2].kind == TokenKind::WordToken)
        named_at = p - 2;
    if (span == 0 && counts_only && named_at > 0 && t[named_at - 1].kind == TokenKind::WordToken && t[named_at - 1].text == "number")
        std::erase_if(n.context, [](const ContextWord& w) { return w.weight == 1.0f && w.word == "number"; });
    // "number of ways to distribute 10": the "number" before the value counts
    // what follows its "of" (see ProcedureWords::number_input_words).
    for (size_t k = p; k-- > 0;) {
        if (t[k].kind == TokenKind::NumberToken || t[k].kind == TokenKind::ListToken ||
            (t[k].kind == TokenKind::PunctToken && t[k].raw.find_first_of(".?!;,") != std::string::npos))
            break;
        if (t[k].kind != TokenKind::WordToken || t[k].text != "number" || k + 1 >= p || t[k + 1].text != "of") continue;
        for (ContextWord& w : n.context)
            if (w.word == "number" && (w.weight == 1.0f || w.weight == 0.8f)) w.word = "number of";
        break;
    }
    return n;
}

// A number after "^" is an exponent, never an ordinary stated value; "a^b mod m"
// states b for the one exponent input a procedure may have. With two such
// numbers, or two exponent inputs, which is which is not written: none is read.
void place_exponent(InputReaderState& s, const std::vector<size_t>& exponents) {
    if (exponents.size() != 1) return;
    const InputDecl* exponent = nullptr;
    for (const InputDecl* in : ask_next_number_input(s)) {
        if (!ask_is_exponent_input(*in)) continue;
        if (exponent) return;
        exponent = in;
    }
    StatedNumber n = stated_number(s, exponents[0]);
    if (!exponent || !compatible(s, n, *exponent)) return;
    store_value(s, n, *exponent);
    // The power is the capability's own operation: its sign is read with its exponent.
    for (size_t k = n.position; k > 0 && s.tokens[k - 1].kind == TokenKind::PunctToken &&
                                (s.tokens[k - 1].raw == "^" || s.tokens[k - 1].raw == "*");
         --k)
        s.used[k - 1] = true;
    s.used[n.position] = true;
}

// "2^16 + 1" states the power, not its base: a base whose written exponent no
// exponent input took is no value of the question ("prime factors of 2^16 + 1"
// is not about 2). Where the exponent was read, as in "3^100 mod 7", the base
// is placed as usual; so is the base of "3^x", whose exponent is the unknown.
void drop_unread_powers(InputReaderState& s, std::vector<StatedNumber>& numbers) {
    const QuestionTokens& t = s.tokens;
    std::erase_if(numbers, [&](const StatedNumber& n) {
        const size_t p = n.position;
        // "F_7^3": the power is on F_7's value, its subscript 7 no base.
        const bool unread_power = p + 2 < t.size() && t[p + 1].kind == TokenKind::PunctToken && t[p + 1].raw == "^" &&
                                  t[p + 2].kind == TokenKind::NumberToken && !s.used[p + 2] && !ask_subscript_index_at(t, p);
        if (unread_power) ++s.reading.unread;
        return unread_power;
    });
}

// "4 of 12", "5 out of 8", "3 from 10": the first number is a part of the second.
bool part_of_whole(const QuestionTokens& t, size_t part, size_t whole) {
    size_t p = part + 1;
    if (p + 1 == whole && t[p].kind == TokenKind::WordToken && t[p].text == "from") return true;
    if (p < whole && t[p].kind == TokenKind::WordToken && t[p].text == "out") ++p;
    return p + 1 == whole && t[p].kind == TokenKind::WordToken && t[p].text == "of";
}

// Two numbers written as a part of a whole ("how many permutations of 4 out of
// 12 people", "choose 3 from 10") go to the two inputs whose meanings say which
// bounds the other, the part to the bounded one, before the words around them
// are weighed: the construction says more than "people" or "chosen" near one.
void place_part_of_whole(InputReaderState& s, std::vector<StatedNumber>& numbers) {
    const std::vector<const InputDecl*> inputs = ask_next_number_input(s);
    for (size_t r = 0; r + 1 < numbers.size(); ++r) {
        if (!part_of_whole(s.tokens, numbers[r].position, numbers[r + 1].position)) continue;
        for (const InputDecl* part : inputs)
            for (const InputDecl* whole : inputs) {
                if (part == whole || !ask_part_of(*part, *whole)) continue;
                if (!compatible(s, numbers[r], *part) || !compatible(s, numbers[r + 1], *whole)) return;
                store_value(s, numbers[r], *part);
                store_value(s, numbers[r + 1], *whole);
                s.used[numbers[r].position] = s.used[numbers[r + 1].position] = true;
                const auto at = numbers.begin() + static_cast<std::ptrdiff_t>(r);
                numbers.erase(at, at + 2);
                return;
            }
        return;
    }
}

// "choose 4 from a deck": a number taken from a whole that is not written as a
// number is still the part, whatever words surround it; the whole stays to read.
void place_part_from(InputReaderState& s, std::vector<StatedNumber>& numbers) {
    const QuestionTokens& t = s.tokens;
    const std::vector<const InputDecl*> inputs = ask_next_number_input(s);
    for (auto n = numbers.begin(); n != numbers.end(); ++n) {
        const size_t p = n->position;
        if (p + 2 >= t.size() || t[p + 1].kind != TokenKind::WordToken || t[p + 1].text != "from") continue;
        if (t[p + 2].kind == TokenKind::NumberToken) continue;
        // "subtract 3 from it": a pronoun's "from" takes the number away from what was said, no pool.
        static constexpr std::array<std::string_view, 6> kPronouns = {"it", "them", "this", "that", "these", "those"};
        if (t[p + 2].kind == TokenKind::WordToken && ask_in_list(kPronouns, t[p + 2].text)) continue;
        for (const InputDecl* part : inputs)
            for (const InputDecl* whole : inputs) {
                if (part == whole || !ask_part_of(*part, *whole) || !compatible(s, *n, *part)) continue;
                store_value(s, *n, *part);
                s.used[p] = true;
                numbers.erase(n);
                return;
            }
        return;
    }
}

// "A committee of 4 is chosen from 15 teachers": a number its words write as
// the pool ("from 15 teachers", "out of a group of 10") is the whole, one they
// write as the part ("choose 5", "of size 4", "a committee of 4" of committees
// counted) the part, wherever each stands; of two numbers, the one besides the
// pool is the part ("3 books be picked from a shelf of 12"). A number on one
// side never fills the other (see ask_place_numbers).
void place_by_side(InputReaderState& s, std::vector<StatedNumber>& numbers, std::vector<PoolSide>& sides) {
    const auto& pair = s.words->part_and_whole;  // where exactly one such pair is (one may be filled already)
    if (!pair) return;
    // Of two numbers, the one besides the pool is what is taken from it.
    if (numbers.size() == 2)
        for (size_t r = 0; r < 2; ++r)
            if (sides[r] == PoolSide::None && sides[1 - r] == PoolSide::Pool) sides[r] = PoolSide::Part;
    std::vector<size_t> taken;
    for (PoolSide side : {PoolSide::Part, PoolSide::Pool}) {
        const InputDecl& input = side == PoolSide::Part ? *pair->first : *pair->second;
        if (s.filled(input) || std::count(sides.begin(), sides.end(), side) != 1) continue;
        const size_t r = static_cast<size_t>(std::find(sides.begin(), sides.end(), side) - sides.begin());
        if (!compatible(s, numbers[r], input)) continue;
        store_value(s, numbers[r], input);
        s.used[numbers[r].position] = true;
        taken.push_back(r);
    }
    std::sort(taken.rbegin(), taken.rend());
    for (size_t r : taken) {
        numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(r));
        sides.erase(sides.begin() + static_cast<std::ptrdiff_t>(r));
    }
}

// "primes below 100", "at most 13", "11 or less": a number written with bound
// words goes to the one input still to fill that is a bound on that side (the
// answer reads the bound as the input takes it: below 100 is x = 99 for a
// count up to x). The lower end of "between 1 and 100" or "from 1 to 100" is
// the start of the range, part of how the bound is written.
void place_bounded(InputReaderState& s, std::vector<StatedNumber>& numbers) {
    const QuestionTokens& t = s.tokens;
    std::vector<size_t> placed;  // positions of the numbers taken, and of the ranges' lower ends
    for (const StatedNumber& n : numbers) {
        const std::optional<WrittenBound>& bound = s.question->written_bound(n.position);
        if (!bound || std::find(placed.begin(), placed.end(), n.position) != placed.end()) continue;
        size_t lower = t.size();
        for (size_t k = bound->first; k < bound->last; ++k)
            if (t[k].kind == TokenKind::NumberToken) lower = k;
        if (lower < t.size() && t[lower].value != 0 && t[lower].value != 1) continue;
        const InputDecl* target = nullptr;
        size_t fitting = 0;
        for (const InputDecl* in : ask_next_number_input(s)) {
            const std::optional<BoundKind>& kind = s.words->input_bounds[input_at(s, *in)];
            if (kind && ask_bound_value(*kind, bound->kind, 0) && compatible(s, n, *in)) target = in, ++fitting;
        }
        if (fitting != 1) continue;
        store_value(s, n, *target);
        placed.push_back(n.position);
        if (lower < t.size()) placed.push_back(lower);
        for (size_t k = bound->first; k < bound->last; ++k) s.used[k] = true;
    }
    std::erase_if(numbers, [&](const StatedNumber& m) {
        return std::find(placed.begin(), placed.end(), m.position) != placed.end();
    });
}

}  // namespace

// "the 2023 reunion", "at the 2024 school fair": a year written after an article or an owner and
// before the one thing it dates (a singular noun) names that thing; it counts nothing, and no
// input takes it. Before a plural ("the 2000 applicants") it counts them.
bool dates_the_thing_after(const QuestionTokens& t, size_t p) {
    static constexpr std::array<std::string_view, 10> kBefore = {"the", "a", "our", "my", "their", "his", "her", "this", "that", "last"};
    const QuestionToken& n = t[p];
    if (n.kind != TokenKind::NumberToken || n.raw.size() != 4 ||
        !std::all_of(n.raw.begin(), n.raw.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    if (n.value < 1900 || n.value > 2099) return false;
    if (p == 0 || p + 1 >= t.size() || t[p - 1].kind != TokenKind::WordToken || !ask_in_list(kBefore, ask_lower(t[p - 1].text)))
        return false;
    const QuestionToken& thing = t[p + 1];
    return thing.kind == TokenKind::WordToken && thing.space_before && !thing.raw.empty() && thing.raw[0] >= 'a' &&
           thing.raw[0] <= 'z' && ask_fold_word(thing.text) == thing.text && !thing.text.ends_with('s');
}

// A number joined to another by a sign is a term of what they work out, never a value said again.
bool signed_beside(const QuestionTokens& t, const StatedNumber& n) {
    const auto sign = [&](size_t k) {
        return t[k].kind == TokenKind::PunctToken &&
               (t[k].raw == "+" || t[k].raw == "-" || t[k].raw == "*" || t[k].raw == "/" || t[k].raw == "^" ||
                t[k].raw == "=" || t[k].raw == "\u00d7" || t[k].raw == "\u2212");
    };
    const size_t after = std::max(n.position, n.last) + 1;
    return (n.position > 0 && sign(n.position - 1)) || (after < t.size() && sign(after));
}

// Whether two writings of one value say it of the same thing: in one sentence ("phi(36), the
// totient of 36"), or each counting the same things ("6 beads. ... with 6 beads"). A number
// before a colon may be a label's ("Problem 3 (k = 5): ... of length 3"), no value said again.
bool said_alike(const QuestionTokens& t, const StatedNumber& x, const StatedNumber& y) {
    const size_t from = std::min(x.position, y.position), to = std::max(x.position, y.position);
    bool one_sentence = true;
    for (size_t k = from; k < to && one_sentence; ++k)
        one_sentence = !(t[k].kind == TokenKind::PunctToken &&
                         (t[k].raw == "." || t[k].raw == "?" || t[k].raw == "!" || t[k].raw == ";" || t[k].raw == ":"));
    if (one_sentence) return true;
    const size_t ax = std::max(x.position, x.last) + 1, ay = std::max(y.position, y.last) + 1;
    return ax < t.size() && ay < t.size() && t[ax].kind == TokenKind::WordToken && t[ay].kind == TokenKind::WordToken &&
           !ask_is_stop_word(t[ax].text) && t[ax].text == t[ay].text;
}

// "Find p(12), the number of partitions of 12": the same value written twice, each time with words
// of the same input, is that input's value said again, not two values that tie for it. Only where
// every writing of the value is left over, none is joined to another value by a sign, and the best
// input of each is the same one still to fill: a value written again for another input ("4 east
// and 4 north") is placed by its own words, and one a word names nothing of stays unread.
void place_restated(const InputReaderState& s, const std::vector<StatedNumber>& numbers, const ScoreMatrix& m,
                    Assignment& a) {
    if (a.rows_left.empty()) return;
    const QuestionTokens& t = s.tokens;
    const auto sign_beside = [&](const StatedNumber& n) { return signed_beside(t, n); };
    // The one column left that row r's words favour above every other, with some weight.
    const auto best_column = [&](size_t r) -> std::optional<size_t> {
        std::optional<size_t> best;
        float top = 0.0f;
        bool tied = false;
        for (size_t c = 0; c < m[r].size(); ++c) {
            if (m[r][c] > top) top = m[r][c], best = c, tied = false;
            else if (m[r][c] == top && top > 0.0f) tied = true;
        }
        if (!best || tied || std::find(a.columns_left.begin(), a.columns_left.end(), *best) == a.columns_left.end())
            return std::nullopt;
        return best;
    };
    std::vector<size_t> left = a.rows_left;
    std::vector<size_t> taken_columns;
    for (size_t i = 0; i < left.size(); ++i) {
        const size_t r = left[i];
        if (r == SIZE_MAX) continue;
        const std::optional<size_t> c = best_column(r);
        if (!c || sign_beside(numbers[r])) continue;
        const QuestionToken& v = number_token(s, numbers[r]);
        std::vector<size_t> group{r};
        bool agree = true;
        for (size_t j = i + 1; j < left.size(); ++j) {
            if (left[j] == SIZE_MAX) continue;
            const QuestionToken& w = number_token(s, numbers[left[j]]);
            if (w.raw != v.raw || w.value != v.value) continue;
            agree = agree && best_column(left[j]) == c && !sign_beside(numbers[left[j]]) &&
                    said_alike(t, numbers[r], numbers[left[j]]);
            group.push_back(left[j]);
        }
        if (group.size() < 2 || !agree) continue;
        // Any other value left over that the same input's words favour leaves which one it is unsaid.
        bool rival = false;
        for (size_t j = 0; j < left.size() && !rival; ++j)
            rival = left[j] != SIZE_MAX && std::find(group.begin(), group.end(), left[j]) == group.end() &&
                    m[left[j]][*c] > 0.0f;
        if (rival || std::find(taken_columns.begin(), taken_columns.end(), *c) != taken_columns.end()) continue;
        for (size_t g : group) {
            a.pairs.emplace_back(g, *c);
            std::replace(left.begin(), left.end(), g, SIZE_MAX);
        }
        taken_columns.push_back(*c);
    }
    // A value written again after its input was read from words naming it ("12" of "p(12)") with
    // words of that input again: the same value, said twice.
    const size_t paired = a.pairs.size();
    for (size_t& r : left) {
        if (r == SIZE_MAX || sign_beside(numbers[r])) continue;
        const QuestionToken& v = number_token(s, numbers[r]);
        for (size_t i = 0; i < paired; ++i) {
            const auto [r2, c] = a.pairs[i];
            const QuestionToken& w = number_token(s, numbers[r2]);
            if (w.raw != v.raw || w.value != v.value || sign_beside(numbers[r2]) || !said_alike(t, numbers[r], numbers[r2]))
                continue;
            float top = 0.0f;
            for (float x : m[r]) top = std::max(top, x);
            bool only = top > 0.0f && m[r][c] == top;
            for (size_t c2 = 0; c2 < m[r].size() && only; ++c2) only = c2 == c || m[r][c2] < top;
            if (!only) continue;
            a.pairs.emplace_back(r, c);
            r = SIZE_MAX;
            break;
        }
    }
    if (taken_columns.empty() && std::find(left.begin(), left.end(), SIZE_MAX) == left.end()) return;
    std::erase(left, SIZE_MAX);
    a.rows_left = std::move(left);
    std::erase_if(a.columns_left, [&](size_t c) {
        return std::find(taken_columns.begin(), taken_columns.end(), c) != taken_columns.end();
    });
}

// Whether the rows left over are one value written more than once, each writing with no sign beside it.
bool restated_alone(const InputReaderState& s, const std::vector<StatedNumber>& numbers, const std::vector<size_t>& rows) {
    const QuestionToken& v = number_token(s, numbers[rows[0]]);
    for (size_t r : rows) {
        const QuestionToken& w = number_token(s, numbers[r]);
        if (w.raw != v.raw || w.value != v.value || signed_beside(s.tokens, numbers[r]) ||
            !said_alike(s.tokens, numbers[rows[0]], numbers[r]))
            return false;
    }
    return true;
}

void ask_place_numbers(InputReaderState& s) {
    const QuestionTokens& t = s.tokens;
    std::vector<StatedNumber> numbers;
    numbers.reserve(static_cast<size_t>(
        std::count_if(t.begin(), t.end(), [](const QuestionToken& k) { return k.kind == TokenKind::NumberToken; })));
    std::vector<size_t> exponents;  // numbers written after "^"
    // Where no input takes an exponent, "2^31 - 1" is the number it writes.
    const bool exponent_input = s.words->takes_an_exponent;
    // A value written after a letter of a formula the question writes ("p -> q with p 1, q 0") is
    // that letter's truth value: a capability that takes no formula reads none of them as its inputs.
    const auto formula_letter_value = [&](size_t p) {
        if (p == 0 || t[p - 1].kind != TokenKind::WordToken || ask_char_count(t[p - 1].raw) != 1) return false;
        return !s.words->takes_a_formula_any_case && s.question->formula_variables().count(t[p - 1].raw) > 0;
    };
    size_t read_to = 0;  // the tokens before it are read with a power
    for (size_t p : s.question->value_tokens()) {
        if (p < read_to || t[p].kind != TokenKind::NumberToken || s.used[p] || ask_family_index_at(t, p) || ask_gives_formula_truth_value(s, p))
            continue;
        if (formula_letter_value(p) || dates_the_thing_after(t, p)) {
            ++s.reading.unread;
            continue;
        }
        // A value a word of exception takes out ("of 360, excluding the factor 2") is none of the inputs'.
        if (s.question->excepted_value(p)) {
            ++s.reading.unread;
            continue;
        }
        if (std::optional<WrittenPower> power = exponent_input ? std::nullopt : s.question->written_power(p)) {
            for (size_t k = p + 1; k <= power->last; ++k) s.used[k] = true;
            if (!power->value) {
                s.doubt("the number '" + ask_whole_text(power->written) + "' is not read: " +
                        (power->beyond ? "it is beyond 64 bits" : "more arithmetic is written beside it"));
                ++s.reading.unread;
                read_to = power->last + 1;
                continue;
            }
            StatedNumber n = stated_number(s, p);
            n.written = t[p];
            n.written->raw = *power->value;
            n.written->value = ask_read_decimal(*power->value).value_or(n.written->value);
            n.last = power->last;
            n.unit = std::nullopt;
            n.pure = true;
            n.context = s.question->context_words(p, power->last - p);
            numbers.push_back(std::move(n));
            read_to = power->last + 1;
            continue;
        }
        if (p > 0 && t[p - 1].kind == TokenKind::PunctToken && t[p - 1].raw == "^") {
            // "powmod(4, 13, 497)^2": a power of what a call with its values works out, no input's exponent.
            if (p > 2 && t[p - 2].kind == TokenKind::ListToken && !t[p - 2].space_before && t[p - 3].kind == TokenKind::WordToken) {
                ++s.reading.unread;
                continue;
            }
            exponents.push_back(p);
            continue;
        }
        numbers.push_back(stated_number(s, p));
    }
    place_exponent(s, exponents);
    const size_t written_numbers = numbers.size();
    drop_unread_powers(s, numbers);
    place_part_of_whole(s, numbers);
    place_part_from(s, numbers);
    place_bounded(s, numbers);
    // The side of the pool each number's words put it on, where two inputs are a part and its whole.
    std::vector<PoolSide> sides(numbers.size(), PoolSide::None);
    const auto& pair = s.words->part_and_whole;
    if (pair) {
        // The things counted, unless they are what the capability names itself by: "permutations of 11
        // objects" are of the pool, "a committee of 4" has the size of the part.
        const QuestionRole& asked = s.question->question_form();
        std::string counted = asked.form == AskedForm::Count && !asked.noun.empty() ? asked.noun.head() : "";
        for (const std::string& w : ask_words(s.procedure.name))
            if (w == counted) counted.clear();
        for (size_t r = 0; r < numbers.size(); ++r) sides[r] = ask_pool_side(t, numbers[r].position, counted);
        place_by_side(s, numbers, sides);
    }
    // One number, on neither side of a pool ("How many ways can 6 books be
    // arranged on a shelf?"), where the capability documents one number as the
    // part and the whole alike: all of them are taken.
    // A pool named without its number ("from a shelf", "out of the books") is another whole.
    static const WordClass& pool_words = ask_word_class("pool_words");
    // Looked for only where the rest holds: most capabilities have no such pair.
    const auto pool_named = [&] {
        return std::any_of(t.begin(), t.end(), [&](const QuestionToken& k) {
            return k.kind == TokenKind::WordToken && (pool_words.has(k.text) || k.text == "out");
        });
    };
    // Dice, coins, rolls and tosses each take one of a set of faces the question need not write:
    // their number is how many are drawn, never also the whole drawn from.
    static const WordClass& draw_things = ask_word_class("draw_things");
    const auto draws_named = [&] {
        return std::any_of(t.begin(), t.end(),
                           [&](const QuestionToken& k) { return k.kind == TokenKind::WordToken && draw_things.has(k.text); });
    };
    // Values written as a list ("3 P(12, 4)") are the question's too: a number beside them is not the only one.
    const bool list_written = std::any_of(t.begin(), t.end(), [](const QuestionToken& k) { return k.kind == TokenKind::ListToken; });
    std::optional<StatedNumber> lone;
    if (pair && s.words->one_number_for_both && written_numbers == 1 && !list_written && numbers.size() == 1 &&
        sides[0] == PoolSide::None &&
        !pool_named() && !draws_named() && !s.filled(*pair->first) && !s.filled(*pair->second))
        lone = numbers[0];
    const std::vector<const InputDecl*> inputs = ask_next_number_input(s);
    std::vector<const WordSet*> input_words;
    for (const InputDecl* in : inputs)
        input_words.push_back(&s.words->number_input_words[static_cast<size_t>(in - s.procedure.inputs.data())]);

    // A number alone in the brackets of the capability's own notation, called with as many numbers as its letters.
    const auto own_notation_argument = [&](const StatedNumber& n) {
        const size_t p = n.position;
        return !n.written && p >= 2 && p + 1 < t.size() && t[p - 1].raw == "(" && !t[p - 1].space_before && t[p + 1].raw == ")" &&
               ask_calls_own_notation(s, t[p - 2].raw);
    };
    // "B_5, the Bell number": the index of the letter the result is written with, as that input's.
    const auto own_index = [&](const StatedNumber& n, const InputDecl& in) {
        const size_t p = n.position;
        return !n.written && ask_subscript_index_at(t, p) && ask_input_of_indexed_symbol(s.procedure, t[p - 2].raw) == &in &&
               ask_indexed_symbol_told(s, t[p - 2].raw);
    };
    // The same value written again in the sentence of such a call ("..., the number of partitions of 12").
    const auto said_again_of_own_notation = [&](size_t r) {
        const QuestionToken& v = number_token(s, numbers[r]);
        for (size_t k = 0; k < numbers.size(); ++k) {
            const QuestionToken& w = number_token(s, numbers[k]);
            if (k != r && w.raw == v.raw && w.value == v.value && own_notation_argument(numbers[k]) &&
                said_alike(t, numbers[r], numbers[k]))
                return true;
        }
        return false;
    };
    ScoreMatrix m(numbers.size(), std::vector<float>(inputs.size(), 0.0f));
    // What the words around a number say of it is the same for every input: judged once a number.
    std::vector<char> counted(numbers.size()), plural(numbers.size()), ranked(numbers.size());
    for (size_t r = 0; r < numbers.size(); ++r) {
        const InputQuestion::NumberBeside& beside =
            s.question->number_beside(numbers[r].position, [](const QuestionTokens& q, size_t p) {
                return InputQuestion::NumberBeside{counted_by_a_word(q, p), counts_plural_things(q, p), taken_by_a_rank(q, p)};
            });
        counted[r] = beside.counted;
        plural[r] = beside.plural;
        ranked[r] = beside.ranked;
    }
    for (size_t r = 0; r < numbers.size(); ++r)
        for (size_t c = 0; c < inputs.size(); ++c) {
            // A number written as the pool is no part, one written as the part no pool.
            if (pair && ((sides[r] == PoolSide::Pool && inputs[c] == pair->first) ||
                         (sides[r] == PoolSide::Part && inputs[c] == pair->second)))
                continue;
            if (!compatible(s, numbers[r], *inputs[c])) continue;
            // "at least one 1": a number a count written in words stands before is the thing counted, a
            // symbol, never an input's value.
            if (counted[r]) continue;
            if (numbers[r].written || counting_input(s, *inputs[c]) || !plural[r]) {
                m[r][c] = ask_context_score(numbers[r].context, *input_words[c], s.index.word_weights);
                continue;
            }
            // "the first 5 even numbers": a count a rank word takes says how many things, never which input
            // the number is ("first" of "the first integer a").
            if (ranked[r]) continue;
            std::vector<ContextWord> before = numbers[r].context;
            std::erase_if(before, [](const ContextWord& w) { return w.weight == 1.5f || w.weight == 0.5f; });
            m[r][c] = ask_context_score(before, *input_words[c], s.index.word_weights);
        }
    Assignment a = ask_assign(m, kNumberMargin);
    place_restated(s, numbers, m, a);

    if (a.rows_left.size() > 1 && restated_alone(s, numbers, a.rows_left)) {
        // "phi(36), the totient of 36": one value written again is still the one number left over. It
        // fills the lone required input where no writing of it is weighed for any input and one of
        // them fits as a lone number does.
        std::vector<size_t> required;
        for (size_t c : a.columns_left)
            if (inputs[c]->required) required.push_back(c);
        bool all_zero = true, fits = false;
        for (size_t r : a.rows_left) {
            for (float v : m[r]) all_zero = all_zero && v == 0.0f;
            all_zero = all_zero && !counted[r];
            fits = fits || (required.size() == 1 && lone_number_fits(s, numbers[r], *inputs[required[0]]));
            // Or one writing is the argument of the capability's own notation ("p(12), the number of
            // partitions of 12"): the call says which input it is.
            fits = fits || (required.size() == 1 && own_notation_argument(numbers[r]));
        }
        if (required.size() == 1 && all_zero && fits) {
            for (size_t r : a.rows_left) a.pairs.emplace_back(r, required[0]);
            a.rows_left.clear();
        }
    }
    if (a.rows_left.size() == 1) {
        const size_t r = a.rows_left[0];
        std::vector<size_t> required;
        for (size_t c : a.columns_left)
            if (inputs[c]->required) required.push_back(c);
        bool all_zero = true;
        for (float v : m[r]) all_zero = all_zero && v == 0.0f;
        if (required.size() == 1 && all_zero && !counted[r] &&
            (lone_number_fits(s, numbers[r], *inputs[required[0]]) || own_index(numbers[r], *inputs[required[0]]))) {
            a.pairs.emplace_back(r, required[0]);
            a.rows_left.clear();
        } else if (lone && all_zero && r == 0 && counts_the_subject(t, numbers[r].position)) {
            // The one number of a capability that documents one number as the part and the whole alike
            // ("How many ways can 8 people sit in a row?"), no word of it naming either: all of them are taken.
            for (size_t c : a.columns_left)
                if (inputs[c] == pair->first) {
                    a.pairs.emplace_back(r, c);
                    a.rows_left.clear();
                    break;
                }
        }
    }
    s.reading.unread += a.rows_left.size();

    const std::vector<WordSet>& output_words = s.words->number_output_words;
    // A number whose words describe a result more than its input gets a doubt.
    // When they favour the result by the margin a placement itself needs, and
    // there was another input the number might be ("square root of 10 modulo a
    // prime": 10 is what the root is taken of, not the prime), the number is
    // left unplaced rather than shown on an input its words contradict. With a
    // single input to fill, the result's words name the result of that number
    // ("derangement count of 7 things").
    // With a single input, a result named right after the number ("How many
    // objects have 44 derangements?") says the number is that result's value,
    // not the input's: it stays unplaced too, where words before it
    // ("derangements of 9") or further on ("101 is prime") may name the result
    // of it and only doubt.
    std::vector<bool> placed(a.pairs.size(), true);
    for (size_t i = 0; i < a.pairs.size(); ++i) {
        auto [r, c] = a.pairs[i];
        float q = ask_context_score(numbers[r].context, *input_words[c], s.index.word_weights);
        float result = 0, result_after = 0;
        std::vector<ContextWord> after;
        for (const ContextWord& w : numbers[r].context)
            if (w.weight == 1.5f) after.push_back(w);
        for (const WordSet& words : output_words) {
            result = std::max(result, ask_context_score(numbers[r].context, words, s.index.word_weights));
            result_after = std::max(result_after, ask_context_score(after, words, s.index.word_weights));
        }
        // "mobius 210", "p(12)": the capability named before its one number, by its name or its own
        // notation, names the result of it.
        if (result > q && !(inputs.size() == 1 && (after_own_name(s, numbers[r]) || own_notation_argument(numbers[r]) ||
                                                   said_again_of_own_notation(r))))
            s.doubt("the words around " + ask_as_written(t[numbers[r].position]) + " describe a result, not " + inputs[c]->symbol);
        if ((inputs.size() > 1 && result > q * kNumberMargin) || (inputs.size() == 1 && result_after > q * kNumberMargin))
            placed[i] = false, ++s.reading.unread;
    }
    for (size_t i = 0; i < a.pairs.size(); ++i) {
        if (!placed[i]) continue;
        const StatedNumber& n = numbers[a.pairs[i].first];
        store_value(s, n, *inputs[a.pairs[i].second]);
        // The letter and its mark are read with the index as the value they write.
        if (own_index(n, *inputs[a.pairs[i].second])) s.used[n.position - 1] = s.used[n.position - 2] = true;
    }
    // Read as the part taken ("6 books be arranged"), never as a whole whose
    // part may be what the question left out ("permutations of 10 items taken at a time").
    if (lone && s.filled(*pair->first) && !s.filled(*pair->second) && compatible(s, *lone, *pair->second))
        store_value(s, *lone, *pair->second);
}

}  // namespace wy
