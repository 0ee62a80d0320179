// A result named after the part that asks: a correction, or a second result.
#include "ask/choose/result_named_later.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "ask/ask.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/index_memo.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/words/contradiction_words.hpp"
#include "ask/words/correcting_words.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/reader_routines.hpp"
#include "ask/words/superlative_words.hpp"

namespace wy {

namespace {

bool word_is(const QuestionToken& t, std::string_view w) { return t.kind == TokenKind::WordToken && t.text == w; }

bool later_sentence_end(const QuestionToken& t) {
    const std::string_view r = t.raw;
    return t.kind == TokenKind::PunctToken && (r == "." || r == "?" || r == "!" || r == ";");
}

bool value(const QuestionToken& t) { return t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken; }

// A remark in brackets that opens with a word taking back ("Lucas number 15 [sorry: 16]") takes back
// what was asked as the same words outside the brackets would.
bool bracket_corrects(const QuestionToken& t) {
    if (t.kind != TokenKind::ListToken || t.raw.size() < 4 || (t.raw.front() != '[' && t.raw.front() != '(') ||
        !std::isalpha(static_cast<unsigned char>(t.raw[1])))
        return false;
    const QuestionTokens inner = ask_tokenize(std::string_view(t.raw).substr(1, t.raw.size() - 2));
    return !inner.empty() && ask_corrects_at(inner, 0);
}
bool correcting(const QuestionTokens& t, size_t i) { return ask_corrects_at(t, i) || bracket_corrects(t[i]); }

// "I" after another word, with no mark between: a clause of the asker's
// begins ("... find the shared secret I need the A").
bool first_person(const QuestionTokens& t, size_t i) {
    return i > 0 && t[i].kind == TokenKind::WordToken && (std::string_view(t[i].raw) == "I" || t[i].raw.rfind("I'", 0) == 0) &&
           !(t[i - 1].kind == TokenKind::PunctToken && std::string_view(t[i - 1].raw) == "'");
}

// A word in [from, to) that is more than grammar or politeness ("I" of "I meant" is not).
bool says_something(const QuestionTokens& t, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (t[i].kind == TokenKind::WordToken) {
            const std::string w = ask_without_apostrophes(t[i].text);
            if (!ask_is_stop_word(w) && !ask_is_harmless_word(w) && !ask_is_question_frame_word(w)) return true;
        }
        else if (t[i].kind != TokenKind::PunctToken) return true;
    return false;
}

// The parts of the question: its sentences, split again before a word that
// corrects ("What is gcd(12, 18) Sorry, lcm") or a clause of the asker's.
std::vector<std::pair<size_t, size_t>> parts_of(const QuestionTokens& t) {
    std::vector<std::pair<size_t, size_t>> out;
    size_t start = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (i > start && (correcting(t, i) || first_person(t, i)) && says_something(t, start, i)) {
            out.emplace_back(start, i);
            start = i;
        }
        // Marks typed together (".?", "?!") close one sentence, the last of them.
        if (later_sentence_end(t[i]) && !(i + 1 < t.size() && later_sentence_end(t[i + 1]) && !t[i + 1].space_before)) {
            out.emplace_back(start, i + 1);
            start = i + 1;
        }
    }
    if (start < t.size()) out.emplace_back(start, t.size());
    return out;
}

// A part with a question word, or one closed by a question mark ("Does it
// have an Euler circuit?" after "The graph [[1, 2], [2, 3]].").
// A part opened by a verb that asks for a result to be shown ("List the
// divisors of 28.", "Tell me the gcd.") asks as a question word does.
bool asks(const QuestionTokens& t, std::pair<size_t, size_t> part) {
    static constexpr std::array<std::string_view, 4> kShowingVerbs = {"list", "tell", "show", "enumerate"};
    if (part.second > part.first && t[part.second - 1].kind == TokenKind::PunctToken && t[part.second - 1].raw == "?")
        return true;
    for (size_t i = part.first; i < part.second; ++i)
        if (t[i].kind == TokenKind::WordToken && ask_in_list(QUESTION_VERBS, t[i].text)) return true;
    for (size_t i = part.first; i < part.second; ++i) {
        if (t[i].kind != TokenKind::WordToken) continue;
        if (ask_is_harmless_word(t[i].text)) continue;  // "Please list ..."
        return ask_in_list(kShowingVerbs, t[i].text);
    }
    return false;
}

// "how many": the part asks for a number of things.
bool asks_how_many(const QuestionTokens& t, size_t first, size_t last) {
    for (size_t i = first; i + 1 < last; ++i)
        if (word_is(t[i], "how") && word_is(t[i + 1], "many")) return true;
    return false;
}

// "I need the edges", "give me the edges": the part wants something, so a result it names
// by the given's own name is wanted, not the given said again.
bool wants_something(const QuestionTokens& t, size_t first, size_t last) {
    static constexpr std::string_view kWanting[] = {"need", "needs", "want", "wants", "give", "find", "compute", "calculate", "get"};
    for (size_t i = first; i < last; ++i)
        if (t[i].kind == TokenKind::WordToken && std::find(std::begin(kWanting), std::end(kWanting), t[i].text) != std::end(kWanting))
            return true;
    return false;
}

// A result that is a number of things: its symbol says it counts, or its
// meaning is "the number of ...".
bool counts_things(const OutputDecl& o) {
    if (o.symbol == "count" || o.symbol.rfind("num_", 0) == 0 || o.symbol.rfind("count_", 0) == 0) return true;
    const std::string m = ask_lower(o.meaning);
    const size_t at = m.find("number of ");
    return at != std::string::npos && (at == 0 || m.compare(0, at, "the ") == 0 || m.find(": the number of ") + 2 == at ||
                                       m.find(": number of ") + 2 == at);
}

// The index of the part that asks: the first that asks, else the first. A question mark closes its
// whole sentence, not the part a correction opened inside it ("Lucas number 15 [sorry: 16]?" asks with
// "Lucas number 15", and the remark takes its value back): that sentence's first part asks.
size_t asking_part(const QuestionTokens& t, const std::vector<std::pair<size_t, size_t>>& parts) {
    for (size_t k = 0; k < parts.size(); ++k) {
        size_t first = k;
        while (first > 0 && correcting(t, parts[first].first) && !later_sentence_end(t[parts[first - 1].second - 1])) --first;
        if (asks(t, {parts[first].first, parts[k].second})) return first;
    }
    return 0;
}

// Whether the part holds a word, not only marks.
bool has_words(const QuestionTokens& t, std::pair<size_t, size_t> part) {
    for (size_t i = part.first; i < part.second; ++i)
        if (t[i].kind == TokenKind::WordToken) return true;
    return false;
}

std::vector<std::string> symbol_pieces(const std::string& symbol) {
    std::vector<std::string> out;
    for (std::string& p : ask_fold_pieces(ask_lower(symbol), '_'))
        if (!p.empty()) out.push_back(ask_fold_word(p));
    return out;
}

// The words a result is named by: its meaning's and its symbol's, with the
// extremes its words say ("maximum" for "max"). A remark in brackets ("(n itself
// when n is prime)") says what the result is in a case, not what names it.
WordSet result_words(const OutputDecl& o) {
    std::string named;
    int depth = 0;
    for (char c : o.meaning) {
        if (c == '(') ++depth;
        else if (c == ')' && depth > 0) --depth;
        else if (depth == 0) named += c;
    }
    WordSet set = ask_word_set(ask_words(named));
    for (std::string& p : symbol_pieces(o.symbol)) set.insert(std::move(p));
    set.insert(ask_fold_word(ask_lower(o.symbol)));
    ask_add_extremes(set);
    return set;
}

// The words that name the given (the graph, the numbers), which a part may
// speak of without asking for anything ("The graph is undirected.").
WordSet given_words(const Procedure& p) {
    WordSet set;
    for (const InputDecl& in : p.inputs) {
        for (std::string& w : ask_words(in.meaning)) set.insert(std::move(w));
        set.insert(ask_fold_word(ask_lower(in.symbol)));
    }
    return set;
}

// A word that names nothing of a result's: "number" is one ("the number of bridges").
bool plain_word(const std::string& w) {
    return ask_is_stop_word(w) || ask_is_harmless_word(w) || ask_is_question_frame_word(w);
}

// What a later part says, whatever the capability: whether it takes back what
// was asked, and opens so; its words, folded as a result's words are, with
// the extremes they say; and its words that neither correct nor name a result.
struct PartSays {
    bool corrects = false, opens_correcting = false;
    bool declines = false;  // a negating word: "No need to factor it", "Don't list them"
    WordSet said;
    std::vector<std::string> others;
};

PartSays part_says(const QuestionTokens& tokens, size_t first, size_t last) {
    PartSays out;
    for (size_t i = first; i < last; ++i) {
        if (tokens[i].kind != TokenKind::WordToken) continue;
        if (ask_sets_apart_at(tokens, i)) break;  // what follows is not asked
        if (correcting(tokens, i)) {
            // "Sorry, lcm", "or rather the lcm": corrected where the part opens so
            // or says it meant another ("I meant the lcm", "the lcm instead").
            // "rather" takes back only after "or" ("or rather the lcm"; not "feeling rather rusty").
            const bool rather_alone = word_is(tokens[i], "rather") && !(i > first && word_is(tokens[i - 1], "or"));
            out.opens_correcting = out.opens_correcting || (!says_something(tokens, first, i) && !rather_alone);
            out.corrects = true;
            if (ask_never_mind_at(tokens, i)) ++i;
            continue;
        }
        // A negation before anything the part names declines what it names
        // ("No need to factor it", "Don't list them"); it names nothing itself.
        if (ask_in_list(ASK_NEGATION_WORDS, ask_without_apostrophes(tokens[i].text))) {
            out.declines = out.declines || (out.said.empty() && !out.corrects);
            continue;
        }
        // Folded as a result's words are ("bridges" as "bridge").
        for (std::string& w : ask_words(tokens[i].text))
            if (!w.empty() && !plain_word(w)) {
                out.said.insert(w);
                out.others.push_back(std::move(w));
            }
    }
    ask_add_extremes(out.said);
    return out;
}

// A value, or a sign that writes one: an edge ("A-B"), a formula's operator ("(A & B) | C").
bool writes_value(const QuestionToken& t) {
    static constexpr std::array<std::string_view, 16> kValueSigns = {"-", "&", "|", "~", "^", ">", "<", "\u2192", "\u2227",
                                                                     "\u2228", "\u00AC", "\u2194", "!", "\u21D2", "\u21D4", "\u2295"};
    if (value(t)) return true;
    // A base named in words ("octal", "hex") is the value of a base.
    if (t.kind == TokenKind::WordToken && ask_base_word(t.text) != 0) return true;
    // An edge typed as one word ("a-b").
    if (t.kind == TokenKind::WordToken && t.raw.size() <= 9 && t.raw.find('-') != std::string::npos &&
        t.raw.find('-') > 0 && t.raw.find('-') + 1 < t.raw.size() && t.raw.find('-') <= 3)
        return true;
    return t.kind == TokenKind::PunctToken && ask_in_list(kValueSigns, t.raw);
}

}  // namespace

bool ask_writes_connective(const QuestionTokens& tokens, size_t i) {
    static constexpr std::array<std::string_view, 11> kSigns = {"\u2192", "\u21D2", "\u2194", "\u21D4", "\u2227", "\u2228",
                                                                "\u00AC", "\u2295", "\u22BB", "\u22A4", "\u22A5"};
    if (i >= tokens.size()) return false;
    const QuestionToken& t = tokens[i];
    // Every logic sign is outside ASCII: a token typed in ASCII is looked up no further.
    const bool wide = std::any_of(t.raw.begin(), t.raw.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (wide && std::any_of(kSigns.begin(), kSigns.end(), [&](std::string_view s) { return t.raw.find(s) != std::string::npos; }))
        return true;
    if (t.kind != TokenKind::WordToken) return false;
    if (t.text == "implies" || t.text == "iff" || t.text == "xor") return true;
    const auto variable = [&](size_t k) {
        return k < tokens.size() && ((tokens[k].kind == TokenKind::WordToken && ask_char_count(tokens[k].raw) == 1 &&
                                      tokens[k].text != "a" && tokens[k].text != "i") ||
                                     (tokens[k].kind == TokenKind::PunctToken && (tokens[k].raw == "(" || tokens[k].raw == ")")));
    };
    if (t.text == "not") return variable(i + 1);
    if (t.text == "and" || t.text == "or")
        return i > 0 && variable(i - 1) && (variable(i + 1) || (i + 1 < tokens.size() && tokens[i + 1].text == "not"));
    return false;
}

namespace {

bool holds_value(const QuestionTokens& tokens, size_t first, size_t last) {
    return std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(first), tokens.begin() + static_cast<std::ptrdiff_t>(last), value);
}

// A value, an edge typed as a word ("A-B") or a text in capitals of four letters or more ("PAPAYA"):
// a part that writes one gives a value, and names no result ("Sorry, I meant PAPAYA.").
bool gives_value(const QuestionTokens& tokens, size_t first, size_t last) {
    return std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(first), tokens.begin() + static_cast<std::ptrdiff_t>(last),
                       [](const QuestionToken& t) {
                           return value(t) || (t.kind == TokenKind::WordToken && writes_value(t)) ||
                                  (t.kind == TokenKind::WordToken && ask_char_count(t.raw) >= 4 && ask_in_capitals(t.raw));
                       });
}

// The words that tell a result of a capability of two results or more (a
// word of the result's that the given does not share, or a piece of its
// symbol), and the results' symbols: a later part names a result only with
// one of them.
std::shared_ptr<const LaterResultNames> later_result_names(const ModelPack& pack, const AskIndex& index) {
    AskIndexMemo& memo = *index.memo;
    {
        const std::lock_guard<std::mutex> guard(memo.later_names_lock);
        if (memo.later_names && memo.later_names->pack == &pack) return memo.later_names;
    }
    auto names = std::make_shared<LaterResultNames>();
    names->pack = &pack;
    for (const Procedure& p : pack.procedures) {
        if (p.outputs.size() < 2) continue;
        const WordSet given = given_words(p);
        for (const OutputDecl& o : p.outputs) {
            names->symbols.insert(o.symbol);
            const std::vector<std::string> pieces = symbol_pieces(o.symbol);
            for (const std::string& w : result_words(o))
                if (!given.count(w) || std::find(pieces.begin(), pieces.end(), w) != pieces.end()) names->words.insert(w);
        }
    }
    const std::lock_guard<std::mutex> guard(memo.later_names_lock);
    memo.later_names = names;
    return names;
}

}  // namespace

std::optional<size_t> ask_later_parts_start(const QuestionTokens& tokens) {
    const std::vector<std::pair<size_t, size_t>> parts = parts_of(tokens);
    for (size_t k = asking_part(tokens, parts) + 1; k < parts.size(); ++k)
        if (has_words(tokens, parts[k])) return parts[k].first;
    return std::nullopt;
}

std::optional<size_t> ask_values_corrected_at(const QuestionTokens& tokens) {
    // Only a part with a word that corrects takes a value back: a question with
    // none anywhere, as most are, is not split into parts for it.
    bool corrects_anywhere = false;
    for (size_t i = 0; i < tokens.size() && !corrects_anywhere; ++i)
        corrects_anywhere = correcting(tokens, i) || word_is(tokens[i], "wrong") || word_is(tokens[i], "typo");
    if (!corrects_anywhere) return std::nullopt;
    const std::vector<std::pair<size_t, size_t>> parts = parts_of(tokens);
    for (size_t k = asking_part(tokens, parts) + 1; k < parts.size(); ++k) {
        const size_t first = parts[k].first, last = parts[k].second;
        bool corrects = false;
        // A part that calls a value given wrong ("4 is wrong, it's 5: ...", "typo") takes it back too.
        for (size_t i = first; i < last && !corrects; ++i)
            corrects = correcting(tokens, i) || word_is(tokens[i], "wrong") || word_is(tokens[i], "typo");
        // A text typed in capitals after it ("Sorry, I meant WORLD."), an edge or a formula is a value given
        // in place of one too; an acronym of three letters ("Sorry, the LCM") names a result.
        bool text_after = false;
        for (size_t i = first; i < tokens.size() && !text_after; ++i)
            text_after = writes_value(tokens[i]) || ask_writes_connective(tokens, i) ||
                         (tokens[i].kind == TokenKind::WordToken && ask_char_count(tokens[i].raw) >= 4 && ask_in_capitals(tokens[i].raw));
        // So is a word opposite to one written before ("Encrypt HELLO ... Wait, decrypt it."): a choice made anew.
        const auto opposite_after = [&] {
            for (size_t i = first; i < last; ++i)
                for (size_t j = 0; j < first && tokens[i].kind == TokenKind::WordToken; ++j)
                    if (tokens[j].kind == TokenKind::WordToken && ask_opposite_words(tokens[j].text, tokens[i].text)) return true;
            return false;
        };
        if (corrects && (holds_value(tokens, first, tokens.size()) || text_after || opposite_after())) return first;
    }
    return std::nullopt;
}

std::optional<size_t> ask_value_corrected_after(const QuestionTokens& tokens, size_t k) {
    for (const auto& [first, last] : parts_of(tokens)) {
        if (first <= k) continue;
        bool corrects = false;
        for (size_t i = first; i < last && !corrects; ++i)
            corrects = correcting(tokens, i) || word_is(tokens[i], "wrong") || word_is(tokens[i], "typo");
        if (corrects && holds_value(tokens, first, last)) return first;
    }
    return std::nullopt;
}

bool ask_may_name_later_result(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens) {
    const std::vector<std::pair<size_t, size_t>> parts = parts_of(tokens);
    for (size_t k = asking_part(tokens, parts) + 1; k < parts.size(); ++k) {
        const size_t first = parts[k].first, last = parts[k].second;
        if (gives_value(tokens, first, last)) continue;
        const PartSays says = part_says(tokens, first, last);
        // A part that declines what it names ("No need to factor it") asks for no other result.
        if (says.declines) continue;
        // Taking back what was asked and saying something else, no value after it; asking how
        // many of something, which a result that counts may be.
        if ((says.opens_correcting && !says.others.empty() && !holds_value(tokens, first, tokens.size())) ||
            asks_how_many(tokens, first, last))
            return true;
        const std::shared_ptr<const LaterResultNames> names = later_result_names(pack, index);
        for (const std::string& w : says.said)
            if (names->words.count(w)) return true;
        if (says.said.size() <= 1)
            for (size_t i = first; i < last; ++i)
                if (tokens[i].kind == TokenKind::WordToken && names->symbols.count(tokens[i].raw)) return true;
    }
    return false;
}

namespace {

// The later part naming another result than `answered`: of the parts that
// ask for one, or (`declined`) of those that decline one.
std::optional<LaterResult> later_named(const Procedure& procedure, const QuestionTokens& tokens, const std::string& answered,
                                       bool declined) {
    if (procedure.outputs.size() < 2) return std::nullopt;
    const auto asked = std::find_if(procedure.outputs.begin(), procedure.outputs.end(),
                                    [&](const OutputDecl& o) { return o.symbol == answered; });
    if (asked == procedure.outputs.end()) return std::nullopt;
    const WordSet given = given_words(procedure);
    const std::vector<std::pair<size_t, size_t>> parts = parts_of(tokens);
    std::optional<LaterResult> found;
    const size_t asking = asking_part(tokens, parts);
    // Where a later part says the question stands as first written ("... I meant … No, it's right
    // as written."): a correction before it is taken back, and names no result.
    std::optional<size_t> kept_as_written;
    for (size_t i = asking < parts.size() ? parts[asking].second : tokens.size(); i < tokens.size() && !kept_as_written; ++i)
        if (ask_keeps_as_written_at(tokens, i)) kept_as_written = i;
    for (size_t k = asking + 1; k < parts.size(); ++k) {
        const size_t first = parts[k].first, last = parts[k].second;
        if (gives_value(tokens, first, last)) continue;
        const PartSays says = part_says(tokens, first, last);
        if (kept_as_written && first <= *kept_as_written && (says.corrects || *kept_as_written < last)) continue;
        // "Is 91 prime? No need to factor it.": a result named under a
        // negation is declined, which asks for nothing more.
        if (says.declines != declined) continue;
        const bool corrects = says.corrects, opens_correcting = says.opens_correcting;
        const WordSet& said = says.said;
        const std::vector<std::string>& others = says.others;
        // How much the part names each result: its words among the result's
        // (a word of the given, "edges", only beside another word of the
        // result's or as its symbol), and its symbol written whole ("the
        // clique", not "the clique number"; "the A", as typed).
        const bool how_many = asks_how_many(tokens, first, last);
        const bool wants = wants_something(tokens, first, last);
        const auto symbol_typed = [&](const OutputDecl& o) {
            for (size_t i = first; i < last; ++i)
                if (tokens[i].kind == TokenKind::WordToken && tokens[i].raw == o.symbol) return true;
            return false;
        };
        struct Naming {
            size_t total = 0;
            bool telling = false;  // a word the given does not share, or the symbol whole
        };
        const auto naming = [&](const OutputDecl& o) {
            Naming n;
            const WordSet words = result_words(o);
            const std::vector<std::string> pieces = symbol_pieces(o.symbol);
            // A result named as the given is ("edges" of a graph's edge count): its name
            // tells it only where the part asks how many ("The edges are weighted" asks none).
            const bool named_as_given = !how_many && !wants && std::any_of(procedure.inputs.begin(), procedure.inputs.end(),
                                                                 [&](const InputDecl& in) { return in.symbol == o.symbol; });
            bool number_said = false;
            for (const std::string& w : said)
                if (words.count(w)) {
                    ++n.total;
                    // "number" heads the meaning of every count ("number of vertices"): alone it tells
                    // no result ("I got a different number than my friend"); beside another of the
                    // result's words it names that count ("I need the number of edges").
                    if (w == "number") {
                        number_said = true;
                        continue;
                    }
                    n.telling = n.telling || !given.count(w) ||
                                (!named_as_given && std::find(pieces.begin(), pieces.end(), w) != pieces.end());
                }
            if (number_said && n.total >= 2) n.telling = true;
            // The symbol is all the part says ("Sorry, lcm"; "I meant the A"), not a word of a longer name
            // ("the number of bridges").
            const bool whole = !pieces.empty() && pieces.size() == said.size() &&
                               std::all_of(pieces.begin(), pieces.end(), [&](const std::string& w) { return said.count(w) > 0; });
            if (!named_as_given && (whole || (said.size() <= 1 && symbol_typed(o)))) ++n.total, n.telling = true;
            if (how_many && counts_things(o)) ++n.total, n.telling = true;
            return n;
        };
        // An extreme the part says against the one a result's words say ("its
        // largest prime factor" of the smallest prime factor): that result is
        // not the one named, but another.
        std::vector<std::string_view> extremes_said;
        for (const std::string& w : said)
            if (std::string_view e = ask_superlative_class(w); !e.empty()) extremes_said.push_back(e);
        const auto opposite_extreme = [&](const OutputDecl& o) {
            for (const std::string& w : result_words(o))
                if (std::string_view e = ask_superlative_class(w); !e.empty())
                    for (std::string_view said_e : extremes_said)
                        if (said_e != e) return true;
            return false;
        };
        const OutputDecl* best = nullptr;
        size_t best_total = 0, holders = 0;
        bool named_against = false;
        for (const OutputDecl& o : procedure.outputs) {
            if (o.symbol == answered) continue;
            const Naming n = naming(o);
            if (!n.telling) continue;
            if (opposite_extreme(o)) {
                named_against = true;
                continue;
            }
            if (n.total > best_total) best = &o, best_total = n.total, holders = 1;
            else if (n.total == best_total) ++holders;
        }
        // A part that opens by taking back what was asked and says something
        // no result is named by ("Sorry, Bob's."): what it asks instead is not read.
        // Followed by values ("Sorry, typo: I meant 24 and 40."), it corrects
        // what was given, which is no other result.
        if (!best && opens_correcting && !others.empty()) {
            if (holds_value(tokens, first, tokens.size())) continue;
            found = LaterResult{std::string(), false, first, last, true};
            continue;
        }
        if (!best && named_against) {
            found = LaterResult{std::string(), false, first, last};
            continue;
        }
        if (!best) continue;
        // Another result the part names as fully as the answered one ("I need the smallest eccentricity" of
        // the center, the vertices of smallest eccentricity, and of the radius): which one is not said.
        const size_t asked_total = naming(*asked).total;
        const bool as_fully = best_total == asked_total && best_total >= said.size() && !said.empty();
        if (best_total < asked_total || (best_total == asked_total && !as_fully)) continue;
        // Two results named alike: another than the answered one, but which is not said.
        if (holders != 1 || as_fully) {
            found = LaterResult{std::string(), false, first, last};
            continue;
        }
        // A correction says nothing but the corrected result.
        const WordSet named = result_words(*best);
        const bool only_named = std::all_of(others.begin(), others.end(), [&](const std::string& w) {
            return named.count(w) > 0 || !ask_superlative_class(w).empty();
        });
        found = LaterResult{best->symbol, corrects && only_named, first, last};
    }
    return found;
}

}  // namespace

std::optional<LaterResult> ask_result_named_later(const Procedure& procedure, const QuestionTokens& tokens,
                                                  const std::string& answered) {
    return later_named(procedure, tokens, answered, false);
}

std::optional<LaterResult> ask_result_declined_later(const Procedure& procedure, const QuestionTokens& tokens,
                                                     const std::string& answered) {
    std::optional<LaterResult> declined = later_named(procedure, tokens, answered, true);
    if (declined && declined->result.empty()) return std::nullopt;
    return declined;
}

}  // namespace wy
