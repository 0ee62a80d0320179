// Proving a documented form's slots with its checks: a slot survives only when
// some check changes exactly its word and exactly the inputs there, and the
// check's question read through the slot gives the value the check states.
#include <algorithm>
#include <cmath>

#include "ask/forms.hpp"
#include "ask/values/literals.hpp"

namespace wy {

namespace {

// Checks past the first 32 neither confirm nor refute, so a slot that only check 33 would confirm
// is dropped.
constexpr size_t kChecksExamined = 32;

using Names = std::vector<std::string>;

bool contains(const Names& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void add(Names& names, const std::string& name) {
    if (!contains(names, name)) names.push_back(name);
}

// The text is tried as it stands first, so "[1, 2]" is not bracketed twice; bare "1, 2" is read on
// the second try as "[1, 2]".
std::optional<JsonValue> list_of_text(const std::string& text) {
    if (auto v = ask_read_list_literal(text)) return v;
    return ask_read_list_literal("[" + text + "]");
}

// A false return may still have written a non-finite number to out, so callers use out only after
// true.
bool finite_si(const JsonValue& v, double& out) {
    const JsonValue* si = v.is_object() ? v.find("si") : nullptr;
    if (!si || !si->is_number()) return false;
    out = ask_json_number_value(*si);
    return std::isfinite(out);
}

// Two numbers compare by value within the reading tolerance, so "2" and "2.0" do not differ; any
// other pair compares as written, case included.
bool tokens_differ(const QuestionToken& a, const QuestionToken& b) {
    if (a.kind == TokenKind::NumberToken && b.kind == TokenKind::NumberToken)
        return !ask_close(a.value, b.value, ASK_READ_TOLERANCE);
    return a.raw != b.raw;
}

// The result and *symbol point into the pack and live no longer than it does. *symbol is set only
// when a kind is returned.
const QuantityKind* relation_symbol_kind(const ModelPack& pack, std::string_view key, std::string_view name,
                                         const RelationSymbol** symbol) {
    const Relation* rel = pack_find_procedure(pack.relations, key);
    if (!rel) return nullptr;
    for (const RelationSymbol& s : rel->symbols)
        if (s.name == name) {
            auto kind = pack.kinds.find(s.kind);
            if (kind == pack.kinds.end()) return nullptr;
            *symbol = &s;
            return &kind->second;
        }
    return nullptr;
}

// The value a slot reads, as JSON: a relation form's value text becomes {"si": x}.
std::optional<JsonValue> read_value_json(const InputValue& value, bool relation, const ModelPack& pack,
                                         std::string_view key, std::string_view name) {
    if (!relation) return ask_input_value_to_json(value);
    const RelationSymbol* symbol = nullptr;
    const QuantityKind* kind = relation_symbol_kind(pack, key, name, &symbol);
    const InputValue::Text* text = std::get_if<InputValue::Text>(&value.v);
    if (!kind || !text) return std::nullopt;
    QuestionTokens t = ask_tokenize(text->text);
    if (t.empty() || t[0].kind != TokenKind::NumberToken) return std::nullopt;
    double x = t[0].value;
    // Without a unit after it the number is taken as it stands. With scale 1 and offset 273.15, 20
    // becomes 293.15, but for a kind that is a difference it stays 20, since an offset has no
    // meaning there.
    if (std::optional<UnitAfter> unit = ask_read_unit_after(t, t.size(), 0)) {
        x = x * unit->unit.scale;
        if (!kind->difference) x += unit->unit.offset;
    }
    JsonValue out = JsonValue::object();
    out.set("si", ask_json_float(x));
    return out;
}

// An input present on one side only counts as changed. For a relation, so does one that lacks a
// finite "si" on either side, even if both sides are identical.
Names changed_inputs(const JsonValue& form_inputs, const JsonValue& check_inputs, bool relation) {
    Names out;
    for (const auto& [name, value] : form_inputs.members()) {
        const JsonValue* other = check_inputs.find(name);
        if (!other || !ask_values_agree(value, *other, relation)) add(out, name);
    }
    for (const auto& [name, value] : check_inputs.members())
        if (!form_inputs.find(name)) add(out, name);
    return out;
}

// The check's question read through each slot alone, as a form of that one
// slot whose words are the check's own. Takes the check's tokens over.
bool check_confirms(const std::vector<const std::pair<std::string, SlotEntry>*>& entries, QuestionTokens&& check,
                    const JsonValue& check_inputs, const Names& changed, const std::string& key,
                    const ModelPack& pack, bool relation) {
    FormEntry one;
    one.tokens = std::move(check);
    one.verbatim.assign(one.tokens.size(), false);
    one.outcome = "SOLVED";
    one.key = key;
    for (const auto* entry : entries) {
        const std::string& name = entry->first;
        // The caller has already matched the number of slots to the number of changed inputs, so
        // this test also rules out a changed input that no slot here reads.
        if (!contains(changed, name)) return false;
        // The entry is reused with one slot at a time, so a wrong slot cannot hide behind another
        // at the same word.
        one.inputs.clear();
        one.inputs.emplace_back(name, FormSlot{entry->second.how, entry->second.position});
        // The check's words are matched against themselves: the fixed words agree by construction
        // and the outcome rests on the slot's reading alone.
        std::optional<std::vector<NamedInput>> read = ask_match_form(one, one.tokens);
        if (!read || read->size() != 1) return false;
        std::optional<JsonValue> value = read_value_json((*read)[0].value, relation, pack, key, name);
        const JsonValue* documented = check_inputs.find(name);
        if (!value || !documented || !ask_values_agree(*value, *documented, relation)) return false;
    }
    return true;
}

}  // namespace

bool ask_values_agree(const JsonValue& a, const JsonValue& b, bool relation) {
    if (relation) {
        double x = 0, y = 0;
        // Infinite or NaN values agree with nothing, not even with themselves.
        return finite_si(a, x) && finite_si(b, y) && ask_close(x, y, ASK_PROOF_TOLERANCE);
    }
    if (a.is_number() && b.is_number())
        return ask_close(ask_json_number_value(a), ask_json_number_value(b), ASK_PROOF_TOLERANCE);
    if (a.is_string() && b.is_string()) {
        if (a.as_string() == b.as_string()) return true;  // a text a check keeps as documented: nothing to read
        // Lists are tried before words, so "1, 2" agrees with "[1, 2]" although their tokens
        // differ. Once both texts read as lists, their elements alone decide.
        std::optional<JsonValue> la = list_of_text(a.as_string()), lb = list_of_text(b.as_string());
        if (la && lb) return ask_values_agree(*la, *lb, false);
        QuestionTokens ta = ask_tokenize(a.as_string()), tb = ask_tokenize(b.as_string());
        if (ta.size() != tb.size()) return false;
        for (size_t i = 0; i < ta.size(); ++i)
            if (tokens_differ(ta[i], tb[i])) return false;
        return true;
    }
    if (a.is_string() && b.is_array()) {
        std::optional<JsonValue> la = list_of_text(a.as_string());
        return la && ask_values_agree(*la, b, false);
    }
    // Swapping the sides reaches the branch above, so this recurses once and the comparison stays
    // symmetric.
    if (a.is_array() && b.is_string()) return ask_values_agree(b, a, false);
    if (a.is_array() && b.is_array()) {
        // Order counts: [1, 2] does not agree with [2, 1].
        if (a.items().size() != b.items().size()) return false;
        for (size_t i = 0; i < a.items().size(); ++i)
            if (!ask_values_agree(a.items()[i], b.items()[i], false)) return false;
        return true;
    }
    return ask_json_equal(a, b);
}

// Edits slots in place. A slot needs at least one confirming check and no refuting one, so an
// empty list of checks erases them all.
void ask_prove_slots(SlotMap& slots, const FormEntry& form, const JsonValue& inputs, const JsonValue& checks,
                     bool relation, const ModelPack& pack) {
    // Slots by name and word: the elements of one list input are proven one by one.
    std::vector<std::pair<std::string, size_t>> confirmed, refuted;
    auto mark = [](auto& set, const std::pair<std::string, SlotEntry>& entry) {
        std::pair<std::string, size_t> id(entry.first, entry.second.position);
        if (std::find(set.begin(), set.end(), id) == set.end()) set.push_back(std::move(id));
    };
    auto marked = [](const auto& set, const std::pair<std::string, SlotEntry>& entry) {
        return std::find(set.begin(), set.end(), std::pair(entry.first, entry.second.position)) != set.end();
    };
    if (slots.empty()) return;  // nothing to prove: the checks need not be read
    const size_t examined = std::min(checks.items().size(), kChecksExamined);
    for (size_t c = 0; c < examined; ++c) {
        const JsonValue& check = checks.items()[c];
        const JsonValue* q = check.find("q");
        const JsonValue* check_inputs = check.find("inputs");
        // A malformed check is no evidence either way, as are those skipped below.
        if (!q || !q->is_string() || !check_inputs || !check_inputs->is_object()) continue;
        QuestionTokens all = ask_tokenize(q->as_string());
        auto [start, end] = ask_question_core(all, all.size());
        // form.tokens was cut by these same two steps in ask_read_form, so index i means the same
        // word in both. The bounds are taken before the tokens are moved away.
        QuestionTokens core = ask_compared_core(std::move(all), start, end);
        if (core.size() != form.tokens.size()) continue;
        std::vector<size_t> differing;
        for (size_t i = 0; i < core.size(); ++i)
            if (core[i].raw != form.tokens[i].raw) differing.push_back(i);
        // With "gcd of 12 and 18" documented, "gcd of 12 and 30" differs in one word and tests the
        // slot at 18. "gcd of 8 and 30" differs in two, and a changed input could not be traced to
        // one of them.
        if (differing.size() != 1) continue;
        std::vector<const std::pair<std::string, SlotEntry>*> entries;
        // Several slots share a word when they read different elements of one list. If a and b
        // read [3, 4], a check with [5, 6] changes both and can confirm both; one with [5, 4]
        // changes only a, and the unequal counts refute both.
        for (const auto& entry : slots)
            if (entry.second.position == differing[0]) entries.push_back(&entry);
        if (entries.empty()) continue;
        Names changed = changed_inputs(inputs, *check_inputs, relation);
        // The counts are compared first, and core is not used again after the move.
        bool confirms = entries.size() == changed.size() &&
                        check_confirms(entries, std::move(core), *check_inputs, changed, form.key, pack, relation);
        for (const auto* entry : entries) mark(confirms ? confirmed : refuted, *entry);
    }
    // Refutation wins whatever the order of the checks, which is why slots are erased only after
    // the loop. Erasing earlier would also leave later checks without the slots they test.
    std::erase_if(slots, [&](const auto& entry) { return !marked(confirmed, entry) || marked(refuted, entry); });
}

}  // namespace wy
