// Doubts of the input reader about what the question is about: the result it
// names (or not), acronyms, operations and distinctive words this capability
// does not mention, and the words that tell it from procedures taking the
// same inputs.
#include <algorithm>

#include "ask/roles/asked_output.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/ask.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/words/superlative_words.hpp"
#include "text/utf8.hpp"
#include "text/echo.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

constexpr size_t kSiblingLimit = 64;

const std::array<std::string_view, 30> OPERATION_WORDS = {
    "divided", "divide", "ratio", "times", "plus", "minus", "multiplied", "multiply", "product", "squared",
    "square", "root", "twice", "double", "triple", "half", "adding", "add", "subtract", "subtracting",
    "difference", "quotient", "reciprocal", "inverse", "percent", "percentage", "fraction", "proportion",
    "total", "combined",
};

bool is_acronym(const QuestionToken& t, bool capitals) {
    if (capitals || ask_char_count(t.raw) < 2) return false;  // in a question typed in capitals every word is one
    for (size_t pos = 0; pos < t.raw.size();) {
        char32_t c = utf8_decode_at(t.raw, pos);
        bool ok = (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || ask_is_upper(c);
        if (!ok) return false;
    }
    return true;
}

std::optional<size_t> capability_position(const AskIndex& index, const std::string& key) {
    for (size_t c = 0; c < index.capabilities.size(); ++c)
        if (index.capabilities[c].key == key) return c;
    return std::nullopt;
}

// First: an acronym anywhere that the index knows and this capability does not.
std::optional<std::string> unmentioned_acronym(const InputReaderState& s, size_t c) {
    const bool capitals = ask_typed_in_capitals(s.tokens);
    for (const QuestionToken& t : s.tokens) {
        if (t.kind != TokenKind::WordToken || !is_acronym(t, capitals)) continue;
        std::string w = ask_fold_word(t.text);
        if (s.index.word_weights.count(w) && !ask_capability_has_word(s.index.capabilities, c, w)) return w;
    }
    return std::nullopt;
}

// Then: a word or operator of the asked clause that this capability lacks.
std::optional<std::string> unmentioned_asked_word(const InputReaderState& s, size_t c) {
    const float threshold = ask_distinctive_threshold(s.index);
    const bool capitals = ask_typed_in_capitals(s.tokens);
    auto [start, end] = ask_asked_span(s.tokens);
    // A capability that takes a formula reads its operators: "|" of "p | ~p" is the formula's.
    const bool takes_formula = std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), [](const InputDecl& in) {
        return in.type == "text" && in.meaning.find("formula") != std::string::npos;
    });
    for (size_t i = start; i < end && i < s.tokens.size(); ++i) {
        const QuestionToken& t = s.tokens[i];
        if (t.kind == TokenKind::PunctToken) {
            // A sign of the capability's own notation is read with it ("(6|13)").
            const bool sign = t.raw == "/" || t.raw == "+" || t.raw == "*" || t.raw == "|";
            if (sign && !takes_formula && !s.index.capabilities[c].signs.count(t.raw)) return t.raw;
            continue;
        }
        if (t.kind != TokenKind::WordToken) continue;
        size_t from = 0;
        for (;;) {
            size_t at = t.text.find('-', from);
            std::string piece = ask_fold_word(ask_without_apostrophes(
                std::string_view(t.text).substr(from, at == std::string::npos ? std::string::npos : at - from)));
            from = at + 1;
            bool skip = ask_is_stop_word(piece) || ask_char_count(piece) < 2;
            if (!skip) {
                bool lacks = !ask_capability_has_word(s.index.capabilities, c, piece);
                if (std::string_view e = ask_superlative_class(piece); lacks && !e.empty())
                    lacks = !ask_capability_has_word(s.index.capabilities, c, std::string(e));
                if (is_acronym(t, capitals) || ask_in_list(OPERATION_WORDS, piece)) {
                    if (lacks) return piece;
                } else {
                    auto w = s.index.word_weights.find(piece);
                    if (lacks && w != s.index.word_weights.end() && w->second >= threshold) return piece;
                }
            }
            if (at == std::string::npos) break;
        }
    }
    return std::nullopt;
}

// The stems of the question's words as keywords are compared, but for a
// word a negation reaches ("not flipping", "flipping is not allowed"); the
// asked noun's only where it names a result (`named`): "How many odd-degree
// vertices ...", not "Euler tour of ...", which names none.
std::vector<std::string> telling_stems(const QuestionTokens& t, bool named) {
    constexpr size_t kNegationReach = 3;
    const auto negated = [&](size_t at) {
        for (size_t k = at >= kNegationReach ? at - kNegationReach : 0; k < t.size() && k <= at + kNegationReach; ++k)
            if (t[k].kind == TokenKind::WordToken && ask_in_list(ASK_NEGATION_WORDS, ask_without_apostrophes(t[k].text)))
                return true;
        return false;
    };
    // Folded as the index folds the capabilities' words ("vertices" as "vertex").
    WordSet asked;
    if (!named)
        for (const std::string& h : ask_asked_head_words(t))
            for (std::string& w : ask_words(h)) asked.insert(std::move(w));
    std::vector<std::string> out;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != TokenKind::WordToken || negated(i)) continue;
        for (const std::string& w : ask_words(t[i].text))
            if (ask_char_count(w) >= 3 && !asked.count(w)) out.push_back(ask_word_stem(w));
    }
    return out;
}

// A word of the capability's keywords that the sibling's texts never write:
// "flipping" tells Bracelets from Necklaces as "bracelet" does
// ("How many necklaces of 8 beads ... if flipping is allowed?").
// A word of the given ("edges" of "trail using every edge") tells nothing.
bool keyword_tells(const InputReaderState& s, const std::vector<std::string>& stems, size_t own, const std::string& sibling_key) {
    const std::optional<size_t> sibling = capability_position(s.index, sibling_key);
    if (!sibling) return false;
    WordSet given;
    for (const InputDecl& in : s.procedure.inputs)
        for (const std::string& w : ask_input_words(in.symbol, in.meaning)) given.insert(ask_word_stem(w));
    return std::any_of(stems.begin(), stems.end(), [&](const std::string& stem) {
        return s.index.keyword_stems[own].count(stem) && !s.index.said_stems[*sibling].count(stem) && !given.count(stem);
    });
}

}  // namespace

// Whether the asked words are all the capability's own (its name, topic and
// keywords: "K-map", "minimal SOP"): such a question asks for what the
// capability gives, though it names none of its outputs, and is answered
// without a named target.
bool asks_for_the_capability(const InputReaderState& s) {
    const std::vector<std::string> head = ask_asked_head_words(s.tokens);
    if (head.empty()) return false;
    WordSet own;
    for (const std::string& text : {s.procedure.name, s.procedure.topic})
        for (std::string& w : ask_words(text)) own.insert(std::move(w));
    for (const std::string& k : s.procedure.keywords)
        for (std::string& w : ask_words(k)) own.insert(std::move(w));
    size_t said = 0;
    for (const std::string& h : head)
        for (const std::string& piece : ask_words(h)) {
            if (ask_is_data_set_word(piece)) continue;
            if (!own.count(piece)) return false;
            ++said;
        }
    return said > 0;
}

// The capabilities that take the same inputs as this one, this one among them.
std::vector<std::string> siblings_of(const InputReaderState& s) {
    std::vector<std::string> siblings;
    InputSignature full = ask_input_signature(s.procedure.inputs, false);
    full.emplace_back("*", "all");
    for (const InputSignature& sig : {ask_input_signature(s.procedure.inputs, true), full}) {
        auto it = s.index.input_signatures.find(sig);
        if (it == s.index.input_signatures.end()) continue;
        for (const std::string& key : it->second)
            if (std::find(siblings.begin(), siblings.end(), key) == siblings.end()) siblings.push_back(key);
    }
    return siblings;
}

// A result of a capability that takes the same inputs, named by the asked
// words, where every word of this capability's name the question says is a
// word of that result: "how many vertices does the graph have" asks for the
// vertex count, not for the capability whose name says "(cut vertices)".
std::optional<std::string> sibling_result_asked(const InputReaderState& s) {
    const WordSet said = ask_question_word_set(s.tokens);
    std::vector<std::string> name_said;
    for (const std::string& w : ask_name_word_set(s.procedure.name))
        if (said.count(w)) name_said.push_back(w);
    if (name_said.empty()) return std::nullopt;
    for (const std::string& key : siblings_of(s)) {
        if (key == s.procedure.key) continue;
        const Procedure* sibling = pack_find_procedure(s.pack.procedures, key);
        if (!sibling) continue;
        // The result is named whole: every word of its symbol is said ("odd"
        // of odd_vertices too). Only such a result can be the asked one.
        auto named_whole = [&](const OutputDecl& o) {
            const WordSet symbol_words = ask_input_words(o.symbol, "");
            return std::all_of(symbol_words.begin(), symbol_words.end(), [&](const std::string& w) { return said.count(w) > 0; });
        };
        if (std::none_of(sibling->outputs.begin(), sibling->outputs.end(), named_whole)) continue;
        const std::optional<std::string> asked = ask_asked_output(*sibling, s.tokens);
        if (!asked) continue;
        const auto output = std::find_if(sibling->outputs.begin(), sibling->outputs.end(),
                                         [&](const OutputDecl& o) { return o.symbol == *asked; });
        if (output == sibling->outputs.end() || !named_whole(*output)) continue;
        const WordSet words = ask_input_words(output->symbol, output->meaning);
        if (std::all_of(name_said.begin(), name_said.end(), [&](const std::string& w) { return words.count(w) > 0; }))
            return sibling->name;
    }
    return std::nullopt;
}

namespace {

// The question's words, with the words a keyword acronym it writes stands
// for among the capability's keywords: "gcd" says "greatest common divisor",
// "hcf" "highest common factor".
WordSet said_with_acronyms(const InputReaderState& s) {
    WordSet said = ask_question_word_set(s.tokens);
    for (const std::string& keyword : s.procedure.keywords) {
        const std::vector<std::string> words = ask_words(ask_lower(keyword));
        if (words.size() < 2) continue;
        std::string initials;
        for (const std::string& w : words) initials += w[0];
        if (!said.count(initials)) continue;
        bool own = false;  // the acronym is a keyword of its own
        for (const std::string& k : s.procedure.keywords) own = own || ask_lower(k) == initials;
        if (own) said.insert(words.begin(), words.end());
    }
    return said;
}

}  // namespace

void ask_doubt_asked_result(InputReaderState& s) {
    s.reading.target = ask_asked_output(s.procedure, s.tokens);
    if (!s.reading.target) {
        if (!asks_for_the_capability(s)) {
            s.doubt("the question does not name a result this capability gives");
        } else if (std::optional<std::string> other = sibling_result_asked(s)) {
            s.doubt("the question asks for a result of " + *other + ", which this capability does not give");
        }
        return;
    }
    auto output = std::find_if(s.procedure.outputs.begin(), s.procedure.outputs.end(),
                               [&](const OutputDecl& o) { return o.symbol == *s.reading.target; });
    if (output == s.procedure.outputs.end()) return;
    QuestionTokens meaning = ask_tokenize(output->meaning);
    std::vector<std::string> head = ask_asked_phrase(meaning, 0, meaning.size()).head;
    WordSet said = said_with_acronyms(s);
    ask_add_extremes(said);
    for (size_t i = 0; i + 1 < head.size(); ++i)
        if (std::optional<std::string> w = ask_next_unsaid_word(ask_collect_fold_pieces(head[i]), said)) {
            s.doubt("the result is the '" + *w + "' one, which the question does not say");
            return;
        }
}

void ask_doubt_unmentioned_words(InputReaderState& s) {
    std::optional<size_t> c = capability_position(s.index, s.procedure.key);
    if (!c) return;
    std::optional<std::string> found = unmentioned_acronym(s, *c);
    if (!found) found = unmentioned_asked_word(s, *c);
    if (found) s.doubt("the question asks about '" + text_echo(*found) + "', which this capability does not mention");
}

void ask_doubt_siblings(InputReaderState& s) {
    const std::vector<std::string> siblings = siblings_of(s);
    if (siblings.size() < 2) return;
    const WordSet said = said_with_acronyms(s);
    const WordSet own = ask_name_word_set(s.procedure.name);
    const std::optional<size_t> own_at = capability_position(s.index, s.procedure.key);
    if (!own_at) return;
    std::optional<std::vector<std::string>> stems;  // read on first need
    size_t examined = 0;
    for (const std::string& key : siblings) {
        if (key == s.procedure.key) continue;
        if (examined++ == kSiblingLimit) return;
        const Procedure* sibling = pack_find_procedure(s.pack.procedures, key);
        if (!sibling) continue;
        const WordSet theirs = ask_name_word_set(sibling->name);
        std::vector<std::string> telling;
        for (const std::string& w : own)
            if (!theirs.count(w)) telling.push_back(w);
        telling = ask_sort_word_refs(std::move(telling));
        if (telling.empty()) continue;
        // The verb says its gerund: "Count the primes" says "counting", "encode" says "encoding".
        auto says = [&](const std::string& w) {
            if (said.count(w)) return true;
            if (w.size() < 7 || !w.ends_with("ing")) return false;
            const std::string verb = w.substr(0, w.size() - 3);
            return said.count(verb) > 0 || said.count(verb + "e") > 0;
        };
        bool said_one = std::any_of(telling.begin(), telling.end(), says);
        if (!said_one && !stems) stems = telling_stems(s.tokens, s.reading.target.has_value());
        if (said_one || keyword_tells(s, *stems, *own_at, key)) continue;
        s.doubt("the question does not say '" + telling[0] + "', which tells this capability from " + sibling->name);
        return;
    }
}

}  // namespace wy
