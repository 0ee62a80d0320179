// Reading one documented question into a FormEntry: find the words that carry
// each input's documented value, keep only the unambiguous ones, prove them
// with the form's checks, and keep every other input fixed.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "ask/forms.hpp"
#include "ask/values/literals.hpp"
#include "ask/values/typed_text.hpp"
#include "text/utf8.hpp"
#include "ask/values/written_power.hpp"

namespace wy {

namespace {

struct Candidate {
    std::string name;
    size_t position = 0;
    std::optional<size_t> element;  // ListElement only
    SlotHow how;
};

SlotHow how_of(SlotHow::Kind kind, bool integer = false) {
    SlotHow how;
    how.kind = kind;
    how.integer = integer;
    return how;
}

bool close(double a, double b) { return ask_close(a, b, ASK_READ_TOLERANCE); }

// An optional sign and decimal digits within the signed or unsigned 64-bit range.
bool integer_literal_text(std::string_view t) {
    std::optional<std::string> digits = ask_integer_literal(t);
    if (!digits) return false;
    int64_t v = 0;
    if (num_exact_whole(*digits, v) == ExactWhole::Fits) return true;
    return digits->front() != '-' && (digits->size() < 20 || (digits->size() == 20 && *digits <= "18446744073709551615"));
}

// A finite documented number and its text.
bool documented_number(const JsonValue& v, double& d) {
    if (!v.is_number()) return false;
    d = ask_json_number_value(v);
    return std::isfinite(d);
}

std::optional<SlotHow> number_candidate(const QuestionTokens& tokens, size_t pos, const JsonValue& doc, bool text_input) {
    const double num = tokens[pos].value;
    double d = 0;
    if (documented_number(doc, d)) {
        if (close(d, num)) return how_of(SlotHow::Kind::SameNumber, integer_literal_text(doc.number_text()));
        if (pos + 1 < tokens.size() && tokens[pos + 1].raw == "%" && close(d, num / 100))
            return how_of(SlotHow::Kind::Percent);
        if (auto unit = ask_read_unit_after(tokens, tokens.size(), pos);
            unit && close(d, num * unit->unit.scale + unit->unit.offset)) {
            SlotHow how = how_of(SlotHow::Kind::UnitScaled);
            how.unit = unit->unit_text;
            return how;
        }
        return std::nullopt;
    }
    if (!doc.is_string()) return std::nullopt;
    // A text that does not begin with a number ("HELLO WORLD", "p -> q") needs no tokens to tell.
    const std::string_view lead = trim_white_space(doc.as_string());
    if (lead.empty() || !((lead[0] >= '0' && lead[0] <= '9') || lead[0] == '+' || lead[0] == '-' || lead[0] == '.'))
        return std::nullopt;
    QuestionTokens own = ask_tokenize(doc.as_string());
    if (own.empty() || own[0].kind != TokenKind::NumberToken || !close(own[0].value, num)) return std::nullopt;
    std::string_view t = trim_white_space(doc.as_string());
    if (t.substr(0, own[0].raw.size()) != own[0].raw) return std::nullopt;
    std::string_view u = trim_white_space(t.substr(own[0].raw.size()));
    // A text input documented as the very number word the question writes (the digits 1011 of a base
    // conversion) reads that word as written, so "Convert 1101 from base 2 to base 10" takes its digits;
    // any other input keeps such a text fixed.
    if (u.empty()) {
        if (!text_input || t != tokens[pos].raw) return std::nullopt;
        return how_of(SlotHow::Kind::NumberUnitText);
    }
    auto unit = ask_read_unit_after(tokens, tokens.size(), pos);
    if (!unit || unit->unit_text != u) return std::nullopt;
    SlotHow how = how_of(SlotHow::Kind::NumberUnitText);
    how.unit = std::string(u);
    return how;
}

// A number word that is element j of a documented flat list of numbers.
void in_list_candidates(const QuestionTokens& tokens, size_t pos, const std::string& name, const JsonValue& doc,
                        std::vector<Candidate>& out) {
    if (!doc.is_array()) return;
    for (const JsonValue& e : doc.items())
        if (!e.is_number()) return;
    for (size_t j = 0; j < doc.items().size(); ++j) {
        const JsonValue& e = doc.items()[j];
        if (!close(ask_json_number_value(e), tokens[pos].value)) continue;
        SlotHow how = how_of(SlotHow::Kind::InList, integer_literal_text(e.number_text()));
        how.index = j;
        how.list = doc;
        out.push_back({name, pos, j, how});
    }
}

void list_candidates(const QuestionTokens& tokens, size_t pos, const std::string& name, const JsonValue& doc,
                     std::vector<Candidate>& out) {
    std::optional<JsonValue> list = ask_read_list_literal(tokens[pos].raw);
    if (!list) return;
    if (doc.is_string()) {
        std::string s(trim_white_space(doc.as_string()));
        bool bracketed = !s.empty() && s[0] == '[';
        std::optional<JsonValue> documented = ask_read_list_literal(bracketed ? s : "[" + s + "]");
        if (documented && ask_values_close(*documented, *list)) {
            SlotHow how = how_of(SlotHow::Kind::ListAsText);
            how.bracketed = bracketed;
            out.push_back({name, pos, std::nullopt, how});
        }
        return;
    }
    if (doc.is_array()) {
        if (ask_values_close(doc, *list)) out.push_back({name, pos, std::nullopt, how_of(SlotHow::Kind::SameList)});
        return;
    }
    double d = 0;
    if (!documented_number(doc, d)) return;
    for (size_t j = 0; j < list->items().size(); ++j) {
        const JsonValue& e = list->items()[j];
        if (!e.is_number() || !close(ask_json_number_value(e), d)) continue;
        SlotHow how = how_of(SlotHow::Kind::ListElement, integer_literal_text(doc.number_text()));
        how.index = j;
        out.push_back({name, pos, j, how});
    }
}

std::optional<SlotHow> relation_candidate(const QuestionTokens& tokens, size_t pos, const Relation& rel,
                                          const std::string& name, const JsonValue& doc, const ModelPack& pack) {
    const RelationSymbol* symbol = nullptr;
    for (const RelationSymbol& s : rel.symbols)
        if (s.name == name) symbol = &s;
    if (!symbol) return std::nullopt;
    auto kind = pack.kinds.find(symbol->kind);
    const JsonValue* si = doc.is_object() ? doc.find("si") : nullptr;
    double s = 0;
    if (kind == pack.kinds.end() || !si || !documented_number(*si, s)) return std::nullopt;
    const double num = tokens[pos].value;
    double t = 0;
    std::string unit_text;
    auto unit = ask_read_unit_after(tokens, tokens.size(), pos);
    if (unit && ask_same_dimension(unit->unit.dim, kind->second.dim)) {
        t = num * unit->unit.scale;
        if (!kind->second.difference) t += unit->unit.offset;
        unit_text = unit->unit_text;
    } else if (ask_is_dimensionless(kind->second.dim)) {
        t = num;
    } else {
        return std::nullopt;
    }
    SlotHow how = how_of(SlotHow::Kind::NumberUnitText);
    how.unit = unit_text;
    if (close(s, t)) return how;
    if (close(s, -t)) {
        how.negated = true;
        return how;
    }
    return std::nullopt;
}

bool text_input(const Procedure* procedure, const std::string& name) {
    if (!procedure) return false;
    for (const InputDecl& in : procedure->inputs)
        if (in.symbol == name) return in.type == "text";
    return false;
}

bool exponent_input(const Procedure* procedure, const std::string& name) {
    if (!procedure) return false;
    for (const InputDecl& in : procedure->inputs)
        if (in.symbol == name) return ask_is_exponent_input(in);
    return false;
}

// Whether a word counts for the "occurs elsewhere" test of the slot at
// `slot`: an exponent ("3" of "x^3") and a number of another kind ("3" of
// "3x") are words of two kinds, neither read as the other.
bool counts_as_occurrence(const QuestionTokens& tokens, size_t i, size_t slot) {
    if (tokens[i].kind == TokenKind::PunctToken) return false;
    const auto after_caret = [&](size_t k) { return k > 0 && tokens[k - 1].raw == "^"; };
    return after_caret(i) == after_caret(slot);
}

bool in_list(const Candidate& c) { return c.how.kind == SlotHow::Kind::InList; }

bool unique(const std::vector<Candidate>& all, size_t c, const QuestionTokens& tokens) {
    const Candidate& me = all[c];
    for (size_t o = 0; o < all.size(); ++o) {
        if (o == c) continue;
        const Candidate& other = all[o];
        // Elements of one list word may stand together; one number word is one value.
        bool list_elements = me.how.kind == SlotHow::Kind::ListElement && other.how.kind == SlotHow::Kind::ListElement &&
                             *me.element != *other.element;
        if (other.position == me.position && !list_elements) return false;
        // A list input written number by number has one word per element.
        bool elements_of_one_list = in_list(me) && in_list(other) && *me.element != *other.element;
        if (other.name == me.name && !elements_of_one_list) return false;
    }
    const QuestionToken& word = tokens[me.position];
    for (size_t i = 0; i < tokens.size(); ++i)
        if (i != me.position && counts_as_occurrence(tokens, i, me.position) && tokens[i].kind == word.kind && tokens[i].text == word.text)
            return false;
    return true;
}

// A word in capitals that the capability's own name or keywords write is
// its acronym ("RSA", "GCD", "DAG"), which people type in any case; a word in
// capitals that is the question's data ("HELLO", "MISSISSIPPI") keeps its case.
void mark_acronyms(FormEntry& entry, const Procedure& procedure) {
    // A capability's forms come one after another: its words are read once.
    thread_local std::string words_of;
    thread_local std::unordered_set<std::string> own;
    if (words_of.empty() || words_of != procedure.key) {
        own.clear();
        auto add = [&](std::string_view text) {
            for (const QuestionToken& t : ask_tokenize(text))
                if (t.kind == TokenKind::WordToken) own.insert(t.text);
        };
        add(procedure.name);
        for (const std::string& k : procedure.keywords) add(k);
        words_of = procedure.key;
    }
    entry.any_case.assign(entry.tokens.size(), false);
    for (size_t i = 0; i < entry.tokens.size(); ++i) {
        const QuestionToken& t = entry.tokens[i];
        const bool capitals = t.kind == TokenKind::WordToken && t.raw.size() >= 2 &&
                              std::all_of(t.raw.begin(), t.raw.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        // The one-letter name of a function of letters ("F" of "F(A, B, C)") names it in either case:
        // its variables are what the question gives, the name's case tells nothing apart.
        const bool function_name = t.kind == TokenKind::WordToken && t.raw.size() == 1 && i + 2 < entry.tokens.size() &&
                                   entry.tokens[i + 1].raw == "(" && !entry.tokens[i + 1].space_before &&
                                   entry.tokens[i + 2].kind == TokenKind::WordToken && entry.tokens[i + 2].raw.size() == 1;
        entry.any_case[i] = (capitals && own.count(t.text) > 0) || function_name;
    }
}

}  // namespace

std::optional<FormEntry> ask_read_form(const JsonValue& form, const ModelPack& pack) {
    const JsonValue* q = form.find("q");
    if (!q || !q->is_string()) return std::nullopt;
    return ask_read_form(form, pack, ask_tokenize(q->as_string()));
}

std::optional<FormEntry> ask_read_form(const JsonValue& form, const ModelPack& pack, QuestionTokens all) {
    const JsonValue* q = form.find("q");
    if (!q || !q->is_string()) return std::nullopt;
    FormEntry entry;
    auto [start, end] = ask_question_core(all, all.size());
    entry.tokens = ask_compared_core(std::move(all), start, end);
    entry.tokens.shrink_to_fit();  // kept with the index as long as it lives
    entry.verbatim.assign(entry.tokens.size(), false);
    const JsonValue* outcome = form.find("outcome");
    entry.outcome = outcome && outcome->is_string() ? outcome->as_string() : "";
    if (entry.outcome != "SOLVED") return entry;
    const JsonValue* key = form.find("key");
    const JsonValue* inputs = form.find("inputs");
    if (!key || !key->is_string() || key->as_string().empty() || !inputs || !inputs->is_object()) return std::nullopt;
    entry.key = key->as_string();
    const Relation* relation = pack_find_procedure(pack.relations, entry.key);
    const QuestionTokens& tokens = entry.tokens;

    const Procedure* procedure = pack_find_procedure(pack.procedures, entry.key);
    if (procedure) mark_acronyms(entry, *procedure);
    std::vector<Candidate> candidates;
    for (size_t pos = 0; pos < tokens.size(); ++pos) {
        const QuestionToken& t = tokens[pos];
        bool value_word = t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken;
        if (!value_word) continue;
        // A number after "^" is an exponent, as in 'x^3': a slot only of an input that is one.
        const bool after_caret = pos > 0 && tokens[pos - 1].raw == "^";
        if (after_caret && t.kind != TokenKind::NumberToken) continue;
        for (const auto& [name, doc] : inputs->members()) {
            if (after_caret && !exponent_input(procedure, name)) continue;
            if (relation) {
                if (t.kind != TokenKind::NumberToken) continue;
                if (auto how = relation_candidate(tokens, pos, *relation, name, doc, pack))
                    candidates.push_back({name, pos, std::nullopt, *how});
            } else if (t.kind == TokenKind::NumberToken) {
                if (auto how = number_candidate(tokens, pos, doc, text_input(procedure, name)))
                    candidates.push_back({name, pos, std::nullopt, *how});
                else in_list_candidates(tokens, pos, name, doc, candidates);
            } else {
                list_candidates(tokens, pos, name, doc, candidates);
            }
        }
    }

    // An exponent input written as a power ("x^2") is read there, not from the
    // same number written elsewhere ("2" of "(1 - 2x)").
    const auto after_caret = [&](const Candidate& c) { return c.position > 0 && tokens[c.position - 1].raw == "^"; };
    std::erase_if(candidates, [&](const Candidate& c) {
        return !after_caret(c) && exponent_input(procedure, c.name) &&
               std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& o) { return o.name == c.name && after_caret(o); });
    });
    SlotMap slots;
    for (size_t c = 0; c < candidates.size(); ++c)
        if (unique(candidates, c, tokens))
            slots.emplace_back(candidates[c].name, SlotEntry{candidates[c].position, candidates[c].how});
    if (const JsonValue* checks = form.find("checks"); checks && checks->is_array())
        ask_prove_slots(slots, entry, *inputs, *checks, relation != nullptr, pack);

    for (const auto& member : inputs->members()) {
        // Named references, not a structured binding: clang 14 cannot capture one in a lambda.
        const std::string& name = member.first;
        const JsonValue& doc = member.second;
        auto slot = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.first == name; });
        if (slot != slots.end() && slot->second.how.kind == SlotHow::Kind::InList) {
            for (const auto& [element_name, element] : slots)
                if (element_name == name) entry.inputs.emplace_back(name, FormSlot{element.how, element.position});
        } else if (slot != slots.end()) {
            const SlotHow& how = slot->second.how;
            size_t pos = slot->second.position;
            bool unit_words = how.kind == SlotHow::Kind::UnitScaled ||
                              (how.kind == SlotHow::Kind::NumberUnitText && !how.unit.empty());
            if (unit_words)
                if (auto unit = ask_read_unit_after(tokens, tokens.size(), pos))
                    for (size_t k = pos + 1; k <= pos + unit->span && k < tokens.size(); ++k) entry.verbatim[k] = true;
            entry.inputs.emplace_back(name, FormSlot{how, pos});
        } else if (relation) {
            const JsonValue* si = doc.is_object() ? doc.find("si") : nullptr;
            double s = 0;
            if (!si || !documented_number(*si, s)) return std::nullopt;
            entry.inputs.emplace_back(name, FormFixed{*si});
        } else {
            entry.inputs.emplace_back(name, FormFixed{doc});
        }
    }
    if (const JsonValue* target = form.find("target"); target && target->is_string()) entry.target = target->as_string();
    if (!relation) entry.texts = ask_form_texts(entry, procedure, *inputs);
    return entry;
}

}  // namespace wy
