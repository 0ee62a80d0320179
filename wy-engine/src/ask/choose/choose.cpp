// Choosing among the readings of the word path: order, negating words, the
// preference for complete formula readings, the debug trace, and the reply:
// OUT_OF_SCOPE, the best reading's NEEDS_INPUT, an answer, or AMBIGUOUS.
#include <algorithm>
#include <limits>
#include <optional>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <unordered_map>

#include "ask/ask.hpp"
#include "ask/text/quote_marks.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/choose/choose.hpp"
#include "ask/words/fuzzy_match.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/words/bound_words.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/parts/left_aside.hpp"
#include "ask/choose/named_capability.hpp"
#include "ask/choose/negation_doubt.hpp"
#include "ask/choose/read_for_capability.hpp"
#include "ask/words/spelling.hpp"
#include "ask/values/typed_text.hpp"
#include "ask/choose/question_account.hpp"
#include "ask/question_memo.hpp"
#include "ask/answer_of_use.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/roles/role_account.hpp"
#include "ask/word_sets.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/words/name_words.hpp"
#include "text/utf8.hpp"

namespace wy {

const std::array<std::string_view, 27> ASK_NEGATION_WORDS = {
    "no", "not", "nor", "cant", "dont", "isnt", "wont", "omit", "never", "arent", "except", "ignore",
    "rather", "cannot", "doesnt", "without", "neither", "instead", "neglect", "ignoring", "shouldnt",
    "omitting", "excluding", "clockwise", "neglecting", "anticlockwise", "counterclockwise",
};

namespace {

// Whether a word carries a superscript digit or minus ("number²", "phi⁻¹").
bool choose_word_has_superscript(std::string_view raw) {
    static constexpr std::string_view kMarks[] = {"\u00B9", "\u00B2", "\u00B3", "\u2070", "\u2074", "\u2075", "\u2076",
                                                  "\u2077", "\u2078", "\u2079", "\u207B"};
    return std::any_of(std::begin(kMarks), std::end(kMarks), [&](std::string_view m) { return raw.find(m) != std::string_view::npos; });
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(separator) : "") + parts[i];
    return out;
}

// The model's word a word typed wrong stands for, in the number the question typed it in: "divisers"
// stands for "divisors", though the name it was matched against writes "divisor", since the plural is
// what the question asks with ("how many divisors ..."). Only a plural the dictionary knows is made.
std::string plural_kept(std::string_view typed, const std::string& meant) {
    const std::string lower = ask_lower(typed);
    if (!lower.ends_with('s') || lower.ends_with("ss") || meant.ends_with('s') || lower.find('-') != std::string::npos)
        return meant;
    const std::string plural = meant + "s";
    return ask_is_word_of_language(plural) ? plural : meant;
}

void sort_readings(std::vector<Reading>& readings) {
    std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.key < b.key;
    });
}

void keep_relation_readings(const ModelPack& pack, std::vector<Reading>& readings) {
    if (pack.relations.empty()) return;
    auto is_relation = [&](const Reading& r) { return pack_find_procedure(pack.relations, r.key) != nullptr; };
    for (const Reading& r : readings)
        if (r.complete() && is_relation(r)) {
            std::erase_if(readings, [&](const Reading& x) { return !is_relation(x); });
            return;
        }
}

// A Debug-style quoted text: quote, backslash and control characters escaped.
std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (size_t pos = 0; pos < s.size();) {
        char32_t c = utf8_decode_at(s, pos);
        switch (c) {
            case U'"': out += "\\\""; break;
            case U'\\': out += "\\\\"; break;
            case U'\n': out += "\\n"; break;
            case U'\r': out += "\\r"; break;
            case U'\t': out += "\\t"; break;
            default:
                if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    utf8_append(out, c);
                }
        }
    }
    return out + "\"";
}

std::string quoted_list(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + quoted(texts[i]);
    return out + "]";
}

void debug_trace(const std::vector<Reading>& readings) {
    const char* flag = std::getenv("WY_ASK_DEBUG");
    if (!flag || std::string_view(flag) != "1") return;
    for (size_t i = 0; i < readings.size() && i < ASK_DEBUG_READINGS; ++i) std::fputs(ask_debug_line(readings[i]).c_str(), stderr);
}

// The folded head words of the meaning of the output a reading asks for.
std::optional<std::vector<std::string>> target_meaning_words(const ModelPack& pack, const Reading& r) {
    const Procedure* p = pack_find_procedure(pack.procedures, r.key);
    if (!p || !r.target) return std::nullopt;
    for (const OutputDecl& o : p->outputs) {
        if (o.symbol != *r.target) continue;
        QuestionTokens t = ask_tokenize(o.meaning);
        std::vector<std::string> head = ask_asked_phrase(t, 0, t.size()).head;
        if (head.empty()) return std::nullopt;
        for (std::string& w : head) w = ask_fold_word(w);
        return head;
    }
    return std::nullopt;
}

bool same_quantity(const ModelPack& pack, const Reading& a, const Reading& b) {
    if (a.target && b.target) return *a.target == *b.target;
    std::optional<std::vector<std::string>> wa = target_meaning_words(pack, a);
    return wa && wa == target_meaning_words(pack, b);
}

void make_ambiguous(JsonValue& reply, std::string message) {
    reply.set("outcome", JsonValue::string(std::string(AMBIGUOUS)));
    std::erase_if(reply.members(), [](const JsonValue::Member& m) { return m.first == "answer"; });
    reply.set("message", JsonValue::string(std::move(message)));
}

// An edge written as "1-2" or "A-B", or a list of pairs "[[1, 2], ...]". One pair of numbers
// alone, in a question that names no graph, is a range ("the digits 0-9").
bool writes_graph(const QuestionTokens& t) {
    static constexpr std::array<std::string_view, 9> kGraphWords = {"graph", "edge", "vertex", "vertice", "node",
                                                                    "tree", "digraph", "dag", "arc"};
    size_t number_pairs = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind == TokenKind::ListToken && (t[i].raw.rfind("[[", 0) == 0 || t[i].raw.rfind("[(", 0) == 0)) return true;
        if (i + 2 < t.size() && t[i].kind == TokenKind::NumberToken && t[i + 1].raw == "-" && !t[i + 1].space_before &&
            t[i + 2].kind == TokenKind::NumberToken && !t[i + 2].space_before)
            ++number_pairs;
        if (t[i].kind == TokenKind::WordToken && t[i].raw.size() == 3 && t[i].raw[1] == '-' && ask_is_upper(static_cast<unsigned char>(t[i].raw[0])) &&
            ask_is_upper(static_cast<unsigned char>(t[i].raw[2])))
            return true;
    }
    if (number_pairs != 1) return number_pairs >= 2;
    // One pair alone writes an edge only beside a word of graphs: the words are cut only then.
    for (const QuestionToken& token : t)
        if (token.kind == TokenKind::WordToken)
            for (const std::string& w : ask_words(token.text))
                if (ask_in_list(kGraphWords, w)) return true;
    return false;
}

bool arithmetic_sign_at(const QuestionTokens& t, size_t k) {
    static constexpr std::array<std::string_view, 6> kSigns = {"+", "-", "*", "/", "^", "\u00b7"};
    return k < t.size() && t[k].kind == TokenKind::PunctToken && ask_in_list(kSigns, t[k].raw);
}

// The names the question gives a number to with "=" ("d = 389", "n=703"), each once, as typed in lower case.
// A side of an equation ("a + b + c + d = 12", "x = 5 + 3") names nothing, nor does a bracket's aside ("Q8 (n = 12):").
std::vector<std::string> names_given_values(const QuestionTokens& t) {
    std::vector<std::string> names;
    for (size_t i = 0; i + 2 < t.size(); ++i) {
        const std::string& w = t[i].raw;
        if (t[i].kind != TokenKind::WordToken || t[i + 1].raw != "=" || t[i + 2].kind != TokenKind::NumberToken || w.empty() ||
            (i > 0 && (arithmetic_sign_at(t, i - 1) || t[i - 1].raw == "(" || t[i - 1].raw == "[")) || arithmetic_sign_at(t, i + 3) ||
            !std::all_of(w.begin(), w.end(), [](unsigned char c) { return ask_is_upper(c) || (c >= 'a' && c <= 'z') || c == '_'; }))
            continue;
        if (std::find(names.begin(), names.end(), t[i].text) == names.end()) names.push_back(t[i].text);
    }
    return names;
}

// Whether a name given a value stands elsewhere beside a sign of arithmetic ("a^2 + b^2 for a = 3"), or
// right after a number written against it, its coefficient ("2x mod 7" for x = 5).
bool computes_with_given_names(const QuestionTokens& t, const std::vector<std::string>& names) {
    const auto sign = [&](size_t k) { return arithmetic_sign_at(t, k); };
    const auto coefficient_before = [&](size_t i) {
        return i > 0 && t[i - 1].kind == TokenKind::NumberToken && !t[i].space_before;
    };
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != TokenKind::WordToken || (i + 1 < t.size() && t[i + 1].raw == "=")) continue;
        // A power of the name ("a^2") is the name with a sign of its own.
        const size_t caret = t[i].text.find('^');
        if (std::find(names.begin(), names.end(), t[i].text.substr(0, caret)) == names.end()) continue;
        if (caret != std::string::npos || sign(i + 1) || (i > 0 && sign(i - 1)) || coefficient_before(i)) return true;
    }
    return false;
}

// Whether a reading's capability has an input of each name.
bool takes_every_name(const ModelPack& pack, const Reading& r, const std::vector<std::string>& names) {
    const Procedure* p = pack_find_procedure(pack.procedures, r.key);
    return p && std::all_of(names.begin(), names.end(), [&](const std::string& name) {
               return std::any_of(p->inputs.begin(), p->inputs.end(), [&](const InputDecl& in) { return in.symbol == name; });
           });
}

// Whether a reading's capability has an input of none of the names.
bool takes_no_name(const ModelPack& pack, const Reading& r, const std::vector<std::string>& names) {
    const Procedure* p = pack_find_procedure(pack.procedures, r.key);
    return p && std::none_of(names.begin(), names.end(), [&](const std::string& name) {
               return std::any_of(p->inputs.begin(), p->inputs.end(), [&](const InputDecl& in) { return in.symbol == name; });
           });
}

bool takes_graph(const ModelPack& pack, const std::string& key) {
    const Procedure* p = pack_find_procedure(pack.procedures, key);
    return p && std::any_of(p->inputs.begin(), p->inputs.end(), [](const InputDecl& in) { return in.kind == "graph"; });
}

bool takes_formula(const ModelPack& pack, const std::string& key) {
    const Procedure* p = pack_find_procedure(pack.procedures, key);
    return p && std::any_of(p->inputs.begin(), p->inputs.end(), [](const InputDecl& in) {
               return in.type == "text" && ask_lower(in.meaning).find("formula") != std::string::npos;
           });
}

// Whether a capability takes no number: each of its inputs is a text, a choice or a truth value.
bool takes_no_number(const ModelPack& pack, const std::string& key) {
    const Procedure* p = pack_find_procedure(pack.procedures, key);
    return p && std::all_of(p->inputs.begin(), p->inputs.end(), [](const InputDecl& in) {
               return in.type == "text" || in.type == "choice" || in.type == "boolean";
           });
}

// Whether a capability takes what the question writes and gives what it
// asks: a question that writes a graph asks of one that takes a graph, one
// that writes a formula with a logic connective ("p \u2295 q") of one that
// takes a formula; "how many" of one that gives a number, "is it ..." of one
// that gives a yes or no.
// What the tokens write and ask, as Fit weighs a capability against them.
struct FitOfTokens {
    bool graph = false;
    bool formula = false;
    const char* wanted = nullptr;
};

// The choice of a reading and each reading of a named capability ask it of the same tokens.
thread_local AskTokensMemo<FitOfTokens> t_fits;

struct Fit {
    const ModelPack& pack;
    bool graph;
    bool formula;
    const char* wanted;
    Fit(const ModelPack& p, const QuestionTokens& tokens) : Fit(p, t_fits.get(tokens, [&] { return of_tokens(tokens); })) {}
    Fit(const ModelPack& p, const FitOfTokens& of) : pack(p), graph(of.graph), formula(of.formula), wanted(of.wanted) {}
    static FitOfTokens of_tokens(const QuestionTokens& tokens) {
        FitOfTokens of;
        of.graph = writes_graph(tokens);
        of.formula = !ask_formula_variables(tokens).empty();
        const AskedForm form = ask_question_form(tokens).form;
        if (form == AskedForm::Count) of.wanted = "number";
        if (form == AskedForm::Being || form == AskedForm::Having || form == AskedForm::YesNo || asks_each(tokens))
            of.wanted = "boolean";
        return of;
    }
    // "Which of 91, 97 and 101 are prime?": a yes or no asked of each value listed.
    static bool asks_each(const QuestionTokens& t) {
        for (size_t i = 0; i + 2 < t.size(); ++i) {
            if (t[i].text != "which" || t[i + 1].text != "of") continue;
            bool value = false;
            for (size_t j = i + 2; j < t.size(); ++j) {
                const QuestionToken& x = t[j];
                if (x.kind == TokenKind::NumberToken || x.kind == TokenKind::ListToken) value = true;
                else if (x.text == "is" || x.text == "are") return value;
                else if (x.kind == TokenKind::WordToken && !ask_is_stop_word(x.text) && x.text != "number" &&
                         x.text != "numbers" && x.text != "integers" && x.text != "following")
                    return false;
                else if (x.kind == TokenKind::PunctToken && x.raw != ",") return false;
            }
            return false;
        }
        return false;
    }
    bool operator()(const std::string& key) const {
        const Procedure* p = pack_find_procedure(pack.procedures, key);
        if (!p) return true;
        if (graph && !takes_graph(pack, key)) return false;
        if (formula && !takes_formula(pack, key)) return false;
        return !wanted || std::any_of(p->outputs.begin(), p->outputs.end(), [&](const OutputDecl& o) { return o.kind == wanted; });
    }
};

// The named capability whose one-word name is the verb opening a clause of the question (the
// clause's first word, a determiner, a value or a noun and its value after it), where `chosen` does not write that word
// and is its sibling: the one of them the question names most.
const NamedCapability* named_by_opening_verb(const ModelPack& pack, const QuestionTokens& tokens,
                                             const std::vector<NamedCapability>& named, const NamedCapability& chosen,
                                             const std::vector<Reading>& readings) {
    // Of siblings named alike, the one whose reading leaves fewest values unread ("with p = 61, q = 53"
    // are the primes of decryption from p, q and e, not a private exponent's).
    const auto unread = [&](const std::string& key) {
        for (const Reading& r : readings)
            if (r.key == key) return r.unread;
        return std::numeric_limits<size_t>::max();
    };
    static constexpr std::array<std::string_view, 7> kDeterminers = {"the", "a", "an", "this", "that", "my", "each"};
    const auto names_word = [&](const Procedure& p, const std::string& w) {
        return std::any_of(p.keywords.begin(), p.keywords.end(), [&](const std::string& k) {
            const std::vector<std::string> ws = ask_words(k);
            return ws.size() == 1 && ws.front() == w;
        });
    };
    // A word the meaning of a value it takes or gives writes names that value, not the act: "plaintext
    // 467" after a comma labels the number, where "decrypt 2790" says what is done to it.
    const auto names_a_value = [](const Procedure& p, const std::string& w) {
        const auto writes = [&](const std::string& meaning) {
            const std::vector<std::string> ws = ask_words(meaning);
            return std::find(ws.begin(), ws.end(), w) != ws.end();
        };
        return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const InputDecl& in) { return writes(in.meaning); }) ||
               std::any_of(p.outputs.begin(), p.outputs.end(), [&](const OutputDecl& o) { return writes(o.meaning); });
    };
    // Siblings: their names share a word the question writes ("RSA" of "RSA encryption" and "RSA decryption").
    // The words are gathered only once a clause opens on a verb: most questions open none.
    std::optional<WordSet> said;
    const auto shares_a_name = [&](const Procedure& a, const Procedure& b) {
        if (!said) {
            said.emplace();
            for (const QuestionToken& t : tokens)
                if (t.kind == TokenKind::WordToken)
                    for (std::string& w : ask_words(t.text)) said->insert(std::move(w));
        }
        const std::vector<std::string> of_a = ask_words(a.name), of_b = ask_words(b.name);
        return std::any_of(of_a.begin(), of_a.end(), [&](const std::string& w) {
            return said->count(w) > 0 && std::find(of_b.begin(), of_b.end(), w) != of_b.end();
        });
    };
    const Procedure* was = pack_find_procedure(pack.procedures, chosen.key);
    if (!was) return nullptr;
    for (size_t k = 0; k + 1 < tokens.size(); ++k) {
        const bool opens = k == 0 || (tokens[k - 1].kind == TokenKind::PunctToken &&
                                      (tokens[k - 1].raw == "," || tokens[k - 1].raw == ":" || tokens[k - 1].raw == ";" ||
                                       tokens[k - 1].raw == "." || tokens[k - 1].raw == "?" || tokens[k - 1].raw == "!"));
        if (!opens || tokens[k].kind != TokenKind::WordToken) continue;
        const QuestionToken& next = tokens[k + 1];
        // The thing acted on may be named bare before its value ("Decrypt ciphertext 2790").
        const bool named_value = next.kind == TokenKind::WordToken && !ask_is_stop_word(next.text) && k + 2 < tokens.size() &&
                                 tokens[k + 2].kind == TokenKind::NumberToken;
        if (!(next.kind == TokenKind::NumberToken || named_value ||
              (next.kind == TokenKind::WordToken && ask_in_list(kDeterminers, next.text))))
            continue;
        const std::vector<std::string> ws = ask_words(tokens[k].text);
        if (ws.size() != 1 || names_word(*was, ws.front())) continue;
        const NamedCapability* best = nullptr;
        for (const NamedCapability& n : named) {
            const Procedure* p = pack_find_procedure(pack.procedures, n.key);
            if (!p || n.key == chosen.key || !names_word(*p, ws.front()) || names_a_value(*p, ws.front()) ||
                !shares_a_name(*p, *was))
                continue;
            if (!best || n.cover > best->cover || (n.cover == best->cover && unread(n.key) < unread(best->key))) best = &n;
        }
        if (best) return best;
    }
    return nullptr;
}

// Where the last sentence, the one ending in the question's mark, begins: after the end mark of
// the sentence before it. None where the question is one sentence or asks with no mark.
std::optional<size_t> asking_sentence_start(const QuestionTokens& t) {
    const auto is_end = [&](size_t k) {
        return t[k].kind == TokenKind::PunctToken && (t[k].raw == "." || t[k].raw == "?" || t[k].raw == "!");
    };
    size_t mark = t.size();
    while (mark > 0 && !(t[mark - 1].kind == TokenKind::PunctToken && t[mark - 1].raw == "?")) --mark;
    if (mark == 0) return std::nullopt;
    for (size_t k = mark - 1; k-- > 0;)
        if (is_end(k)) return k + 1;
    return std::nullopt;
}

// The reading of the capability the question names, where it names one
// more than it names the best reading's: a word of a name typed wrong, a name
// or key of two words or more written whole ("is prime"), or a name that
// weighs as much as the best reading's and more of its names written ("RSA"
// and "encrypt" against "RSA"). A name of one word that the best reading's
// capability does not write is no more than a stray word of its own
// ("permutations of the letters" stays with the arrangements of a word).
// Among capabilities named alike, the reading that leaves the fewest values
// unplaced, then the one named by its own name or key, then the higher score,
// then the fewer inputs to give. The reading
// is made now when the capability scored too low to be read; words typed
// wrong are read as meant, so the values around them are placed as the name
// says, and the reply says how they were read.
const Reading* reading_of_named(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                                const std::optional<std::string>& negation, std::vector<Reading>& readings) {
    const QuestionTokens& tokens = question.tokens;
    std::vector<NamedCapability> named = ask_named_capabilities(pack, index, tokens);
    if (named.empty()) return nullptr;
    // A name written as the noun a count asks of ("How many strnigs of length 4 from the digits 0 to
    // 9?") names what is counted; a heavier name written only beside it ("digits") names a thing the
    // question speaks of. The counted noun's name comes first, whatever the weights, unless the
    // heavier one is a name of more than one word ("no repeated letter"), a call's name ("stirling1(9,
    // 4)") or its capability writes a word of the noun itself, as typed or as meant ("permtuations ...
    // with no fixed points" of the derangements).
    if (const AskedNoun& noun = question.role.noun;
        question.role.form == AskedForm::Count && !noun.empty() && noun.last > noun.first && !named[0].symbol &&
        named[0].words.size() < 2) {
        const auto in_noun = [&](const NamedCapability& n) { return n.first >= noun.first && n.last < noun.last; };
        const auto outside = [&](const NamedCapability& n) { return n.last < noun.first || n.first >= noun.last; };
        const auto called = [&](const NamedCapability& n) {
            return n.last + 1 < tokens.size() && tokens[n.last + 1].raw == "(" && !tokens[n.last + 1].space_before;
        };
        std::vector<std::string> noun_words;
        for (size_t i = noun.first; i < noun.last && i < tokens.size(); ++i) {
            if (tokens[i].kind != TokenKind::WordToken) continue;
            // A word of pieces ("7-digit") writes each piece.
            std::string spaced = tokens[i].text;
            std::replace(spaced.begin(), spaced.end(), '-', ' ');
            for (const std::string& piece : ask_words(spaced)) noun_words.push_back(ask_fold_word(piece));
            for (const NamedCapability& n : named)
                for (const TypedWrong& typo : n.typos)
                    if (typo.token == i) noun_words.push_back(typo.meant);
        }
        const auto writes_noun = [&](const NamedCapability& n) {
            for (size_t c = 0; c < index.capabilities.size(); ++c)
                if (index.capabilities[c].key == n.key)
                    return std::any_of(noun_words.begin(), noun_words.end(),
                                       [&](const std::string& w) { return ask_capability_says(index, c, w); });
            return false;
        };
        // Nor where the best reading's capability writes the noun's name in its own texts ("codes" of
        // the Prüfer code): the name is a word of that one too, and the best reading stands.
        const auto writes_name = [&](const NamedCapability& n) {
            if (readings.empty()) return false;
            for (size_t c = 0; c < index.capabilities.size(); ++c)
                if (index.capabilities[c].key == readings[0].key)
                    return std::all_of(n.words.begin(), n.words.end(), [&](const std::string& w) {
                        return ask_is_stop_word(w) || ask_capability_says(index, c, w);
                    });
            return false;
        };
        if (outside(named[0]) && !called(named[0]) && !writes_noun(named[0]))
            if (auto asked = std::find_if(named.begin(), named.end(), in_noun); asked != named.end())
                if (!writes_name(*asked)) std::rotate(named.begin(), asked, asked + 1);
    }
    auto read = [&](const std::string& key) {
        return std::find_if(readings.begin(), readings.end(), [&](const Reading& r) { return r.key == key; });
    };
    auto alike = [](const NamedCapability& a, const NamedCapability& b) {
        return a.weight == b.weight && a.cover == b.cover;
    };
    const NamedCapability* top = nullptr;  // how the best reading's capability is named
    if (!readings.empty())
        for (const NamedCapability& n : named)
            if (n.key == readings[0].key) top = &n;
    const NamedCapability& first = named[0];
    const Fit fit(pack, tokens);
    // The best reading's capability writes the name's words in its own texts
    // ("permutations" of the arrangements of a word's letters): the name is
    // one of its words, no other capability's.
    const auto best_writes = [&](const NamedCapability& n) {
        if (readings.empty()) return false;
        for (size_t c = 0; c < index.capabilities.size(); ++c)
            if (index.capabilities[c].key == readings[0].key)
                return std::all_of(n.words.begin(), n.words.end(), [&](const std::string& w) {
                    return w.rfind("\u0192", 0) == 0 || ask_is_stop_word(w) || ask_capability_says(index, c, w);
                });
        return false;
    };
    // The best reading's capability, named by no word of the question, gives
    // nothing of what it asks ("Is the number prime?" of Next prime) where a
    // capability it names does.
    const bool misread = !readings.empty() && !top && !fit(readings[0].key) &&
                         std::any_of(named.begin(), named.end(), [&](const NamedCapability& n) {
                             return n.weight == first.weight && n.cover == first.cover && fit(n.key);
                         });
    // A capability named by its own name, which the best reading's capability never writes,
    // outweighs one that is named only through a common keyword ("Caesar-encrypt HELLO" names
    // the Caesar cipher; "encrypt" names the affine cipher no more than any other).
    // Not where the best reading reads every value and the named one leaves some unread ("Is 3, 3, 3, 3
    // the degree sequence of a bipartite graph?" writes degrees, which the bipartiteness test never takes).
    const auto reads_less = [&](const NamedCapability& n) {
        auto r = read(n.key);
        return r != readings.end() && readings[0].unread == 0 && readings[0].needs.empty() && r->unread > 0;
    };
    const bool own_over_keyword = top && top != &first && top->own == 0 && first.own > 0 && first.weight > top->weight &&
                                  !best_writes(first) && !reads_less(first);
    // A heavier name that holds every word the best reading's capability is named by names the question
    // more closely ("coefficient of x" of the binomial expansion over the "coefficients" of Bezout).
    const auto closer_name = [&] {
        // Not where the best reading holds a value of the question ("minimal sop of a & b | ..." is read
        // as a formula by the minimal sum of products, which the minterms' variant never takes).
        if (!top || top == &first || first.weight <= top->weight || top->words.empty() || readings.empty() ||
            !readings[0].inputs.empty() || reads_less(first))
            return false;
        return first.words.size() > top->words.size() && std::all_of(top->words.begin(), top->words.end(), [&](const std::string& w) {
                   return ask_is_stop_word(w) || std::find(first.words.begin(), first.words.end(), w) != first.words.end();
               });
    };
    const bool more = readings.empty() || !first.typos.empty() || first.own_words >= 2 || own_over_keyword || closer_name() ||
                      (top && top->weight == first.weight) || (first.symbol && (!top || top->weight < first.weight)) ||
                      misread || (!top && !best_writes(first));
    if (!more) return nullptr;
    const NamedCapability* chosen = &first;
    const Reading* chosen_reading = nullptr;
    // What the question asks for: "how many cycles" is a count, "is G a
    // cycle" a yes or no; of capabilities named alike, one that takes what the
    // question writes and gives what it asks comes first, then one whose own
    // name writes the words ("totient" of Euler's totient function, not of
    // RSA key generation, where it is a keyword); then the reading that
    // leaves least unread.
    const auto in_name = [&](const NamedCapability& n) {
        const Procedure* p = pack_find_procedure(pack.procedures, n.key);
        if (!p) return false;
        std::vector<std::string> name = ask_words(p->name);
        for (std::string& w : name) w = ask_fold_word(w);
        return std::all_of(n.words.begin(), n.words.end(), [&](const std::string& w) {
            return ask_is_stop_word(w) || std::find(name.begin(), name.end(), w) != name.end();
        });
    };
    // A capability that takes no text, whose reading finds the question asking about a word typed in
    // capitals it never mentions ("HELLO" of "Encrypt HELLO with E(x)=5x+8 mod 26" to RSA, which takes
    // the message as a number), fits it less than one named alike that may read that text.
    const auto misses_a_text = [&](const NamedCapability& n) {
        auto r = read(n.key);
        const Procedure* p = pack_find_procedure(pack.procedures, n.key);
        if (r == readings.end() || !p ||
            std::any_of(p->inputs.begin(), p->inputs.end(), [](const InputDecl& in) { return in.type == "text"; }))
            return false;
        ask_finish_reading(*r);
        static constexpr std::string_view kOpen = "the question asks about '", kClose = "', which this capability does not mention";
        return std::any_of(r->doubt.begin(), r->doubt.end(), [&](const std::string& d) {
            if (!d.starts_with(kOpen) || !d.ends_with(kClose)) return false;
            const std::string word = d.substr(kOpen.size(), d.size() - kOpen.size() - kClose.size());
            return std::any_of(tokens.begin(), tokens.end(), [&](const QuestionToken& t) {
                return t.kind == TokenKind::WordToken && t.text == word && ask_char_count(t.raw) >= 4 && ask_in_capitals(t.raw);
            });
        });
    };
    const auto kind = [&](const NamedCapability& n) { return std::make_tuple(!fit(n.key), misses_a_text(n), !in_name(n)); };
    // The numbers written, each value once ("Is 97 prime? Ist 97 eine Primzahl?" writes one).
    std::vector<std::string> values_written;
    for (const QuestionToken& t : tokens)
        if (t.kind == TokenKind::NumberToken && std::find(values_written.begin(), values_written.end(), t.raw) == values_written.end())
            values_written.push_back(t.raw);
    const size_t numbers_written = values_written.size();
    const auto holds_the_numbers = [&](const std::string& key) {
        const Procedure* p = pack_find_procedure(pack.procedures, key);
        if (!p) return false;
        size_t room = 0;
        for (const InputDecl& in : p->inputs) {
            if (in.kind != "number") continue;
            if (in.type == "vector") return true;
            ++room;
        }
        return numbers_written <= room;
    };
    for (const NamedCapability& n : named) {
        if (!alike(n, first)) break;
        if (kind(n) < kind(*chosen)) chosen = &n;
    }
    const auto best_kind = kind(*chosen);
    for (const NamedCapability& n : named) {
        if (!alike(n, first)) break;
        auto r = read(n.key);
        if (r == readings.end() || kind(n) != best_kind) continue;
        const Reading* c = chosen_reading;
        // At an equal score, one whose inputs can hold every number the question writes ("Are 35 and
        // 64 coprime?" writes two, which a list of numbers holds and a single n never does). Last, the
        // reading's place among the readings.
        const auto rank = [&](const Reading& x, const NamedCapability& m) {
            return std::make_tuple(x.unread, -m.own, -x.score, !holds_the_numbers(x.key), x.needs.size(), &x - readings.data());
        };
        if (!c || rank(*r, n) < rank(*c, *chosen)) chosen = &n, chosen_reading = &*r;
    }
    // Two capabilities named each by its own name, one after the other ("the
    // Catalan number or the Bell number", "Lucas and Fibonacci numbers of
    // 10"), are two questions: the one named first opens, whichever name
    // weighs more. A name whose words the other's holds ("prime" and "next
    // prime") names one capability less closely, not another.
    const auto within = [](const NamedCapability& a, const NamedCapability& b) {
        return std::all_of(a.words.begin(), a.words.end(), [&](const std::string& w) {
            return ask_is_stop_word(w) || std::find(b.words.begin(), b.words.end(), w) != b.words.end();
        });
    };
    const auto before = [&](const NamedCapability& a, const NamedCapability& b) {
        return a.own_words >= 1 && b.own_words >= 1 && a.last < b.first && !within(a, b) && !within(b, a) &&
               fit(a.key) >= fit(b.key);
    };
    const NamedCapability* later = nullptr;  // the capability named after the one opened
    for (const NamedCapability& n : named)
        if (before(n, *chosen)) {
            if (!later) later = chosen;
            chosen = &n;
            auto r = read(chosen->key);
            chosen_reading = r == readings.end() ? nullptr : &*r;
        }
    // The verb that opens a clause says what is done: a sibling named by it ("encrypt the plaintext
    // 42", "decrypt the ciphertext 2790") opens over one named by the thing it acts on, which is the
    // other's result ("plaintext" of decryption).
    if (const NamedCapability* verb = named_by_opening_verb(pack, tokens, named, *chosen, readings)) {
        chosen = verb;
        auto r = read(chosen->key);
        chosen_reading = r == readings.end() ? nullptr : &*r;
    }
    // A capability named only in a sentence before the one that asks ("My locker combination is 7919.
    // Is that prime?"), giving nothing of the kind that sentence asks, yields to one named where the
    // question asks that gives it: a story's word does not outweigh the question's own.
    // The sentences before it ask nothing themselves ("Construct the truth table of ... Is it a tautology?"
    // asks twice).
    const std::optional<size_t> asks_from = asking_sentence_start(tokens);
    if (asks_from && chosen->last < *asks_from && !fit(chosen->key) &&
        ask_question_form(QuestionTokens(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(*asks_from))).form == AskedForm::None)
        for (const NamedCapability& n : named)
            if (n.last >= *asks_from && fit(n.key)) {
                chosen = &n;
                auto r = read(chosen->key);
                chosen_reading = r == readings.end() ? nullptr : &*r;
                break;
            }
    if (std::getenv("WY_ASK_DEBUG"))
        for (const NamedCapability& n : named)
            std::fprintf(stderr, "named %s weight %.3f cover %.3f own %.3f%s\n", n.key.c_str(), static_cast<double>(n.weight),
                         static_cast<double>(n.cover), static_cast<double>(n.own), n.key == chosen->key ? " (opened)" : "");
    const Procedure* p = pack_find_procedure(pack.procedures, chosen->key);
    if (!p) return nullptr;
    auto it = read(chosen->key);
    if (it != readings.end() && chosen->typos.empty()) {
        ask_finish_reading(*it);
        return &*it;
    }

    QuestionTokens meant = tokens;
    std::vector<std::string> written, as;
    // A word of the language written as another form of the word meant ("converted" for
    // "convert") is that word, not one typed wrong; another word of the language
    // ("compositions" near "decomposition") is itself, never read as the model's.
    const auto kept_as_typed = [&](const TypedWrong& typo) {
        // A power written on the word ("number²", "phi²") acts on what the word
        // names: the word with it is no typing of the word without it.
        if (choose_word_has_superscript(tokens[typo.token].raw)) return true;
        const std::string typed_lower = ask_lower(tokens[typo.token].raw);
        const bool form_of_meant = typed_lower.starts_with(typo.meant) || typo.meant.starts_with(typed_lower) ||
                                   ask_fold_word(typed_lower) == ask_fold_word(typo.meant);
        return !form_of_meant && ask_is_word_of_language(tokens[typo.token].raw);
    };
    for (const TypedWrong& typo : chosen->typos) {
        if (kept_as_typed(typo)) continue;
        // In a word of pieces joined by hyphens ("Möbius-Funktion") only the
        // piece typed wrong stands for the capability's word: the others stay.
        const std::string& raw = tokens[typo.token].raw;
        std::string whole = plural_kept(raw, typo.meant);
        if (raw.find('-') != std::string::npos) {
            std::vector<std::string> pieces;
            for (size_t from = 0;;) {
                const size_t at = raw.find('-', from);
                pieces.push_back(raw.substr(from, at == std::string::npos ? at : at - from));
                if (at == std::string::npos) break;
                from = at + 1;
            }
            const std::vector<std::string> one = {typo.meant};
            for (std::string& piece : pieces)
                if (!ask_fuzzy_match(one, ask_lower(piece), false).empty()) {
                    piece = typo.meant;
                    whole = join(pieces, "-");
                    break;
                }
        }
        meant[typo.token].raw = whole;
        meant[typo.token].text = whole == typo.meant ? whole : ask_without_marks(ask_lower(whole));
        // A word of the language ("converted" for "convert") is that word, not one typed wrong.
        if (ask_is_word_of_language(tokens[typo.token].raw)) continue;
        written.push_back(ask_whole_text(tokens[typo.token].raw));
        as.push_back(whole);
    }
    // The question as typed was tried through filler words already; as meant it was not.
    Reading r = ask_read_for_capability(pack, index, *p, meant, !chosen->typos.empty());
    r.score = it != readings.end() ? it->score : 0.0f;
    for (const TypedWrong& typo : chosen->typos)
        if (typo.token < r.read.size() && !kept_as_typed(typo)) r.read[typo.token] = true;
    if (!written.empty()) {
        r.doubt.insert(r.doubt.begin(), written.size() == 1
                                            ? "'" + written[0] + "' is read as '" + as[0] + "'"
                                            : "'" + join(written, "', '") + "' are read as '" + join(as, "', '") + "'");
    }
    if (negation)
        if (std::optional<std::string> own = ask_negation_doubt_of(*p, tokens)) r.doubt.push_back(std::move(*own));
    // The question is accounted for as meant: "is 561 a prme number?" asks
    // whether 561 is a prime number, which the primality test tells.
    ask_account_for_question(pack, index, chosen->typos.empty() ? question : *ask_question_facts(meant), r);
    // The one named first opens; what is asked of the other stays unread.
    if (later && r.complete())
        r.doubt.push_back("the question also asks about '" + ask_typed_part(tokens, later->first, later->last + 1) +
                          "', which this reading does not account for");
    if (it != readings.end()) {
        *it = std::move(r);
        return &*it;
    }
    readings.push_back(std::move(r));
    return &readings.back();
}

// The doubts the account of the question's roles raises against a reading, worked out on a copy.
std::vector<std::string> role_doubts(const ModelPack& pack, const AskIndex& index, const QuestionRole& role,
                                     const QuestionTokens& tokens, const Reading& r) {
    Reading copy = r;
    std::vector<bool> read(tokens.size(), r.read.empty());
    for (size_t i = 0; i < r.read.size() && i < tokens.size(); ++i) read[i] = r.read[i];
    std::vector<std::string> doubts;
    ask_account_for_roles(pack, index, role, tokens, read, copy, doubts);
    return doubts;
}

// Whether the account, for the question's roles as `role` has them, finds that no result of the
// reading's capability gives what is asked.
bool gives_nothing_of(const ModelPack& pack, const AskIndex& index, const QuestionRole& role, const QuestionTokens& tokens,
                      const Reading& r) {
    const std::vector<std::string> doubts = role_doubts(pack, index, role, tokens, r);
    return std::any_of(doubts.begin(), doubts.end(),
                       [](const std::string& d) { return d.find("; this capability gives ") != std::string::npos; });
}

// Whether the question asks, by its form and noun ("how many divisors"), for what no result of
// the reading's capability gives.
bool gives_nothing_asked(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                         const QuestionTokens& tokens, const Reading& r) {
    return gives_nothing_of(pack, index, question.role, tokens, r);
}

// Whether the reading's capability counts what the asked noun's qualifiers narrow ("divisors" of "how
// many even divisors"): no result counts the noun as qualified, but its count is the nearest one given.
bool counts_the_head(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                     const QuestionTokens& tokens, const Reading& r) {
    const QuestionRole& role = question.role;
    if (role.form != AskedForm::Count || role.noun.words.size() < 2 || role.noun.last == 0) return false;
    QuestionRole head = role;
    head.noun.words = {role.noun.head()};
    head.noun.first = role.noun.last - 1;
    return !gives_nothing_of(pack, index, head, tokens, r);
}

// Whether the question's form asks what no result of the reading's capability tells: a count or a
// thing it does not give, or a yes or no it does not tell ("Is it prime?" of the n-th prime).
bool tells_nothing_asked(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                         const QuestionTokens& tokens, const Reading& r) {
    const std::vector<std::string> doubts = role_doubts(pack, index, question.role, tokens, r);
    return std::any_of(doubts.begin(), doubts.end(), [](const std::string& d) {
        return d.find("; this capability gives ") != std::string::npos ||
               (d.starts_with("the question asks whether ") && d.ends_with(", which this capability does not tell"));
    });
}

// Whether the question asks a yes or no that the reading's capability does not tell, or says only
// inside another result's phrase ("Is m perfect?" of "true when n is a perfect square").
bool tells_no_yes_or_no_asked(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                              const QuestionTokens& tokens, const Reading& r) {
    const std::vector<std::string> doubts = role_doubts(pack, index, question.role, tokens, r);
    return std::any_of(doubts.begin(), doubts.end(), [](const std::string& d) {
        return d.starts_with("the question asks whether ") &&
               (d.find(", which this capability tells only as ") != std::string::npos ||
                d.ends_with(", which this capability does not tell"));
    });
}

// Whether a reading's own doubts leave what the question asks among its results and words.
bool holds_what_is_asked(const Reading& r) {
    return std::none_of(r.doubt.begin(), r.doubt.end(), [](const std::string& d) {
        return d.find("this capability gives") != std::string::npos ||
               d.find("does not name a result this capability gives") != std::string::npos ||
               d.find("is not a word of this capability") != std::string::npos;
    });
}

// Whether the question opens with the word a capability's name opens with ("Evaluate the formula
// p & q." of "Evaluate a propositional formula"), a word `other` is neither named nor keyed by. The
// word may be one that asks anywhere else ("evaluate"), so it is compared as written, not as a word
// of meaning.
bool opens_with_name_of(const ModelPack& pack, const QuestionTokens& tokens, const Reading& named, const Reading& other) {
    if (tokens.empty() || tokens[0].kind != TokenKind::WordToken) return false;
    const Procedure* p = pack_find_procedure(pack.procedures, named.key);
    const Procedure* o = pack_find_procedure(pack.procedures, other.key);
    if (!p || !o) return false;
    const std::string name = ask_lower(p->name);
    const std::string verb = name.substr(0, name.find(' '));
    if (verb.empty() || verb != tokens[0].text) return false;
    const auto writes = [&](const std::string& text) { return ask_writes_whole(ask_lower(text), verb); };
    return !writes(o->name) && std::none_of(o->keywords.begin(), o->keywords.end(), writes);
}

bool holds_word(const AskCapability& c, const std::string& w) {
    return std::any_of(c.word_fields.begin(), c.word_fields.end(), [&](const WordField& f) { return f.words.contains(w); });
}

// A word held by this many capabilities or fewer tells them from the rest.
constexpr long kFewHolders = 4;
// A word held by more than this many capabilities is a common one of their texts.
constexpr long kCommonHolders = 16;

// Whether a word of the question, as the question uses it, is a word the capability names itself by:
// its name, its key, a keyword, a result's or an input's symbol, a call's name its texts write, or a
// word of its texts few others share. A number word ("Two bells") and a word the model writes only as
// a name but the question types as a word of the language ("bells") name nothing.
bool named_by_a_word(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens, const std::string& key) {
    const Procedure* p = pack_find_procedure(pack.procedures, key);
    if (!p) return true;
    WordSet own;
    const auto add = [&](std::string_view text) {
        for (const std::string& w : ask_words(text)) own.insert(ask_fold_word(w));
    };
    add(p->name);
    std::string spaced = p->key;
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    add(spaced);
    // A word of a keyword of several words names it, save one most capabilities' texts write ("every" of
    // "every edge once"), which names none of them; how many write it is counted only for a word the
    // question writes.
    WordSet in_keywords;
    for (const std::string& k : p->keywords) {
        const std::vector<std::string> words = ask_words(k);
        for (const std::string& w : words) (words.size() == 1 ? own : in_keywords).insert(ask_fold_word(w));
    }
    const auto common = [&](const std::string& w) {
        return std::count_if(index.capabilities.begin(), index.capabilities.end(),
                             [&](const AskCapability& c) { return holds_word(c, w); }) > kCommonHolders;
    };
    for (const OutputDecl& o : p->outputs) add(o.symbol);
    for (const InputDecl& in : p->inputs) add(in.symbol);
    // A word its name writes only before another ("next" of "Next prime"), in no name or keyword
    // last, qualifies that word: written before another word than those its texts put after it
    // ("When do they next meet?"), it is a word of the language in another sense, and names nothing.
    std::unordered_map<std::string, WordSet> qualifying;
    WordSet heads;
    const auto note = [&](std::string_view text, bool name) {
        const std::vector<std::string> words = ask_words(text);
        for (size_t k = 0; k < words.size(); ++k) {
            if (k + 1 < words.size()) {
                if (name) qualifying[ask_fold_word(words[k])].insert(ask_fold_word(words[k + 1]));
            } else {
                heads.insert(ask_fold_word(words[k]));
            }
        }
    };
    note(p->name, true);
    note(spaced, true);
    for (const std::string& k : p->keywords) note(k, false);
    // What a keyword writes after a word of the name is said after it too ("next prime number").
    for (const std::string& k : p->keywords) {
        const std::vector<std::string> words = ask_words(k);
        for (size_t n = 0; n + 1 < words.size(); ++n)
            if (auto q = qualifying.find(ask_fold_word(words[n])); q != qualifying.end()) q->second.insert(ask_fold_word(words[n + 1]));
    }
    const auto qualifies_nothing_written = [&](size_t i, const std::string& w) {
        const auto after = qualifying.find(w);
        if (after == qualifying.end() || heads.contains(w) || ask_char_count(w) < 3) return false;
        // It qualifies another word of the question's, or none written after it (a value, a mark, the end).
        size_t j = i + 1;
        while (j < tokens.size() && tokens[j].kind == TokenKind::WordToken && ask_is_stop_word(tokens[j].text)) ++j;
        return j < tokens.size() && tokens[j].kind == TokenKind::WordToken &&
               !after->second.contains(ask_fold_word(ask_without_apostrophes(tokens[j].text)));
    };
    std::optional<size_t> capability;
    for (size_t c = 0; c < index.capabilities.size() && !capability; ++c)
        if (index.capabilities[c].key == key) capability = c;
    const std::vector<std::string> counted = ask_counted_words(tokens);
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::WordToken || ask_reads_number_word(tokens[i]) ||
            ask_name_typed_as_word(index, tokens, i) || ask_counted_thing_of_no_capability(index, tokens, i, counted))
            continue;
        const std::string w = ask_fold_word(ask_without_apostrophes(tokens[i].text));
        if (ask_is_stop_word(w) || qualifies_nothing_written(i, w)) continue;
        if (own.contains(w) || (in_keywords.contains(w) && !common(w))) return true;
        // A word of its texts that few capabilities share ("die", "rolled" of sequences; not "every").
        if (capability && holds_word(index.capabilities[*capability], w) &&
            std::count_if(index.capabilities.begin(), index.capabilities.end(),
                          [&](const AskCapability& c) { return holds_word(c, w); }) <= kFewHolders)
            return true;
        // A call's name ("sqrtmod(5, 13)", "χ(G)") names what its capability's texts call so.
        if (i + 1 < tokens.size() && tokens[i + 1].text == "(" && capability && ask_capability_says(index, *capability, w))
            return true;
    }
    return false;
}

}  // namespace


std::string ask_debug_line(const Reading& r) {
    std::string key = r.key;
    for (size_t n = ask_char_count(key); n < 40; ++n) key += ' ';
    char score[64];
    std::snprintf(score, sizeof score, "%7.3f", static_cast<double>(r.score));
    return key + " score " + score + " complete " + (r.complete() ? "true" : "false") + " needs " + quoted_list(r.needs) +
           " unread " + std::to_string(r.unread) + " doubt " + quoted_list(r.doubt) + " target " +
           (r.target ? "Some(" + quoted(*r.target) + ")" : std::string("None")) + "\n";
}

JsonValue ask_choose_reading(const ModelPack& pack, const AskIndex& index, std::vector<Reading> readings,
                             const std::vector<std::string>& notes, const std::vector<ScoredCapability>& scores,
                             const QuestionTokens& tokens) {
    sort_readings(readings);
    const std::optional<std::string> negation = ask_negation_doubt(tokens);
    // A negation a reading read as part of a value ("(A and B) or not C" of a formula) is that value's.
    const std::vector<size_t> negations = negation ? ask_negation_tokens(tokens) : std::vector<size_t>();
    // One its capability's own phrase writes ("without repetition") holds what the capability does.
    const auto all_read = [&](const Reading& r) {
        const Procedure* p = pack_find_procedure(pack.procedures, r.key);
        std::optional<size_t> capability;
        for (size_t c = 0; c < index.capabilities.size() && !capability; ++c)
            if (index.capabilities[c].key == r.key) capability = c;
        // A value the reading read, or a word its capability's texts say.
        const auto reads_of_capability = [&](size_t j) {
            if (tokens[j].kind == TokenKind::WordToken)
                return !capability || (!ask_is_stop_word(tokens[j].text) &&
                                       ask_capability_says(index, *capability, ask_fold_word(tokens[j].text)));
            return tokens[j].kind != TokenKind::PunctToken && (r.read.size() != tokens.size() || r.read[j]);
        };
        return std::all_of(negations.begin(), negations.end(), [&](size_t k) {
            return (r.read.size() == tokens.size() && r.read[k]) || (p && ask_negation_in_own_phrase(*p, tokens, k)) ||
                   ask_negation_in_asker_sentence(tokens, k, [&](size_t j) { return reads_of_capability(j); });
        });
    };
    if (negation)
        for (Reading& r : readings)
            if (!all_read(r)) r.doubt.push_back(*negation);
    // A reading that leaves part of the question unread is no complete
    // reading, however well it scores: it must not be chosen over one that
    // reads it all. (An incomplete reading stays so; the one the reply is
    // made of is accounted for there.)
    const std::shared_ptr<const QuestionFacts> facts = ask_question_facts(tokens);
    const QuestionFacts& question = *facts;
    for (Reading& r : readings)
        if (r.complete()) ask_account_for_question(pack, index, question, r);
    keep_relation_readings(pack, readings);
    debug_trace(readings);
    // A reading whose doubts were put off is known incomplete: only a reading the choice weighs by
    // its doubts, or makes the reply of, has them read.
    const auto whole = [](Reading& r) -> Reading& {
        ask_finish_reading(r);
        return r;
    };

    // A question no reading answers opens the capability it names.
    const Reading* named = nullptr;
    if (std::none_of(readings.begin(), readings.end(), [](const Reading& r) { return r.complete(); }))
        named = reading_of_named(pack, index, question, negation, readings);

    if (readings.empty()) {
        JsonValue reply = ask_reply_without_reading(
            OUT_OF_SCOPE, "No capability of this model reads this question" +
                              (notes.empty() ? std::string() : " (" + join(notes, "; ") + ")") +
                              ". Search the capabilities, or use a documented example.");
        std::vector<std::string> top;
        for (size_t i = 0; i < scores.size() && i < ASK_ALTERNATIVE_LIMIT; ++i)
            top.push_back(index.capabilities[scores[i].capability].key);
        reply.set("alternatives", ask_alternatives_json(pack, top));
        return reply;
    }

    std::vector<const Reading*> complete;
    for (const Reading& r : readings)
        if (r.complete()) complete.push_back(&r);
    // The capability the question names reads all of it, where the scores
    // passed it over: its answer is the question's.
    if (named && named->complete())
        return ask_answer_reading(pack, index, question, *named, "reader", JsonValue::array());
    const Reading* best_reading = named ? named : &whole(readings[0]);
    const std::vector<std::string> given_names = names_given_values(tokens);
    const bool arithmetic_on_names = complete.empty() && best_reading->inputs.empty() && !Fit(pack, tokens).formula &&
                                     computes_with_given_names(tokens, given_names) && takes_no_name(pack, *best_reading, given_names);
    // A question is not opened on a capability that takes none of what it
    // writes ("What is the average degree of 1-3, 1-5?" is no graphical
    // sequence): the best reading that takes it is.
    if (complete.empty()) {
        // By what it writes only: a question the best reading cannot answer in
        // its form ("Is 233 a Fibonacci number?") still names that capability.
        Fit fit(pack, tokens);
        fit.wanted = nullptr;
        // Of those, the first that leaves fewest of its values unread.
        if (!fit(best_reading->key)) {
            Reading* fitting = nullptr;
            // At equal unread, the one whose name the question opens with ("Evaluate p -> q.").
            for (Reading& r : readings)
                if (fit(r.key) && (!fitting || r.unread < fitting->unread ||
                                   (r.unread == fitting->unread && opens_with_name_of(pack, tokens, r, *fitting))))
                    fitting = &r;
            if (fitting) best_reading = &whole(*fitting);
        }
        // Nor on one that takes no number and none of what the question gives,
        // where the question writes numbers it leaves unread ("How many ways can
        // 5 distinct books be arranged?" of the arrangements of a word's
        // letters): the first rival that reads more of them is.
        else if (best_reading != named && best_reading->unread > 0 && best_reading->inputs.empty() &&
                 takes_no_number(pack, best_reading->key) &&
                 std::any_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) { return t.kind == TokenKind::NumberToken; })) {
            const Reading& was = *best_reading;
            for (Reading& r : readings)
                if (&r != &was && r.unread < was.unread && !r.inputs.empty() && fit(r.key) && !takes_no_number(pack, r.key)) {
                    best_reading = &whole(r);
                    break;
                }
        }
        // Nor on one that gives nothing of what it asks, where a rival gives it ("Take 360. How
        // many divisors does it have?" asks a count of divisors, which the divisor functions give
        // and the gcd does not): the first rival whose results and words hold what is asked is.
        if (best_reading != named && gives_nothing_asked(pack, index, question, tokens, *best_reading)) {
            const Reading& was = *best_reading;
            for (Reading& r : readings)
                if (&r != &was && r.score * ASK_RIVAL_RATIO >= was.score && fit(r.key) && holds_what_is_asked(whole(r)) &&
                    !gives_nothing_asked(pack, index, question, tokens, r)) {
                    best_reading = &r;
                    break;
                }
            // Where no rival counts the noun as qualified ("How many even divisors does 360 have?"), one
            // that counts what its qualifiers narrow is the nearest page, over one that counts neither.
            if (best_reading == &was && !counts_the_head(pack, index, question, tokens, was))
                for (Reading& r : readings)
                    if (&r != &was && r.score * ASK_RIVAL_RATIO >= was.score && fit(r.key) && holds_what_is_asked(whole(r)) &&
                        counts_the_head(pack, index, question, tokens, r)) {
                        best_reading = &r;
                        break;
                    }
        }
        // Nor on one that does not tell the yes or no asked, or says its word only inside another
        // result's phrase ("Let m = 28. Is m perfect?" of perfect squares), where a rival's results
        // tell it with nothing against them and it reads as much: that rival is what is asked, where
        // the question's words bear it out nearly as well. One they bear out far less ("Do 21 and 28
        // share a common factor?" scores the gcd high and the primality test on "factor" alone) is
        // no reading of what is asked, however its result's kind fits.
        else if (best_reading != named && tells_no_yes_or_no_asked(pack, index, question, tokens, *best_reading)) {
            const Reading& was = *best_reading;
            for (Reading& r : readings)
                if (&r != &was && fit(r.key) && r.unread <= was.unread && r.score * ASK_SAME_QUANTITY_RATIO >= was.score &&
                    role_doubts(pack, index, question.role, tokens, whole(r)).empty()) {
                    // The asked word is what it tells of: that no result is named is not so.
                    std::erase_if(r.doubt, [](const std::string& d) {
                        return d == "the question does not name a result this capability gives";
                    });
                    best_reading = &r;
                    break;
                }
        }
        // A capability named by a word it shares with the best-scoring one ("digits" of "How many
        // 3-digit codes ...?"), that gives nothing of what is asked, yields to that one where it gives it.
        // A name typed wrong and read as meant ("derangments") is the question's own word for it.
        else if (best_reading == named && named != &readings[0] &&
                 std::none_of(named->doubt.begin(), named->doubt.end(),
                              [](const std::string& d) { return d.find("' is read as '") != std::string::npos; }) &&
                 gives_nothing_asked(pack, index, question, tokens, *named) &&
                 fit(readings[0].key) && !gives_nothing_asked(pack, index, question, tokens, whole(readings[0])))
            best_reading = &readings[0];
        // A reading that cannot hold a power the question writes ("the remainder when 45^185 is divided
        // by ...": 45^185 is beyond 64 bits) yields to a rival that reads the power into its inputs, the
        // base and the exponent apart, however much less its words score or however a keyword names the
        // other: only that one can answer it.
        {
            // A power beyond 64 bits is doubted as the values are read: a reading whose other doubts
            // are put off holds that one already.
            const auto beyond = [](const Reading& r) {
                return std::any_of(r.doubt.begin(), r.doubt.end(),
                                   [](const std::string& d) { return d.ends_with("is not read: it is beyond 64 bits"); });
            };
            const Reading& was = *best_reading;
            if (beyond(was))
                for (Reading& r : readings)
                    if (&r != &was && !beyond(r) && !r.inputs.empty() && r.unread <= was.unread && fit(r.key) &&
                        holds_what_is_asked(whole(r))) {
                        best_reading = &r;
                        break;
                    }
        }
        // The names the question gives values to ("d = 389, n = 703 ... c = 470") are a capability's
        // symbols: a reading whose capability lacks some of them yields to one whose capability takes
        // them all, where that one places each such value on the input of its name, leaves no value
        // unread and finds a result of its own named. A story's word ("message" of a combination's n)
        // weighs less than the names.
        if (const std::vector<std::string>& names = given_names; !names.empty()) {
            const auto places = [&](const Reading& r, const std::string& name) {
                return std::any_of(r.inputs.begin(), r.inputs.end(), [&](const NamedInput& in) { return in.name == name; });
            };
            const auto names_a_result = [](const Reading& r) {
                return std::none_of(r.doubt.begin(), r.doubt.end(),
                                    [](const std::string& d) { return d == "the question does not name a result this capability gives"; });
            };
            const Reading& was = *best_reading;
            if (!takes_every_name(pack, was, names))
                for (Reading& r : readings)
                    if (&r != &was && r.unread == 0 && r.needs.empty() && r.score * ASK_SAME_QUANTITY_RATIO >= was.score && fit(r.key) &&
                        names_a_result(whole(r)) &&
                        std::all_of(names.begin(), names.end(), [&](const std::string& n) { return places(r, n); })) {
                        best_reading = &r;
                        break;
                    }
        }
        // A reading whose own account says the asked result is another capability's ("How many edges
        // does K5 have?" asks of Bridges for the edge count the degrees give) yields to that one, where
        // it takes what the question writes and reads as much of it.
        if (best_reading != named) {
            static constexpr std::string_view kAskedOf = "the question asks for a result of ";
            const Reading& was = *best_reading;
            for (const std::string& d : was.doubt) {
                if (!d.starts_with(kAskedOf)) continue;
                for (Reading& r : readings)
                    if (&r != &was && r.unread <= was.unread && fit(r.key) &&
                        d.compare(kAskedOf.size(), std::string::npos, ask_capability_name(pack, r.key).first + ", which this capability does not give") == 0) {
                        best_reading = &whole(r);
                        break;
                    }
                break;
            }
        }
    }
    // A result the best reading took by a word of its meaning, short of a qualifier the question does
    // not say ("the satisfying assignment with the smallest row number" of "Which rows make p | q
    // true?"), is not what is asked where another capability that takes what is written gives the very
    // thing the question names: a result whose meaning ends in the asked noun ("indices of the true rows").
    if (complete.empty() && best_reading != named &&
        std::any_of(best_reading->doubt.begin(), best_reading->doubt.end(),
                    [](const std::string& d) { return d.starts_with("this capability gives "); })) {
        // The asked noun: the first word of the asked phrase's head ("rows" of "Which rows make ...").
        std::vector<std::string> asked;
        if (const std::vector<std::string> head = ask_asked_head_words(tokens); !head.empty() && ask_char_count(head.front()) >= 3)
            asked.push_back(ask_word_stem(ask_fold_word(head.front())));
        const auto gives_the_noun = [&](const std::string& key) {
            const Procedure* p = pack_find_procedure(pack.procedures, key);
            return p && std::any_of(p->outputs.begin(), p->outputs.end(), [&](const OutputDecl& o) {
                       const std::vector<std::string> words = ask_words(o.meaning);
                       return !words.empty() &&
                              std::find(asked.begin(), asked.end(), ask_word_stem(ask_fold_word(words.back()))) != asked.end();
                   });
        };
        // A capability that names itself by the asked noun ("integer square root" of "integer cube
        // root", "integer solutions" of a Diophantine equation) is asked of it, however its results read.
        const auto named_by_the_noun = [&](const std::string& key) {
            const Procedure* p = pack_find_procedure(pack.procedures, key);
            if (!p) return false;
            std::vector<std::string> texts = p->keywords;
            texts.push_back(p->name);
            return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
                for (const std::string& w : ask_words(text))
                    if (std::find(asked.begin(), asked.end(), ask_word_stem(ask_fold_word(w))) != asked.end()) return true;
                return false;
            });
        };
        Fit fit(pack, tokens);
        fit.wanted = nullptr;
        if (!asked.empty() && !gives_the_noun(best_reading->key) && !named_by_the_noun(best_reading->key)) {
            const Reading& was = *best_reading;
            for (Reading& r : readings)
                if (&r != &was && r.unread <= was.unread && r.score * ASK_SAME_QUANTITY_RATIO >= was.score && fit(r.key) && gives_the_noun(r.key)) {
                    best_reading = &whole(r);
                    break;
                }
        }
    }
    // A best reading that other capabilities' readings score alike, where what is asked is a word of
    // none of them and one of them reads no value, is not told from them by any word of the question:
    // the question names none, and opens none ("It is 9 o'clock; what time will it be in 100 hours?"
    // scores Combinations, Permutations and Sequences alike on "time", which asks for no thing any
    // of them gives). Readings that all take a value ("p & q | r") read the question as theirs.
    const auto asks_none_of_its = [](const Reading& r) {
        return std::any_of(r.doubt.begin(), r.doubt.end(), [](const std::string& d) {
            return d.starts_with("the asked '") && d.ends_with("' is not a word of this capability");
        });
    };
    // So is a count where three or more tie and no word of the question tells any of them from the
    // others ("How many ways to roll 3 dice?" scores every count on "ways" alone): each names a word of
    // its own the question does not say. Two alike may still be the one page and its near variant.
    const auto told_by_no_word = [](const Reading& r) {
        return std::any_of(r.doubt.begin(), r.doubt.end(), [](const std::string& d) {
            return d.starts_with("the question does not say '") && d.find("', which tells this capability from ") != std::string::npos;
        });
    };
    constexpr size_t kUntoldTie = 3;
    const size_t tied = static_cast<size_t>(
        std::count_if(readings.begin(), readings.end(), [&](const Reading& r) { return r.score == readings[0].score; }));
    if (complete.empty() && !named && best_reading == &readings[0] && readings.size() > 1 &&
        readings[1].score == readings[0].score && readings[1].key != readings[0].key &&
        (std::all_of(readings.begin(), readings.end(),
                     [&](Reading& r) { return r.score != readings[0].score || asks_none_of_its(whole(r)); }) ||
         (tied >= kUntoldTie && ask_question_form(tokens).form == AskedForm::Count && std::all_of(readings.begin(), readings.end(), [&](Reading& r) {
              return r.score != readings[0].score || told_by_no_word(whole(r));
          }))) &&
        std::any_of(readings.begin(), readings.end(),
                    [&](const Reading& r) { return r.score == readings[0].score && r.inputs.empty(); })) {
        JsonValue reply = ask_reply_without_reading(
            OUT_OF_SCOPE, "No capability of this model reads this question. Search the capabilities, or use a documented example.");
        std::vector<std::string> tied;
        for (const Reading& r : readings)
            if (r.score == readings[0].score && tied.size() < ASK_ALTERNATIVE_LIMIT) tied.push_back(r.key);
        reply.set("alternatives", ask_alternatives_json(pack, tied));
        return reply;
    }
    // A page is opened only on what the question is about. A best reading that reads no value, finds no
    // result of its capability named and no word of the question that names the capability ("Two bells
    // ring every 12 and 15 minutes ..." of Logical equivalence of two formulas, scored on "two") holds
    // nothing the question says: no page is opened.
    // A question of no form the reader knows ("When are they back together?") names no result either.
    if (complete.empty() && best_reading != named && best_reading->inputs.empty() &&
        (question.role.form == AskedForm::None ||
         std::any_of(best_reading->doubt.begin(), best_reading->doubt.end(),
                     [](const std::string& d) { return d == "the question does not name a result this capability gives"; })) &&
        !named_by_a_word(pack, index, tokens, best_reading->key)) {
        JsonValue reply = ask_reply_without_reading(
            OUT_OF_SCOPE, "No capability of this model reads this question. Search the capabilities, or use a documented example.");
        std::vector<std::string> keys;
        for (const Reading& r : readings)
            if (keys.size() < ASK_ALTERNATIVE_LIMIT) keys.push_back(r.key);
        reply.set("alternatives", ask_alternatives_json(pack, keys));
        return reply;
    }
    // Nor is one opened on a question that computes with the names it gives values to ("What is a^2 + b^2
    // for a = 3 and b = 4?", "x*y + 2"), where the best-scoring reading places none of the values, its
    // capability takes none of the names as inputs and no formula of logic is written ("p | q -> r for
    // p = 1"): the question is arithmetic on its own names, which that page does not hold, and another
    // capability's symbols of the same letters are no reading of it either.
    if (arithmetic_on_names) {
        JsonValue reply = ask_reply_without_reading(
            OUT_OF_SCOPE, "No capability of this model reads this question. Search the capabilities, or use a documented example.");
        std::vector<std::string> keys;
        for (const Reading& r : readings)
            if (keys.size() < ASK_ALTERNATIVE_LIMIT) keys.push_back(r.key);
        reply.set("alternatives", ask_alternatives_json(pack, keys));
        return reply;
    }
    const Reading& best = *best_reading;
    if (complete.empty()) {
        // It asks (its account only adds to what it lacks): where only an answer is of use, so far as it is looked at.
        if (ask_only_answer_of_use()) return ask_asking_outline(pack, best.key);
        std::vector<std::string> keys;
        for (const Reading& r : readings)
            if (r.key != best.key && keys.size() < ASK_ALTERNATIVE_LIMIT) keys.push_back(r.key);
        return ask_answer_reading(pack, index, question, best, "reader", ask_alternatives_json(pack, keys));
    }

    const Reading& first = *complete[0];
    std::vector<std::string> rival_keys;
    for (size_t i = 1; i < complete.size(); ++i) {
        const Reading& c = *complete[i];
        if (c.score * ASK_RIVAL_RATIO >= first.score ||
            (same_quantity(pack, c, first) && c.score * ASK_SAME_QUANTITY_RATIO >= first.score))
            rival_keys.push_back(c.key);
    }
    if (!rival_keys.empty()) {
        std::vector<std::string> keys = {first.key};
        keys.insert(keys.end(), rival_keys.begin(), rival_keys.end());
        JsonValue reply = ask_answer_reading(pack, index, question, first, "reader", ask_alternatives_json(pack, rival_keys), false);
        make_ambiguous(reply, "This question can be read by several capabilities (" + join(keys, ", ") + "): choose one.");
        return reply;
    }
    // A better-scoring reading that tells nothing of what the question's form asks ("Let n = 97. Is it
    // prime?" of the n-th prime, a number where a yes or no is asked) is no rival to one that reads it all.
    // One the question opens by naming is not passed over for one it does not name: it asks which.
    // Nor is one that places none of the values given, where the complete reading places them and reads
    // every word besides ("Let p = 1 and q = 1; evaluate p & ~q": the RSA primes p and q are named, not given).
    const bool places_nothing = best.inputs.empty() && !first.inputs.empty() && best.unread > first.unread;
    if (best.key == first.key ||
        ((first.score * ASK_AMBIGUITY_RATIO > best.score || places_nothing || tells_nothing_asked(pack, index, question, tokens, best)) &&
         !opens_with_name_of(pack, tokens, best, first)))
        return ask_answer_reading(pack, index, question, first, "reader", JsonValue::array());
    JsonValue reply = ask_answer_reading(pack, index, question, best, "reader", ask_alternatives_json(pack, {first.key}));
    make_ambiguous(reply, "This could be " + ask_capability_name(pack, best.key).first + " or " +
                              ask_capability_name(pack, first.key).first + ": choose one.");
    return reply;
}

}  // namespace wy
