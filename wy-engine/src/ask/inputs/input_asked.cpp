// The asked quantity of a procedure reading: the bonus earned when the asked
// words name the asked output (more when it is the primary output), and the
// doubts when the question asks for an input, writes a symbol, or asks about
// words this procedure does not cover.
#include <algorithm>

#include "ask/asked_phrase.hpp"
#include "ask/forms.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/words/superlative_words.hpp"
#include "text/echo.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

constexpr float kPrimaryBonus = 1.5f;

void add_words(WordSet& set, std::string_view text) {
    for (std::string& w : ask_words(text)) set.insert(std::move(w));
}

bool left_out(const std::string& w) { return ask_is_stop_word(w) || ask_is_data_set_word(w); }

// The capability word set C: name, topic, keywords and the asked output.
WordSet capability_words(const Procedure& p, const std::optional<std::string>& target) {
    WordSet c;
    add_words(c, p.name);
    add_words(c, p.topic);
    for (const std::string& k : p.keywords) add_words(c, k);
    if (!target) return c;
    for (const OutputDecl& o : p.outputs) {
        if (o.symbol != *target) continue;
        WordSet pieces = ask_input_words(o.symbol, o.meaning);  // meaning words and "_" pieces, folded
        c.insert(pieces.begin(), pieces.end());
        c.insert(ask_fold_word(ask_lower(o.symbol)));
        break;
    }
    ask_add_extremes(c);
    return c;
}

// The full word set W: every word of the procedure.
WordSet full_words(const Procedure& p) {
    WordSet w;
    add_words(w, p.name);
    for (const OutputDecl& o : p.outputs) {
        add_words(w, o.meaning);
        w.insert(ask_fold_word(ask_lower(o.symbol)));
    }
    for (const InputDecl& in : p.inputs) add_words(w, in.meaning);
    for (const std::string& k : p.keywords) add_words(w, k);
    return w;
}

void doubt_head_words(InputReaderState& s, const std::vector<std::string>& head, const WordSet& c) {
    for (const std::string& h : head) {
        std::string f = ask_fold_word(h);
        if (left_out(f)) continue;
        if (ask_char_count(f) < 3) {
            s.doubt("the asked quantity is written as the symbol '" + f + "'");
            return;
        }
        if (c.count(f)) continue;
        if (std::string_view e = ask_superlative_class(f); !e.empty() && c.count(std::string(e))) continue;
        if (h.find('-') != std::string::npos) {
            std::vector<std::string> pieces = ask_collect_fold_pieces(h);
            bool pass = std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) {
                return ask_char_count(p) < 3 || left_out(p) || c.count(p);
            });
            if (pass) continue;
        }
        s.doubt("the asked '" + text_echo(f) + "' is not a word of this capability");
        return;
    }
}

// A question that opens with "is", "are", "does" or "can" and whose words name
// a true-or-false result ("is 3, 3, 2, 2, 2 a graphical sequence", "can 3, 3,
// 1, 1 be a degree sequence") asks for that result, though it has no asked
// noun phrase.
bool asks_yes_or_no(const InputReaderState& s) {
    auto [start, end] = ask_question_core(s.tokens, s.tokens.size());
    if (start >= end || s.tokens[start].kind != TokenKind::WordToken) return false;
    const std::string& first = s.tokens[start].text;
    if (first != "is" && first != "are" && first != "does" && first != "can") return false;
    const std::optional<std::string>& target = s.reading.target;
    bool true_or_false = target && std::any_of(s.procedure.outputs.begin(), s.procedure.outputs.end(),
                                               [&](const OutputDecl& o) { return o.symbol == *target && o.kind == "boolean"; });
    if (!true_or_false) return false;
    // Every word must be the capability's own: "is 4, 4, 4, 4, 4 a degree sequence of a planar graph"
    // asks more than whether some simple graph has these degrees.
    WordSet own = full_words(s.procedure);
    WordSet asked = capability_words(s.procedure, target);
    own.insert(asked.begin(), asked.end());
    for (const std::string& piece : ask_word_pieces(s.tokens)) {
        // The opening word is compared as written: folded, "does" would be "doe".
        if (piece == first) continue;
        std::string w = ask_fold_word(piece);
        if (left_out(w) || ask_char_count(w) < 2 || own.count(w)) continue;
        if (std::any_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        return false;
    }
    return true;
}

}  // namespace

void ask_read_asked_quantity(InputReaderState& s) {
    const Procedure& p = s.procedure;
    auto [start, end] = ask_asked_span(s.tokens);
    size_t skip = start < s.tokens.size() && s.tokens[start].kind == TokenKind::WordToken &&
                  ask_in_list(QUESTION_VERBS, s.tokens[start].text);
    AskedPhrase phrase;
    if (!ask_asked_head_words(s.tokens).empty()) phrase = ask_asked_phrase(s.tokens, start + skip, end);

    if (phrase.head.empty() && !asks_yes_or_no(s)) s.doubt("the question does not say which quantity it asks for");
    WordSet asked;
    for (const std::string& w : phrase.head) ask_add_asked_word(asked, w);
    for (const std::string& w : phrase.of_words) ask_add_asked_word(asked, w);

    if (const std::optional<std::string>& target = s.reading.target) {
        WordSet t;
        for (const OutputDecl& o : p.outputs)
            if (o.symbol == *target) {
                add_words(t, o.meaning);
                t.insert(ask_fold_word(ask_lower(o.symbol)));
            }
        const size_t k = asked.size() <= t.size() ? ask_common_count(asked, t) : ask_common_count(t, asked);
        s.reading.bonus = static_cast<float>(k) + (*target == p.primary ? kPrimaryBonus : 0.0f);
        for (const InputDecl& in : p.inputs) {
            WordSet words = ask_input_words(in.symbol, in.meaning);
            if (k < ask_common_count(asked, words)) {
                s.doubt("the asked quantity is the input " + in.symbol);
                break;
            }
        }
    }

    doubt_head_words(s, phrase.head, capability_words(p, s.reading.target));

    if (phrase.of_words.empty()) return;
    const WordSet w = full_words(p);
    for (const std::string& o : phrase.of_words)
        for (const std::string& piece : ask_collect_fold_pieces(o)) {
            if (left_out(piece) || w.count(piece)) continue;
            s.doubt("the question asks about a result of '" + text_echo(piece) + "', which this capability does not name");
            return;
        }
}

}  // namespace wy
