#pragma once
// The parts of a question that only say something about the asker or the
// exchange: a framing ("My teacher asked us this:"), a mood or an apology
// ("I'm so confused.", "Sorry, I'm new to this."), an aside ("(from an old
// exam)", "— asking for a friend"), a signature ("Thanks, Sam"). The question
// is read as it is without them.
//
// A part is left aside only when it holds no number, list or sign, no word
// that could change a reading (no word the model's texts use to name a
// capability, an input, a choice or a result: meaning_words.hpp; no
// qualifier, relation, bound, operation or number word that bears on the
// question: context_part.hpp), and speaks only of the asker or the exchange
// (part_about.hpp): a part whose words are merely unknown stays. Parts are
// whole sentences (ended by their marks, never by a capital: "under Heyting
// algebra" is the sentence's own), a clause before a colon, a clause before
// the first or after the last comma of a sentence, a parenthesised aside and
// an aside after a spaced dash.
//
//   "I'm revising for my exam. Is 97 prime? Cheers, Priya"  ->  "Is 97 prime?"
//   "In discrete math, how many ways can 4 people be chosen from 9?"  ->  from "how many"
//   "How many ways to pick 4 of 13? Order doesn't matter."  ->  nothing left aside ("order")
//   "Encrypt GARDEN with a Caesar shift of 4 (backwards)."  ->  nothing left aside; "(backwards)" stays
//
// A word that means something only among the questions of one topic ("side"
// of "right-hand side") is left aside with its part, and the reading decides:
// a reading of that topic does not take the question without it. A question
// answered with all its words (a word of a documented question, "DH: p = 23,
// ...") is answered so.
#include <optional>
#include <string>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// A stretch of the question's tokens, [first, last).
struct TokenRange {
    size_t first = 0, last = 0;
};

struct ContextAsides {
    QuestionTokens bare;  // the question without its context, each token's `at` its place here
    // The question without the parts that hold no word of the model's texts:
    // read first when some part does ("DH: p = 23, ...", "..., is there an
    // Euler circuit?"), and answered when it reads whole.
    QuestionTokens with_known;
    // Words left aside that mean something in these topics only.
    std::vector<std::pair<std::string, std::vector<std::string>>> topic_words;
    // A word left aside is a word of the model's texts (a documented
    // question's "DH"): the question may be answered with it.
    bool known_words = false;
    // A word typed in capitals left aside ("My TA says it's easy."): a reading
    // that takes text (a message, a key, a word) must not leave it aside.
    bool capitals = false;
    // The parts left aside, in the question's tokens; `known`: left aside only
    // where the question does not answer with it (it is not in with_known).
    std::vector<std::pair<TokenRange, bool>> parts;
    // Parts of words alone that stay in the question: what a reply that asks
    // names when the question reads without them.
    std::vector<TokenRange> staying;
    // One of them is a second question typed on without the first one's mark
    // ("ϕ(36) Is the result prime?"): whatever the words, it asks something
    // the first question's answer is not.
    bool second_question = false;
};

// The question without its context, or none when no part is context or stays
// (`bare` is then the whole question when only parts that stay were found).
std::optional<ContextAsides> ask_context_asides(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens);

// Whether a word left aside means something among the questions of the
// procedure's topic, or is typed in capitals and the procedure takes text, so
// that its reading must not leave it aside.
bool ask_asides_speak_to(const ContextAsides& asides, const Procedure& procedure);

}  // namespace wy
