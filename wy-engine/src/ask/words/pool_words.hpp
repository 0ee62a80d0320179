#pragma once
// Things taken from a pool: which of two inputs is the part taken and which
// the whole it is taken from, and the side of that relation a number's own
// words put it on. "A committee of 4 is chosen from 15 teachers" writes 15 as
// the pool ("from 15") and 4 as the size of the thing counted ("a committee of
// 4" of "how many committees"): n = 15, k = 4 wherever each stands, never k = 15
// because "chosen" stands next to 15.
//
//   "from 15 teachers", "out of a group of 10", "among 20 students", "from a shelf of 12"  -> pool
//   "choose 5", "of size 4", "groups of 3" (groups counted), "4-person committees" (counted) -> part
//   "a club of 20 members" (clubs not counted)                                               -> neither
#include <cstddef>
#include <string_view>

#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The part is taken from the whole: its meaning bounds it by the whole
// ("number arranged (0..n)"), or says it is what is chosen and the whole's
// does not ("number of items chosen" of "number of types").
bool ask_part_of(const InputDecl& part, const InputDecl& whole);

enum class PoolSide : uint8_t { None, Pool, Part };

// The side the words right around the number token at p put it on. `counted`
// is the head noun the question counts ("committee" of "how many committees"),
// folded; empty when it counts none.
PoolSide ask_pool_side(const QuestionTokens& tokens, size_t p, std::string_view counted);

}  // namespace wy
