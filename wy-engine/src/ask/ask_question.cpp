// The ask entry: limits, then the form path (a question in the wording of a
// documented question), else the word path (capability scores, a reading per
// promising capability, and the choice among them).
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <unordered_set>

#include "ask/account.hpp"
#include "ask/ask.hpp"
#include "ask/choose/choose.hpp"
#include "ask/choose/search.hpp"
#include "ask/words/spelling.hpp"
#include "ask/roles/asked_output.hpp"
#include "ask/choose/condition_capability.hpp"
#include "ask/parts/context_asides.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/values/edge_runs.hpp"
#include "ask/forms/form_fillers.hpp"
#include "ask/forms/form_within.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/parts/left_aside.hpp"
#include "ask/choose/named_capability.hpp"
#include "ask/reply/needs_message.hpp"
#include "ask/choose/negation_doubt.hpp"
#include "ask/choose/outside_model.hpp"
#include "ask/choose/question_account.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/reply/quoted_as_typed.hpp"
#include "ask/choose/read_for_capability.hpp"
#include "ask/reading.hpp"
#include "ask/inputs/relation_reader.hpp"
#include "ask/choose/result_named_later.hpp"
#include "ask/parts/topic_label.hpp"
#include "ask/values/typed_text.hpp"
#include "ask/word_classes.hpp"
#include "ask/text/typography.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/values/written_power.hpp"

namespace wy {

namespace {

// The best-scoring capabilities whose documented questions are looked for
// inside a longer question.
constexpr size_t kWithinCandidates = 2 * ASK_CANDIDATE_LIMIT;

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

std::string reply_text_of(const JsonValue& reply, std::string_view key) {
    const JsonValue* v = reply.find(key);
    return v && v->is_string() ? v->as_string() : std::string();
}

// The word path's reply asks the user for something: an input, a choice, or
// another wording.
bool asks_the_user(const JsonValue& reply) {
    const JsonValue* outcome = reply.find("outcome");
    if (!outcome || !outcome->is_string()) return false;
    const std::string& o = outcome->as_string();
    return o == NEEDS_INPUT || o == AMBIGUOUS || o == OUT_OF_SCOPE;
}

// "the length of the period of the continued fraction of ...": the result
// the question asks for is a measure of the one its documented part asks for,
// its meaning naming that one ("the length k of the period"). Its words
// around the part are the asked result's own, not a change to the question.
// The words of that meaning, or none when the asked result is no such measure.
std::optional<WordSet> measure_of_documented(const ModelPack& pack, const FormEntry& form, const QuestionTokens& tokens) {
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

// `skipped`: the question's tokens the form was laid over without reading
// them (filler words); a form matched word for word read them all.
JsonValue answer_form_reading(const ModelPack& pack, const AskIndex& index, const FormEntry& form,
                              const std::vector<NamedInput>& inputs, const QuestionTokens& tokens,
                              const std::vector<size_t>& skipped = {}, std::optional<std::string> doubt = {}) {
    Reading reading;
    if (doubt) reading.doubt.push_back(std::move(*doubt));
    reading.key = form.key;
    reading.inputs = clone_named_inputs(inputs);
    reading.target = form.target;
    const Procedure* p = pack_find_procedure(pack.procedures, reading.key);
    // The result asked is read from the question without a greeting before it
    // or a sign-off after it ("Hello everyone, ... Sent from my phone").
    const size_t opening = ask_harmless_opening(tokens, 0, tokens.size());
    const size_t closing = ask_harmless_closing(tokens, opening, tokens.size());
    const QuestionTokens asked(tokens.begin() + static_cast<std::ptrdiff_t>(opening),
                               tokens.end() - static_cast<std::ptrdiff_t>(closing));
    if (p) reading.target = ask_asked_output(*p, asked.empty() ? tokens : asked);
    if (!skipped.empty()) {
        reading.read.assign(tokens.size(), true);
        for (size_t at : skipped)
            if (at < tokens.size()) reading.read[at] = false;
        // Filler words that make the question ask for another result than the
        // documented one ("number of proper divisors" through "number of
        // divisors") are no filler.
        if (std::optional<std::string> documented = p ? ask_asked_output(*p, form.tokens) : std::nullopt;
            documented && reading.target && *documented != *reading.target &&
            !measure_of_documented(pack, form, tokens))
            reading.doubt.push_back("the question asks for the " + *reading.target + " result, the documented question "
                                    "it is read through for " + *documented);
    }
    return ask_answer_reading(pack, index, QuestionFacts(tokens), std::move(reading), "form", JsonValue::array());
}

// A question in the words of a documented one but for its text, which does not
// read whole as typed ("Encrypt HELLO the WORLD with a Caesar shift of 3."): it
// asks for that text by name, with the form's other values read.
std::optional<JsonValue> ask_for_text(const ModelPack& pack, const AskIndex& index, TokenSpan core,
                                      const QuestionTokens& tokens, bool capitals) {
    std::optional<TextsNotReadWhole> found;
    const FormEntry* form = nullptr;
    for (const FormEntry& f : index.forms) {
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
    if (const Procedure* p = pack_find_procedure(pack.procedures, reading.key)) reading.target = ask_asked_output(*p, tokens);
    return ask_answer_reading(pack, index, QuestionFacts(tokens), std::move(reading), "form", JsonValue::array());
}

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
    const FormHit* first = &hits[0];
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
    return answer_form_reading(pack, index, *first->form, first->inputs, tokens);
}


// The reply to the question in the words of documented questions, if it is in them.
std::optional<JsonValue> reply_by_forms(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                        const QuestionTokens& core) {
    // A question typed in capitals matches forms without the case of its words;
    // a form whose symbol words it writes as they are (the P of "P(10, 3)") is
    // then the one meant.
    const bool capitals = ask_typed_in_capitals(tokens);
    std::vector<FormHit> hits;
    for (const FormEntry& form : index.forms) {
        std::optional<std::vector<NamedInput>> inputs = ask_match_form(form, core);
        bool as_written = inputs.has_value();
        if (!inputs && capitals) inputs = ask_match_form(form, core, true);
        if (!inputs) continue;
        hits.push_back({&form, std::move(*inputs), as_written});
        if (hits.size() > ASK_FORM_HIT_LIMIT) break;
    }
    // "gcd of 120,180" is a list typed without blanks.
    if (hits.empty())
        if (const std::optional<QuestionTokens> lists = ask_with_comma_lists(core))
            for (const FormEntry& form : index.forms)
                if (std::optional<std::vector<NamedInput>> inputs = ask_match_form(form, *lists, capitals))
                    if (hits.push_back({&form, std::move(*inputs), true}); hits.size() > ASK_FORM_HIT_LIMIT) break;
    if (std::any_of(hits.begin(), hits.end(), [](const FormHit& h) { return h.as_written; }))
        std::erase_if(hits, [](const FormHit& h) { return !h.as_written; });
    if (hits.empty()) return std::nullopt;
    return answer_form_hits(pack, index, hits, tokens);
}

std::optional<JsonValue> reply_by_forms(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens) {
    const auto [start, end] = ask_question_core(tokens, tokens.size());
    return reply_by_forms(pack, index, tokens, ask_compared_core(QuestionTokens(tokens), start, end));
}

const Procedure* replied_procedure(const ModelPack& pack, const JsonValue& reply);

// The doubt of questions written inside another one, as typed.
std::string questions_of_their_own(const std::vector<std::string>& typed) {
    std::string quoted;
    for (size_t i = 0; i < typed.size(); ++i) quoted += (i ? ", '" : "'") + typed[i] + "'";
    return quoted + (typed.size() == 1 ? " is a question of its own" : " are questions of their own") +
           ", which this reader does not work out";
}

// The question's reply opened on the capability `key`: the question is read
// for it, so the reply still says what stops the answer, and the reply's own
// capability is offered beside it. None where that reading would answer, or
// the reply is on `key` already.
// `stops`, where given, is what stops the answer whatever the words read: a
// question of its own written inside this one, or beside it. The reply says
// that alone, with `given` the capability's only values (a part of the
// question in its documented wording; none where the values written are the
// inner question's). `because`, where given, says first why this capability.
std::optional<JsonValue> reply_opened_on(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                         const JsonValue& reply, const std::string& key,
                                         const std::optional<std::string>& stops = std::nullopt,
                                         const std::vector<NamedInput>& given = {},
                                         const std::optional<std::string>& because = std::nullopt) {
    const Procedure* p = pack_find_procedure(pack.procedures, key);
    if (!p || (key == reply_text_of(reply, "capability") && !stops)) return std::nullopt;
    Reading r = ask_read_for_capability(pack, index, *p, tokens, false);
    if (std::optional<std::string> negation = ask_negation_doubt(tokens)) r.doubt.push_back(std::move(*negation));
    const QuestionFacts question(tokens);
    ask_account_for_question(pack, index, question, r);
    if (stops) {
        r.inputs = clone_named_inputs(given);
        r.needs.clear();
        for (const InputDecl& in : p->inputs)
            if (in.required && std::none_of(given.begin(), given.end(), [&](const NamedInput& g) { return g.name == in.symbol; }))
                r.needs.push_back(in.symbol);
        r.doubt = {*stops};
    }
    if (because) r.doubt.insert(r.doubt.begin(), *because);
    if (r.complete()) return std::nullopt;
    std::vector<std::string> others;
    if (!reply_text_of(reply, "capability").empty() && reply_text_of(reply, "capability") != key)
        others.push_back(reply_text_of(reply, "capability"));
    // Beside its own values, the question's others are the other question's,
    // which `stops` names; unless a value given is an operand the page does
    // not take ("3^100 mod 7"), which the unplaced values then say.
    if (!given.empty()) {
        Reading quiet = r;
        quiet.unread = 0;
        JsonValue opened = ask_answer_reading(pack, index, question, std::move(quiet), "reader", ask_alternatives_json(pack, others));
        const JsonValue* needs = opened.find("needs");
        const bool kept = !needs || !needs->is_array() || std::none_of(needs->items().begin(), needs->items().end(), [&](const JsonValue& n) {
            return n.is_string() && std::any_of(given.begin(), given.end(), [&](const NamedInput& g) { return g.name == n.as_string(); });
        });
        if (kept) return reply_text_of(opened, "outcome") == NEEDS_INPUT ? std::optional<JsonValue>(std::move(opened)) : std::nullopt;
    }
    JsonValue opened = ask_answer_reading(pack, index, question, std::move(r), "reader", ask_alternatives_json(pack, others));
    if (reply_text_of(opened, "outcome") != NEEDS_INPUT) return std::nullopt;
    return opened;
}

JsonValue reply_to(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index, const QuestionTokens& tokens);

// The folded words of a capability's name and key.
WordSet name_and_key_words(const ModelPack& pack, const std::string& key) {
    WordSet out;
    const Procedure* p = pack_find_procedure(pack.procedures, key);
    if (!p) return out;
    for (const std::string& w : ask_words(p->name)) out.insert(ask_fold_word(w));
    for (const std::string& w : ask_fold_pieces(key, '_')) out.insert(ask_fold_word(w));
    return out;
}

// The capability the words around a documented question written inside the
// question name: another than the part's own. The part is a question of its
// own (`inner`, as typed) where it writes an ordinal, or a word that the
// capability's texts do not ("8 choose 4" for the divisors; "3 modulo 17" is
// the discrete logarithm's own), and it
// then stands where the capability takes a value ("the totient of _", "Is _
// prime?"), not beside what it reads ("choose 3 from 10 if order matters");
// else it is the capability's own wording ("the inverse of 7 mod 26"). None
// where the words around name none, or the part's own as much.
struct Outer {
    std::string key;
    std::optional<std::string> inner;
};

std::optional<Outer> named_around(const ModelPack& pack, const std::shared_ptr<const AskIndex>& shared,
                                        const QuestionTokens& tokens, const FormWithin& within) {
    const AskIndex& index = *shared;
    std::vector<char> outside(tokens.size(), 0);
    for (size_t i : within.skipped)
        if (i < tokens.size()) outside[i] = 1;
    // The question retyped with a number in the part's place, without an article before it ("the
    // totient of the 12th prime" as "the totient of 7").
    std::vector<std::string> pieces;
    std::vector<char> spaced;
    bool placed = false;
    size_t value_at = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (outside[i]) {
            pieces.push_back(tokens[i].raw);
            spaced.push_back(tokens[i].space_before);
            continue;
        }
        if (placed) continue;
        if (!pieces.empty() && (ask_lower(pieces.back()) == "the" || ask_lower(pieces.back()) == "a" ||
                                ask_lower(pieces.back()) == "an"))
            pieces.pop_back(), spaced.pop_back();
        value_at = pieces.size();
        pieces.push_back("7");
        spaced.push_back(1);
        placed = true;
    }
    if (!placed) return std::nullopt;
    std::string text;
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (k > 0 && (spaced[k] || k == value_at || k == value_at + 1)) text += ' ';
        text += pieces[k];
    }
    const QuestionTokens around = ask_tokenize(text);
    if (value_at >= around.size() || around[value_at].raw != "7") return std::nullopt;
    const std::vector<NamedCapability> named = ask_named_capabilities(pack, index, around);
    if (named.empty() || named[0].key == within.form->key) return std::nullopt;
    for (const NamedCapability& n : named)
        if (n.key == within.form->key && n.weight >= named[0].weight) return std::nullopt;
    // Of capabilities named alike around it, the one whose name writes the words ("totient" of Euler's
    // totient function, a keyword of RSA key generation); two such say no one question.
    const NamedCapability* chosen = nullptr;
    bool chosen_in_name = false;
    for (const NamedCapability& n : named) {
        if (n.weight != named[0].weight || n.cover != named[0].cover) break;
        const WordSet own = name_and_key_words(pack, n.key);
        const bool in_name = std::all_of(n.words.begin(), n.words.end(), [&](const std::string& w) {
            return ask_is_stop_word(w) || own.count(w);
        });
        if (!chosen || (in_name && !chosen_in_name)) chosen = &n, chosen_in_name = in_name;
        else if (in_name == chosen_in_name) return std::nullopt;
    }
    const size_t from = static_cast<size_t>(std::find(outside.begin(), outside.end(), 0) - outside.begin());
    const size_t to = static_cast<size_t>(std::find(outside.begin() + static_cast<std::ptrdiff_t>(from), outside.end(), 1) -
                                          outside.begin());
    const WordSet own = name_and_key_words(pack, chosen->key);
    size_t c = 0;
    while (c < index.capabilities.size() && index.capabilities[c].key != chosen->key) ++c;
    const bool nested = std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(from),
                                    tokens.begin() + static_cast<std::ptrdiff_t>(to), [&](const QuestionToken& t) {
                                        if (t.kind == TokenKind::NumberToken)
                                            return t.text.ends_with("th") || t.text.ends_with("st") ||
                                                   t.text.ends_with("nd") || t.text.ends_with("rd");
                                        if (t.kind != TokenKind::WordToken || ask_is_stop_word(t.text)) return false;
                                        const std::string w = ask_fold_word(t.text);
                                        return !own.count(w) && (c == index.capabilities.size() || !ask_capability_says(index, c, w));
                                    });
    if (!nested) return Outer{chosen->key, std::nullopt};
    const JsonValue read = reply_to(pack, shared, around);
    const JsonValue* inputs = read.find("inputs");
    if (reply_text_of(read, "capability") != chosen->key || !inputs || !inputs->is_object() || inputs->members().empty())
        return std::nullopt;
    return Outer{chosen->key, ask_typed_part(tokens, from, to)};
}

// The bracket a function's name opens around the token at `at`: the name's
// position and the closing bracket's, where `at` stands in one ("gcd(" of
// "gcd(F(10), F(15))"; a bracket after a blank is grouping, not a function's).
std::optional<std::pair<size_t, size_t>> function_around(const QuestionTokens& t, size_t at) {
    size_t depth = 0;
    for (size_t b = at; b-- > 0;) {
        if (t[b].kind != TokenKind::PunctToken) continue;
        if (t[b].raw == ")") ++depth;
        if (t[b].raw != "(") continue;
        if (depth > 0) {
            --depth;
            continue;
        }
        if (b == 0 || t[b].space_before || t[b - 1].kind != TokenKind::WordToken) return std::nullopt;
        for (size_t e = b + 1; e < t.size(); ++e) {
            if (t[e].kind != TokenKind::PunctToken) continue;
            if (t[e].raw == "(") ++depth;
            if (t[e].raw != ")") continue;
            if (depth == 0) return std::make_pair(b - 1, e);
            --depth;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// What a question made of documented questions opens. Written inside a
// function's brackets ("gcd(F(10), F(15))", "phi(P(5, 2))") they are values of
// that function, which the function's capability takes and this reader does
// not work out: its page opens. Written side by side ("Which is bigger,
// C(10, 3) or P(10, 2)?", "Is 3^100 mod 7 the same as 3^4 mod 7?") the question
// compares or combines their results, which no capability does: the first
// one's page opens, with its values. None where the question writes fewer
// than two such parts and none inside a function.
struct Opening {
    std::string key;
    std::string stops;
    std::vector<NamedInput> given;
};

std::optional<Opening> opening_of_parts(const ModelPack& pack, const std::shared_ptr<const AskIndex>& shared,
                                        const QuestionTokens& tokens, const QuestionTokens& core) {
    const AskIndex& index = *shared;
    const std::vector<FormPart> parts = ask_forms_within(index, core, tokens.size());
    if (parts.empty()) return std::nullopt;
    const auto typed = [&](const FormPart& part) { return ask_typed_part(tokens, part.first, part.last); };
    for (const FormPart& part : parts) {
        const std::optional<std::pair<size_t, size_t>> around = function_around(tokens, part.first);
        if (!around) continue;
        const size_t name = around->first, close = around->second;
        // The function's own name is no part: "gcd" of "gcd(56, 98) and lcm" is.
        const auto inside = [&](const FormPart& p) { return p.first > name && p.last <= close; };
        if (std::any_of(parts.begin(), parts.end(), [&](const FormPart& p) { return p.first <= name && name < p.last; }))
            continue;
        // The function with a number in each part's place is a documented question of its capability.
        std::string text;
        std::vector<std::string> inner;
        for (size_t i = name; i <= close;) {
            const auto in = std::find_if(parts.begin(), parts.end(), [&](const FormPart& p) { return p.first == i && inside(p); });
            if (i > name && tokens[i].space_before) text += ' ';
            if (in != parts.end()) {
                text += "7";
                inner.push_back(typed(*in));
                i = in->last;
                continue;
            }
            text += tokens[i].raw;
            ++i;
        }
        const QuestionTokens retyped = ask_tokenize(text);
        const std::optional<JsonValue> read = reply_by_forms(pack, index, retyped);
        const Procedure* p = read ? replied_procedure(pack, *read) : nullptr;
        if (!p || reply_text_of(*read, "outcome") != SOLVED) continue;
        return Opening{p->key, questions_of_their_own(inner), {}};
    }
    if (parts.size() < 2) return std::nullopt;
    // Values of a capability named right before them with "of", as a
    // function's name before its brackets ("the gcd of C(10, 3) and P(10, 2)"):
    // the question with a number in each part's place, without an article
    // before it, is that capability's. An operation between them ("divided
    // by") is no function of them.
    size_t of = parts[0].first;
    static const std::unordered_set<std::string_view> before_values = {"the", "a", "an", "numbers", "values", "integers"};
    while (of > 0 && before_values.count(tokens[of - 1].text)) --of;
    if (of == 0 || tokens[of - 1].text != "of") of = 0;
    std::string text;
    std::vector<std::string> inner;
    for (size_t i = 0; i < tokens.size();) {
        const auto in = std::find_if(parts.begin(), parts.end(), [&](const FormPart& p) { return p.first == i; });
        if (in == parts.end()) {
            text += (i > 0 && tokens[i].space_before ? " " : "") + tokens[i].raw;
            ++i;
            continue;
        }
        const size_t article = text.rfind(' ') == std::string::npos ? 0 : text.rfind(' ') + 1;
        const std::string before = ask_lower(text.substr(article));
        if (before == "the" || before == "a" || before == "an") text.resize(article > 0 ? article - 1 : 0);
        text += " 7";
        inner.push_back(typed(*in));
        i = in->last;
    }
    const QuestionTokens retyped = ask_tokenize(text);
    for (const NamedCapability& n : of > 1 ? ask_named_capabilities(pack, index, retyped) : std::vector<NamedCapability>{}) {
        // The retyped question keeps the tokens before the first part as typed.
        if (n.last + 2 != of || std::any_of(parts.begin(), parts.end(), [&](const FormPart& p) { return p.form->key == n.key; }))
            continue;
        const JsonValue read = reply_to(pack, shared, retyped);
        if (reply_text_of(read, "capability") == n.key && reply_text_of(read, "outcome") == SOLVED)
            return Opening{n.key, questions_of_their_own(inner), {}};
        break;
    }
    std::string named;
    for (size_t i = 0; i < parts.size(); ++i)
        named += std::string(i == 0 ? "'" : i + 1 == parts.size() ? " and '" : ", '") + typed(parts[i]) + "'";
    return Opening{parts[0].form->key, named + " are " + (parts.size() == 2 ? "two" : "several") +
                                           " questions, which this reader does not work out together",
                   clone_named_inputs(parts[0].inputs)};
}

// A capability named by its own name right before a documented question and
// joined to it ("the number of necklaces and bracelets with 6 beads in 3
// colours", "Catalan or Bell(9)"): the question asks both, and the one named
// first opens. Only articles and a joining word stand between.
std::optional<Opening> named_beside(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                    const FormWithin& within) {
    std::vector<char> outside(tokens.size(), 0);
    for (size_t i : within.skipped)
        if (i < tokens.size()) outside[i] = 1;
    const size_t from = static_cast<size_t>(std::find(outside.begin(), outside.end(), 0) - outside.begin());
    const size_t to = static_cast<size_t>(std::find(outside.begin() + static_cast<std::ptrdiff_t>(from), outside.end(), 1) -
                                          outside.begin());
    const WordSet own = name_and_key_words(pack, within.form->key);
    const auto joins = [&](size_t a, size_t b) {
        bool joined = false;
        for (size_t i = a; i < b; ++i) {
            const std::string& w = tokens[i].text;
            if (w == "and" || w == "or" || w == "," || w == "vs" || w == "versus") joined = true;
            else if (w != "the" && w != "a" && w != "an") return false;
        }
        return joined;
    };
    for (const NamedCapability& n : ask_named_capabilities(pack, index, tokens)) {
        if (n.key == within.form->key || n.own_words < 1 || n.last >= from || !joins(n.last + 1, from)) continue;
        if (std::all_of(n.words.begin(), n.words.end(), [&](const std::string& w) { return ask_is_stop_word(w) || own.count(w); }))
            continue;
        return Opening{n.key, "'" + ask_typed_part(tokens, n.first, n.last + 1) + "' and '" + ask_typed_part(tokens, from, to) +
                                  "' are two questions, which this reader does not work out together",
                       {}};
    }
    return std::nullopt;
}

JsonValue reply_to(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index, const QuestionTokens& tokens) {
    const auto [start, end] = ask_question_core(tokens, tokens.size());
    const QuestionTokens core = ask_compared_core(QuestionTokens(tokens), start, end);
    if (std::optional<JsonValue> documented = reply_by_forms(pack, *index, tokens, core)) return std::move(*documented);
    const bool capitals = ask_typed_in_capitals(tokens);

    const std::vector<ScoredCapability> scores = ask_score_capabilities(*index, ask_query_words(tokens, start, end));
    // Words the model never writes may still name a capability, typed wrong ("prinme").
    if (scores.empty() && !ask_named_capabilities(pack, *index, tokens).empty())
        return ask_choose_reading(pack, *index, {}, {}, scores, tokens);
    if (scores.empty())
        return ask_reply_without_reading(UNRECOGNIZED_FORMAT, "No capability of this model matches these words. Search "
                                                              "the capabilities or use one of the documented examples.");

    RelationReaderResult relations;
    if (!pack.relations.empty()) relations = ask_read_relations(pack, *index, tokens, scores);
    std::vector<Reading> readings = std::move(relations.readings);

    const float threshold = scores[0].score * ASK_CANDIDATE_SHARE;
    for (size_t i = 0; i < scores.size() && i < ASK_CANDIDATE_LIMIT; ++i) {
        if (scores[i].score < threshold) break;
        const Procedure* p = pack_find_procedure(pack.procedures, index->capabilities[scores[i].capability].key);
        if (!p) continue;
        Reading r = ask_read_inputs(pack, *index, *p, tokens);
        r.score = scores[i].score + r.bonus;
        for (const std::string& note : relations.notes)
            if (note.rfind("the wording", 0) == 0) r.doubt.push_back(note);
        readings.push_back(std::move(r));
    }
    JsonValue reply = ask_choose_reading(pack, *index, std::move(readings), relations.notes, scores, tokens);
    // What the words alone leave open, a documented form written with filler
    // words may settle: its proven slots say which number is which.
    // A documented form whose filler words change the meaning is no answer
    // either: the word path's request then stands.
    if (asks_the_user(reply))
        if (std::optional<FormReading> form = ask_read_with_fillers(pack, *index, core)) {
            JsonValue through_form = answer_form_reading(pack, *index, *form->form, form->inputs, tokens, form->skipped);
            if (!asks_the_user(through_form)) return through_form;
        }
    if (asks_the_user(reply))
        if (std::optional<JsonValue> text = ask_for_text(pack, *index, core, tokens, capitals)) return *text;
    if (asks_the_user(reply))
        if (std::optional<Opening> opening = opening_of_parts(pack, index, tokens, core)) {
            // Side by side, a reply on the first part's capability is that page already.
            if (opening->key == reply_text_of(reply, "capability") && !opening->given.empty()) return reply;
            if (std::optional<JsonValue> opened =
                    reply_opened_on(pack, *index, tokens, reply, opening->key, opening->stops, opening->given))
                return std::move(*opened);
        }
    // A documented question written whole inside the question names its
    // capability and its values: it answers when the words around it are
    // accounted for, and is the page opened when they are not. A choice
    // between complete readings stays a choice.
    std::vector<std::string_view> scored;
    for (size_t i = 0; i < scores.size() && i < kWithinCandidates; ++i)
        scored.push_back(index->capabilities[scores[i].capability].key);
    if (asks_the_user(reply) && reply_text_of(reply, "outcome") != AMBIGUOUS)
        if (std::optional<FormWithin> within = ask_form_within(*index, core, tokens.size(), scored)) {
            // A question asked of the part ("the totient of the 12th prime", "Is the 15th Fibonacci
            // number prime?") is the outer one's: its page opens, the part a value it does not read.
            if (std::optional<Outer> outer = named_around(pack, index, tokens, *within)) {
                // The part in the words of the capability the reply is on already is its wording.
                if (outer->key == reply_text_of(reply, "capability") && !outer->inner) return reply;
                if (outer->inner)
                    if (std::optional<JsonValue> opened =
                            reply_opened_on(pack, *index, tokens, reply, outer->key, questions_of_their_own({*outer->inner})))
                        return std::move(*opened);
            }
            if (std::optional<Opening> beside = named_beside(pack, *index, tokens, *within))
                if (std::optional<JsonValue> opened = reply_opened_on(pack, *index, tokens, reply, beside->key, beside->stops))
                    return std::move(*opened);
            if (ask_named_inside_another(pack, *index, tokens, within->form->key)) return reply;
            // The words of a measure asked of the documented result ("the length of") are its own.
            std::vector<size_t> around_part = within->skipped;
            if (const std::optional<WordSet> measure = measure_of_documented(pack, *within->form, tokens))
                std::erase_if(around_part, [&](size_t at) {
                    return tokens[at].kind == TokenKind::WordToken &&
                           measure->count(ask_fold_word(ask_without_apostrophes(tokens[at].text)));
                });
            if (std::optional<std::optional<std::string>> around = ask_words_around(tokens, around_part))
                return answer_form_reading(pack, *index, *within->form, within->inputs, tokens, within->skipped, *around);
        }
    // "C(10,3) even?": the notation alone is a documented question; its
    // capability is the one to open, asking about the predicate it does not
    // tell. Its reply must ask: the predicate is never read here.
    if (asks_the_user(reply) && reply_text_of(reply, "outcome") != AMBIGUOUS)
        if (const std::optional<size_t> predicate = ask_terse_predicate(tokens, start, end))
            if (std::optional<JsonValue> notation =
                    reply_by_forms(pack, *index, tokens, ask_congruence_notation(QuestionTokens(tokens), start, *predicate));
                notation && asks_the_user(*notation) && replied_procedure(pack, *notation))
                return std::move(*notation);
    // One documented question written in it, on a page the question names by
    // no word ("Is C(10, 3) bigger than 100?" scored Next prime on "bigger"):
    // the documented question's capability is the one it names.
    if (asks_the_user(reply) && reply_text_of(reply, "outcome") != AMBIGUOUS) {
        const std::string on = reply_text_of(reply, "capability");
        const std::vector<NamedCapability> named = ask_named_capabilities(pack, *index, tokens);
        if (std::none_of(named.begin(), named.end(), [&](const NamedCapability& n) { return n.key == on; }))
            if (const std::vector<FormPart> parts = ask_forms_within(*index, core, tokens.size()); parts.size() == 1)
                if (std::optional<JsonValue> opened = reply_opened_on(pack, *index, tokens, reply, parts[0].form->key))
                    return std::move(*opened);
    }
    return reply;
}

const Procedure* replied_procedure(const ModelPack& pack, const JsonValue& reply) {
    const JsonValue* capability = reply.find("capability");
    return capability && capability->is_string() ? pack_find_procedure(pack.procedures, capability->as_string()) : nullptr;
}

// The parts of the question a reply left aside: their texts as typed, and the
// bytes of the question they span, which the account claims.
struct LeftAside {
    std::vector<std::string> texts;
    std::vector<std::pair<uint32_t, uint32_t>> spans;

    void add_span(const QuestionTokens& tokens, size_t first, size_t last) {
        if (first < last && last <= tokens.size() && tokens[last - 1].end > tokens[first].begin)
            spans.emplace_back(tokens[first].begin, tokens[last - 1].end);
    }
};

// A reply and the texts of the question it left aside.
struct Replied {
    JsonValue reply;
    LeftAside left_aside;
};

// The words of a request that belong to its asking ("please", "so"), not a part of their own.
bool politeness_only(const QuestionTokens& t, TokenRange r) {
    for (size_t i = r.first; i < r.last; ++i)
        if (t[i].kind == TokenKind::WordToken &&
            !(t[i].text == "please" || t[i].text == "pls" || t[i].text == "plz" || t[i].text == "kindly" ||
              t[i].text == "so" || t[i].text == "ok" || t[i].text == "okay"))
            return false;
    return true;
}

// Every text of the question a reply left aside: the parts of context it did
// not read, and a greeting before or thanks after the question. The one place
// they are collected, in the order the question writes them.
LeftAside left_aside_texts(const QuestionTokens& tokens, std::vector<TokenRange> parts) {
    std::vector<bool> in_part(tokens.size(), false);
    for (const TokenRange& r : parts)
        for (size_t k = r.first; k < r.last && k < tokens.size(); ++k) in_part[k] = true;
    const size_t opening = ask_harmless_opening(tokens, 0, tokens.size());
    if (opening > 0 && !in_part[0]) parts.push_back({0, opening});
    const size_t closing = ask_harmless_closing(tokens, opening, tokens.size());
    if (closing > 0 && !in_part[tokens.size() - 1]) parts.push_back({tokens.size() - closing, tokens.size()});
    std::sort(parts.begin(), parts.end(), [](const TokenRange& a, const TokenRange& b) {
        return a.first != b.first ? a.first < b.first : a.last > b.last;
    });
    LeftAside aside;
    size_t reached = 0;
    for (const TokenRange& r : parts) {
        aside.add_span(tokens, r.first, r.last);
        if (r.last <= reached) continue;  // inside a part already named ("— sorry, thanks")
        reached = r.last;
        if (politeness_only(tokens, r)) continue;
        if (std::string text = ask_typed_part(tokens, r.first, r.last); !text.empty()) aside.texts.push_back(std::move(text));
    }
    return aside;
}

bool same_member(const JsonValue& a, const JsonValue& b, std::string_view key) {
    const JsonValue* x = a.find(key);
    const JsonValue* y = b.find(key);
    return x && y && ask_json_equal(*x, *y);
}

std::vector<TokenRange> parts_of(const ContextAsides& asides, bool known_too) {
    std::vector<TokenRange> out;
    for (const auto& [range, known] : asides.parts)
        if (known_too || !known) out.push_back(range);
    return out;
}

// The reply to the question without the parts that only frame it. A part left
// aside with a word of the model's texts ("El Gamal:", "DH:") is left aside
// only when the question does not answer with it; one that means something
// among the questions of a topic, only for a reading of another topic.
Replied reply_without_asides(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                             const QuestionTokens& tokens, const ContextAsides& asides) {
    if (asides.parts.empty()) return {reply_to(pack, index, tokens), left_aside_texts(tokens, {})};
    std::optional<JsonValue> whole;
    if (!asides.topic_words.empty() || asides.known_words) {
        whole = reply_to(pack, index, asides.with_known);
        if (reply_text_of(*whole, "outcome") == SOLVED) {
            // Answered alike without them, the parts with a word of the model's were left aside too.
            const JsonValue bare = reply_to(pack, index, asides.bare);
            const bool alike = reply_text_of(bare, "outcome") == SOLVED && same_member(bare, *whole, "capability") &&
                               same_member(bare, *whole, "inputs") && same_member(bare, *whole, "answer");
            return {*whole, left_aside_texts(tokens, parts_of(asides, alike))};
        }
    }
    JsonValue bare = reply_to(pack, index, asides.bare);
    // Nothing left reads as a question ("how many vertices in this graph: [...]"
    // without its opening): what was left aside was the question's own.
    if (reply_text_of(bare, "outcome") == UNRECOGNIZED_FORMAT) {
        if (whole) return {*whole, left_aside_texts(tokens, parts_of(asides, false))};
        return {reply_to(pack, index, tokens), left_aside_texts(tokens, {})};
    }
    const Procedure* p = replied_procedure(pack, bare);
    if (!p || !ask_asides_speak_to(asides, *p)) return {bare, left_aside_texts(tokens, parts_of(asides, true))};
    if (whole) return {*whole, left_aside_texts(tokens, parts_of(asides, false))};
    return {reply_to(pack, index, tokens), left_aside_texts(tokens, {})};
}

// An answered reply made to ask instead, for the doubts of `reading`: the page
// opens with what it read.
JsonValue asking_instead(const Procedure& p, const JsonValue& answered, const Reading& reading, const QuestionTokens& tokens) {
    JsonValue asks = JsonValue::object();
    for (const auto& [key, value] : answered.members())
        if (key != "outcome" && key != "message" && key != "answer") asks.set(key, value);
    asks.set("outcome", JsonValue::string(std::string(NEEDS_INPUT)));
    asks.set("needs", JsonValue::array());
    asks.set("message", JsonValue::string(ask_needs_message(p.name, &p, reading, tokens)));
    return asks;
}

// A part of words alone that stays in the question and that no reading read
// ("(backwards)", "Repeats are fine."): where the question without it is a
// documented question that answers, it is what stops the answer, and the
// reply asks, naming it as typed. `answered`, where given, is the answer the
// whole question got: what the reply asks on where no documented question reads.
std::optional<Replied> naming_what_stays(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                         const ContextAsides& asides, const JsonValue* answered = nullptr) {
    std::vector<char> aside(tokens.size(), 0), stays(tokens.size(), 0);
    for (const auto& [range, known] : asides.parts)
        for (size_t k = range.first; k < range.last; ++k) aside[k] = 1;
    for (const TokenRange& r : asides.staying)
        for (size_t k = r.first; k < r.last; ++k) stays[k] = !aside[k];
    QuestionTokens without;
    for (size_t i = 0; i < tokens.size(); ++i)
        if (!aside[i] && !stays[i]) {
            without.push_back(tokens[i]);
            without.back().at = static_cast<uint16_t>(without.size() - 1);
        }
    if (without.empty()) return std::nullopt;
    without.front().space_before = true;
    // In the words of a documented question only: a reading of the question's
    // own words would cost the word path again, for a message whose reading
    // already quotes the words it does not account for.
    const std::optional<JsonValue> documented = reply_by_forms(pack, index, without);
    if (!documented && !answered) return std::nullopt;
    const JsonValue& bare = documented ? *documented : *answered;
    const Procedure* p = replied_procedure(pack, bare);
    if (!p || reply_text_of(bare, "outcome") != SOLVED) return std::nullopt;
    Reading reading;
    reading.key = p->key;
    for (size_t i = 0; i < tokens.size();) {
        if (!stays[i]) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < tokens.size() && stays[end]) ++end;
        // "not rounded": the negation first, as every reading says it.
        if (std::optional<std::string> negation = ask_negation_doubt(QuestionTokens(tokens.begin() + i, tokens.begin() + end)))
            reading.doubt.push_back(std::move(*negation));
        if (std::string text = ask_typed_part(tokens, i, end); !text.empty())
            reading.doubt.push_back("the question says '" + text + "', which this reading does not account for");
        i = end;
    }
    if (reading.doubt.empty()) return std::nullopt;
    return Replied{asking_instead(*p, bare, reading, tokens), left_aside_texts(tokens, parts_of(asides, true))};
}

// Whether a part that stays holds a word no capability's texts write, and so no
// reading of the whole question can account for it ("halved", "(zero-based)"):
// no word in capitals (a message or a key may take any word) and no number word.
bool stays_unread(const AskIndex& index, const QuestionTokens& tokens, const ContextAsides& asides) {
    if (std::any_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
            return t.kind == TokenKind::WordToken && ask_in_capitals(t.raw);
        }))
        return false;
    bool unread = false;
    for (const TokenRange& r : asides.staying)
        for (size_t k = r.first; k < r.last && k < tokens.size(); ++k) {
            const QuestionToken& t = tokens[k];
            if (t.kind != TokenKind::WordToken) continue;
            if (ask_reads_number_word(t)) return false;
            const std::string word = ask_without_apostrophes(t.text);
            if (ask_is_stop_word(word) || ask_is_harmless_word(word) || ask_is_question_frame_word(word)) continue;
            for (const std::string& piece : ask_fold_pieces(word, '-'))
                if (!piece.empty() && !index.word_weights.count(piece) && !ask_is_stop_word(piece)) unread = true;
        }
    return unread;
}

Replied reply_to_question(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                          const QuestionTokens& tokens);
Replied reply_to_framed(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                        const QuestionTokens& tokens);

// The question under a label before its colon, answered without the label:
// `named` where the label names its capability and the result answered
// ("Totient: phi(36)"), so it is left aside; a label of another capability
// ("Derangements: 7 choose 2" read as combinations) or of another result of it
// names none. None where there is no label or the rest is not answered.
struct UnderLabel {
    Replied bare;
    TokenRange label;
    bool named = false;
};

std::optional<UnderLabel> reply_under_label(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                            const QuestionTokens& tokens) {
    const std::optional<TokenRange> label = ask_topic_label(*index, tokens);
    if (!label) return std::nullopt;
    QuestionTokens rest(tokens.begin() + static_cast<std::ptrdiff_t>(label->last), tokens.end());
    for (size_t i = 0; i < rest.size(); ++i) rest[i].at = static_cast<uint16_t>(i);
    rest.front().space_before = true;
    UnderLabel under{reply_to_question(pack, index, rest), *label};
    const Procedure* p = replied_procedure(pack, under.bare.reply);
    if (!p || reply_text_of(under.bare.reply, "outcome") != SOLVED) return std::nullopt;
    std::string target = reply_text_of(under.bare.reply, "target");
    if (target.empty()) target = p->primary;
    under.named = ask_label_names(*index, *p, target, tokens, *label);
    if (under.named) {
        under.bare.left_aside.texts.insert(under.bare.left_aside.texts.begin(), ask_typed_part(tokens, label->first, label->last));
        under.bare.left_aside.add_span(tokens, label->first, label->last);
    }
    return under;
}

// "Eulerian circuits: Does the graph ... have an Eulerian path?": a label that
// names another result of the capability than the one its question asks. Read
// with the label, the question may answer the label's result; the two say
// different things, so the reply asks which.
std::optional<Replied> label_against_question(const ModelPack& pack, const QuestionTokens& tokens, const UnderLabel& under,
                                              const Replied& whole) {
    const Procedure* p = replied_procedure(pack, whole.reply);
    if (!p || reply_text_of(whole.reply, "outcome") != SOLVED) return std::nullopt;
    const std::string asked = reply_text_of(under.bare.reply, "target"), labelled = reply_text_of(whole.reply, "target");
    if (!same_member(under.bare.reply, whole.reply, "capability") || !same_member(under.bare.reply, whole.reply, "inputs") ||
        asked.empty() || labelled.empty() || asked == labelled)
        return std::nullopt;
    Reading reading;
    reading.key = p->key;
    reading.doubt.push_back("the label '" + ask_typed_part(tokens, under.label.first, under.label.last) + "' names the " +
                            labelled + " result, and the question asks for " + asked);
    return Replied{asking_instead(*p, whole.reply, reading, tokens), whole.left_aside};
}

// The reply to the whole question, or to it without what only frames it.
Replied reply_to_question(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                          const QuestionTokens& tokens) {
    Replied replied = reply_to_framed(pack, index, tokens);
    std::optional<UnderLabel> under = reply_under_label(pack, index, tokens);
    if (!under) return replied;
    if (!under->named) {
        if (std::optional<Replied> against = label_against_question(pack, tokens, *under, replied)) return std::move(*against);
        return replied;
    }
    Replied& labelled = under->bare;
    if (reply_text_of(replied.reply, "outcome") != SOLVED) return std::move(labelled);
    // Answered with its label read as words of the question, the label's words
    // may say which result is asked ("Minimal sum of products: ..." the
    // expression); but a label holds no values: where reading it changed them
    // ("Partitions into exactly k parts: ... 20 as a sum of 4 ..." read k = 20),
    // the question's own words say what they are.
    if (!same_member(replied.reply, labelled.reply, "capability") || !same_member(replied.reply, labelled.reply, "inputs"))
        return std::move(labelled);
    return replied;
}

// The reply to the whole question, or to it without the parts around it.
Replied reply_to_framed(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                        const QuestionTokens& tokens) {
    const std::optional<ContextAsides> asides = ask_context_asides(pack, *index, tokens);
    if (!asides) return {reply_to(pack, index, tokens), left_aside_texts(tokens, {})};
    // No reading can take the whole question: it is read at once without what stays.
    if (!asides->staying.empty() && stays_unread(*index, tokens, *asides))
        if (std::optional<Replied> asks = naming_what_stays(pack, *index, tokens, *asides)) return std::move(*asks);
    Replied replied = reply_without_asides(pack, index, tokens, *asides);
    const std::string outcome = reply_text_of(replied.reply, "outcome");
    if (!asides->staying.empty() && (outcome == NEEDS_INPUT || outcome == OUT_OF_SCOPE || outcome == UNRECOGNIZED_FORMAT))
        if (std::optional<Replied> asks = naming_what_stays(pack, *index, tokens, *asides)) return std::move(*asks);
    // An answer to the first of two questions is no answer to the asked one.
    if (asides->second_question && outcome == SOLVED)
        if (std::optional<Replied> asks = naming_what_stays(pack, *index, tokens, *asides, &replied.reply))
            return std::move(*asks);
    return replied;
}

// "the graph 1-2, 2-3, 3-1": the dashes join vertices where the reading is of
// a capability that takes edges and reads the run as them; elsewhere they stay
// the arithmetic they write.
std::optional<Replied> reply_with_edge_runs(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                            const QuestionTokens& tokens) {
    const std::optional<QuestionTokens> runs = ask_with_edge_runs(tokens);
    if (!runs) return std::nullopt;
    Replied replied = reply_to_question(pack, index, *runs);
    const JsonValue& reply = replied.reply;
    const Procedure* p = replied_procedure(pack, reply);
    const JsonValue* inputs = reply.find("inputs");
    if (!p || !inputs) return std::nullopt;
    // An answer for no result the question names is none it asked for ("Prüfer the tree 1-3, 2-3"), unless
    // a documented wording says which ("How many cut edges does the graph with edges A-B, ... have?").
    if (reply_text_of(reply, "outcome") == SOLVED && reply_text_of(reply, "target").empty() && reply_text_of(reply, "reading") != "form")
        return std::nullopt;
    // A run read but not whole ("1-2, 2-3, 3-4, 4 - 5") is named in what the reply needs, not prefilled.
    const JsonValue* needs = reply.find("needs");
    const auto needed = [&](const std::string& symbol) {
        return needs && needs->is_array() && std::any_of(needs->items().begin(), needs->items().end(), [&](const JsonValue& n) {
                   return n.is_string() && n.as_string() == symbol;
               });
    };
    for (const InputDecl& in : p->inputs)
        if (in.type == "edges" && (inputs->find(in.symbol) || needed(in.symbol))) return replied;
    return std::nullopt;
}

// "What is seven choose three?": count words read as the numbers they write,
// where that answers the question and none of them is a word the capability
// names itself by ("sum of two squares", "two's complement").
std::optional<Replied> reply_with_number_words(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                               const QuestionTokens& tokens) {
    const std::optional<QuestionTokens> numbers = ask_with_number_words(tokens);
    if (!numbers) return std::nullopt;
    Replied replied = reply_to_question(pack, index, *numbers);
    const JsonValue& reply = replied.reply;
    const Procedure* p = replied_procedure(pack, reply);
    // A number out of the capability's bounds is refused with the bound, as it is when typed in digits
    // ("the 2 millionth prime").
    const std::string outcome = reply_text_of(reply, "outcome");
    if (!p || (outcome != SOLVED && (outcome != INVALID_INPUT || reply_text_of(reply, "reading") != "form")) ||
        reply_text_of(reply, "target").empty())
        return std::nullopt;
    WordSet own = ask_word_set(ask_words(p->name));
    for (const std::string& k : p->keywords)
        for (std::string& w : ask_words(k)) own.insert(std::move(w));
    for (const QuestionToken& t : tokens)
        if (ask_reads_number_word(t) && own.count(ask_fold_word(t.text))) return std::nullopt;
    return replied;
}

// The reply to the question's tokens as they read, else with their dashed
// edges or their count words read.
Replied reply_to_tokens(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                        const QuestionTokens& tokens) {
    Replied replied = reply_to_question(pack, index, tokens);
    if (asks_the_user(replied.reply))
        if (std::optional<Replied> edges = reply_with_edge_runs(pack, index, tokens)) return std::move(*edges);
    if (asks_the_user(replied.reply))
        if (std::optional<Replied> numbers = reply_with_number_words(pack, index, tokens)) return std::move(*numbers);
    return replied;
}

// The capability whose answer the tokens get, none where they get none.
std::optional<std::string> capability_answering(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                const QuestionTokens& tokens) {
    const JsonValue answered = reply_to(pack, index, tokens);
    const Procedure* p = replied_procedure(pack, answered);
    if (!p || reply_text_of(answered, "outcome") != SOLVED) return std::nullopt;
    return p->key;
}

// The reply of the capability `key` to the whole question where it answers
// it, none where its reading leaves something unread or in doubt.
std::optional<JsonValue> answered_by(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                     const std::string& key) {
    const Procedure* p = pack_find_procedure(pack.procedures, key);
    if (!p) return std::nullopt;
    Reading r = ask_read_for_capability(pack, index, *p, tokens, false);
    if (std::optional<std::string> negation = ask_negation_doubt(tokens)) r.doubt.push_back(std::move(*negation));
    JsonValue answered = ask_answer_reading(pack, index, QuestionFacts(tokens), std::move(r), "reader", JsonValue::array());
    if (reply_text_of(answered, "outcome") != SOLVED) return std::nullopt;
    return answered;
}

bool takes_an_exponent(const ModelPack& pack, const JsonValue& reply) {
    const Procedure* p = replied_procedure(pack, reply);
    return p && ask_takes_an_exponent(*p);
}

// Where a second question begins: at "and" before a question word ("How many
// primes are below 1000, and which is the largest?", "Is 97 prime and what is
// the next prime?") or a verb asking of "it" or a thing ("and is it a perfect
// square?", "and is the graph Hamiltonian?"),
// or after a question mark with more asked. The position of its first word,
// none where the question asks one thing: "are" after "and" may go on with a
// condition ("primes that are odd and are below 100").
std::optional<size_t> second_question_at(const QuestionTokens& t) {
    static const std::unordered_set<std::string_view> wh = {"what", "whats", "which", "how", "who", "when", "where", "why"};
    static const std::unordered_set<std::string_view> verbs = {"is", "are", "does", "do", "can"};
    static const std::unordered_set<std::string_view> of_it = {"it", "this", "that", "there", "they", "the", "a", "an"};
    const auto word = [&](size_t k, const std::unordered_set<std::string_view>& set) {
        return k < t.size() && t[k].kind == TokenKind::WordToken && set.count(t[k].text);
    };
    for (size_t i = 1; i + 1 < t.size(); ++i) {
        if (t[i].kind == TokenKind::PunctToken && t[i].raw == "?" && (word(i + 1, wh) || word(i + 1, verbs))) return i + 1;
        if (t[i].kind == TokenKind::WordToken && t[i].text == "and" && (word(i + 1, wh) || (word(i + 1, verbs) && word(i + 2, of_it))))
            return i + 1;
    }
    return std::nullopt;
}

// A refusal of two questions in one opens the first one's capability, saying
// the second is not worked out with it.
std::optional<JsonValue> opened_on_first_question(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                  const QuestionTokens& tokens, const JsonValue& reply) {
    const std::optional<size_t> second = second_question_at(tokens);
    if (!second) return std::nullopt;
    size_t end = *second - 1;  // the "and" or the mark
    while (end > 0 && tokens[end - 1].kind == TokenKind::PunctToken && tokens[end - 1].raw == ",") --end;
    if (end == 0) return std::nullopt;
    QuestionTokens first(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(end));
    const JsonValue read = reply_to(pack, index, first);
    const Procedure* p = replied_procedure(pack, read);
    if (!p || p->key == reply_text_of(reply, "capability")) return std::nullopt;
    size_t last = tokens.size();
    while (last > *second && tokens[last - 1].kind == TokenKind::PunctToken) --last;
    // The values the first question gives are its capability's.
    std::vector<NamedInput> given;
    if (const JsonValue* inputs = read.find("inputs"); inputs && inputs->is_object())
        for (const auto& [name, value] : inputs->members()) given.push_back({name, engine_input_from_json(value)});
    return reply_opened_on(pack, *index, tokens, reply, p->key,
                           "'" + ask_typed_part(tokens, *second, last) +
                               "' is a second question, which this reader does not work out with the first",
                           given);
}

// "What is gcd(12, 18)? Sorry, lcm", "Find the degree sequence of ... I need
// the maximum degree.": a later part names another result of the capability
// the question is read by. A correction is answered with the corrected
// result, on the values the question gives; another result named asks which.
// The question up to its later parts is read again where the whole is not
// answered ("What is gcd(12, 18)? I meant the lcm.").
std::optional<Replied> reply_to_later_result(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                             const QuestionTokens& tokens, const Replied& replied) {
    const std::optional<size_t> later = ask_later_parts_start(tokens);
    const std::string outcome = reply_text_of(replied.reply, "outcome");
    if (!later || (outcome != SOLVED && outcome != NEEDS_INPUT)) return std::nullopt;
    std::optional<Replied> head;
    if (outcome != SOLVED) {
        QuestionTokens asking(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(*later));
        while (!asking.empty() && asking.back().kind == TokenKind::PunctToken && asking.back().raw == ",") asking.pop_back();
        if (asking.empty()) return std::nullopt;
        head = reply_to_tokens(pack, index, asking);
        if (reply_text_of(head->reply, "outcome") != SOLVED) return std::nullopt;
    }
    const Replied& first = head ? *head : replied;
    const Procedure* p = replied_procedure(pack, first.reply);
    if (!p) return std::nullopt;
    std::string answered = reply_text_of(first.reply, "target");
    if (answered.empty()) answered = p->primary;
    const std::optional<LaterResult> named = ask_result_named_later(*p, tokens, answered);
    if (!named) return std::nullopt;
    // The later part is the question's own: no text of it was the asker's.
    size_t last = named->last;
    while (last > named->first + 1 && tokens[last - 1].kind == TokenKind::PunctToken) --last;
    const std::string part = ask_typed_part(tokens, named->first, last);
    LeftAside left_aside;
    for (size_t i = 0; i < first.left_aside.texts.size(); ++i)
        if (part.find(first.left_aside.texts[i]) == std::string::npos &&
            first.left_aside.texts[i].find(part) == std::string::npos)  // the part with its end mark
            left_aside.texts.push_back(first.left_aside.texts[i]);
    const uint32_t part_begin = tokens[named->first].begin;
    for (const auto& span : first.left_aside.spans)
        if (span.second <= part_begin) left_aside.spans.push_back(span);
    Reading reading;
    reading.key = p->key;
    if (named->corrects && !named->result.empty()) {
        if (const JsonValue* inputs = first.reply.find("inputs"); inputs && inputs->is_object())
            for (const auto& [name, value] : inputs->members()) reading.inputs.push_back({name, engine_input_from_json(value)});
        reading.target = named->result;
        reading.accounted = true;  // the question up to the correction was read whole, and the correction names a result
        // The correction alone says which result is meant: no word before it does any more.
        const QuestionTokens correction(tokens.begin() + static_cast<std::ptrdiff_t>(named->first), tokens.end());
        JsonValue corrected = ask_answer_reading(pack, *index, QuestionFacts(correction), std::move(reading),
                                                 reply_text_of(first.reply, "reading"), JsonValue::array());
        // Its account: the question up to the correction as the first reading claimed it, then the
        // correction's words asking and its marks ending.
        JsonValue account = JsonValue::array();
        if (const JsonValue* claimed = first.reply.find("account"); claimed && claimed->is_array())
            for (const JsonValue& span : claimed->items())
                if (const JsonValue* end = span.find("end"); end && end->is_number() && std::strtoul(end->number_text().c_str(), nullptr, 10) <= part_begin)
                    account.push_back(span);
        WordSet result_words;
        for (const OutputDecl& o : p->outputs)
            if (o.symbol == named->result) {
                result_words = ask_word_set(ask_words(o.meaning));
                for (std::string& w : ask_words(ask_underscores_to_blanks(o.symbol))) result_words.insert(std::move(w));
            }
        std::vector<TokenClaim> claims(tokens.size());
        for (size_t i = named->first; i < tokens.size(); ++i) {
            const std::vector<std::string> words = ask_words(tokens[i].text);
            const bool names = tokens[i].raw == named->result ||
                               (!words.empty() && std::all_of(words.begin(), words.end(), [&](const std::string& w) {
                                   return result_words.count(w) > 0;
                               }));
            claims[i].role = tokens[i].kind != TokenKind::WordToken ? ClaimRole::End : names ? ClaimRole::Result : ClaimRole::Asking;
        }
        const JsonValue correction_claims = ask_claims_json(tokens, claims);
        for (const JsonValue& span : correction_claims.items()) account.push_back(span);
        corrected.set("account", std::move(account));
        return Replied{std::move(corrected), std::move(left_aside)};
    }
    reading.doubt.push_back("the question asks for the " + answered + " result, and '" + part + "' names " +
                            (named->result.empty() ? std::string("another") : "the " + named->result) + " result");
    return Replied{asking_instead(*p, first.reply, reading, tokens), std::move(left_aside)};
}

// Whether the question asks of two results: two questions in one, or
// documented questions side by side or inside a function's brackets.
bool asks_of_two(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index, const QuestionTokens& tokens) {
    if (second_question_at(tokens)) return true;
    const auto [start, end] = ask_question_core(tokens, tokens.size());
    return opening_of_parts(pack, index, tokens, ask_compared_core(QuestionTokens(tokens), start, end)).has_value();
}

// An answer whose account is not whole asks instead, naming what no step
// read, as typed; the page opens with the values read.
JsonValue unaccounted(const ModelPack& pack, JsonValue reply, const std::vector<std::string>& unclaimed) {
    std::string quoted;
    for (size_t i = 0; i < unclaimed.size() && i < 3; ++i) quoted += (i ? ", '" : "'") + unclaimed[i] + "'";
    const std::string name = ask_capability_name(pack, reply_text_of(reply, "capability")).first;
    JsonValue out = JsonValue::object();
    for (const auto& [key, value] : reply.members()) {
        if (key == "answer") continue;
        if (key == "outcome") out.set(key, JsonValue::string(std::string(NEEDS_INPUT)));
        else if (key == "message")
            out.set(key, JsonValue::string("This looks like " + name + ", but the question says " + quoted +
                                           ", which this reading does not account for. Check the inputs and solve it "
                                           "from the form."));
        else out.set(key, value);
    }
    if (!out.find("needs")) out.set("needs", JsonValue::array());
    return out;
}

// The words that name the inputs and results of a capability: their symbols
// of more than one letter and the words of their meanings that say more than
// grammar or politeness ("shift", "letters" of the Caesar cipher).
WordSet words_naming_the_model(const Procedure& p) {
    WordSet out;
    const auto add = [&](const std::string& symbol, const std::string& meaning) {
        for (const std::string& w : ask_words(meaning))
            if (!ask_is_harmless_word(w) && !ask_is_question_frame_word(w) && ask_char_count(w) > 1) out.insert(w);
        if (ask_char_count(symbol) > 1) out.insert(ask_fold_word(ask_lower(symbol)));
    };
    for (const InputDecl& in : p.inputs) add(in.symbol, in.meaning);
    for (const OutputDecl& o : p.outputs) add(o.symbol, o.meaning);
    return out;
}

// A part set aside as the asker's that names inputs or results of the
// capability answering ("My teacher shifts letters to the left." before a
// Caesar shift) says something of the question: it is not set aside, and
// what no step read of it stays unclaimed.
void keep_parts_naming_the_model(const ModelPack& pack, const JsonValue& reply, const QuestionTokens& tokens,
                                 std::string_view text, LeftAside& left_aside) {
    const Procedure* p = replied_procedure(pack, reply);
    if (!p || left_aside.spans.empty()) return;
    const WordSet naming = words_naming_the_model(*p);
    WordSet own_name = ask_name_word_set(p->name);
    std::vector<std::pair<uint32_t, uint32_t>> kept;
    for (const auto& span : left_aside.spans) {
        // One such word may be said in passing ("Hope I did it right.", "In
        // graph theory class we met this."); two say what the inputs are.
        WordSet named;
        bool beyond_the_name = false;  // "Eulerian circuits and paths:" is the capability's own label
        for (const QuestionToken& t : tokens)
            if (t.begin >= span.first && t.end <= span.second && t.kind == TokenKind::WordToken)
                for (const std::string& w : ask_words(t.text)) {
                    beyond_the_name = beyond_the_name || !own_name.count(w);
                    // "(worth 3 points on my quiz)": a worksheet's words are its own, whatever a result is called.
                    if (naming.count(w) > 0 && !ask_word_class("worksheet_mark_words").has(w) &&
                        !ask_word_class("worksheet_label_words").has(w))
                        named.insert(w);
                }
        if (named.size() < 2 || !beyond_the_name) {
            kept.push_back(span);
            continue;
        }
        const std::string_view part = text.substr(span.first, span.second - span.first);
        std::erase_if(left_aside.texts, [&](const std::string& t) { return part.find(t) != std::string_view::npos; });
    }
    left_aside.spans = std::move(kept);
}

}  // namespace

JsonValue ask_question(const ModelPack& pack, std::string_view question) {
    const AskSpellingBudget spelling;  // the dictionary's searches this question may start
    if (ask_char_count(question) > ASK_MAX_CHARS)
        return ask_reply_without_reading(INVALID_INPUT,
                                         "The question is longer than " + std::to_string(ASK_MAX_CHARS) + " characters.");
    // Marks, labels and bullets are no words of the question: it is read as it shows.
    PlainQuestion plain = ask_plain_typography(question);
    plain.text = ask_composed(plain.text);  // the tokens span its bytes
    QuestionTokens tokens = ask_tokenize(plain.text);
    const QuestionTokens shown = tokens;
    // An exponent written as a power ("5^(2^3)", "3^2^3") is the one number it is.
    if (std::optional<QuestionTokens> exponents = ask_with_power_exponents(tokens)) tokens = std::move(*exponents);
    if (tokens.size() >= ASK_MAX_TOKENS) return ask_reply_without_reading(INVALID_INPUT, "The question is too long to read.");
    if (tokens.empty())
        return ask_reply_without_reading(UNRECOGNIZED_FORMAT, "Type a question, e.g. one of the documented examples.");

    const std::shared_ptr<const AskIndex> index = ask_index(pack);
    Replied replied = reply_to_tokens(pack, index, tokens);
    // A power is the one number it writes ("How many primes below 2^7 - 1?"
    // is "How many primes below 127?", bound and all; "τ(2^10 · 3^5)" is
    // "τ(248832)"), except to a capability that takes its exponent and
    // answers with it ("3^100 mod 7").
    if (const std::optional<QuestionTokens> whole = ask_with_written_powers(tokens)) {
        const bool exponent = takes_an_exponent(pack, replied.reply);
        if (!exponent || reply_text_of(replied.reply, "outcome") != SOLVED) {
            Replied as_numbers = reply_to_tokens(pack, index, *whole);
            if (!exponent || reply_text_of(as_numbers.reply, "outcome") == SOLVED) replied = std::move(as_numbers);
        }
    }
    // Arithmetic written where one number stands ("8 × 9 mod 7") is not worked
    // out, but the question is opened on the capability it means with one
    // number there, not on one that a sign or a stray word scored for.
    if (reply_text_of(replied.reply, "outcome") == NEEDS_INPUT)
        if (const std::optional<QuestionTokens> one = ask_with_arithmetic_as_numbers(tokens))
            if (std::optional<std::string> meant = capability_answering(pack, index, *one))
                if (std::optional<JsonValue> opened = reply_opened_on(pack, *index, tokens, replied.reply, *meant))
                    replied.reply = std::move(*opened);
    if (reply_text_of(replied.reply, "outcome") == NEEDS_INPUT)
        if (std::optional<JsonValue> opened = opened_on_first_question(pack, index, tokens, replied.reply))
            replied.reply = std::move(*opened);
    // A condition the capability opened does not write may be another's
    // ("necklaces ... if flipping is allowed" are bracelets): that one opens.
    // What a question asking of two results leaves over is the other one's.
    if (reply_text_of(replied.reply, "outcome") == NEEDS_INPUT && !asks_of_two(pack, index, tokens))
        if (const std::optional<ConditionCapability> condition =
                ask_condition_capability(pack, *index, QuestionFacts(tokens), reply_text_of(replied.reply, "capability"))) {
            // Read whole by the variant, with the condition its own words, the question is its question.
            if (std::optional<JsonValue> answered = answered_by(pack, *index, tokens, condition->key))
                replied.reply = std::move(*answered);
            else if (std::optional<JsonValue> opened =
                    reply_opened_on(pack, *index, tokens, replied.reply, condition->key, std::nullopt, {},
                                    "the question otherwise reads as " + ask_capability_name(pack, reply_text_of(replied.reply, "capability")).first +
                                        "; '" + condition->said + "' is a word of this capability"))
                replied.reply = std::move(*opened);
        }
    if (std::optional<Replied> later = reply_to_later_result(pack, index, tokens, replied)) replied = std::move(*later);
    // A question in nobody's words opens no capability and offers none: what
    // scored on a word it uses in passing is no reading of it.
    // A documented question written in it ("C(10,3) even?") is the model's words.
    if (asks_the_user(replied.reply) && reply_text_of(replied.reply, "reading") != "form" &&
        ask_outside_the_model(pack, *index, tokens)) {
        JsonValue outside = ask_reply_without_reading(
            OUT_OF_SCOPE, "No capability of this model reads this question. Search the capabilities, or use a documented "
                          "example.");
        outside.set("alternatives", JsonValue::array());
        return outside;
    }
    if (reply_text_of(replied.reply, "outcome") == SOLVED)
        keep_parts_naming_the_model(pack, replied.reply, tokens, plain.text, replied.left_aside);
    // The labels and bullets the typography set aside come first, as they stand
    // before the question ("Question 7 (5 points):"), then the parts of context.
    std::vector<std::string> left_aside = plain.set_aside;
    left_aside.insert(left_aside.end(), std::make_move_iterator(replied.left_aside.texts.begin()),
                      std::make_move_iterator(replied.left_aside.texts.end()));
    ask_set_left_aside(replied.reply, left_aside);
    // The answer stands only on a whole account: what no step claimed makes it ask.
    const std::vector<std::string> unclaimed =
        ask_complete_account(replied.reply, question, plain.text, shown, replied.left_aside.spans);
    if (reply_text_of(replied.reply, "outcome") == SOLVED && !unclaimed.empty())
        replied.reply = unaccounted(pack, std::move(replied.reply), unclaimed);
    replied.reply.set("message", JsonValue::string(ask_quotes_as_typed(reply_text_of(replied.reply, "message"), question, plain.text, shown)));
    return std::move(replied.reply);
}

std::string ask_question_json(const ModelPack& pack, std::string_view question) {
    return json_write(ask_question(pack, question));
}

}  // namespace wy
