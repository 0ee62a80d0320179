// The word path: capability scores, a reading per promising capability and the choice among
// them, then what documented questions written in the question settle of what the words leave open.

#include "ask/choose/word_path.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/ask.hpp"
#include "ask/ask_index.hpp"
#include "ask/choose/choose.hpp"
#include "ask/choose/documented_inside.hpp"
#include "ask/choose/documented_reply.hpp"
#include "ask/choose/named_capability.hpp"
#include "ask/choose/opened_on.hpp"
#include "ask/choose/search.hpp"
#include "ask/values/quoted_texts.hpp"
#include "ask/forms.hpp"
#include "ask/forms/form_fillers.hpp"
#include "ask/forms/form_within.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/inputs/relation_reader.hpp"
#include "ask/reader_routines.hpp"
#include "ask/reading.hpp"
#include "ask/answer_of_use.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/tokens.hpp"
#include "ask/values/typed_text.hpp"
#include "ask/word_sets.hpp"

namespace wy {

namespace {

// The best-scoring capabilities whose documented questions are looked for
// inside a longer question.
constexpr size_t kWithinCandidates = 2 * ASK_CANDIDATE_LIMIT;

// Whether a capability takes a propositional formula written as text.
bool word_path_takes_formula(const Procedure& p) {
    return std::any_of(p.inputs.begin(), p.inputs.end(), [](const InputDecl& in) {
        return in.type == "text" && ask_lower(in.meaning).find("formula") != std::string::npos;
    });
}

// The capability whose documented question the expression in tokens [first, last) is, with a
// number in place of each name (the same name, the same number), none where it is none's.
std::optional<std::string> word_path_capability_of_shape(const ModelPack& pack, const AskIndex& index,
                                                         const QuestionTokens& tokens, size_t first, size_t last) {
    static constexpr std::array<std::string_view, 6> kStandIns = {"2", "3", "5", "7", "11", "13"};
    std::vector<std::string> names;
    std::string shaped;
    for (size_t k = first; k < last; ++k) {
        const QuestionToken& t = tokens[k];
        if (!shaped.empty()) shaped += ' ';
        if (t.kind != TokenKind::WordToken || t.text == "mod") {
            shaped += t.raw;
            continue;
        }
        auto at = std::find(names.begin(), names.end(), t.text);
        if (at == names.end()) {
            if (names.size() == kStandIns.size()) return std::nullopt;
            at = names.insert(names.end(), t.text);
        }
        shaped += kStandIns[static_cast<size_t>(at - names.begin())];
    }
    const std::optional<JsonValue> formed = ask_reply_by_forms(pack, index, ask_tokenize(shaped));
    const Procedure* p = formed ? ask_replied_procedure(pack, *formed) : nullptr;
    if (!p) return std::nullopt;
    return p->key;
}

// A documented question written inside a text quoted after a word ('Apply X to
// "WHAT IS GCD OF 4 AND 6"') is the text the question gives, no question it asks.
bool word_path_part_quoted(const QuestionTokens& tokens, const std::vector<bool>& in_part) {
    const std::vector<bool> quoted = ask_text_quoted_after_word(tokens, 0, tokens.size());
    bool any = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!in_part[i]) continue;
        if (!quoted[i]) return false;
        any = true;
    }
    return any;
}

// Whether the capability reads a graph's edges as arcs: its edges are written "u->v", or a
// yes-or-no input of its says the edges are directed.
bool word_path_reads_arcs(const Procedure& p) {
    if (ask_arc_input(p)) return true;
    return std::any_of(p.inputs.begin(), p.inputs.end(), [](const InputDecl& in) {
        return in.type == "edges" && in.meaning.find("->") != std::string::npos;
    });
}

// Edges written as arcs ("0->1, 1->2") are a directed graph's: among capabilities the words score
// alike ("acyclic" of a digraph and of an undirected graph), the one that reads arcs keeps what the
// question wrote, where one of undirected edges would drop their direction.
constexpr float kArcsBonus = 1.0f;

}  // namespace

JsonValue ask_reply_to_words(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index, const QuestionTokens& tokens) {
    const AskWordPathReading reading;
    const auto [start, end] = ask_question_core(tokens, tokens.size());
    const QuestionTokens core = ask_compared_core(QuestionTokens(tokens), start, end);
    if (std::optional<JsonValue> documented = ask_reply_by_forms(pack, *index, tokens, core)) return std::move(*documented);
    const bool capitals = ask_typed_in_capitals(tokens);

    const std::vector<ScoredCapability> scores = ask_score_capabilities(*index, ask_query_words(tokens, start, end, index.get()));
    // Words the model never writes may still name a capability, typed wrong ("prinme").
    if (scores.empty() && !ask_named_capabilities(pack, *index, tokens).empty())
        return ask_choose_reading(pack, *index, {}, {}, scores, tokens);
    if (scores.empty())
        return ask_reply_without_reading(UNRECOGNIZED_FORMAT, "No capability of this model matches these words. Search "
                                                              "the capabilities or use one of the documented examples.");

    RelationReaderResult relations;
    if (!pack.relations.empty()) relations = ask_read_relations(pack, *index, tokens, scores);
    std::vector<Reading> readings = std::move(relations.readings);

    const bool writes_arcs = std::any_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) { return t.arcs; });
    // The choice reads a doubt of a reading known incomplete only where it weighs one (ask_choose_reading);
    // the trace of the readings shows them all.
    const bool traced = std::getenv("WY_ASK_DEBUG") != nullptr;
    std::shared_ptr<const InputQuestion> question;  // the same for each candidate
    const auto read = [&](const Procedure& p) {
        if (traced) return ask_read_inputs(pack, *index, p, tokens);
        if (!question) question = ask_input_question(tokens);
        return ask_read_inputs_doubts_later(pack, *index, p, tokens, question);
    };
    const float threshold = scores[0].score * ASK_CANDIDATE_SHARE;
    for (size_t i = 0; i < scores.size() && i < ASK_CANDIDATE_LIMIT; ++i) {
        if (scores[i].score < threshold) break;
        const Procedure* p = pack_find_procedure(pack.procedures, index->capabilities[scores[i].capability].key);
        if (!p) continue;
        Reading r = read(*p);
        r.score = scores[i].score + r.bonus + (writes_arcs && word_path_reads_arcs(*p) ? kArcsBonus : 0.0f);
        for (const std::string& note : relations.notes)
            if (note.rfind("the wording", 0) == 0) r.doubt.push_back(note);
        readings.push_back(std::move(r));
    }
    // A question that writes a formula with a logic connective ("Evaluate x -> y with x 1, y 0") asks of a
    // capability that takes one, however its letters score for others ("x" and "y" of Pell's equation)
    // and though its request verb scores none: each such capability is read, at the score its words earn,
    // so the choice can find the one that takes what is written.
    // Arrows between the names of a graph's vertices ("edges A \u21D2 B, B \u21D2 C") are its edges where a
    // capability read takes a graph: the formula capabilities then stay where the words put them.
    // Letters that are all the input symbols of a capability the question names by a word of its name
    // ("n | k / 10 | 3 -- how many combinations", a table of n and k) are that capability's, no
    // formula's variables.
    const WordSet formula_letters = ask_formula_variables(tokens);
    const auto names_inputs = [&](const Procedure& p) {
        if (!std::all_of(formula_letters.begin(), formula_letters.end(), [&](const std::string& v) {
                return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const InputDecl& in) { return in.symbol == v; });
            }))
            return false;
        for (size_t c = 0; c < index->capabilities.size(); ++c) {
            if (index->capabilities[c].key != p.key) continue;
            for (const std::string& w : ask_pair_words(tokens)) {
                const std::string stem = w.size() > 2 ? ask_word_stem(w) : std::string();
                if (stem.size() > 2 && index->naming_stems[c].count(stem)) return true;
            }
        }
        return false;
    };
    if (!formula_letters.empty() &&
        std::none_of(readings.begin(), readings.end(), [&](const Reading& r) {
            const Procedure* p = pack_find_procedure(pack.procedures, r.key);
            return p && (word_path_takes_formula(*p) || names_inputs(*p) ||
                         std::any_of(p->inputs.begin(), p->inputs.end(), [](const InputDecl& in) {
                             return in.kind == "graph";
                         }));
        }))
        for (size_t c = 0; c < index->capabilities.size(); ++c) {
            const Procedure* p = pack_find_procedure(pack.procedures, index->capabilities[c].key);
            if (!p || !word_path_takes_formula(*p)) continue;
            Reading r = read(*p);
            const auto scored = std::find_if(scores.begin(), scores.end(), [&](const ScoredCapability& s) { return s.capability == c; });
            r.score = (scored == scores.end() ? 0.0f : scored->score) + r.bonus;
            readings.push_back(std::move(r));
        }
    JsonValue reply = ask_choose_reading(pack, *index, std::move(readings), relations.notes, scores, tokens);
    // What the words alone leave open, a documented form written with filler
    // words may settle: its proven slots say which number is which.
    // A documented form whose filler words change the meaning is no answer
    // either: the word path's request then stands.
    if (ask_reply_asks_the_user(reply))
        if (std::optional<FormReading> form = ask_read_with_fillers(pack, *index, core)) {
            JsonValue through_form = ask_answer_form_reading(pack, *index, *form->form, form->inputs, tokens, form->skipped);
            if (!ask_reply_asks_the_user(through_form)) return through_form;
        }
    if (ask_reply_asks_the_user(reply))
        if (std::optional<JsonValue> text = ask_for_text(pack, *index, core, tokens, capitals)) return *text;
    if (ask_reply_asks_the_user(reply))
        if (std::optional<Opening> opening = ask_opening_of_parts(pack, index, tokens, core)) {
            // Side by side, a reply on the first part's capability is that page already.
            if (opening->key == ask_reply_text(reply, "capability") && !opening->given.empty()) return reply;
            if (std::optional<JsonValue> opened =
                    ask_reply_opened_on(pack, *index, tokens, reply, opening->key, opening->stops, opening->given))
                return std::move(*opened);
        }
    // A documented question written whole inside the question names its
    // capability and its values: it answers when the words around it are
    // accounted for, and is the page opened when they are not. A choice
    // between complete readings stays a choice.
    std::vector<std::string_view> scored;
    for (size_t i = 0; i < scores.size() && i < kWithinCandidates; ++i)
        scored.push_back(index->capabilities[scores[i].capability].key);
    if (ask_reply_asks_the_user(reply) && ask_reply_text(reply, "outcome") != AMBIGUOUS)
        if (std::optional<FormWithin> within = ask_form_within(*index, core, tokens.size(), scored);
            within && !word_path_part_quoted(tokens, [&] {
                std::vector<bool> in_part(tokens.size(), true);
                for (size_t at : within->skipped)
                    if (at < tokens.size()) in_part[at] = false;
                return in_part;
            }())) {
            // A question asked of the part ("the totient of the 12th prime", "Is the 15th Fibonacci
            // number prime?") is the outer one's: its page opens, the part a value it does not read.
            if (std::optional<Outer> outer = ask_named_around(pack, index, tokens, *within)) {
                // The part in the words of the capability the reply is on already is its wording.
                if (outer->key == ask_reply_text(reply, "capability") && !outer->inner && !outer->stops) return reply;
                if (outer->stops)
                    if (std::optional<JsonValue> opened = ask_reply_opened_on(pack, *index, tokens, reply, outer->key, outer->stops))
                        return std::move(*opened);
                if (outer->inner)
                    if (std::optional<JsonValue> opened =
                            ask_reply_opened_on(pack, *index, tokens, reply, outer->key, ask_questions_of_their_own({*outer->inner})))
                        return std::move(*opened);
            }
            if (std::optional<Opening> beside = ask_named_beside(pack, *index, tokens, *within))
                if (std::optional<JsonValue> opened = ask_reply_opened_on(pack, *index, tokens, reply, beside->key, beside->stops))
                    return std::move(*opened);
            if (ask_named_inside_another(pack, *index, tokens, within->form->key)) return reply;
            // The words of a measure asked of the documented result ("the length of") are its own.
            std::vector<size_t> around_part = within->skipped;
            if (const std::optional<WordSet> measure = ask_measure_of_documented(pack, *within->form, tokens))
                std::erase_if(around_part, [&](size_t at) {
                    return tokens[at].kind == TokenKind::WordToken &&
                           measure->count(ask_fold_word(ask_without_apostrophes(tokens[at].text)));
                });
            if (const Procedure* p = pack_find_procedure(pack.procedures, within->form->key))
                around_part = ask_around_without_capability_verb(
                    *p, tokens,
                    ask_around_without_asked_symbol(*p, tokens, ask_around_without_all_of_a_list(
                                                  *p, tokens, ask_around_without_own_condition(*p, tokens, std::move(around_part)))));
            std::vector<std::pair<size_t, size_t>> beside;
            if (std::optional<std::optional<std::string>> around = ask_words_around(tokens, around_part, &beside))
                return ask_answer_form_reading(pack, *index, *within->form, within->inputs, tokens, within->skipped, *around,
                                               std::move(beside));
        }
    // "C(10,3) even?": the notation alone is a documented question; its
    // capability is the one to open, asking about the predicate it does not
    // tell. Its reply must ask: the predicate is never read here.
    if (ask_reply_asks_the_user(reply) && ask_reply_text(reply, "outcome") != AMBIGUOUS)
        if (const std::optional<size_t> predicate = ask_terse_predicate(tokens, start, end))
            if (std::optional<JsonValue> notation =
                    ask_reply_by_forms(pack, *index, tokens, ask_congruence_notation(QuestionTokens(tokens), start, ask_terse_notation_end(tokens, *predicate)));
                notation && ask_reply_asks_the_user(*notation) && ask_replied_procedure(pack, *notation))
                return std::move(*notation);
    // One documented question written in it, on a page the question names by
    // no word ("Is C(10, 3) bigger than 100?" scored Next prime on "bigger"):
    // the documented question's capability is the one it names.
    if (ask_reply_asks_the_user(reply) && ask_reply_text(reply, "outcome") != AMBIGUOUS) {
        const std::string on = ask_reply_text(reply, "capability");
        const std::vector<NamedCapability> named = ask_named_capabilities(pack, *index, tokens);
        if (std::none_of(named.begin(), named.end(), [&](const NamedCapability& n) { return n.key == on; }))
            if (const std::vector<FormPart> parts = ask_forms_within(*index, core, tokens.size());
                parts.size() == 1 && !word_path_part_quoted(tokens, [&] {
                    std::vector<bool> in_part(tokens.size(), false);
                    for (size_t k = parts[0].first; k < parts[0].last && k < tokens.size(); ++k) in_part[k] = true;
                    return in_part;
                }()))
                if (std::optional<JsonValue> opened = ask_reply_opened_on(pack, *index, tokens, reply, parts[0].form->key))
                    return std::move(*opened);
    }
    // A formula written in the opened capability's input names that is not its own ("a^b mod m" of the
    // linear congruence) asks of the capability whose documented question it is with numbers in place of
    // its names ("2^3 mod 5"): that page opens, its form holding none of the stand-ins.
    if (ask_reply_text(reply, "outcome") == NEEDS_INPUT)
        if (const Procedure* p = ask_replied_procedure(pack, reply))
            if (const std::optional<std::pair<size_t, size_t>> span = ask_foreign_expression(*p, tokens))
                if (std::optional<std::string> key = word_path_capability_of_shape(pack, *index, tokens, span->first, span->second);
                    key && *key != p->key)
                    if (std::optional<JsonValue> opened = ask_reply_opened_on(pack, *index, tokens, reply, *key))
                        return std::move(*opened);
    return reply;
}

}  // namespace wy
