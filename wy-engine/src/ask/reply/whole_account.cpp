// An answer stands on a whole account of the question: what no step read makes it ask, and a
// part set aside that names the capability's inputs or results is the question's.

#include "ask/reply/whole_account.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
