#pragma once
// A 256-bit signed-magnitude integer for the fixed-point kernels at modest
// precisions, where it keeps the series free of heap allocation. Its rounding
// matches the arbitrary-size road exactly (products shifted right round toward
// minus infinity, divisions by a small integer truncate the magnitude), so a
// kernel gives the same bits on either road. An operation whose result would
// not fit answers none and the caller leaves the road.
//   fix256_mul_shr(-1, 1, 1) -> -1        (floor(-1/2), not 0)
//   fix256_from_int(2^256)   -> none
#include <cstdint>
#include <optional>

#include <gmpxx.h>

namespace wy {

struct Fix256 {
    uint64_t w[4] = {0, 0, 0, 0};  // magnitude, least significant word first
    uint8_t sign = 0;              // 1 for negative; zero always has 0

    bool is_zero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    friend bool operator==(const Fix256&, const Fix256&) = default;
};

std::optional<Fix256> fix256_from_int(const mpz_class& v);
mpz_class fix256_to_int(const Fix256& a);
// a + b; the magnitudes stay far below 2^256 where callers use it.
Fix256 fix256_add(const Fix256& a, const Fix256& b);
// floor(a * b / 2^f), none when it needs more than 256 bits.
std::optional<Fix256> fix256_mul_shr(const Fix256& a, const Fix256& b, unsigned f);
// a / d with the magnitude truncated (d > 0).
Fix256 fix256_div_small(const Fix256& a, uint64_t d);
Fix256 fix256_neg(const Fix256& a);

}  // namespace wy
