// Whether a question's words are nobody's in the model.
#include "ask/choose/outside_model.hpp"

#include <algorithm>

#include "ask/asked_phrase.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/words/meaning_words.hpp"
#include "ask/choose/named_capability.hpp"
#include "ask/words/spelling.hpp"

namespace wy {

namespace {

// A word that can tell what a question is about: no stop word, no word of
// politeness or of a question's frame, no letter alone (a variable, or the
// "m" and "s" of "m/s").
bool telling(const std::string& lower, const std::string& folded) {
    return ask_char_count(folded) >= 2 && !ask_is_stop_word(lower) && !ask_is_stop_word(folded) &&
           !ask_is_harmless_word(lower) && !ask_is_question_frame_word(lower);
}

// A function's name written against its bracket, as a call: "pow(72, 4302, 416)", "C(17, 5)".
// A name of two letters or more is the model's where it is one of its words; a letter alone only
// where a capability's name writes it so, case and all ("Combinations C(n, k)"): "f(x)" is
// anybody's function.
bool writes_a_call(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens) {
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::WordToken || tokens[i + 1].space_before || tokens[i + 1].raw.rfind("(", 0) != 0)
            continue;
        if (ask_char_count(tokens[i].raw) == 1) {
            const std::string call = tokens[i].raw + "(";
            if (std::any_of(pack.procedures.begin(), pack.procedures.end(), [&](const Procedure& p) {
                    const size_t at = p.name.find(call);
                    return at != std::string::npos && (at == 0 || p.name[at - 1] == ' ');
                }))
                return true;
            continue;
        }
        const std::string folded = ask_fold_word(ask_without_apostrophes(tokens[i].text));
        if (!ask_is_stop_word(folded) && (index.word_weights.count(folded) > 0 || ask_model_writes(index, folded)))
            return true;
    }
    return false;
}

}  // namespace

bool ask_outside_the_model(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens) {
    const std::shared_ptr<const MeaningWords> meaning = ask_meaning_words(pack);
    std::vector<std::string> written;  // the telling words, folded
    for (const QuestionToken& t : tokens) {
        if (t.kind != TokenKind::WordToken) continue;
        for (const std::string& piece : ask_collect_fold_pieces(ask_without_apostrophes(t.text))) {
            if (!telling(piece, piece)) continue;
            if (meaning->says(piece)) return false;
            written.push_back(piece);
        }
    }
    if (written.empty() && !writes_a_call(pack, index, tokens)) return false;  // nothing to judge it by
    // A call whose name the model writes ("pow(72, 4302, 416)", "χ(G)") is the model's notation:
    // the question is written in it, whatever words frame it ("Homework help - Find χ(G).").
    if (writes_a_call(pack, index, tokens)) return false;
    // What it asks for; a question that asks for no named thing is judged by all its words.
    std::vector<std::string> asked;
    for (const std::string& h : ask_asked_head_words(tokens))
        for (const std::string& piece : ask_collect_fold_pieces(ask_without_apostrophes(ask_lower(h))))
            if (telling(piece, piece)) asked.push_back(piece);
    const std::vector<std::string>& judged = asked.empty() ? written : asked;
    // What it asks for is the model's where its words are; a word of the language
    // among them that no capability's texts write ("trailing" of "How many trailing
    // zeros does 100! have?") says the thing asked is none of the model's, whatever
    // the others are. A word the dictionary does not know may be one typed wrong.
    // Only where the question opens with its asking ("How many ...", "What is ..."): words
    // of a framing before it are no part of what it asks.
    // So does an asking clause after a greeting or an aside closed by a colon or a sentence's end,
    // with no number before it ("Quick one: What is the capital of Spain?").
    const auto asks_at = [&](size_t k) {
        return tokens[k].kind == TokenKind::WordToken &&
               (tokens[k].text == "how" || tokens[k].text == "what" || tokens[k].text == "which" || tokens[k].text == "whats");
    };
    bool opens_asking = false;
    for (size_t k = 0; k < tokens.size() && !opens_asking && tokens[k].kind != TokenKind::NumberToken; ++k)
        opens_asking = asks_at(k) && (k == 0 || (tokens[k - 1].kind == TokenKind::PunctToken &&
                                                 (tokens[k - 1].raw == ":" || tokens[k - 1].raw == "." || tokens[k - 1].raw == "!")));
    const SpellDictionary* dictionary = opens_asking ? ask_spell_dictionary() : nullptr;
    // A word the model writes only in what a result means ("capital" of "the result in capital
    // letters") or in a method names no thing a capability gives: asked, it is foreign as well.
    const bool foreign = !asked.empty() && dictionary && std::any_of(asked.begin(), asked.end(), [&](const std::string& w) {
        return !ask_model_writes(index, w) && dictionary->knows(w);
    });
    if (!foreign &&
        std::any_of(judged.begin(), judged.end(), [&](const std::string& w) { return index.word_weights.count(w) > 0; }))
        return false;
    return ask_named_capabilities(pack, index, tokens).empty();
}

}  // namespace wy
