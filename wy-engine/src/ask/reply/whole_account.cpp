// An answer stands on a whole account of the question: what no step read makes it ask, and a
// part set aside that names the capability's inputs or results is the question's.

#include "ask/reply/whole_account.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/account.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/reader_routines.hpp"
#include "ask/reading.hpp"
#include "ask/reply/framed_reply.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/roles/role_check.hpp"
#include "ask/tokens.hpp"
#include "ask/word_classes.hpp"
#include "ask/words/harmless_words.hpp"

namespace wy {

JsonValue ask_unaccounted(const ModelPack& pack, JsonValue reply, const std::vector<std::string>& unclaimed) {
    std::string quoted;
    for (size_t i = 0; i < unclaimed.size() && i < 3; ++i) quoted += (i ? ", '" : "'") + unclaimed[i] + "'";
    const std::string name = ask_capability_name(pack, ask_reply_text(reply, "capability")).first;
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

namespace {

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

}  // namespace

void ask_keep_parts_naming_the_model(const ModelPack& pack, const JsonValue& reply, const QuestionTokens& tokens,
                                     std::string_view text, LeftAside& left_aside) {
    const Procedure* p = ask_replied_procedure(pack, reply);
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

}  // namespace wy

namespace wy {

namespace {

// Two inputs of one thing on its two sides: their meanings word for word
// the same but one word ("the source base" and "the target base").
bool two_sides_of_one(const InputDecl& a, const InputDecl& b) {
    const std::vector<std::string> x = ask_words(a.meaning), y = ask_words(b.meaning);
    if (x.size() != y.size() || x.size() < 2) return false;
    size_t differ = 0;
    for (size_t i = 0; i < x.size(); ++i) differ += x[i] != y[i];
    return differ == 1;
}

}  // namespace

JsonValue ask_asks_for_input_taken_as_given(const ModelPack& pack, JsonValue reply) {
    if (ask_reply_text(reply, "outcome") != SOLVED) return reply;
    const Procedure* p = ask_replied_procedure(pack, reply);
    const JsonValue* inputs = reply.find("inputs");
    if (!p || !inputs || !inputs->is_object()) return reply;
    // Most capabilities have no two inputs of one thing, and most answers no
    // two such inputs alike: the account is read only where they have.
    bool alike = false;
    for (const InputDecl& a : p->inputs)
        for (const InputDecl& b : p->inputs) {
            const JsonValue* x = &a == &b ? nullptr : inputs->find(a.symbol);
            const JsonValue* y = x ? inputs->find(b.symbol) : nullptr;
            alike = alike || (y && json_write(*x) == json_write(*y) && two_sides_of_one(a, b));
        }
    if (!alike) return reply;
    const std::optional<JsonValue> account = ask_reply_account(reply);
    if (!account || !account->is_array()) return reply;
    // The inputs some span of the question is claimed for.
    std::vector<std::string> written;
    for (const JsonValue& span : account->items())
        if (const JsonValue* input = span.find("input"); input && input->is_string()) written.push_back(input->as_string());
    const auto is_written = [&](const std::string& name) {
        return std::any_of(written.begin(), written.end(), [&](const std::string& w) {
            return w == name || w.find(name + ", ") == 0 || w.ends_with(", " + name) || w.find(", " + name + ",") != std::string::npos;
        });
    };
    for (const InputDecl& taken : p->inputs) {
        const JsonValue* value = inputs->find(taken.symbol);
        if (!taken.required || !value || is_written(taken.symbol)) continue;
        for (const InputDecl& given : p->inputs) {
            const JsonValue* other = given.symbol == taken.symbol ? nullptr : inputs->find(given.symbol);
            if (!other || given.kind != taken.kind || given.type != taken.type || !is_written(given.symbol) ||
                json_write(*other) != json_write(*value))
                continue;
            if (!two_sides_of_one(taken, given)) continue;
            const std::string name = ask_capability_name(pack, ask_reply_text(reply, "capability")).first;
            JsonValue out = JsonValue::object();
            JsonValue kept = JsonValue::object();
            for (const auto& [key, v] : inputs->members())
                if (key != taken.symbol) kept.set(key, v);
            for (const auto& [key, v] : reply.members()) {
                if (key == "answer") continue;
                if (key == "outcome") out.set(key, JsonValue::string(std::string(NEEDS_INPUT)));
                else if (key == "inputs") out.set(key, kept);
                else if (key == "request" && v.is_object()) {
                    JsonValue request = v;
                    request.set("inputs", kept);
                    out.set(key, std::move(request));
                } else if (key == "message")
                    out.set(key, JsonValue::string("This looks like " + name + ", but the question does not give " + taken.symbol +
                                                   ", and taking it to be " + json_write(*other) + ", the " + given.symbol +
                                                   " the question gives, leaves the value as it is. Check the inputs and solve "
                                                   "it from the form."));
                else out.set(key, v);
            }
            JsonValue needs = JsonValue::array();
            needs.push_back(JsonValue::string(taken.symbol));
            out.set("needs", std::move(needs));
            return out;
        }
    }
    return reply;
}

}  // namespace wy
