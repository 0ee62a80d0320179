// The asked quantity of a procedure reading: the bonus earned when the asked
// words name the asked output (more when it is the primary output), and the
// doubts when the question asks for an input, writes a symbol, or asks about
// words this procedure does not cover.
#include <algorithm>
#include <array>

#include "ask/words/contradiction_words.hpp"
#include "ask/text/quote_marks.hpp"
#include "ask/words/same_qualifier_words.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/forms.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/inputs/procedure_words.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/words/spelling.hpp"
#include "ask/values/written_values.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/words/bound_words.hpp"
#include "ask/words/superlative_words.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/values/written_values.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/word_classes.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

constexpr float kPrimaryBonus = 1.5f;

bool left_out(const std::string& w) { return ask_is_stop_word(w) || ask_is_data_set_word(w); }

// The first output of the symbol, by its position.
std::optional<size_t> output_at(const Procedure& p, const std::string& symbol) {
    for (size_t o = 0; o < p.outputs.size(); ++o)
        if (p.outputs[o].symbol == symbol) return o;
    return std::nullopt;
}

// The capability word set C: name, topic, keywords and the asked output, with
// the extremes its words name (made in `spare` for a target no output has).
const WordSet& capability_words(const InputReaderState& s, const std::optional<std::string>& target, WordSet& spare) {
    if (!target) return s.words->asked_about_none;
    if (const std::optional<size_t> o = output_at(s.procedure, *target)) return s.words->asked_about[*o];
    spare = s.words->asked_about_none;
    ask_add_extremes(spare);
    return spare;
}

// A word that names no result but a value or its place among values: a
// number in words ("eleven"), digits ("0x100"), and in what a result is of,
// an ordinal ("the first 10", "the sixth") or a name of one or two letters
// ("vertex C", "Z_7"). The question does not ask for such a word; it is only
// not read.
// "in thousands": a number word the question types only in the plural writes a unit or a vague
// amount, no number; the doubt quotes it as typed.
std::optional<std::string> plural_number_doubt(const InputReaderState& s, const std::string& folded) {
    std::optional<std::string> typed;
    const std::vector<std::string>& folded_texts = s.question->folded_texts();
    for (size_t k = 0; k < s.tokens.size(); ++k) {
        const QuestionToken& t = s.tokens[k];
        if (t.kind != TokenKind::WordToken || folded_texts[k] != folded) continue;
        if (!ask_plural_of_number_word(ask_lower(t.text))) return std::nullopt;
        typed = t.raw;
    }
    if (!typed) return std::nullopt;
    return "the question says '" + ask_whole_text(*typed) + "', which this reading does not account for";
}

// A value as a label's "=" gives it: digits, or a count in words ("e = seven"), which the
// reading takes as the number it writes.
bool written_value(const QuestionToken& t) {
    return t.kind == TokenKind::NumberToken || ask_count_word(t).has_value() || t.text == "zero";
}

std::optional<std::string> asked_value_doubt(const std::string& piece, bool of_word) {
    static const WordClass& numbers = ask_word_class("number_words");
    static const WordClass& placing = ask_word_class("relation_words");
    const std::string folded = ask_fold_word(piece);
    QuestionToken word;
    word.kind = TokenKind::WordToken;
    word.text = folded;
    // A plural of a number word ("the red ones") is a pronoun or a noun, no number.
    const std::string typed = ask_lower(piece);
    const bool plural = ask_plural_of_number_word(typed);
    if (!ask_possessive_word(piece) && !plural && (numbers.has(folded) || (ask_reads_number_word(word) && !of_word)))
        return "the number '" + ask_whole_text(piece) + "' is written in words, and this reading does not read it";
    if (std::any_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; })) return "'" + ask_whole_text(piece) + "' is not read";
    if (!of_word) return std::nullopt;
    const bool ordinal = ask_reads_number_word(word) ||
                         (placing.has(folded) && (folded.ends_with("st") || folded.ends_with("nd") || folded.ends_with("th")));
    if (ordinal || ask_char_count(piece) <= 2) return "'" + ask_whole_text(piece) + "' is not read";
    return std::nullopt;
}

// "My daughter is 9 and she needs ...": a word written only after a person's possessive names
// someone or something of the asker's story, no thing asked for.
bool owned_by_a_person(const QuestionTokens& t, const std::string& word) {
    static constexpr std::array<std::string_view, 6> kPersons = {"my", "our", "his", "her", "their", "your"};
    bool owned = false;
    const std::string lower = ask_lower(word);
    for (size_t k = 0; k < t.size(); ++k) {
        if (t[k].kind != TokenKind::WordToken || t[k].text != lower) continue;
        if (k == 0 || t[k - 1].kind != TokenKind::WordToken || !ask_in_list(kPersons, t[k - 1].text)) return false;
        owned = true;
    }
    return owned;
}


// Whether the word (folded) is written right before a text typed in capitals ("the secret ATTACKATDAWN").
bool names_text_after(const InputQuestion& q, const std::string& f) {
    const QuestionTokens& t = q.tokens();
    const std::vector<std::string>& folded = q.folded_texts();
    for (size_t k = 0; k + 1 < t.size(); ++k)
        if (t[k].kind == TokenKind::WordToken && folded[k] == f && t[k + 1].kind == TokenKind::WordToken &&
            ask_char_count(t[k + 1].raw) >= 2 && ask_in_capitals(t[k + 1].raw))
            return true;
    return false;
}

// Whether the other capabilities of the procedure's topic call the symbol by the word (folded), as an
// input or a result, while the procedure's own texts use the word for none of its inputs and results: a
// word of the result's own meaning ("the solution x") is judged by that meaning's qualifiers instead.
bool names_the_symbol_in_topic(const InputReaderState& s, const std::string& symbol, const std::string& f) {
    const Procedure& own = s.procedure;
    for (size_t i = 0; i < own.inputs.size(); ++i)
        if (s.words->input_words[i].count(f)) return false;
    for (size_t o = 0; o < own.outputs.size(); ++o)
        if (s.words->output_words[o].count(f)) return false;
    const auto calls = [&](const std::string& sym, const std::string& meaning) {
        return sym == symbol && ask_input_words_shared(sym, meaning)->count(f) > 0;
    };
    for (const Procedure& p : s.pack.procedures) {
        if (p.key == own.key || p.topic != own.topic) continue;
        if (std::any_of(p.inputs.begin(), p.inputs.end(), [&](const InputDecl& in) { return calls(in.symbol, in.meaning); }) ||
            std::any_of(p.outputs.begin(), p.outputs.end(), [&](const OutputDecl& o) { return calls(o.symbol, o.meaning); }))
            return true;
    }
    return false;
}

// Whether the symbol typed at k opens or stands in a list of two or more of the capability's own
// result symbols, written as the capability writes them, that closes its sentence ("Give (c1, c2).",
// "compute n, phi and d?"): the question names those results, each asked.
bool in_closing_list_of_results(const InputReaderState& s, size_t k) {
    const QuestionTokens& t = s.tokens;
    const auto result_symbol = [&](size_t j) {
        return j < t.size() && t[j].kind == TokenKind::WordToken && ask_char_count(t[j].raw) <= 3 && output_at(s.procedure, t[j].raw);
    };
    if (!result_symbol(k)) return false;
    // Back to the list's first symbol, then forward to its end.
    const auto joiner = [&](size_t j) { return t[j].raw == "," || (t[j].kind == TokenKind::WordToken && t[j].text == "and"); };
    size_t first = k;
    while (true) {
        if (first >= 2 && joiner(first - 1) && result_symbol(first - 2))
            first -= 2;
        else if (first >= 3 && t[first - 1].kind == TokenKind::WordToken && t[first - 1].text == "and" && t[first - 2].raw == "," &&
                 result_symbol(first - 3))
            first -= 3;  // "c1, and c2"
        else
            break;
    }
    size_t count = 1, j = first + 1;
    std::vector<std::string> seen{t[first].raw};
    while (j + 1 < t.size() && joiner(j)) {
        size_t next = j + 1;
        if (t[j].raw == "," && t[next].kind == TokenKind::WordToken && t[next].text == "and") ++next;
        if (!result_symbol(next) || std::find(seen.begin(), seen.end(), t[next].raw) != seen.end()) break;
        seen.push_back(t[next].raw);
        ++count;
        j = next + 1;
    }
    if (count < 2 || j < k + 1) return false;
    // Bracketed whole or not at all, and nothing after it but the sentence's end.
    const bool opened = first >= 1 && t[first - 1].raw == "(";
    if (opened) {
        if (j >= t.size() || t[j].raw != ")") return false;
        ++j;
    }
    if (first < (opened ? 2u : 1u) || t[first - (opened ? 2 : 1)].kind != TokenKind::WordToken) return false;
    return j == t.size() || t[j].raw == "?" || t[j].raw == "." || t[j].raw == "!";
}

bool lists_results_closing(const InputReaderState& s) {
    for (size_t k = 0; k < s.tokens.size(); ++k)
        if (in_closing_list_of_results(s, k)) return true;
    return false;
}

}  // namespace

bool ask_names_result_by_symbol(const InputReaderState& s, const std::string& symbol) {
    const std::vector<std::string>& head = s.question->asked_quantity().phrase.head;
    return head.size() >= 2 && head.back() == symbol && names_the_symbol_in_topic(s, symbol, ask_fold_word(head[head.size() - 2]));
}

namespace {

// Each asked head word of the question, folded, and whether the question alone passes it over as
// no quantity asked, before a capability's words are compared with it.
std::vector<JudgedHeadWord> judge_head_words(const InputQuestion& q) {
    const QuestionTokens& t = q.tokens();
    std::vector<JudgedHeadWord> out;
    for (const std::string& h : q.asked_quantity().phrase.head) {
        JudgedHeadWord& judged = out.emplace_back();
        judged.folded = ask_fold_word(h);
        const std::string& f = judged.folded;
        // A little word is judged as typed: folding takes "does" to "doe", no little word.
        judged.passed = left_out(f) || ask_is_stop_word(ask_lower(h)) || ask_is_performing_verb(f);
        // An abbreviation ("i.e.", "e.g.") is no symbol of a quantity.
        // Nor is one written with a slash ("w/ 5 beads", "w/o").
        bool abbreviation = false;
        for (size_t k = 0; k < t.size(); ++k)
            abbreviation = abbreviation || (t[k].kind == TokenKind::WordToken && t[k].text == h &&
                                            (t[k].raw.find('.') != std::string::npos ||
                                             (k + 1 < t.size() && t[k + 1].raw == "/" && !t[k + 1].space_before)));
        judged.passed = judged.passed || (abbreviation && ask_char_count(f) < 3);
        // A unit of time after a number ("It's 3 am", "2 hours") says when or how long: no quantity asked.
        bool duration = false;
        for (size_t k = 1; k < t.size() && !duration; ++k)
            duration = t[k].kind == TokenKind::WordToken && t[k].text == h && t[k - 1].kind == TokenKind::NumberToken &&
                       ask_word_class("duration_words").has(h);
        judged.passed = judged.passed || duration;
        // A count in words a label gives ("e = seven") is the labelled input's value, no quantity asked.
        bool labelled = false;
        for (size_t k = 2; k < t.size() && !labelled; ++k)
            labelled = t[k].kind == TokenKind::WordToken && t[k].text == h && written_value(t[k]) &&
                       (t[k - 1].raw == "=" || t[k - 1].raw == ":") && t[k - 2].kind == TokenKind::WordToken;
        judged.passed = judged.passed || labelled;
        const std::vector<std::string>& folded = q.folded_texts();
        for (size_t k = 0; k + 1 < t.size() && !judged.before_value; ++k)
            judged.before_value = t[k].kind == TokenKind::WordToken && folded[k] == f &&
                                  ((t[k + 1].kind == TokenKind::WordToken && ask_char_count(t[k + 1].raw) >= 2 &&
                                    ask_in_capitals(t[k + 1].raw)) ||
                                   t[k + 1].kind == TokenKind::NumberToken);
    }
    return out;
}

void doubt_head_words(InputReaderState& s, const std::vector<std::string>& head, const WordSet& c) {
    // Whether an earlier head word is one of the capability's: the asked quantity is named by it, and a
    // letter after it ("how many primes p are there", "how many primes r there") names it again or is chat.
    bool named = false;
    // What the question alone says of each head word is judged once, for every capability.
    const std::vector<JudgedHeadWord>& judged = s.question->judged_head_words(judge_head_words);
    for (size_t at = 0; at < head.size(); ++at) {
        const std::string& h = head[at];
        const std::string& f = judged[at].folded;
        if (judged[at].passed || s.text_words.count(f)) continue;
        // "Determine whether p | ~p is always true": the "whether" a verb that asks opens its statement
        // with; the words after it are the statement's, which says what is asked, no quantity named.
        if (ask_lower(h) == "whether" && std::any_of(s.tokens.begin(), s.tokens.end(), [&, k = size_t{0}](const QuestionToken& t) mutable {
                const size_t i = k++;
                return t.kind == TokenKind::WordToken && t.text == "whether" && ask_opens_a_statement(s.tokens, i);
            }))
            return;
        // A symbol is a letter, with an index or none ("x", "a1"); a word of
        // two letters ("Je", "Mi", "CF") is a word, judged as words are below.
        const bool symbol = ask_char_count(f) == 1 ||
                            (ask_char_count(f) == 2 && std::any_of(f.begin(), f.end(), [](char c) { return (c >= '0' && c <= '9') || c == '_'; }));
        if (symbol) {
            // A symbol the question gives a value ("Encrypt m = 42 ...", "c = 5"), or a constant written as a
            // sign ("when p = \u22A4"), is no asked quantity.
            bool given = false;
            for (size_t k = 0; k + 2 < s.tokens.size() && !given; ++k)
                given = s.tokens[k].kind == TokenKind::WordToken && s.tokens[k].raw == h && s.tokens[k + 1].raw == "=" &&
                        (written_value(s.tokens[k + 2]) ||
                         (s.tokens[k + 2].kind == TokenKind::PunctToken && s.tokens[k + 2].raw != "?" &&
                          s.tokens[k + 2].raw != "." && s.tokens[k + 2].raw != "=" && s.tokens[k + 2].raw != "," &&
                          s.tokens[k + 2].raw != "(" && s.tokens[k + 2].raw != "["));
            // Nor is a letter of a bracketed group of letters given values at once ("(d, n) = (27, 55)").
            for (size_t k = 0; k < s.tokens.size() && !given; ++k) {
                if (s.tokens[k].kind != TokenKind::WordToken || s.tokens[k].raw != h) continue;
                size_t j = k + 1;
                while (j + 1 < s.tokens.size() && s.tokens[j].raw == "," && s.tokens[j + 1].kind == TokenKind::WordToken &&
                       ask_char_count(s.tokens[j + 1].raw) <= 2)
                    j += 2;
                given = j + 2 < s.tokens.size() && s.tokens[j].raw == ")" && s.tokens[j + 1].raw == "=" &&
                        (s.tokens[j + 2].kind == TokenKind::ListToken || s.tokens[j + 2].raw == "(");
                size_t b = k;
                while (given && b >= 2 && s.tokens[b - 1].raw == "," && s.tokens[b - 2].kind == TokenKind::WordToken &&
                       ask_char_count(s.tokens[b - 2].raw) <= 2)
                    b -= 2;
                given = given && b >= 1 && s.tokens[b - 1].raw == "(";
            }
            // Nor is a letter a label gives its value ("n: 561"), nor one that opens its sentence as the
            // count of the things named right after it ("T test cases, each ...").
            for (size_t k = 0; k + 2 < s.tokens.size() && !given; ++k)
                given = s.tokens[k].kind == TokenKind::WordToken && s.tokens[k].raw == h && s.tokens[k + 1].raw == ":" &&
                        s.tokens[k + 2].kind == TokenKind::NumberToken;
            const std::string lower = ask_lower(h);
            for (size_t k = 0; k + 1 < s.tokens.size() && !given; ++k)
                given = s.tokens[k].kind == TokenKind::WordToken && s.tokens[k].text == lower &&
                        (k == 0 || (s.tokens[k - 1].kind == TokenKind::PunctToken &&
                                    (s.tokens[k - 1].raw == "." || s.tokens[k - 1].raw == "?" || s.tokens[k - 1].raw == "!"))) &&
                        s.tokens[k + 1].kind == TokenKind::WordToken && s.tokens[k + 1].space_before &&
                        s.tokens[k + 1].text.size() > 2 && k + 2 < s.tokens.size() && s.tokens[k + 2].kind == TokenKind::WordToken &&
                        s.tokens[k + 2].text.size() > 2 && s.tokens[k + 2].text.back() == 's';
            // Nor is a letter given a truth value in words ("If p is T and q is F, what is p -> q?").
            for (size_t k = 0; k + 2 < s.tokens.size() && !given; ++k)
                given = s.tokens[k].kind == TokenKind::WordToken && s.tokens[k].raw == h && s.tokens[k + 1].kind == TokenKind::WordToken &&
                        s.tokens[k + 1].text == "is" && s.tokens[k + 2].kind == TokenKind::WordToken &&
                        (s.tokens[k + 2].text == "true" || s.tokens[k + 2].text == "false" || s.tokens[k + 2].raw == "T" ||
                         s.tokens[k + 2].raw == "F");
            // Nor is a capital the question names a thing it gives by: the subject that has an input
            // ("where G has edges A-B, ..."), or the argument of a set or function of it ("E(G) = {...}").
            for (size_t k = 0; k < s.tokens.size() && !given; ++k) {
                const std::string& r = s.tokens[k].raw;
                if (s.tokens[k].kind != TokenKind::WordToken || s.tokens[k].text != h || r.size() != 1 || r[0] < 'A' || r[0] > 'Z') continue;
                const bool has = k + 2 < s.tokens.size() && s.tokens[k + 1].kind == TokenKind::WordToken &&
                                 (s.tokens[k + 1].text == "has" || s.tokens[k + 1].text == "have") &&
                                 std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                             [&](const InputDecl& in) { return ask_lower(in.symbol) == s.tokens[k + 2].text; });
                const bool argument = k >= 2 && k + 1 < s.tokens.size() && s.tokens[k - 1].raw == "(" && !s.tokens[k - 1].space_before &&
                                      !s.tokens[k].space_before && s.tokens[k + 1].raw == ")" && !s.tokens[k + 1].space_before &&
                                      s.tokens[k - 2].kind == TokenKind::WordToken;
                given = has || argument;
            }
            // Nor is an input's own symbol written right before its value, as a list of settings writes it
            // ("rsa p 5 q 11 e 3 whats d").
            const bool own_symbol = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                                                [&](const InputDecl& in) { return ask_lower(in.symbol) == f; });
            for (size_t k = 0; own_symbol && k + 1 < s.tokens.size() && !given; ++k)
                given = s.tokens[k].kind == TokenKind::WordToken && s.tokens[k].raw == h &&
                        s.tokens[k + 1].kind == TokenKind::NumberToken;
            // Nor is a letter an operator joins to another operand ("p ⊕ q ≡ ...", "p -> q"): a term of what
            // the question writes, not the name of what it asks. A relation ("x ≡ 2 (mod 3)", "x > 10") states
            // the unknown asked for.
            static constexpr std::string_view kNoSign[] = {"?", ".", ",", ":", ";", "=", "(", ")", "[", "]", "!", "'", "\"",
                                                           "\u2261", "<", ">", "\u2264", "\u2265", "\u2260", "~"};
            if (!given) {
                bool operand = false, alone = false;  // written before an operator, written elsewhere
                for (size_t k = 0; k < s.tokens.size(); ++k) {
                    if (s.tokens[k].kind != TokenKind::WordToken || s.tokens[k].raw != h) continue;
                    const bool signed_after = k + 1 < s.tokens.size() && s.tokens[k + 1].kind == TokenKind::PunctToken &&
                                              std::find(std::begin(kNoSign), std::end(kNoSign), s.tokens[k + 1].raw) == std::end(kNoSign);
                    (signed_after ? operand : alone) = true;
                }
                given = operand && !alone;
            }
            if (given || named) continue;
            // Symbols of the capability's own results listed to close the sentence name them.
            bool listed = false;
            for (size_t k = 0; k < s.tokens.size() && !listed; ++k)
                listed = s.tokens[k].raw == h && in_closing_list_of_results(s, k);
            if (listed) {
                named = true;
                continue;
            }
            // The symbol of the very result the reading asks for, written as the capability writes it and
            // closing its sentence ("find c2.", "What is c1?"), names that result: the account claims it so.
            // Words or marks after it ("d mod 5", "x > 100") may ask something else of it.
            if (s.reading.target && *s.reading.target == h) {
                bool closes = false;
                for (size_t k = 0; k < s.tokens.size() && !closes; ++k)
                    closes = s.tokens[k].kind == TokenKind::WordToken && s.tokens[k].raw == h &&
                             (k + 1 == s.tokens.size() ||
                              (s.tokens[k + 1].kind == TokenKind::PunctToken &&
                               (s.tokens[k + 1].raw == "?" || s.tokens[k + 1].raw == "." || s.tokens[k + 1].raw == "!")));
                if (closes) {
                    named = true;
                    continue;
                }
            }
            // The head of the capability's own notation written in letters ("P(n, k)"), or called with
            // numbers in their places ("p(12), the number of partitions of 12"), names it.
            if (ask_writes_own_notation(s, h) || ask_calls_own_notation(s, h) || ask_indexes_own_symbol(s, h)) {
                named = true;
                continue;
            }
            // Quoted whole, as typed: the run of marks the symbol is glued into ("Σ_{k=1}^{4}"), not the
            // piece of it read as a word.
            std::string symbol_text = f;
            for (size_t k = 0; k < s.tokens.size(); ++k) {
                if (s.tokens[k].kind != TokenKind::WordToken || (s.tokens[k].raw != h && s.tokens[k].text != h && ask_fold_word(s.tokens[k].text) != f)) continue;
                // Only a symbol with a subscript or a power glued on is widened; a call ("P(12, 4)") is read elsewhere.
                // A sign over an index ("Σ_{k=1}^{4}", "∏_{p|12}"), not a letter named with one ("F_{7}^{3}").
                const bool sign = !s.tokens[k].raw.empty() && static_cast<unsigned char>(s.tokens[k].raw[0]) >= 0x80;
                const bool indexed = sign && (s.tokens[k].raw.ends_with("_") || s.tokens[k].raw.ends_with("^") ||
                                              (k + 1 < s.tokens.size() && !s.tokens[k + 1].space_before &&
                                               (s.tokens[k + 1].raw == "_" || s.tokens[k + 1].raw == "^" || s.tokens[k + 1].raw == "{")));
                if (!indexed) break;
                size_t a = k, b = k + 1;
                while (a > 0 && !s.tokens[a].space_before) --a;
                while (b < s.tokens.size() && !s.tokens[b].space_before && s.tokens[b].raw != "?" && s.tokens[b].raw != "." &&
                       s.tokens[b].raw != "," && s.tokens[b].raw != ";")
                    ++b;
                if (b - a > 1) symbol_text = ask_written_text(s.tokens, a, b);
                break;
            }
            s.doubt("the asked quantity is written as the symbol '" + symbol_text + "'");
            return;
        }
        // An input's own name written as the label of its value ("base=3", "modulus: 17", "edges = [...]")
        // names what the question gives, no quantity it asks.
        if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(),
                        [&](const InputDecl& in) { return ask_lower(in.symbol) == f || ask_lower(in.symbol) == h; })) {
            bool label = false;
            for (size_t k = 0; k + 2 < s.tokens.size() && !label; ++k)
                label = s.tokens[k].kind == TokenKind::WordToken && (s.tokens[k].raw == h || s.tokens[k].text == h) &&
                        (s.tokens[k + 1].raw == "=" || s.tokens[k + 1].raw == ":") &&
                        (written_value(s.tokens[k + 2]) || s.tokens[k + 2].raw.starts_with("["));
            if (label) continue;
        }
        // So does the capability's key written as a call's name ("mod_pow(base=3, ...)").
        if (c.count(f) || (h == s.procedure.key && ask_calls_the_capability(s))) {
            named = true;
            continue;
        }
        // The verb a documented question of the capability opens with ("Run BFS ...", "Write 100 in ...")
        // is its own word, no quantity asked.
        if (s.words->opening_words.count(f)) continue;
        if (std::string_view e = ask_superlative_class(f); !e.empty() && c.count(std::string(e))) continue;
        if (std::string_view same = ask_same_qualifier(f); !same.empty() && c.count(std::string(same))) continue;
        // The name of a text the question gives right after it ("Encrypt the message MEET ME"): what it gives, not what it asks.
        if (ask_names_text_read(s, h)) continue;
        // A noun written right before the asked result's own symbol ("find the message m") names that
        // result where its topic calls the symbol so ("the message as a number" of RSA's m) and no input
        // of this capability is called so ("the ciphertext m" names the input c, and asks).
        if (s.reading.target && at + 1 < head.size() && head[at + 1] == *s.reading.target &&
            names_the_symbol_in_topic(s, *s.reading.target, f)) {
            named = true;
            continue;
        }
        // So is the name of an input with a text typed in capitals right after it, read or not
        // ("Encrypt the message MEET AT 10PM", "the message HI" of RSA's m): what the text is is
        // said of it.
        // Made only where such a text follows the word: an input's words are read from its meaning.
        const auto names_text_input = [&] {
            return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const InputDecl& in) {
                return ask_fold_word(ask_lower(in.symbol)) == f || ask_input_words_shared(in.symbol, in.meaning)->count(f) > 0;
            });
        };
        // A text input's own name is a word of this capability: acted on ("Encrypt my message with ..."),
        // that its text is not given is said of the input; asked for ("What is the message?"), it names
        // what the capability takes, not what it gives.
        if (std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [&](const InputDecl& in) {
                return in.type == "text" && ask_fold_word(ask_lower(in.symbol)) == f;
            })) {
            if (s.asked().form == AskedForm::Rewrite) continue;
            s.doubt("the asked '" + ask_whole_text(f) + "' is what this capability takes, not a result it gives");
            return;
        }
        // So is one with its number right after it ("Encrypt the message 42 using ...").
        // So is the thing an input is, acted on ("Encrypt my message with RSA" of the message as a
        // number): the noun its meaning ends its name with, before "as" or a bracket.
        if (s.asked().form == AskedForm::Rewrite &&
            std::any_of(s.words->input_things.begin(), s.words->input_things.end(), [&](const std::string& thing) { return thing == f; }))
            continue;
        if (judged[at].before_value && names_text_input()) return;
        if (h.find('-') != std::string::npos) {
            std::vector<std::string> pieces = ask_collect_fold_pieces(h);
            bool pass = std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) {
                return ask_char_count(p) < 3 || left_out(p) || c.count(p);
            });
            if (pass) continue;
        }
        // "at least how many share one?": "one" closing the asked clause right after a
        // verb of it stands for a thing named before, no number in words; the
        // words are quoted as typed.
        // A word of a bound written on a value ("less" of "numbers less than 20") is the bound's, no
        // quantity asked: whether the bound is read, the account says of the bound whole.
        // The bounds are the question's alone, found once for every capability.
        bool bound_word = false;
        const std::string lower_h = ask_lower(h);
        for (size_t p = 0; p < s.tokens.size() && !bound_word; ++p)
            if (s.tokens[p].kind == TokenKind::NumberToken)
                if (const std::optional<WrittenBound>& b = s.question->written_bound(p))
                    for (size_t k = b->first; k < b->last && !bound_word; ++k) bound_word = ask_lower(s.tokens[k].raw) == lower_h;
        if (bound_word) continue;
        std::optional<size_t> pronoun;
        for (size_t k = 1; f == "one" && k < s.tokens.size() && !pronoun; ++k) {
            const QuestionToken& t = s.tokens[k];
            const bool closes = k + 1 == s.tokens.size() ||
                                (s.tokens[k + 1].kind == TokenKind::PunctToken &&
                                 (s.tokens[k + 1].raw == "?" || s.tokens[k + 1].raw == "." || s.tokens[k + 1].raw == "!"));
            const QuestionToken& before = s.tokens[k - 1];
            if (t.kind == TokenKind::WordToken && t.text == "one" && closes && before.kind == TokenKind::WordToken &&
                !ask_is_stop_word(before.text) && !ask_reads_number_word(before) && !ask_word_class("operation_words").has(before.text) &&
                before.text != "least" && before.text != "most" && before.text != "exactly")
                pronoun = k;
            // ... as does one a determiner stands before ("Which one is prime", "that one"), wherever it stands.
            else if (t.kind == TokenKind::WordToken && t.text == "one" && before.kind == TokenKind::WordToken &&
                     ask_one_is_pronoun(s.tokens, k))
                pronoun = k;
        }
        if (pronoun)
            s.doubt("the question says '" + ask_whole_text(s.tokens[*pronoun - 1].raw + " " + s.tokens[*pronoun].raw) +
                    "', which this reading does not account for");
        else if (ask_written_as_possessive(s.question->possessive_forms(), h)) s.doubt("the asked '" + ask_whole_text(f) + "' is not a word of this capability");
        else if (std::optional<std::string> plural = plural_number_doubt(s, h)) s.doubt(*plural);
        else if (std::optional<std::string> value = asked_value_doubt(h, false)) s.doubt(*value);
        // A word of no language the reader reads ("Mi amigo", "Je ne comprends")
        // is not known to be what is asked: it is only not read.
        else if (!ask_is_word_of_language(h) && ask_spell_dictionary())
            s.doubt("the question says '" + ask_whole_text(h) + "', which this reading does not account for");
        // A word before or after the clause that asks ("Agent 007 says: encrypt ...") is no word asked:
        // it is only not read.
        else if (const std::optional<std::string> typed = ask_written_outside_asking(*s.question, f))
            s.doubt("the question says '" + ask_whole_text(*typed) + "', which this reading does not account for");
        // "Encrypt hello world with ...": the object of a verb that acts on what is given is what the
        // question gives, no thing it asks for; that it is not read is all that is known.
        else if (s.asked().form == AskedForm::Rewrite || owned_by_a_person(s.tokens, h))
            s.doubt("the question says '" + ask_whole_text(h) + "', which this reading does not account for");
        // A word before the asked noun only qualifies it ("How many distinct bracelets", "possible PINs"):
        // the noun is what is asked, and the word is only one the capability does not mention. One
        // before a text typed in capitals names that text ("the secret ATTACKATDAWN"), said of the text.
        // A word an input's meaning holds ("the message m = 28" of RSA's m) is one the capability
        // mentions: that it is not read is all that is true of it.
        // A word one of the capability's documented questions writes ("check" of "hat check problem") is
        // one it mentions: that it is not read here is all that is true of it.
        else if (at + 1 < head.size() && !ask_word_class("quantifiers").has(f) && !names_text_after(*s.question, f))
            s.doubt("the question says '" + ask_whole_text(h) + "', which " +
                    (names_text_input() || ask_procedure_documents_word(*s.words, f) ? "this reading does not account for"
                                                                            : "this capability does not mention"));
        // A word typed glued to a mark before it ("1" of "edges:\n1") is a piece of that run, no word
        // asked: only that it is not read is known.
        else if (std::any_of(s.tokens.begin() + (s.tokens.empty() ? 0 : 1), s.tokens.end(), [&](const QuestionToken& t) {
                     const QuestionToken& before = *(&t - 1);
                     return t.kind == TokenKind::WordToken && t.raw == h && !t.space_before && before.kind == TokenKind::PunctToken;
                 }))
            s.doubt("'" + ask_whole_text(h) + "' is not read");
        // A word written as a label before a colon ("edges:") names what follows it, no result asked.
        else if (std::any_of(s.tokens.begin(), s.tokens.end() - (s.tokens.empty() ? 0 : 1), [&](const QuestionToken& t) {
                     const QuestionToken& after = *(&t + 1);
                     return t.kind == TokenKind::WordToken && t.raw == h && !after.space_before && after.raw == ":";
                 }))
            s.doubt("the question says '" + ask_whole_text(h) + "', which this reading does not account for");
        // A word that only turns the talk ("What is it really?", "truly") names nothing asked; after "how"
        // ("How far is 4?") it asks a measure.
        else if (ask_asker_word_class(ask_lower(h)) == AskerWord::Discourse &&
                 std::none_of(s.tokens.begin() + (s.tokens.empty() ? 0 : 1), s.tokens.end(), [&](const QuestionToken& t) {
                     return t.kind == TokenKind::WordToken && t.raw == h && (&t - 1)->text == "how";
                 }))
            s.doubt("the question says '" + ask_whole_text(h) + "', which this reading does not account for");
        else s.doubt("the asked '" + ask_whole_text(f) + "' is not a word of this capability");
        return;
    }
}

// A question that opens with "is", "are", "does" or "can" and whose words name
// a true-or-false result ("is 3, 3, 2, 2, 2 a graphical sequence", "can 3, 3,
// 1, 1 be a degree sequence") asks for that result, though it has no asked
// noun phrase.
// The clause a yes or no is asked in, [start, end): the question's alone.
std::pair<size_t, size_t> yes_no_clause(const QuestionTokens& t) {
    auto [start, end] = ask_question_core(t, t.size());
    // The sentence that asks, after one that gives its value ("Here is a number: 561. Is it prime?").
    // So is a clause opened by its verb after a colon, a comma or a semicolon that closes values set
    // ("n = 5: is it prime?", "n = 5, is it prime?"); a label's words before a colon ("Eulerian paths:
    // Does ...") stay the question's.
    const auto asks_from = [&](size_t k) {
        const QuestionToken& w = t[k];
        return w.kind == TokenKind::WordToken && (w.text == "is" || w.text == "are" || w.text == "does" || w.text == "can");
    };
    bool set = false;  // a value set since `start` ("n = 5")
    for (size_t k = start; k + 1 < end; ++k) {
        set = set || (t[k].kind == TokenKind::PunctToken && t[k].raw == "=");
        if (t[k].kind == TokenKind::PunctToken &&
            (t[k].raw == "." || t[k].raw == "!" || ((t[k].raw == ":" || t[k].raw == "," || t[k].raw == ";") && set && asks_from(k + 1)) ||
             (k + 2 < end && ask_comma_closes_a_value(t, k)))) {
            start = k + 1;
            set = false;
        }
    }
    return {start, end};
}

bool asks_yes_or_no(const InputReaderState& s, std::string* opposite_named = nullptr) {
    const auto [start, end] = s.question->yes_no_clause(yes_no_clause);
    if (start >= end || s.tokens[start].kind != TokenKind::WordToken) return false;
    const std::string& first = s.tokens[start].text;
    // "Check whether p | ~p is always true": a verb that asks with the statement it opens asks its yes
    // or no, as "Is p | ~p always true?" does, where the statement says what is with "is" or "are".
    bool statement = false;
    if (ask_opens_a_statement(s.tokens, start))
        for (size_t k = start + 1; k < end && !statement; ++k)
            statement = s.tokens[k].kind == TokenKind::WordToken && (s.tokens[k].text == "is" || s.tokens[k].text == "are");
    if (first != "is" && first != "are" && first != "does" && first != "can" && !statement) return false;
    std::optional<std::string> target = s.reading.target;
    // No result named apart from the capability's own yes or no: the question's
    // predicate names it where its meaning says it of what is given ("Is it
    // prime?" of "true when n is prime"; "is 3, 3, 2, 2, 2 a sequence" names none).
    if (!target)
        if (const QuestionRole& role = s.question->question_form(); role.form == AskedForm::Being && !role.noun.empty())
            for (const OutputDecl& o : s.procedure.outputs) {
                if (o.symbol != s.procedure.primary || o.kind != "boolean") continue;
                const QuestionTokens meaning = ask_tokenize(o.meaning);
                for (size_t k = 0; k + 1 < meaning.size(); ++k)
                    if (meaning[k].text == "is" && meaning[k + 1].kind == TokenKind::WordToken &&
                        ask_fold_word(meaning[k + 1].text) == role.noun.head())
                        target = o.symbol;
            }
    // Or the words that close the question are, whole, a name the capability's own yes or no is known
    // by ("Is (p -> q) -> p valid?", "... logically valid?" of the tautology test): it asks that yes or no.
    if (!target)
        if (const std::optional<size_t> primary = output_at(s.procedure, s.procedure.primary);
            primary && s.procedure.outputs[*primary].kind == "boolean") {
            size_t last = end;
            while (last > start && s.tokens[last - 1].kind == TokenKind::PunctToken) --last;
            // "... valid or not?": the choice closing it asks the same yes or no.
            if (last >= start + 3 && s.tokens[last - 1].kind == TokenKind::WordToken && s.tokens[last - 1].text == "not" &&
                s.tokens[last - 2].kind == TokenKind::WordToken && s.tokens[last - 2].text == "or")
                last -= 2;
            // Only a keyword that ends as the question's last word is read further: most end otherwise.
            const std::string& tail = last > start ? s.tokens[last - 1].text : std::string();
            const auto ends_as_tail = [&](const std::string& kw) {
                if (tail.empty() || kw.size() < tail.size()) return false;
                for (size_t j = 0; j < tail.size(); ++j) {
                    const char c = kw[kw.size() - tail.size() + j];
                    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != tail[j]) return false;
                }
                return true;
            };
            for (const std::string& kw : s.procedure.keywords) {
                if (target || !ends_as_tail(kw)) continue;
                const std::vector<std::string> words = ask_words(kw);
                if (words.empty() || words.size() >= last - start) continue;
                bool same = true;
                for (size_t j = 0; j < words.size() && same; ++j) {
                    const QuestionToken& w = s.tokens[last - words.size() + j];
                    same = w.kind == TokenKind::WordToken && ask_lower(w.text) == ask_lower(words[j]);
                }
                if (!same) continue;
                // A name of the yes or no's opposite ("composite" of "true when n is prime") says the
                // other answer; after an article ("p & a contradiction") the name is a noun, and what
                // stands before it may be no formula as written.
                const QuestionToken& before = s.tokens[last - words.size() - 1];
                const bool article = before.kind == TokenKind::WordToken &&
                                     (before.text == "a" || before.text == "an" || before.text == "the");
                const OutputDecl& yes_no = s.procedure.outputs[*primary];
                const std::shared_ptr<const WordSet> said_kept = ask_input_words_shared(yes_no.symbol, yes_no.meaning);
                const WordSet& said = *said_kept;
                const bool opposite = std::any_of(words.begin(), words.end(), [&](const std::string& w) {
                    return std::any_of(said.begin(), said.end(), [&](const std::string& o) { return ask_opposite_words(w, o); });
                });
                if (!article && !opposite) target = s.procedure.primary;
                if (!article && opposite && opposite_named)
                    *opposite_named = ask_written_text(s.tokens, last - words.size(), last);
            }
        }
    // "Is ~p -> q true?": a result that is the truth value of what is given is asked by the truth
    // word that closes the question.
    if (!target)
        if (const std::optional<size_t> primary = output_at(s.procedure, s.procedure.primary);
            primary && s.procedure.outputs[*primary].kind == "boolean" &&
            ask_lower(s.procedure.outputs[*primary].meaning).find("truth value") != std::string::npos) {
            size_t last = end;
            while (last > start && s.tokens[last - 1].kind == TokenKind::PunctToken) --last;
            if (last > start + 1 && s.tokens[last - 1].kind == TokenKind::WordToken && s.tokens[last - 1].text == "true")
                target = s.procedure.primary;
        }
    bool true_or_false = target && std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(),
                                               [&](const OutputDecl& o) { return o.symbol == *target && o.kind == "boolean"; });
    if (!true_or_false) return false;
    // Every word must be the capability's own: "is 4, 4, 4, 4, 4 a degree sequence of a planar graph"
    // asks more than whether some simple graph has these degrees.
    const WordSet& all = s.words->all_words;
    WordSet spare;
    const WordSet& asked = capability_words(s, target, spare);
    for (const std::string& piece : s.word_pieces()) {
        // The opening word is compared as written: folded, "does" would be "doe".
        if (piece == first || ask_is_question_frame_word(piece) || ask_is_harmless_word(piece)) continue;
        if (statement && (piece == "whether" || piece == "that" || piece == "out" || ask_is_request_verb(piece))) continue;
        std::string w = ask_fold_word(piece);
        if (left_out(w) || ask_char_count(w) < 2 || all.count(w) || asked.count(w)) continue;
        if (std::any_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        return false;
    }
    return true;
}

// How many words of the asked quantity the asked result's own words hold.
size_t target_words_asked(const InputReaderState& s, const std::string& target) {
    const WordSet& asked = s.question->asked_quantity().words;
    const std::optional<size_t> o = output_at(s.procedure, target);
    const WordSet none;
    const WordSet& t = o ? s.words->target_words[*o] : none;
    return asked.size() <= t.size() ? ask_common_count(asked, t) : ask_common_count(t, asked);
}

}  // namespace

void ask_weigh_asked_result(InputReaderState& s) {
    s.reading.target = ask_asked_output(*s.words->asked_output, s.tokens, s.asked());
    // "find the message m": a result's own symbol closing the asked noun, after a word its topic calls
    // the symbol by, is the result asked.
    const std::vector<std::string>& head = s.question->asked_quantity().phrase.head;
    if (!s.reading.target && !head.empty() && output_at(s.procedure, head.back()) && ask_names_result_by_symbol(s, head.back()))
        s.reading.target = head.back();
    if (const std::optional<std::string>& target = s.reading.target)
        s.reading.bonus = static_cast<float>(target_words_asked(s, *target)) + (*target == s.procedure.primary ? kPrimaryBonus : 0.0f);
}

void ask_read_asked_quantity(InputReaderState& s) {
    const Procedure& p = s.procedure;
    const AskedPhrase& phrase = s.question->asked_quantity().phrase;
    // "is it composite?": the yes or no asked is this capability's, said of the other answer.
    std::string opposite;
    if (phrase.head.empty() && !asks_yes_or_no(s, &opposite) && !lists_results_closing(s))
        // Not "the opposite": "composite" is no negation of "prime" (1 is neither), so the clause
        // says only that the yes or no asked is another than the one this capability gives.
        s.doubt(opposite.empty() ? "the question does not say which quantity it asks for"
                                 : "'" + opposite + "' asks a yes or no other than the " + s.procedure.primary + " result");
    const WordSet& asked = s.question->asked_quantity().words;

    if (const std::optional<std::string>& target = s.reading.target) {
        const size_t k = target_words_asked(s, *target);
        // What the asked noun is of, where the question gives that input's value ("a topological
        // sort of the graph with edges A-B, B-C"), names the given, not what is asked: only a
        // word of the noun itself makes it the input then.
        std::string head_text;
        for (const std::string& h : phrase.head) head_text += h + " ";
        const WordSet head = ask_word_set(ask_words(head_text));
        // A noun written right before the value it names, where no word of it stands elsewhere ("Prüfer
        // sequence 5, 1, 1, 5: list the edges"), labels what the question gives: it asks nothing.
        size_t head_seen = 0;
        bool labels_value = false;
        if (!phrase.head.empty()) {
            const std::string last = ask_lower(phrase.head.back());
            for (size_t k = 0; k < s.tokens.size(); ++k)
                if (s.tokens[k].kind == TokenKind::WordToken && s.tokens[k].text == last) {
                    ++head_seen;
                    // A formula opens with its bracket: "the formula (p & q) | r"; a name set equal to its
                    // value labels it too ("c=8, p=5, q=11, e=3 -> m?").
                    labels_value = k + 1 < s.tokens.size() && (s.tokens[k + 1].kind == TokenKind::NumberToken ||
                                                               s.tokens[k + 1].kind == TokenKind::ListToken ||
                                                               (s.tokens[k + 1].kind == TokenKind::PunctToken &&
                                                                (s.tokens[k + 1].raw == "(" || s.tokens[k + 1].raw == "=")));
                }
        }
        labels_value = labels_value && head_seen == 1;
        // A noun of several words the capability's own name writes whole ("cut edges" of "Bridges (cut
        // edges)") names what it gives, though a word of it names an input too: a word the input lacks
        // tells them apart.
        const auto named_by_the_capability = [&](size_t i) {
            return head.size() >= 2 &&
                   std::all_of(head.begin(), head.end(), [&](const std::string& w) { return s.words->name_words.count(w) > 0; }) &&
                   std::any_of(head.begin(), head.end(), [&](const std::string& w) { return s.words->input_words[i].count(w) == 0; });
        };
        // The noun proper is the head's last word: one before it says which kind of it is asked ("graph
        // diameter", "tree height"), and names no input the question gives.
        const WordSet noun = phrase.head.empty() ? WordSet{} : ask_word_set(ask_words(phrase.head.back()));
        for (size_t i = 0; i < p.inputs.size() && !labels_value; ++i)
            if (k < ask_common_count(asked, s.words->input_words[i]) && !named_by_the_capability(i) &&
                (ask_common_count(noun, s.words->input_words[i]) > 0 ||
                 std::none_of(s.reading.inputs.begin(), s.reading.inputs.end(),
                              [&](const NamedInput& in) { return in.name == p.inputs[i].symbol; }))) {
                s.doubt("the asked quantity is the input " + p.inputs[i].symbol);
                break;
            }
    }

    WordSet spare;
    doubt_head_words(s, phrase.head, capability_words(s, s.reading.target, spare));

    if (phrase.of_words.empty()) return;
    const WordSet& w = s.words->all_words;
    for (const std::string& o : phrase.of_words)
        for (const std::string& piece : ask_collect_fold_pieces(o)) {
            // What it is of is the text read ("arrangements of BANANA"): the words after it say no more of what is asked.
            if (s.text_words.count(piece)) return;
            if (left_out(piece) || w.count(piece) || ask_read_with_a_value(s, piece) || ask_names_the_given_graph(s, piece)) continue;
            std::optional<std::string> value = ask_written_as_possessive(s.question->possessive_forms(), piece) ? std::nullopt
                                               : plural_number_doubt(s, piece)                                   ? plural_number_doubt(s, piece)
                                                                                                                  : asked_value_doubt(piece, true);
            if (value) s.doubt(*value);
            else s.doubt("the question asks about '" + ask_whole_text(piece) + "', which this capability does not mention");
            return;
        }
}

}  // namespace wy
