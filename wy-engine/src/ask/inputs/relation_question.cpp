// Formula question analysis: notes for wordings the reader does not read,
// situation tags, the stated quantities, the asked words and the label of the
// asked quantity, guided by the pack's term tables, kinds and labels.
#include <algorithm>
#include <tuple>

#include "ask/asked_phrase.hpp"
#include "ask/values/literals.hpp"
#include "ask/inputs/relation_reader.hpp"

namespace wy {

namespace {

// Turns a question's tokens into one RelationQuestion, with the pack's term tables deciding which
// wordings matter. The order of steps counts: the question words are searched for notes and
// context tags, the stated quantities then add tags by their dimensions, and only after both are
// the tags checked for ones that need a note. The asked words come last; the longest label found
// in them is taken, and what it does not cover is left over. The constant is the least length in
// bytes at which a one-word phrase may match just the start of a question word.
constexpr size_t kPrefixPhraseBytes = 6;

// A table that is absent or of another type reads as empty, so callers loop over it without
// checking. The empty values are static because a reference is returned.
const JsonValue& table(const JsonValue& terms, std::string_view key, JsonValue::Type type) {
    static const JsonValue empty_array = JsonValue::array(), empty_object = JsonValue::object();
    const JsonValue& fallback = type == JsonValue::Type::Array ? empty_array : empty_object;
    const JsonValue* v = terms.is_object() ? terms.find(key) : nullptr;
    return v && v->type() == type ? *v : fallback;
}

std::string member_text(const JsonValue& object, std::string_view key, std::string fallback = "") {
    const JsonValue* v = object.is_object() ? object.find(key) : nullptr;
    return v && v->is_string() ? v->as_string() : fallback;
}

// A phrase of the term tables found in the question words; a "sign" or
// "refine" phrase of one long word is also found at the start of a word.
bool phrase_found(const std::string& phrase, const std::vector<std::string>& words, bool prefix_too) {
    std::vector<std::string> pw = ask_phrase_words(phrase);
    if (ask_phrase_found(pw, words)) return true;
    // "decelerat" is long enough to be found in "decelerating", while a short "net" must not be
    // found in "network".
    if (!prefix_too || pw.size() != 1 || pw[0].size() < kPrefixPhraseBytes) return false;
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return w.rfind(pw[0], 0) == 0; });
}

// Adds one note per phrase of the table, however often the question writes it; entries that are
// not text are passed over.
void note_wordings(RelationQuestion& q, const JsonValue& phrases, bool prefix_too) {
    for (const JsonValue& p : phrases.items())
        if (p.is_string() && phrase_found(p.as_string(), q.question_words, prefix_too))
            q.notes.push_back("the wording '" + p.as_string() + "' is not read by this reader");
}

void read_stated_quantities(RelationQuestion& q, const QuestionTokens& tokens) {
    for (size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        if (t.kind == TokenKind::ListToken) {
            q.notes.push_back("a list of values");
            continue;
        }
        // A number straight after "^" is an exponent, not a quantity of its own.
        if (t.kind != TokenKind::NumberToken || (i > 0 && tokens[i - 1].raw == "^")) continue;
        StatedQuantity s;
        size_t span = 0;
        if (std::optional<UnitAfter> unit = ask_read_unit_after(tokens, tokens.size(), i)) {
            s.value_text = t.raw + " " + unit->unit_text;
            s.dim = unit->unit.dim;
            span = unit->span;
        } else {
            s.value_text = t.raw;
        }
        s.context = ask_context_words(tokens, i, span);
        q.stated.push_back(std::move(s));
        // Steps over the unit's tokens, so that a number inside the unit, as in "m/s^2", is not
        // read as another quantity.
        i += span;
    }
}

void choose_label(RelationQuestion& q, const ModelPack& pack) {
    // Copied out and sorted so that the choice among equal labels does not hang on the order of
    // the pack's map.
    std::vector<std::tuple<std::string, std::string, std::string>> labels;
    for (const auto& [text, kr] : pack.labels) labels.emplace_back(text, kr.first, kr.second);
    std::sort(labels.begin(), labels.end());
    std::optional<RelationLabel> best;
    bool ambiguous = false;
    for (const auto& [text, kind, role] : labels) {
        std::vector<std::string> words = ask_phrase_words(text);
        size_t best_n = best ? best->words.size() : 0;
        // An empty phrase never gets past this line, so the first label found is always longer
        // than none and `best` is set before the else branch reads it.
        if (words.empty() || words.size() > q.asked_words.size() || words.size() < best_n) continue;
        if (!ask_phrase_found(words, q.asked_words)) continue;
        // For "kinetic energy", the label "energy" is taken first and then replaced by "kinetic
        // energy". A longer label also clears a tie among shorter ones.
        if (words.size() > best_n) {
            best = RelationLabel{kind, role, std::move(words)};
            ambiguous = false;
        } else if (kind != best->kind || role != best->role) {
            ambiguous = true;
        }
    }
    // Two labels of the greatest length with different kinds or roles leave the question without a
    // label instead of picking one.
    if (!ambiguous) q.label = std::move(best);
}

}  // namespace

RelationQuestion ask_analyse_relation_question(const ModelPack& pack, const QuestionTokens& tokens) {
    RelationQuestion q;
    const JsonValue& terms = pack.terms;
    q.question_words = ask_word_pieces(tokens);
    note_wordings(q, table(terms, "unsupported", JsonValue::Type::Array), false);
    note_wordings(q, table(terms, "sign", JsonValue::Type::Array), true);
    note_wordings(q, table(terms, "refine", JsonValue::Type::Array), true);
    for (const JsonValue& c : table(terms, "context", JsonValue::Type::Array).items())
        if (phrase_found(member_text(c, "phrase"), q.question_words, false)) q.active_tags.insert(member_text(c, "tag"));

    read_stated_quantities(q, tokens);

    for (const auto& [kind_name, tag] : table(terms, "kind_tags", JsonValue::Type::Object).members()) {
        auto kind = pack.kinds.find(kind_name);
        // A dimensionless kind is skipped, since its dimension could not tell it from any other
        // pure number. Kinds that share a dimension, as energy and torque do, are tagged together.
        if (kind == pack.kinds.end() || ask_is_dimensionless(kind->second.dim)) continue;
        bool stated = std::any_of(q.stated.begin(), q.stated.end(),
                                  [&](const StatedQuantity& s) { return ask_same_dimension(s.dim, kind->second.dim); });
        if (stated) q.active_tags.insert(tag.is_string() ? tag.as_string() : "");
    }
    for (const JsonValue& tag : table(terms, "role_default_tags", JsonValue::Type::Array).items())
        if (q.active_tags.count(tag.is_string() ? tag.as_string() : ""))
            q.notes.push_back("the wording sets which state a stated quantity belongs to");

    auto [start, end] = ask_asked_span(tokens);
    // Put in front so that a label phrase beginning with "how", such as "how far", can be found.
    if (start < tokens.size() && tokens[start].text == "how") q.asked_words.push_back("how");
    for (const std::string& h : ask_asked_head_words(tokens)) {
        size_t from = 0;
        // Splits at hyphens, "steady-state" giving "steady" and "state"; empty pieces from a
        // leading or doubled hyphen are dropped.
        for (;;) {
            size_t at = h.find('-', from);
            std::string piece = h.substr(from, at == std::string::npos ? std::string::npos : at - from);
            if (!piece.empty()) q.asked_words.push_back(std::move(piece));
            if (at == std::string::npos) break;
            from = at + 1;
        }
    }
    // The asked words keep their order and stop words for matching label phrases; this set is
    // folded and without stop words.
    for (const std::string& w : q.asked_words) {
        std::string f = ask_fold_word(w);
        if (!ask_is_stop_word(f)) q.asked_set.insert(std::move(f));
    }
    choose_label(q, pack);
    if (q.label)
        for (const std::string& w : q.label->words) q.label_words.insert(ask_fold_word(w));
    // Both sides are folded, so they compare alike: "average kinetic energy" with the label
    // "kinetic energy" leaves "average". Without a label, all the asked set is left over.
    for (const std::string& w : q.asked_set)
        if (!q.label_words.count(w)) q.leftover.push_back(w);
    std::sort(q.leftover.begin(), q.leftover.end());
    return q;
}

}  // namespace wy
