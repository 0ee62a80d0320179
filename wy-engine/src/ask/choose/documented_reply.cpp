// The reply to a question written in the words of documented questions: each
// form it matches word for word read with its slots, and the reply of the capability they agree on.

#include "ask/choose/documented_reply.hpp"
#include "ask/text/quote_marks.hpp"
#include "ask/choose/question_account.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/ask.hpp"
#include "ask/ask_index.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/choose/changed_meaning.hpp"
#include "ask/forms.hpp"
#include "ask/forms/form_candidates.hpp"
#include "ask/inputs/input_question.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/inputs/procedure_words.hpp"
#include "ask/reader_routines.hpp"
#include "ask/reading.hpp"
#include "ask/roles/asked_output.hpp"
#include "ask/tokens.hpp"
#include "ask/word_sets.hpp"
#include "ask/values/typed_text.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/words/contradiction_words.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/words/superlative_words.hpp"

namespace wy {

namespace {

// The result the tokens ask of the capability, compared with its words as the
// index keeps them made: made again for every reply, they cost more than the reading.
std::optional<std::string> form_asked_output(const ModelPack& pack, const AskIndex& index, const Procedure& p,
                                             const QuestionTokens& tokens) {
    return ask_asked_output(*ask_procedure_words(pack, index, p)->asked_output, tokens, ask_asked_of_question(tokens));
}

struct FormHit {
    const FormEntry* form;
    std::vector<NamedInput> inputs;
    bool as_written = true;  // its symbol words agree in case too
};

bool hits_agree(const FormHit& a, const FormHit& b) {
    if (a.form->target != b.form->target || a.inputs.size() != b.inputs.size()) return false;
    for (size_t i = 0; i < a.inputs.size(); ++i)
        if (a.inputs[i].name != b.inputs[i].name ||
            !ask_json_equal(ask_input_value_to_json(a.inputs[i].value), ask_input_value_to_json(b.inputs[i].value)))
            return false;
    return true;
}

std::string hit_key(const FormHit& h) { return h.form->key.empty() ? "!" + h.form->outcome : h.form->key; }

// A documented refusal ("Compute the Legendre symbol (2/15).") is written in the
// words of its capability's answered form, whose slots read it too. When the
// answered forms of one capability read it alike, that capability answers it,
// and its own refusal says why; the refusal's documented outcome is that answer.
const FormHit* refusal_under_one_capability(const std::vector<FormHit>& hits) {
    const FormHit* answered = nullptr;
    bool refusal = false;
    for (const FormHit& h : hits) {
        if (h.form->key.empty()) {
            refusal = refusal || h.form->outcome != "SOLVED";
            continue;
        }
        if (answered && (h.form->key != answered->form->key || !hits_agree(*answered, h))) return nullptr;
        if (!answered) answered = &h;
    }
    return refusal ? answered : nullptr;
}

}  // namespace

namespace {

// A word read over as filler that says an extreme ("maximum", "smallest") the
// result read does not hold, but another result of the capability does ("Which
// vertices have the maximum degree" through "How many vertices does the graph
// have"): the word tells which result is meant, and it is not the one read.
std::optional<std::string> extreme_read_over(const Procedure& p, const std::string& target, const QuestionTokens& tokens,
                                             const std::vector<size_t>& skipped) {
    const auto holds = [&](const OutputDecl& o, std::string_view extreme) {
        WordSet words = ask_word_set(ask_words(o.meaning));
        for (std::string& w : ask_words(ask_underscores_to_blanks(o.symbol))) words.insert(std::move(w));
        ask_add_extremes(words);
        return words.count(std::string(extreme)) > 0;
    };
    for (size_t at : skipped) {
        if (at >= tokens.size() || tokens[at].kind != TokenKind::WordToken) continue;
        const std::string_view extreme = ask_superlative_class(tokens[at].text);
        if (extreme.empty()) continue;
        // The extreme and the word after it both of the capability's name ("a minimal sum of
        // products" of the minimal sum of products from minterms) name the capability.
        if (at + 1 < tokens.size()) {
            const WordSet named = ask_name_word_set(p.name);
            if (named.count(ask_fold_word(tokens[at].text)) && named.count(ask_fold_word(tokens[at + 1].text))) continue;
        }
        bool target_holds = false, other_holds = false;
        for (const OutputDecl& o : p.outputs) (o.symbol == target ? target_holds : other_holds) |= holds(o, extreme);
        if (!target_holds && other_holds)
            return "the question says '" + tokens[at].raw + "', which the " + target + " result does not tell";
    }
    return std::nullopt;
}

}  // namespace

std::optional<WordSet> ask_measure_of_documented(const ModelPack& pack, const FormEntry& form, const QuestionTokens& tokens) {
    const Procedure* p = pack_find_procedure(pack.procedures, form.key);
    if (!p) return std::nullopt;
    const std::optional<std::string> asked = ask_asked_output(*p, tokens);
    const std::optional<std::string> documented = ask_asked_output(*p, form.tokens);
    if (!asked || !documented || *asked == *documented) return std::nullopt;
    const auto output = [&](const std::string& symbol) {
        return std::find_if(p->outputs.begin(), p->outputs.end(), [&](const OutputDecl& o) { return o.symbol == symbol; });
    };
    const auto measure = output(*asked), of = output(*documented);
    if (measure == p->outputs.end() || of == p->outputs.end() || measure->kind != "number") return std::nullopt;
    WordSet meaning = ask_word_set(ask_words(measure->meaning));
    // The meaning names the documented result by its symbol ("period"), not by a word the two share.
    if (!meaning.count(ask_fold_word(ask_lower(of->symbol)))) return std::nullopt;
    return meaning;
}

namespace {

// Edges the question writes with arrows fill the documented edges: the arrows give the input that
// takes them as arcs true, read from the same run, where the documented question leaves it unsaid.
void read_form_arcs(const Procedure& p, const QuestionTokens& tokens, std::vector<NamedInput>& inputs) {
    const InputDecl* arcs = ask_arc_input(p);
    if (!arcs || std::any_of(inputs.begin(), inputs.end(), [&](const NamedInput& in) { return in.name == arcs->symbol; }) ||
        ask_says_unlike(ask_input_question(tokens)->words(), *arcs))
        return;
    for (const NamedInput& in : inputs) {
        const InputDecl* decl = nullptr;
        for (const InputDecl& d : p.inputs)
            if (d.symbol == in.name) decl = &d;
        if (!decl || decl->type != "edges") continue;
        for (const QuestionToken& t : tokens)
            if (t.arcs && std::find(in.written.begin(), in.written.end(), std::make_pair(t.begin, t.end)) != in.written.end()) {
                inputs.push_back({arcs->symbol, InputValue::json(JsonValue::boolean(true)), {{t.begin, t.end}}});
                return;
            }
    }
}

}  // namespace

JsonValue ask_answer_form_reading(const ModelPack& pack, const AskIndex& index, const FormEntry& form,
                                  const std::vector<NamedInput>& inputs, const QuestionTokens& tokens,
                                  const std::vector<size_t>& skipped, std::optional<std::string> doubt,
                                  std::vector<std::pair<size_t, size_t>> beside) {
    Reading reading;
    if (doubt) reading.doubt.push_back(std::move(*doubt)), reading.beside = std::move(beside);
    reading.key = form.key;
    reading.inputs = clone_named_inputs(inputs);
    reading.target = form.target;
    const Procedure* p = pack_find_procedure(pack.procedures, reading.key);
    if (p) read_form_arcs(*p, tokens, reading.inputs);
    // Words beside the documented question that ask for another value of a number input ("... in
    // base 9 to a different base", "... to another base"): the value the form put there is the one
    // the question turns from, not the one it asks with, and is not prefilled.
    if (p && !reading.beside.empty())
        std::erase_if(reading.inputs, [&](const NamedInput& in) {
            const auto decl = std::find_if(p->inputs.begin(), p->inputs.end(), [&](const InputDecl& d) { return d.symbol == in.name; });
            if (decl == p->inputs.end() || decl->kind != "number") return false;
            static constexpr std::array<std::string_view, 4> kOther = {"different", "another", "other", "new"};
            const WordSet names = ask_input_words(decl->symbol, decl->meaning);
            const auto word = [&](size_t k) { return k < tokens.size() && tokens[k].kind == TokenKind::WordToken; };
            for (auto [first, last] : reading.beside)
                for (size_t k = first; k < last && k < tokens.size(); ++k)
                    if (word(k) && ask_in_list(kOther, tokens[k].text) && word(k + 1) && names.count(ask_fold_word(tokens[k + 1].text)))
                        return true;
            return false;
        });
    if (p)
        for (const NamedInput& in : reading.inputs) {
            const auto decl = std::find_if(p->inputs.begin(), p->inputs.end(), [&](const InputDecl& d) { return d.symbol == in.name; });
            if (decl == p->inputs.end() || !ask_is_list_type(decl->type)) continue;
            if (std::optional<std::string> going_on = ask_list_going_on(tokens, in.written)) {
                reading.doubt.push_back("'" + ask_whole_text(*going_on) + "' says the list of " + in.name + " goes on past the values it writes");
                break;
            }
        }
    // The result asked is read from the question without a greeting before it
    // or a sign-off after it ("Hello everyone, ... Sent from my phone").
    const size_t opening = ask_harmless_opening(tokens, 0, tokens.size());
    const size_t closing = ask_harmless_closing(tokens, opening, tokens.size());
    const QuestionTokens asked(tokens.begin() + static_cast<std::ptrdiff_t>(opening),
                               tokens.end() - static_cast<std::ptrdiff_t>(closing));
    if (p) reading.target = form_asked_output(pack, index, *p, asked.empty() ? tokens : asked);
    if (!skipped.empty()) {
        reading.read.assign(tokens.size(), true);
        for (size_t at : skipped)
            if (at < tokens.size()) reading.read[at] = false;
        // Filler words that make the question ask for another result than the
        // documented one ("number of proper divisors" through "number of
        // divisors") are no filler.
        // Where the question names both results by their own names ("the
        // quotient and remainder"), it asks for both, and the answer gives both.
        // A letter ("a", "n") names no result so: it is as often an article or an input; only as an
        // item of a list of names ("What are n, phi and d?") is it one.
        const auto list_item = [&](size_t k) {
            const auto joins = [&](size_t at) {
                return at < tokens.size() && (tokens[at].raw == "," || (tokens[at].kind == TokenKind::WordToken && tokens[at].text == "and"));
            };
            return (k > 0 && joins(k - 1)) || joins(k + 1);
        };
        const auto names_too = [&](const std::string& symbol) {
            for (size_t k = 0; k < tokens.size(); ++k)
                if (tokens[k].kind == TokenKind::WordToken && ask_fold_word(tokens[k].text) == ask_fold_word(ask_lower(symbol)) &&
                    (symbol.size() >= 3 || list_item(k)))
                    return true;
            return false;
        };
        // A result named by a base word ("What decimal number is ...") that the target base holds
        // is the number written in that base: the documented result, asked as it is.
        const auto target_base_held = [&] {
            const long long named = reading.target ? ask_base_word(ask_lower(*reading.target)) : 0;
            if (!named || !p) return false;
            return std::any_of(reading.inputs.begin(), reading.inputs.end(), [&](const NamedInput& in) {
                const auto* held = std::get_if<InputValue::Int>(&in.value.v);
                const auto decl = std::find_if(p->inputs.begin(), p->inputs.end(), [&](const InputDecl& d) { return d.symbol == in.name; });
                if (!held || held->value != named || decl == p->inputs.end()) return false;
                const std::string name = ask_lower(decl->symbol);
                return name.find("base") != std::string::npos &&
                       (name.rfind("to", 0) == 0 || ask_lower(decl->meaning).find("target") != std::string::npos);
            });
        };
        if (std::optional<std::string> documented = p ? form_asked_output(pack, index, *p, form.tokens) : std::nullopt;
            documented && reading.target && *documented != *reading.target && !target_base_held() &&
            !ask_measure_of_documented(pack, form, tokens) && !(names_too(*documented) && names_too(*reading.target)))
            reading.doubt.push_back("the question asks for the " + *reading.target + " result, the documented question "
                                    "it is read through for " + *documented);
        if (p && reading.target)
            if (std::optional<std::string> extreme = extreme_read_over(*p, *reading.target, tokens, skipped))
                reading.doubt.push_back(std::move(*extreme));
    }
    return ask_answer_reading(pack, index, *ask_question_facts(tokens), std::move(reading), "form", JsonValue::array());
}

std::optional<JsonValue> ask_for_text(const ModelPack& pack, const AskIndex& index, TokenSpan core,
                                      const QuestionTokens& tokens, bool capitals) {
    std::optional<TextsNotReadWhole> found;
    const FormEntry* form = nullptr;
    for (size_t at : ask_text_form_candidates(index, core.size())) {
        const FormEntry& f = index.forms[at];
        std::optional<TextsNotReadWhole> t = ask_texts_not_read_whole(f, core, capitals);
        if (!t) continue;
        if (form && form->key != f.key) return std::nullopt;  // the words do not say which
        if (!form) form = &f, found = std::move(t);
    }
    if (!form) return std::nullopt;
    Reading reading;
    reading.key = form->key;
    reading.inputs = std::move(found->inputs);
    for (auto& [name, why] : found->written) {
        reading.needs.push_back(name);
        reading.doubt.push_back(std::move(why));
    }
    if (const Procedure* p = pack_find_procedure(pack.procedures, reading.key)) reading.target = form_asked_output(pack, index, *p, tokens);
    return ask_answer_reading(pack, index, *ask_question_facts(tokens), std::move(reading), "form", JsonValue::array());
}

namespace {

JsonValue answer_form_hits(const ModelPack& pack, const AskIndex& index, const std::vector<FormHit>& hits,
                           const QuestionTokens& tokens) {
    std::vector<std::string> keys;
    for (const FormHit& h : hits) keys.push_back(hit_key(h));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // A documented refusal stands as documented before an answered form that
    // reads a text of its own in it ("Evaluate p & q when p = true.").
    std::vector<FormHit> own;
    if (std::any_of(hits.begin(), hits.end(), [](const FormHit& h) { return h.form->key.empty(); })) {
        for (const FormHit& h : hits)
            if (!ask_reads_typed_text(*h.form, h.inputs)) own.push_back({h.form, clone_named_inputs(h.inputs), h.as_written});
        if (own.size() < hits.size()) return answer_form_hits(pack, index, own, tokens);
    }
    bool agree = std::all_of(hits.begin(), hits.end(), [&](const FormHit& h) { return hits_agree(hits[0], h); });
    // Of forms that read the same values, one that read them from the
    // question's tokens says where they are written; one that writes them
    // itself (a documented question typed as documented) does not.
    const auto recorded = [](const FormHit& h) {
        size_t n = 0;
        for (const NamedInput& in : h.inputs) n += in.written.size();
        return n;
    };
    const FormHit* first = &*std::max_element(hits.begin(), hits.end(),
                                              [&](const FormHit& a, const FormHit& b) { return recorded(a) < recorded(b); });
    if (keys.size() != 1 || !agree) first = refusal_under_one_capability(hits);
    if (!first) {
        JsonValue reply = ask_reply_without_reading(
            AMBIGUOUS, "This question matches documented questions of different capabilities, or reads its values "
                       "differently: choose one.");
        std::erase_if(keys, [](const std::string& k) { return k.rfind("!", 0) == 0; });
        reply.set("alternatives", ask_alternatives_json(pack, keys));
        reply.set("reading", JsonValue::string("form"));
        return reply;
    }
    if (first->form->key.empty()) {
        JsonValue reply = ask_reply_without_reading(
            first->form->outcome.empty() ? UNRECOGNIZED_FORMAT : std::string_view(first->form->outcome),
            "This documented question is not answered by the package: see the capability's guide for what it "
            "computes.");
        reply.set("reading", JsonValue::string("form"));
        return reply;
    }
    return ask_answer_form_reading(pack, index, *first->form, first->inputs, tokens);
}

}  // namespace

std::optional<JsonValue> ask_reply_by_forms(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                            const QuestionTokens& core) {
    // A question typed in capitals matches forms without the case of its words;
    // a form whose symbol words it writes as they are (the P of "P(10, 3)") is
    // then the one meant.
    const bool capitals = ask_typed_in_capitals(tokens);
    std::vector<FormHit> hits;
    const auto match = [&](TokenSpan compared) {
        for (size_t f : ask_form_candidates(index, compared)) {
            const FormEntry& form = index.forms[f];
            std::optional<std::vector<NamedInput>> inputs = ask_match_form(form, compared);
            bool as_written = inputs.has_value();
            if (!inputs && capitals) inputs = ask_match_form(form, compared, true);
            if (!inputs) continue;
            hits.push_back({&form, std::move(*inputs), as_written});
            if (hits.size() > ASK_FORM_HIT_LIMIT) break;
        }
    };
    // "Convert 1011 from base 2 to base ten": a base written in words is compared as its number
    // first, so the form reads it as the value of the input it places, claimed by its word.
    if (const std::optional<QuestionTokens> worded = ask_with_base_number_words(core)) match(*worded);
    if (hits.empty()) match(core);
    // "gcd of 120,180" is a list typed without blanks.
    if (hits.empty())
        if (const std::optional<QuestionTokens> lists = ask_with_comma_lists(core))
            for (size_t f : ask_form_candidates(index, *lists))
                if (std::optional<std::vector<NamedInput>> inputs = ask_match_form(index.forms[f], *lists, capitals))
                    if (hits.push_back({&index.forms[f], std::move(*inputs), true}); hits.size() > ASK_FORM_HIT_LIMIT) break;
    if (std::any_of(hits.begin(), hits.end(), [](const FormHit& h) { return h.as_written; }))
        std::erase_if(hits, [](const FormHit& h) { return !h.as_written; });
    if (hits.empty()) return std::nullopt;
    return answer_form_hits(pack, index, hits, tokens);
}

std::optional<JsonValue> ask_reply_by_forms(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens) {
    const auto [start, end] = ask_question_core(tokens, tokens.size());
    return ask_reply_by_forms(pack, index, tokens, ask_compared_core(QuestionTokens(tokens), start, end));
}

}  // namespace wy
