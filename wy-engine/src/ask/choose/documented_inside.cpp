// Documented questions written inside a longer question: the capability the words around
// one name, and what a question made of several of them opens.

#include "ask/choose/documented_inside.hpp"
#include "ask/choose/result_named_later.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/choose/documented_reply.hpp"
#include "ask/choose/named_capability.hpp"
#include "ask/choose/opened_on.hpp"
#include "ask/choose/word_path.hpp"
#include "ask/forms/form_within.hpp"
#include "ask/forms/read_forms.hpp"
#include "ask/parts/left_aside.hpp"
#include "ask/reader_routines.hpp"
#include "ask/reading.hpp"
#include "ask/word_classes.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/tokens.hpp"
#include "ask/values/written_power.hpp"

namespace wy {

namespace {

// The folded words of a capability's name and key.
WordSet name_and_key_words(const ModelPack& pack, const std::string& key) {
    WordSet out;
    const Procedure* p = pack_find_procedure(pack.procedures, key);
    if (!p) return out;
    for (const std::string& w : ask_words(p->name)) out.insert(ask_fold_word(w));
    for (const std::string& w : ask_fold_pieces(key, '_')) out.insert(ask_fold_word(w));
    return out;
}

// A sign of arithmetic between two values: "+", "mod", "^".
bool arithmetic_sign(const QuestionToken& t) {
    static const std::unordered_set<std::string_view> signs = {"+", "-", "*", "/", "^", "%", "\u00d7", "\u00b7", "\u00f7",
                                                               "\u2212", "mod", "modulo", "plus", "minus", "times", "choose"};
    return (t.kind == TokenKind::PunctToken || t.kind == TokenKind::WordToken) && signs.count(t.text.empty() ? t.raw : t.text);
}

// Where the operation whose right operand is the value at `at` begins ("17" of "17 mod 5"): a
// value, then signs and values, up to `at`; none where no sign and value stand right before it.
std::optional<size_t> operation_ending_at(const QuestionTokens& t, size_t at) {
    if (at >= t.size() || t[at].kind != TokenKind::NumberToken) return std::nullopt;
    size_t begin = at;
    while (begin >= 2 && arithmetic_sign(t[begin - 1]) && t[begin - 2].kind == TokenKind::NumberToken) begin -= 2;
    if (begin == at) return std::nullopt;
    return begin;
}

}  // namespace

std::optional<Outer> ask_named_around(const ModelPack& pack, const std::shared_ptr<const AskIndex>& shared,
                                      const QuestionTokens& tokens, const FormWithin& within) {
    const AskIndex& index = *shared;
    std::vector<char> outside(tokens.size(), 0);
    for (size_t i : within.skipped)
        if (i < tokens.size()) outside[i] = 1;
    // The question retyped with a number in the part's place, without an article before it ("the
    // totient of the 12th prime" as "the totient of 7").
    std::vector<std::string> pieces;
    std::vector<char> spaced;
    bool placed = false;
    size_t value_at = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (outside[i]) {
            pieces.push_back(tokens[i].raw);
            spaced.push_back(tokens[i].space_before);
            continue;
        }
        if (placed) continue;
        if (!pieces.empty() && (ask_lower(pieces.back()) == "the" || ask_lower(pieces.back()) == "a" ||
                                ask_lower(pieces.back()) == "an"))
            pieces.pop_back(), spaced.pop_back();
        value_at = pieces.size();
        pieces.push_back("7");
        spaced.push_back(1);
        placed = true;
    }
    if (!placed) return std::nullopt;
    // A part whose last value runs on into a list ("10 choose 2,3,5" of a multinomial) is cut from that
    // list: no question of its own.
    {
        size_t last = tokens.size();
        for (size_t i = tokens.size(); i-- > 0;)
            if (!outside[i]) {
                last = i;
                break;
            }
        if (last + 2 < tokens.size() && tokens[last].kind == TokenKind::NumberToken && tokens[last + 1].kind == TokenKind::PunctToken &&
            tokens[last + 1].raw == "," && tokens[last + 2].kind == TokenKind::NumberToken)
            return std::nullopt;
    }
    std::string text;
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (k > 0 && (spaced[k] || k == value_at || k == value_at + 1)) text += ' ';
        text += pieces[k];
    }
    const QuestionTokens around = ask_tokenize(text);
    if (value_at >= around.size() || around[value_at].raw != "7") return std::nullopt;
    const std::vector<NamedCapability> named = ask_named_capabilities(pack, index, around);
    if (named.empty() || named[0].key == within.form->key) return std::nullopt;
    for (const NamedCapability& n : named)
        if (n.key == within.form->key && n.weight >= named[0].weight) return std::nullopt;
    // Of capabilities named alike around it, the one whose name writes the words ("totient" of Euler's
    // totient function, a keyword of RSA key generation); two such say no one question.
    const NamedCapability* chosen = nullptr;
    bool chosen_in_name = false;
    for (const NamedCapability& n : named) {
        if (n.weight != named[0].weight || n.cover != named[0].cover) break;
        const WordSet own = name_and_key_words(pack, n.key);
        const bool in_name = std::all_of(n.words.begin(), n.words.end(), [&](const std::string& w) {
            return ask_is_stop_word(w) || own.count(w);
        });
        if (!chosen || (in_name && !chosen_in_name)) chosen = &n, chosen_in_name = in_name;
        else if (in_name == chosen_in_name) return std::nullopt;
    }
    const size_t from = static_cast<size_t>(std::find(outside.begin(), outside.end(), 0) - outside.begin());
    const size_t to = static_cast<size_t>(std::find(outside.begin() + static_cast<std::ptrdiff_t>(from), outside.end(), 1) -
                                          outside.begin());
    const WordSet own = name_and_key_words(pack, chosen->key);
    size_t c = 0;
    while (c < index.capabilities.size() && index.capabilities[c].key != chosen->key) ++c;
    const bool nested = std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(from),
                                    tokens.begin() + static_cast<std::ptrdiff_t>(to), [&](const QuestionToken& t) {
                                        if (t.kind == TokenKind::NumberToken)
                                            return t.text.ends_with("th") || t.text.ends_with("st") ||
                                                   t.text.ends_with("nd") || t.text.ends_with("rd");
                                        if (t.kind != TokenKind::WordToken || ask_is_stop_word(t.text)) return false;
                                        const std::string w = ask_fold_word(t.text);
                                        return !own.count(w) && (c == index.capabilities.size() || !ask_capability_says(index, c, w));
                                    });
    if (!nested) return Outer{chosen->key, std::nullopt, std::nullopt};
    // "17 mod 5 in base 2": the part opens on the operand of an operation written before it, so
    // what follows its value is said of the whole operation, not a question of its own.
    if (const std::optional<size_t> operation = operation_ending_at(tokens, from)) {
        size_t clause = from + 1;
        while (clause < to && (tokens[clause].kind == TokenKind::NumberToken || arithmetic_sign(tokens[clause])))
            ++clause;
        // The operation as written: a power worked out ("3^4" read as 81) is quoted as its power.
        std::string written;
        for (size_t k = *operation; k < clause; ++k)
            written += (k > *operation && tokens[k].space_before ? " " : "") +
                       (ask_is_written_power(tokens[k]) ? tokens[k].text : tokens[k].raw);
        if (const std::string said = ask_typed_part(tokens, clause, to); !said.empty())
            return Outer{chosen->key, std::nullopt,
                         "the question says '" + said + "' of '" + written + "', which this reading does not account for"};
        // The part is all of it an operand and the operations after it ("10 choose 3 modulo 7"):
        // one piece of arithmetic, no question of its own.
        if (clause >= to) return Outer{chosen->key, std::nullopt, "'" + written + "' is arithmetic, which this reading does not work out"};
    }
    // Nor is a part that opens the question where "and" after it opens another question ("multinomial
    // coefficient for sizes 2, 3, 5 and is p & ~p a contradiction?"): it is the first of two.
    if (from == 0 && to + 1 < tokens.size() && tokens[to].text == "and" && tokens[to + 1].kind == TokenKind::WordToken) {
        const std::string& opener = tokens[to + 1].text;
        if (opener == "what" || opener == "how" || opener == "which" || opener == "does" || opener == "do" ||
            ask_word_class("linking_verbs").has(opener) || ask_word_class("modal_words").has(opener))
            return std::nullopt;
    }
    // The part that holds the question's own asking clause is no question of its own, whatever
    // the words around it read as: they are not read.
    for (size_t k = 0; k < tokens.size(); ++k)
        if (!outside[k] && ask_holds_the_asking(tokens, k, k + 1)) return std::nullopt;
    const JsonValue read = ask_reply_to_words(pack, shared, around);
    const JsonValue* inputs = read.find("inputs");
    if (ask_reply_text(read, "capability") != chosen->key || !inputs || !inputs->is_object() || inputs->members().empty())
        return std::nullopt;
    return Outer{chosen->key, ask_typed_part(tokens, from, to), std::nullopt};
}

namespace {

// The bracket a function's name opens around the token at `at`: the name's
// position and the closing bracket's, where `at` stands in one ("gcd(" of
// "gcd(F(10), F(15))"; a bracket after a blank is grouping, not a function's).
std::optional<std::pair<size_t, size_t>> function_around(const QuestionTokens& t, size_t at) {
    size_t depth = 0;
    for (size_t b = at; b-- > 0;) {
        if (t[b].kind != TokenKind::PunctToken) continue;
        if (t[b].raw == ")") ++depth;
        if (t[b].raw != "(") continue;
        if (depth > 0) {
            --depth;
            continue;
        }
        if (b == 0 || t[b].space_before || t[b - 1].kind != TokenKind::WordToken) return std::nullopt;
        for (size_t e = b + 1; e < t.size(); ++e) {
            if (t[e].kind != TokenKind::PunctToken) continue;
            if (t[e].raw == "(") ++depth;
            if (t[e].raw != ")") continue;
            if (depth == 0) return std::make_pair(b - 1, e);
            --depth;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Opening> ask_opening_of_parts(const ModelPack& pack, const std::shared_ptr<const AskIndex>& shared,
                                            const QuestionTokens& tokens, const QuestionTokens& core) {
    const AskIndex& index = *shared;
    const std::vector<FormPart> parts = ask_forms_within(index, core, tokens.size());
    if (parts.empty()) return std::nullopt;
    const auto typed = [&](const FormPart& part) { return ask_typed_part(tokens, part.first, part.last); };
    for (const FormPart& part : parts) {
        const std::optional<std::pair<size_t, size_t>> around = function_around(tokens, part.first);
        if (!around) continue;
        const size_t name = around->first, close = around->second;
        // The function's own name is no part: "gcd" of "gcd(56, 98) and lcm" is.
        const auto inside = [&](const FormPart& p) { return p.first > name && p.last <= close; };
        if (std::any_of(parts.begin(), parts.end(), [&](const FormPart& p) { return p.first <= name && name < p.last; }))
            continue;
        // The function with a number in each part's place is a documented question of its capability.
        std::string text;
        std::vector<std::string> inner;
        for (size_t i = name; i <= close;) {
            const auto in = std::find_if(parts.begin(), parts.end(), [&](const FormPart& p) { return p.first == i && inside(p); });
            if (i > name && tokens[i].space_before) text += ' ';
            if (in != parts.end()) {
                text += "7";
                inner.push_back(typed(*in));
                i = in->last;
                continue;
            }
            text += tokens[i].raw;
            ++i;
        }
        // The question's own asking clause is no question of its own.
        if (std::any_of(parts.begin(), parts.end(), [&](const FormPart& p) { return inside(p) && ask_holds_the_asking(tokens, p.first, p.last); }))
            continue;
        const QuestionTokens retyped = ask_tokenize(text);
        const std::optional<JsonValue> read = ask_reply_by_forms(pack, index, retyped);
        const Procedure* p = read ? ask_replied_procedure(pack, *read) : nullptr;
        if (!p || ask_reply_text(*read, "outcome") != SOLVED) continue;
        return Opening{p->key, ask_questions_of_their_own(inner), {}};
    }
    if (parts.size() < 2) return std::nullopt;
    // Values of a capability named right before them with "of", as a
    // function's name before its brackets ("the gcd of C(10, 3) and P(10, 2)"):
    // the question with a number in each part's place, without an article
    // before it, is that capability's. An operation between them ("divided
    // by") is no function of them.
    size_t of = parts[0].first;
    static const std::unordered_set<std::string_view> before_values = {"the", "a", "an", "numbers", "values", "integers"};
    while (of > 0 && before_values.count(tokens[of - 1].text)) --of;
    if (of == 0 || tokens[of - 1].text != "of") of = 0;
    std::string text;
    std::vector<std::string> inner;
    for (size_t i = 0; i < tokens.size();) {
        const auto in = std::find_if(parts.begin(), parts.end(), [&](const FormPart& p) { return p.first == i; });
        if (in == parts.end()) {
            text += (i > 0 && tokens[i].space_before ? " " : "") + tokens[i].raw;
            ++i;
            continue;
        }
        const size_t article = text.rfind(' ') == std::string::npos ? 0 : text.rfind(' ') + 1;
        const std::string before = ask_lower(text.substr(article));
        if (before == "the" || before == "a" || before == "an") text.resize(article > 0 ? article - 1 : 0);
        text += " 7";
        inner.push_back(typed(*in));
        i = in->last;
    }
    // Only a capability named before "of" may take the parts: the question is retyped for none else.
    const QuestionTokens retyped = of > 1 ? ask_tokenize(text) : QuestionTokens{};
    for (const NamedCapability& n : of > 1 ? ask_named_capabilities(pack, index, retyped) : std::vector<NamedCapability>{}) {
        // The retyped question keeps the tokens before the first part as typed.
        if (n.last + 2 != of || std::any_of(parts.begin(), parts.end(), [&](const FormPart& p) { return p.form->key == n.key; }))
            continue;
        if (std::any_of(parts.begin(), parts.end(), [&](const FormPart& p) { return ask_holds_the_asking(tokens, p.first, p.last); }))
            break;
        const JsonValue read = ask_reply_to_words(pack, shared, retyped);
        if (ask_reply_text(read, "capability") == n.key && ask_reply_text(read, "outcome") == SOLVED)
            return Opening{n.key, ask_questions_of_their_own(inner), {}};
        break;
    }
    // A second part after a word that takes the first back ("What is 17 mod 5?
    // Sorry, 17 mod 6.") is no second question: it is said in the first one's
    // place, and its values are the ones the page holds.
    if (const std::optional<size_t> corrected = ask_values_corrected_at(tokens);
        parts.size() == 2 && corrected && parts[0].last <= *corrected && *corrected <= parts[1].first &&
        parts[0].form->key == parts[1].form->key)
        return Opening{parts[1].form->key,
                       "'" + typed(parts[1]) + "' is said in place of '" + typed(parts[0]) + "', which this reader does not read",
                       clone_named_inputs(parts[1].inputs)};
    // A later part after a word that takes back what was written before, of another form
    // ("Solve x ≡ 1 (mod 3), x ≡ 3 (mod 5). Sorry, x ≡ 4 (mod 5)."), is no second question
    // either: what it takes back is not read, so the correction is named as typed.
    if (const std::optional<size_t> corrected = ask_values_corrected_at(tokens);
        parts.size() >= 2 && corrected && parts[0].last <= *corrected && *corrected <= parts.back().first)
        return Opening{parts[0].form->key,
                       "the question says '" + ask_typed_part(tokens, *corrected, parts.back().last) +
                           "', which this reading does not account for",
                       {}};
    // Parts that each stand as the value of an unknown ("x ≡ 2 (mod 3) or x ≡
    // 3 (mod 5)") are conditions on it, no questions of their own: none of
    // their values is an input of the part's capability.
    const auto condition_from = [&](const FormPart& p) -> size_t {
        if (p.first < 2) return p.first;
        const std::string& rel = tokens[p.first - 1].raw;
        if (rel == "\u2261" || rel == "=" || rel == "\u2245") return p.first - 2;
        if (p.first >= 3 && tokens[p.first - 1].text == "to" && tokens[p.first - 2].text == "congruent") return p.first - 3;
        return p.first;
    };
    if (std::all_of(parts.begin(), parts.end(), [&](const FormPart& p) { return condition_from(p) < p.first; })) {
        std::string conditions;
        for (size_t i = 0; i < parts.size(); ++i)
            conditions += std::string(i == 0 ? "'" : i + 1 == parts.size() ? " and '" : ", '") +
                          ask_typed_part(tokens, condition_from(parts[i]), parts[i].last) + "'";
        return Opening{parts[0].form->key, "the conditions " + conditions + " are not read", {}};
    }
    // A part with its result written after it ("We know P(5, 2) = 20. Compute P(7, 3).") is a
    // worked example, no question: the one asked is the part without its result.
    // Where the result's number ends, the "=" closing the part or standing right after it; 0 for none.
    const auto stated = [&](const FormPart& p) -> size_t {
        for (size_t e = p.last > p.first + 1 ? p.last - 1 : p.last; e <= p.last; ++e)
            if (e + 1 < tokens.size() && tokens[e].raw == "=" && tokens[e + 1].kind == TokenKind::NumberToken) return e + 2;
        return 0;
    };
    if (const size_t result_end = parts.size() == 2 && !stated(parts[1]) ? stated(parts[0]) : 0)
        return Opening{parts[1].form->key,
                       "the question says '" + ask_typed_part(tokens, parts[0].first, result_end) +
                           "', which this reading does not account for",
                       {}};
    // Parts joined by a sign ("Σm(0, 2, 6) + d(4)") write one expression, no two questions: what
    // follows the first part is named as not read.
    if (parts.size() == 2 && parts[1].first == parts[0].last + 1 && tokens[parts[0].last].kind == TokenKind::PunctToken) {
        static const std::unordered_set<std::string_view> signs = {"+", "-", "*", "/", "\u00D7", "\u00B7", "\u2212"};
        if (signs.count(tokens[parts[0].last].raw))
            return Opening{parts[0].form->key, "'" + ask_typed_part(tokens, parts[0].last, parts[1].last) + "' is not read",
                           clone_named_inputs(parts[0].inputs)};
    }
    std::string named;
    for (size_t i = 0; i < parts.size(); ++i)
        named += std::string(i == 0 ? "'" : i + 1 == parts.size() ? " and '" : ", '") + typed(parts[i]) + "'";
    return Opening{parts[0].form->key, named + " are " + (parts.size() == 2 ? "two" : "several") +
                                           " questions, which this reader does not work out together",
                   clone_named_inputs(parts[0].inputs)};
}

std::optional<Opening> ask_named_beside(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                        const FormWithin& within) {
    std::vector<char> outside(tokens.size(), 0);
    for (size_t i : within.skipped)
        if (i < tokens.size()) outside[i] = 1;
    const size_t from = static_cast<size_t>(std::find(outside.begin(), outside.end(), 0) - outside.begin());
    const size_t to = static_cast<size_t>(std::find(outside.begin() + static_cast<std::ptrdiff_t>(from), outside.end(), 1) -
                                          outside.begin());
    const WordSet own = name_and_key_words(pack, within.form->key);
    const auto joins = [&](size_t a, size_t b) {
        bool joined = false;
        for (size_t i = a; i < b; ++i) {
            const std::string& w = tokens[i].text;
            if (w == "and" || w == "or" || w == "," || w == "vs" || w == "versus") joined = true;
            else if (w != "the" && w != "a" && w != "an") return false;
        }
        return joined;
    };
    for (const NamedCapability& n : ask_named_capabilities(pack, index, tokens)) {
        if (n.key == within.form->key || n.own_words < 1 || n.last >= from || !joins(n.last + 1, from)) continue;
        if (std::all_of(n.words.begin(), n.words.end(), [&](const std::string& w) { return ask_is_stop_word(w) || own.count(w); }))
            continue;
        return Opening{n.key, "'" + ask_typed_part(tokens, n.first, n.last + 1) + "' and '" + ask_typed_part(tokens, from, to) +
                                  "' are two questions, which this reader does not work out together",
                       {}};
    }
    return std::nullopt;
}

}  // namespace wy
