// Reading a question for one named capability: its documented questions
// written whole, with filler words, or inside the question, else word by word.
#include "ask/choose/read_for_capability.hpp"

#include <algorithm>

#include "ask/ask.hpp"
#include "ask/roles/asked_output.hpp"
#include "ask/parts/context_asides.hpp"
#include "ask/forms/form_fillers.hpp"
#include "ask/forms/form_within.hpp"
#include "ask/forms.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/inputs/procedure_words.hpp"
#include "ask/choose/negation_doubt.hpp"
#include "ask/text/typography.hpp"
#include "ask/choose/question_account.hpp"
#include "ask/values/written_power.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Builds the reading for a documented question that matched, with the inputs the match gave.
// `skipped` holds the positions in `tokens` that the match passed over. The asked output is worked
// out from the full tokens, not from the trimmed core the forms are compared with.
Reading form_reading(const Procedure& procedure, const std::vector<NamedInput>& inputs, const QuestionTokens& tokens,
                     const std::vector<size_t>& skipped) {
    Reading r;
    r.key = procedure.key;
    r.inputs = inputs;
    r.target = ask_asked_output(procedure, tokens);
    // With nothing skipped, `read` stays empty. Otherwise every token counts as read except the
    // skipped ones: of 6 tokens with {0, 5} skipped, 1 to 4 are read.
    if (!skipped.empty()) {
        r.read.assign(tokens.size(), true);
        for (size_t at : skipped)
            if (at < tokens.size()) r.read[at] = false;
    }
    return r;
}

}  // namespace

// Tries the strictest way of reading first and returns the first that succeeds: a documented
// question written whole, then one with filler words (only if `with_fillers`), then one inside the
// question, and last word by word. Reordering these steps would let a looser reading win over an
// exact one.
Reading ask_read_for_capability(const ModelPack& pack, const AskIndex& index, const Procedure& procedure,
                                const QuestionTokens& tokens, bool with_fillers) {
    const auto [start, end] = ask_question_core(tokens, tokens.size());
    const QuestionTokens core = ask_compared_core(QuestionTokens(tokens), start, end);
    for (size_t f : ask_procedure_words(pack, index, procedure)->solved_forms)
        if (std::optional<std::vector<NamedInput>> inputs = ask_match_form(index.forms[f], core))
            return form_reading(procedure, *inputs, tokens, {});
    // This search covers the forms of the whole index, so a match that belongs to another
    // capability is dropped by its key and the next step is tried.
    if (with_fillers)
        if (std::optional<FormReading> form = ask_read_with_fillers(pack, index, core); form && form->form->key == procedure.key)
            return form_reading(procedure, form->inputs, tokens, form->skipped);
    if (std::optional<FormWithin> within = ask_form_within(index, core, tokens.size(), {procedure.key})) {
        std::vector<std::pair<size_t, size_t>> beside;
        // The outer optional is empty when the words around the form rule this reading out, and
        // control then falls through to word by word. The inner one holds a doubt, or nothing if
        // the words raise none. The nested calls run from the innermost out, each working on the
        // list the one before returned.
        if (std::optional<std::optional<std::string>> around =
                ask_words_around(tokens,
                                 ask_around_without_capability_verb(
                                     procedure, tokens,
                                     ask_around_without_asked_symbol(
                                         procedure, tokens,
                                         ask_around_without_all_of_a_list(
                                             procedure, tokens, ask_around_without_own_condition(procedure, tokens, within->skipped)))),
                                 &beside)) {
            // Takes the form's own skipped list, not the filtered one, so words the filters dealt
            // with are still marked unread.
            Reading r = form_reading(procedure, within->inputs, tokens, within->skipped);
            if (*around) r.doubt.push_back(std::move(**around)), r.beside = std::move(beside);
            return r;
        }
    }
    return ask_read_inputs(pack, index, procedure, tokens);
}

// The reply has the same four members whatever happens. An unknown key or a refused question gives
// empty `inputs` and `needs`, with `complete` false.
JsonValue ask_values_for(const ModelPack& pack, std::string_view question, std::string_view key) {
    JsonValue out = JsonValue::object();
    out.set("capability", JsonValue::string(std::string(key)));
    JsonValue inputs = JsonValue::object();
    JsonValue needs = JsonValue::array();
    bool complete = false;
    const Procedure* procedure = pack_find_procedure(pack.procedures, key);
    QuestionTokens tokens = ask_tokenize(ask_plain_typography(question).text);
    // A question the reader refuses (too long, not UTF-8) states no values either.
    if (procedure && !tokens.empty() && tokens.size() < ASK_MAX_TOKENS && ask_char_count(question) <= ASK_MAX_CHARS &&
        utf8_valid(question)) {
        // A power is the number it writes to a capability that takes no exponent, as the question's own reply reads it.
        if (!ask_takes_an_exponent(*procedure))
            if (std::optional<QuestionTokens> whole = ask_with_written_powers(tokens)) tokens = std::move(*whole);
        const std::shared_ptr<const AskIndex> index = ask_index(pack);
        // An aside is cut only when it does not speak to this capability. This comes before the
        // reading and its facts, since both must see the same tokens.
        if (std::optional<ContextAsides> asides = ask_context_asides(pack, *index, tokens))
            if (!ask_asides_speak_to(*asides, *procedure)) tokens = std::move(asides->bare);
        Reading reading = ask_read_for_capability(pack, *index, *procedure, tokens);
        ask_account_for_question(pack, *index, *ask_question_facts(tokens), reading);
        // Values placed word by word while others found no place may sit on the
        // wrong inputs ("4 chosen from 9" read as k = 9): then none is shown.
        if (reading.unread > 0) {
            // Names move to `needs` before the inputs are cleared, and one already there is not
            // added twice: k = 9 and n = 4 become needs k and n.
            for (const NamedInput& in : reading.inputs)
                if (std::none_of(reading.needs.begin(), reading.needs.end(), [&](const std::string& n) { return n == in.name; }))
                    reading.needs.push_back(in.name);
            reading.inputs.clear();
        }
        for (const NamedInput& in : reading.inputs) inputs.set(in.name, ask_input_value_to_json(in.value));
        for (const std::string& n : reading.needs) needs.push_back(JsonValue::string(n));
        complete = reading.complete() && !ask_negation_doubt_of(*procedure, tokens);
    }
    out.set("inputs", std::move(inputs));
    out.set("needs", std::move(needs));
    out.set("complete", JsonValue::boolean(complete));
    return out;
}

}  // namespace wy
