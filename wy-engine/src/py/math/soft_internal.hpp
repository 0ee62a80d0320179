#pragma once
// Pieces shared by the software floating-point functions (not part of the
// runtime's interface).
#include <bit>
#include <cstdint>

namespace wy::soft_detail {

inline uint64_t as_u64(double x) { return std::bit_cast<uint64_t>(x); }
inline double as_f64(uint64_t b) { return std::bit_cast<double>(b); }
// Sign and exponent bits.
inline uint32_t top12(double x) { return static_cast<uint32_t>(as_u64(x) >> 52); }

// Bit that soft_exp_tail adds to the scale's exponent field to make the result
// negative (the sign bit after the shift by 45).
inline constexpr uint64_t kExpSignBias = uint64_t{0x800} << 7;

// sign·exp(x + xtail), |xtail| < 2^-15 and |xtail| <= |x|; sign_bias is 0 or
// kExpSignBias. The exponential step of soft_pow.
double soft_exp_tail(double x, double xtail, uint64_t sign_bias);

}  // namespace wy::soft_detail
