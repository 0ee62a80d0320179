#pragma once
// Arithmetic the question works in words on the value of what it asks: "the
// 10th prime squared", "the sum of the divisors of 12 minus 12", "2 times the
// 20th prime", "twice the number of divisors of 100". No step reads such
// arithmetic; a reply that asks says so of the stretch whole, from the result's
// name to the operand, rather than of the operation word or its operand alone.
// Found from the account: the result's name is a word a step claimed as the
// capability's or a result's, in the same sentence as an operation word no
// step claimed.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "ask/account.hpp"
#include "ask/tokens.hpp"

namespace wy {

struct ResultArithmetic {
    size_t first = 0, end = 0;  // the stretch, [first, end)
    std::vector<size_t> operands;  // the numbers it works with, which are no input's value
};

std::optional<ResultArithmetic> ask_arithmetic_on_result(const QuestionTokens& t, const std::vector<TokenClaim>& claims);

}  // namespace wy
