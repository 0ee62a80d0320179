// The result a name set beside the asked one speaks of.
#include "ask/choose/result_a_name_speaks_of.hpp"

#include <algorithm>
#include <vector>

#include "ask/tokens.hpp"
#include "ask/word_sets.hpp"
#include "ask/words/superlative_words.hpp"

namespace wy {

// A word that is the initials of one of the capability's names of several words ("hcf" of
// "highest common factor") says what that name says.
static WordSet speaks_of_spelled_out_initials(const Procedure& procedure, const WordSet& said) {
    WordSet out = said;
    for (const std::string& keyword : procedure.keywords) {
        const std::vector<std::string> ws = ask_words(keyword);
        // A one-word name is skipped, since its initials would be a single letter that a stray
        // letter in the question could match.
        if (ws.size() < 2) continue;
        std::string initials;
        for (const std::string& w : ws)
            if (!w.empty()) initials += w.front();
        // The test reads `said`, not `out`, so words added for one name can't set off the initials
        // of another.
        if (said.count(initials)) out.insert(ws.begin(), ws.end());
    }
    return out;
}

std::optional<std::string> ask_result_a_name_speaks_of(const Procedure& procedure, const WordSet& said_as_typed, const std::string& asked) {
    const std::vector<OutputDecl>& outputs = procedure.outputs;
    if (outputs.size() < 2) return std::nullopt;
    const WordSet said = speaks_of_spelled_out_initials(procedure, said_as_typed);
    // Kept in the order of `outputs`, so one index serves both.
    std::vector<WordSet> words;
    for (const OutputDecl& o : outputs) {
        words.push_back(ask_input_words(o.symbol, o.meaning));
        ask_add_extremes(words.back());
    }
    const auto says = [&](const WordSet& ws, const std::string& w) {
        // The class is empty for a word that is no extreme; otherwise a result holding the class
        // word matches whichever synonym was typed.
        const std::string_view extreme = ask_superlative_class(w);
        return ws.count(w) > 0 || (!extreme.empty() && ws.count(std::string(extreme)) > 0);
    };
    const auto speaks_of = [&](size_t r) {
        return std::any_of(said.begin(), said.end(), [&](const std::string& w) {
            // A word that every result says can't tell them apart, so it counts for none: if both
            // meanings hold "common", only words such as "highest" decide.
            const bool every = std::all_of(words.begin(), words.end(), [&](const WordSet& ws) { return says(ws, w); });
            return !every && !ask_is_stop_word(w) && says(words[r], w);
        });
    };
    // The size stands for "not found", which ends the search below when `asked` is no output's
    // symbol.
    size_t at = outputs.size();
    for (size_t r = 0; r < outputs.size(); ++r)
        if (outputs[r].symbol == asked) at = r;
    if (at == outputs.size() || speaks_of(at)) return std::nullopt;
    // The first match in declared order wins; a result sharing its symbol with an input is passed
    // over, as the name may mean the given.
    for (size_t r = 0; r < outputs.size(); ++r) {
        if (r == at || !speaks_of(r) ||
            std::any_of(procedure.inputs.begin(), procedure.inputs.end(), [&](const InputDecl& in) { return in.symbol == outputs[r].symbol; }))
            continue;
        return outputs[r].symbol;
    }
    return std::nullopt;
}

}  // namespace wy
