// Formula capability readings: for each scored relation, its target from the
// asked label, the stated values paired one to one with its other symbols by
// dimension and context words, implied values, and the symbols still missing.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "ask/values/literals.hpp"
#include "ask/text/quote_marks.hpp"
#include "ask/inputs/relation_reader.hpp"
#include "num/number_text.hpp"

namespace wy {

namespace {

constexpr float kRelationMargin = 1.25f;

// Candidates have the label's kind and, unless its role is "plain", its role too. A lone candidate
// wins outright. Several are ranked by how many words their descriptions share with the asked
// words, and a tie at the top or no shared word gives nullptr: counts 2 and 1 pick the first, 2
// and 2 pick none. Dereferences q.label, so the caller must have checked it.
const RelationSymbol* choose_target(const Relation& rel, const RelationQuestion& q) {
    std::vector<const RelationSymbol*> candidates;
    for (const RelationSymbol& s : rel.symbols)
        if (s.kind == q.label->kind && (q.label->role == "plain" || s.role == q.label->role)) candidates.push_back(&s);
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1) return candidates[0];
    std::vector<std::pair<size_t, const RelationSymbol*>> overlaps;
    for (const RelationSymbol* s : candidates) {
        WordSet desc = ask_word_set(ask_words(s->desc));
        size_t n = desc.size() <= q.asked_set.size() ? ask_common_count(desc, q.asked_set) : ask_common_count(q.asked_set, desc);
        overlaps.emplace_back(n, s);
    }
    std::stable_sort(overlaps.begin(), overlaps.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // overlaps[1] exists here because lists of zero and one candidate have already returned.
    if (overlaps[0].first > 0 && overlaps[0].first != overlaps[1].first) return overlaps[0].second;
    return nullptr;
}

// A missing member and one that is not a string both give the fallback; an empty string that is
// present is returned as it is.
std::string json_text_member(const JsonValue& o, std::string_view key, std::string fallback) {
    const JsonValue* v = o.find(key);
    return v && v->is_string() ? v->as_string() : fallback;
}

// Each entry whose phrase occurs in the question fills at most one symbol, the first of its kind
// and role still without a value. Two matching entries of one kind and role therefore fill two
// symbols in turn, and values already in the map are kept.
void fill_implied(const ModelPack& pack, const RelationQuestion& q, const std::vector<const RelationSymbol*>& others,
                  std::map<std::string, std::string>& values) {
    const JsonValue* implied = pack.terms.is_object() ? pack.terms.find("implied") : nullptr;
    if (!implied || !implied->is_array()) return;
    for (const JsonValue& e : implied->items()) {
        if (!e.is_object() || !ask_phrase_found(ask_phrase_words(json_text_member(e, "phrase", "")), q.question_words))
            continue;
        const std::string kind = json_text_member(e, "kind", ""), role = json_text_member(e, "role", "plain");
        for (const RelationSymbol* s : others) {
            if (s->kind != kind || s->role != role || values.count(s->name)) continue;
            const JsonValue* v = e.find("value");
            double x = v && v->is_number() ? ask_json_number_value(*v) : std::numeric_limits<double>::quiet_NaN();
            values[s->name] = num_float_repr(x) + " " + json_text_member(e, "unit", "");
            break;
        }
    }
}

// Gives no reading when the target is unclear, an excluded situation is active or a stated value
// finds no symbol. Missing inputs and unstated required situations do not reject the relation;
// they are recorded in needs and doubt.
std::optional<Reading> read_relation(const ModelPack& pack, const AskIndex& index, const RelationQuestion& q,
                                     const Relation& rel, float score) {
    const RelationSymbol* target = choose_target(rel, q);
    if (!target) return std::nullopt;
    Reading r;
    r.key = rel.key;
    r.target = target->name;
    r.score = score;
    for (const std::string& tag : rel.requires_)
        if (!q.active_tags.count(tag)) r.doubt.push_back("the situation '" + ask_underscores_to_blanks(tag) + "' is not stated");
    for (const std::string& tag : rel.excludes)
        if (q.active_tags.count(tag)) return std::nullopt;

    // The position in this list is also the index into words and the column of the score matrix,
    // so the three must keep the same order.
    std::vector<const RelationSymbol*> others;
    for (const RelationSymbol& s : rel.symbols)
        if (s.name != target->name) others.push_back(&s);
    std::vector<WordSet> words;
    for (const RelationSymbol* s : others) {
        WordSet set = ask_word_set(ask_words(s->desc));
        for (const auto& [text, kr] : pack.labels)
            if (kr.first == s->kind && kr.second == s->role)
                for (std::string& w : ask_words(text)) set.insert(std::move(w));
        words.push_back(std::move(set));
    }

    // One row per stated value, one column per symbol. A pair keeps 0 when the dimensions differ
    // or the pack does not know the symbol's kind.
    ScoreMatrix m(q.stated.size(), std::vector<float>(others.size(), 0.0f));
    if (!others.empty() && !pack.kinds.empty()) {
        for (size_t i = 0; i < q.stated.size(); ++i)
            for (size_t j = 0; j < others.size(); ++j) {
                auto kind = pack.kinds.find(others[j]->kind);
                if (kind == pack.kinds.end() || !ask_same_dimension(kind->second.dim, q.stated[i].dim)) continue;
                size_t same = 0;
                for (const RelationSymbol* o : others) {
                    auto ok = pack.kinds.find(o->kind);
                    same += ok != pack.kinds.end() && ask_same_dimension(ok->second.dim, q.stated[i].dim);
                }
                // A symbol that is the only one of the value's dimension gains 1, so a value can
                // score there without any context words: a context score of 0.4 becomes 1.4, but
                // stays 0.4 when two symbols share the dimension.
                m[i][j] = ask_context_score(q.stated[i].context, words[j], index.word_weights) + (same == 1 ? 1.0f : 0.0f);
            }
    }
    Assignment a = ask_assign(m, kRelationMargin);
    if (!a.rows_left.empty()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (auto [i, j] : a.pairs) values[others[j]->name] = q.stated[i].value_text;
    // Runs after the stated values are in the map, so that an implied value cannot replace one the
    // question gives.
    if (!others.empty()) fill_implied(pack, q, others, values);

    for (const RelationSymbol* s : others) {
        if (values.count(s->name)) continue;
        // A default spares the symbol from being asked for, unless one of its "unless" tags is
        // active. A symbol left to its default appears in neither needs nor inputs.
        bool needed = !s->default_value;
        if (s->default_value)
            for (const std::string& tag : s->default_value->unless) needed = needed || q.active_tags.count(tag) > 0;
        if (needed) r.needs.push_back(s->name);
    }
    // Walks the relation's symbols rather than the map, so inputs come in declared order and not
    // sorted by name.
    for (const RelationSymbol& s : rel.symbols)
        if (auto v = values.find(s.name); v != values.end()) r.inputs.push_back({s.name, InputValue::text(v->second)});
    r.doubt.insert(r.doubt.end(), q.notes.begin(), q.notes.end());

    WordSet target_words = ask_word_set(ask_words(target->desc));
    for (const std::string& text : {target->kind, target->role})
        for (std::string& piece : ask_fold_pieces(text, '_')) target_words.insert(std::move(piece));
    // Only the first leftover word foreign to the target's description, kind and role raises a
    // doubt.
    for (const std::string& w : q.leftover)
        if (!target_words.count(w) && !ask_is_data_set_word(w)) {
            r.doubt.push_back("the asked '" + ask_whole_text(w) + "' is not part of " + target->desc);
            break;
        }
    return r;
}

}  // namespace

// The question is analysed once and shared by all candidates. Readings keep the order of the
// candidates and are not sorted by score here.
RelationReaderResult ask_read_relations(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                        const std::vector<ScoredCapability>& candidates) {
    RelationQuestion q = ask_analyse_relation_question(pack, tokens);
    RelationReaderResult out;
    for (const ScoredCapability& c : candidates) {
        const Relation* rel = pack_find_procedure(pack.relations, index.capabilities[c.capability].key);
        // Skips capabilities that are not relations; the label test also guards the dereference in
        // choose_target.
        if (!rel || !q.label) continue;
        if (std::optional<Reading> r = read_relation(pack, index, q, *rel, c.score)) out.readings.push_back(std::move(*r));
    }
    out.notes = q.notes;
    if (!q.label) out.notes.push_back("the asked quantity is not named");
    return out;
}

}  // namespace wy
