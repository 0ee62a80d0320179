// Building the ask index of a model pack.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "ask/ask_index.hpp"

namespace wy {

namespace {

// The tokens of every documented form's question, made once: a form's
// question is also one of its capability's texts, read there for its words.
struct FormTokens {
    std::vector<std::optional<QuestionTokens>> of_form;     // by form, in pack order; none without a question
    std::unordered_map<std::string_view, size_t> by_text;  // a question's first form
};

FormTokens form_tokens(const ModelPack& pack) {
    FormTokens out;
    out.of_form.reserve(pack.forms.size());
    for (const JsonValue& form : pack.forms) {
        const JsonValue* q = form.find("q");
        if (q && q->is_string()) {
            out.by_text.try_emplace(q->as_string(), out.of_form.size());
            out.of_form.emplace_back(ask_tokenize(q->as_string()));
        } else {
            out.of_form.emplace_back();
        }
    }
    return out;
}

void add_field(std::vector<WordField>& fields, const std::vector<std::string>& texts, float weight,
               const FormTokens* known) {
    WordField f;
    f.weight = weight;
    for (const std::string& t : texts) {
        auto form = known ? known->by_text.find(t) : std::unordered_map<std::string_view, size_t>::const_iterator();
        std::vector<std::string> words = known && form != known->by_text.end()
                                             ? ask_words_of(*known->of_form[form->second])
                                             : ask_words(t);
        for (std::string& w : words) f.words.insert(std::move(w));
    }
    fields.push_back(std::move(f));
}

// Field weights, in field order.
constexpr float kProcedureWeights[] = {4.0f, 3.5f, 3.0f, 2.0f, 1.5f, 1.0f, 0.7f};
constexpr float kRelationWeights[] = {4.0f, 3.5f, 2.0f, 1.5f, 1.0f, 0.7f};

AskCapability relation_capability(const Relation& r) {
    AskCapability c;
    c.key = r.key;
    c.name = r.name;
    c.topic = r.family.empty() ? "formulas" : ask_underscores_to_blanks(r.family);
    c.kind = "formula";
    std::vector<std::string> symbols;
    for (const RelationSymbol& s : r.symbols) symbols.push_back(s.desc + " " + ask_underscores_to_blanks(s.kind));
    ask_index_add_field(c.word_fields, {r.name}, kRelationWeights[0]);
    ask_index_add_field(c.word_fields, {ask_underscores_to_blanks(r.key)}, kRelationWeights[1]);
    ask_index_add_field(c.word_fields, {ask_underscores_to_blanks(r.family)}, kRelationWeights[2]);
    ask_index_add_field(c.word_fields, symbols, kRelationWeights[3]);
    ask_index_add_field(c.word_fields, r.examples, kRelationWeights[4]);
    ask_index_add_field(c.word_fields, r.assumptions, kRelationWeights[5]);
    c.snippet_lines = r.examples;
    c.snippet_lines.push_back(r.equation);
    c.snippet_fallback = r.equation;
    return c;
}

AskCapability procedure_capability(const Procedure& p, const FormTokens& known) {
    AskCapability c;
    c.key = p.key;
    c.name = p.name;
    c.topic = p.topic.empty() ? "other" : ask_underscores_to_blanks(p.topic);
    c.kind = "procedure";
    std::vector<std::string> meanings, texts = p.templates;
    for (const InputDecl& i : p.inputs) meanings.push_back(i.meaning);
    for (const OutputDecl& o : p.outputs) meanings.push_back(o.meaning);
    texts.insert(texts.end(), p.questions.begin(), p.questions.end());
    ask_index_add_field(c.word_fields, {p.name}, kProcedureWeights[0]);
    ask_index_add_field(c.word_fields, {ask_underscores_to_blanks(p.key)}, kProcedureWeights[1]);
    ask_index_add_field(c.word_fields, p.keywords, kProcedureWeights[2]);
    ask_index_add_field(c.word_fields, {ask_underscores_to_blanks(p.topic)}, kProcedureWeights[3]);
    ask_index_add_field(c.word_fields, meanings, kProcedureWeights[4]);
    add_field(c.word_fields, texts, kProcedureWeights[5], &known);
    ask_index_add_field(c.word_fields, {p.method}, kProcedureWeights[6]);
    c.snippet_lines = texts;
    c.snippet_lines.push_back(p.method);
    c.snippet_fallback = p.method;
    return c;
}

}  // namespace

std::string ask_underscores_to_blanks(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

void ask_index_add_field(std::vector<WordField>& fields, const std::vector<std::string>& texts, float weight) {
    add_field(fields, texts, weight, nullptr);
}

InputSignature ask_input_signature(const std::vector<InputDecl>& inputs, bool required_only) {
    InputSignature out;
    for (const InputDecl& i : inputs)
        if (i.required || !required_only) out.emplace_back(i.type.empty() ? "number" : i.type, i.kind);
    std::stable_sort(out.begin(), out.end());
    return out;
}

AskIndex ask_index_build(const ModelPack& pack) {
    AskIndex index;
    FormTokens known = form_tokens(pack);
    for (const Relation& r : pack.relations) index.capabilities.push_back(relation_capability(r));
    for (const Procedure& p : pack.procedures) index.capabilities.push_back(procedure_capability(p, known));

    std::unordered_map<std::string, size_t> counts;
    for (const AskCapability& c : index.capabilities) {
        WordSet distinct;
        for (const WordField& f : c.word_fields) distinct.insert(f.words.begin(), f.words.end());
        for (const std::string& w : distinct) ++counts[w];
    }
    const float n = static_cast<float>(std::max<size_t>(index.capabilities.size(), 1));
    for (const auto& [word, count] : counts) {
        index.word_weights[word] = std::log(n / static_cast<float>(count) + 1.0f);
        index.vocabulary.push_back(word);
    }
    std::sort(index.vocabulary.begin(), index.vocabulary.end());

    for (const AskCapability& c : index.capabilities) {
        NameWords nw;
        nw.words = ask_words(c.name);
        std::sort(nw.words.begin(), nw.words.end());
        nw.words.erase(std::unique(nw.words.begin(), nw.words.end()), nw.words.end());
        for (const std::string& w : nw.words) {
            auto it = index.word_weights.find(w);
            if (it != index.word_weights.end()) nw.total += it->second;
        }
        index.name_words.push_back(std::move(nw));
    }

    index.forms.reserve(pack.forms.size());  // nearly every form reads: no growing copy of them all
    for (size_t i = 0; i < pack.forms.size(); ++i) {
        std::optional<QuestionTokens>& tokens = known.of_form[i];
        if (!tokens) continue;  // no question: not a form
        if (std::optional<FormEntry> entry = ask_read_form(pack.forms[i], pack, std::move(*tokens)))
            index.forms.push_back(std::move(*entry));
    }

    for (const Relation& r : pack.relations)
        for (const RelationSymbol& s : r.symbols) index.input_names.insert(ask_lower(s.name));
    for (const Procedure& p : pack.procedures)
        for (const InputDecl& i : p.inputs) index.input_names.insert(ask_lower(i.symbol));

    for (const Procedure& p : pack.procedures) {
        index.input_signatures[ask_input_signature(p.inputs, true)].push_back(p.key);
        InputSignature full = ask_input_signature(p.inputs, false);
        full.emplace_back("*", "all");
        index.input_signatures[full].push_back(p.key);
    }
    return index;
}

}  // namespace wy
