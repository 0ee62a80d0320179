#pragma once
// A condition of the question can name the capability it means. When no
// reading answers, the best one may leave over words that are another
// capability's own keywords: "How many necklaces of 6 beads in 2 colours if
// flipping is allowed?" leaves "flipping", a word of Bracelets that Necklaces
// never writes; "How many ways to pick 3 of 12 books, where the order
// matters?" leaves "order matters", a phrase of Permutations. The condition
// changes which capability is meant, so the refusal opens that one, where it
// places the question's values as well as the best reading does. A condition
// under a negation ("not flipping them") names nothing.
#include <optional>
#include <string>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/choose/question_account.hpp"
#include "ask/reading.hpp"
#include "pack/model_pack.hpp"

namespace wy {

struct ConditionCapability {
    std::string key;   // the capability the condition names
    // The words of the question that name it, as written: each naming apart,
    // in the question's order, so no quote runs over the values between them.
    std::vector<std::string> said;
};

// The capability a condition of the question names, which the refusal on
// `asked` (the capability the reply is opened on) should open instead. Most
// questions write no word of a variant's, and are settled before the account
// of the question is made.
std::optional<ConditionCapability> ask_condition_capability(const ModelPack& pack, const AskIndex& index,
                                                            const QuestionTokens& tokens, const std::string& asked);

// The clause a refusal opened on the condition's capability says of its words:
// "'flipping' is a word of this capability", "'RSA decryption' and 'private
// exponent' are words of this capability".
std::string ask_condition_words(const std::vector<std::string>& said);

// The result a reading of `procedure` answers where the question asks, by
// name, for the result `target` that is a variant's own ("necklaces", the
// primary result of Necklaces, asked of Bracelets): the condition the
// question writes that tells the capability from that variant ("if flipping
// is allowed", "turnover", "up to rotations and reflections") says the
// capability is meant, so its own primary result answers. None where the
// question writes no such condition, or only under a negation.
std::optional<std::string> ask_condition_result(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                                                const Procedure& procedure, const std::string& target);


}  // namespace wy
