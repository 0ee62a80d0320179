#pragma once
// Capability scoring and the search box's ranking. Scoring adds, per matched
// question word, the best field weight x match score x word weight of every
// capability, then a name bonus earned by exact words; the search adds its own
// name-coverage, key and name bonuses and writes RankEntry JSON.
//
//   ask_search(pack, "Affine cipher", 60) -> affine_cipher first, with the key bonus of 10
//   ask_search(pack, "", 60)              -> "[]"
#include <string>
#include <string_view>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/words/fuzzy_match.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// Kept capabilities (base score above 0) with their name bonus, best first,
// ties by key ascending by bytes.
std::vector<ScoredCapability> ask_score_capabilities(const AskIndex& index, const std::vector<MatchList>& lists);

// The query words of the word path: distinct folded words of the core tokens,
// stop words left out, at most 60, each a one-entry match list with score 1.0.
// Given the index, a capability's name joined to a word of its own by a hyphen
// ("vigenere-encrypt"), written so nowhere in the model, stands as the two words.
std::vector<MatchList> ask_query_words(const QuestionTokens& tokens, size_t start, size_t end, const AskIndex* index = nullptr);

// A compact JSON array of at most `limit` RankEntry objects, best first.
std::string ask_search(const ModelPack& pack, std::string_view query, size_t limit);

// The RankEntry "score": the float to three decimals, halves away from zero.
double ask_rank_score(float score);
// A snippet line cut to 160 characters, with "…" when it was longer.
std::string ask_cut_snippet(std::string_view text);

}  // namespace wy
