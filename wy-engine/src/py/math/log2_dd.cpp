// Base-2 logarithm of a double, computed by the engine itself so that every
// build gives the same bits: the table-driven log2 of ARM's optimized-routines
// (the one glibc and musl ship), in its variant with fused multiply-adds, which
// soft_fma evaluates. Its tables and coefficients are that library's published
// data, not derived here: each 1/c was found by a search for a c near the middle
// of its subinterval whose log2 lies within 2^-68 of a multiple of 2^-42.
//
// x = 2^k·z with z in [0x1.6p-1, 0x1.6p0), the 64 subintervals picked by the
// top mantissa bits of z: log2 x = k + log2 c + log2(z/c), the last a short
// polynomial in r = z/c - 1. Close to 1, where that sum would cancel, a longer
// polynomial in x - 1 alone. Error below 0.55 ulp.
#include <bit>
#include <cmath>
#include <cstdint>

#include "py/math/pymath.hpp"

namespace wy {
namespace {

constexpr double kInvLn2Hi = 0x1.7154765200000p+0;  // 1/ln 2 in 33 bits: r·kInvLn2Hi is exact near 1
constexpr double kInvLn2Lo = 0x1.705fc2eefa200p-33;

// log2(1 + r) - r/ln 2 over r^2 for |r| < 1/128: r^0..r^5.
constexpr double A[] = {-0x1.71547652b8339p-1, 0x1.ec709dc3a04bep-2, -0x1.7154764702ffbp-2,
                        0x1.2776c50034c48p-2,  -0x1.ec7b328ea92bcp-3, 0x1.a6225e117f92ep-3};
// The same near 1, for 1 - 0x1.5b51p-5 < x < 1 + 0x1.6ab2p-5: r^0..r^9.
constexpr double B[] = {-0x1.71547652b82fep-1, 0x1.ec709dc3a03f7p-2, -0x1.71547652b7c3fp-2, 0x1.2776c50f05be4p-2,
                        -0x1.ec709dd768fe5p-3, 0x1.a61761ec4e736p-3, -0x1.7153fbc64a79bp-3, 0x1.484d154f01b4ap-3,
                        -0x1.289e4a72c383cp-3, 0x1.0b32f285aee66p-3};

struct Entry {
    double invc;  // 1/c
    double logc;  // log2 c rounded to nearest, a multiple of 2^-42
};
constexpr int kTableBits = 6;
constexpr Entry kTable[1 << kTableBits] = {
    {0x1.724286bb1acf8p+0, -0x1.1095feecdb000p-1},
    {0x1.6e1f766d2cca1p+0, -0x1.08494bd76d000p-1},
    {0x1.6a13d0e30d48ap+0, -0x1.00143aee8f800p-1},
    {0x1.661ec32d06c85p+0, -0x1.efec5360b4000p-2},
    {0x1.623fa951198f8p+0, -0x1.dfdd91ab7e000p-2},
    {0x1.5e75ba4cf026cp+0, -0x1.cffae0cc79000p-2},
    {0x1.5ac055a214fb8p+0, -0x1.c043811fda000p-2},
    {0x1.571ed0f166e1ep+0, -0x1.b0b67323ae000p-2},
    {0x1.53909590bf835p+0, -0x1.a152f5a2db000p-2},
    {0x1.5014fed61adddp+0, -0x1.9217f5af86000p-2},
    {0x1.4cab88e487bd0p+0, -0x1.8304db0719000p-2},
    {0x1.49539b4334feep+0, -0x1.74189f9a9e000p-2},
    {0x1.460cbdfafd569p+0, -0x1.6552bb5199000p-2},
    {0x1.42d664ee4b953p+0, -0x1.56b23a29b1000p-2},
    {0x1.3fb01111dd8a6p+0, -0x1.483650f5fa000p-2},
    {0x1.3c995b70c5836p+0, -0x1.39de937f6a000p-2},
    {0x1.3991c4ab6fd4ap+0, -0x1.2baa1538d6000p-2},
    {0x1.3698e0ce099b5p+0, -0x1.1d98340ca4000p-2},
    {0x1.33ae48213e7b2p+0, -0x1.0fa853a40e000p-2},
    {0x1.30d191985bdb1p+0, -0x1.01d9c32e73000p-2},
    {0x1.2e025cab271d7p+0, -0x1.e857da2fa6000p-3},
    {0x1.2b404cf13cd82p+0, -0x1.cd3c8633d8000p-3},
    {0x1.288b02c7ccb50p+0, -0x1.b26034c14a000p-3},
    {0x1.25e2263944de5p+0, -0x1.97c1c2f4fe000p-3},
    {0x1.234563d8615b1p+0, -0x1.7d6023f800000p-3},
    {0x1.20b46e33eaf38p+0, -0x1.633a71a05e000p-3},
    {0x1.1e2eefdcda3ddp+0, -0x1.494f5e9570000p-3},
    {0x1.1bb4a580b3930p+0, -0x1.2f9e424e0a000p-3},
    {0x1.19453847f2200p+0, -0x1.162595afdc000p-3},
    {0x1.16e06c0d5d73cp+0, -0x1.f9c9a75bd8000p-4},
    {0x1.1485f47b7e4c2p+0, -0x1.c7b575bf9c000p-4},
    {0x1.12358ad0085d1p+0, -0x1.960c60ff48000p-4},
    {0x1.0fef00f532227p+0, -0x1.64ce247b60000p-4},
    {0x1.0db2077d03a8fp+0, -0x1.33f78b2014000p-4},
    {0x1.0b7e6d65980d9p+0, -0x1.0387d1a42c000p-4},
    {0x1.0953efe7b408dp+0, -0x1.a6f9208b50000p-5},
    {0x1.07325cac53b83p+0, -0x1.47a954f770000p-5},
    {0x1.05197e40d1b5cp+0, -0x1.d23a8c50c0000p-6},
    {0x1.03091c1208ea2p+0, -0x1.16a2629780000p-6},
    {0x1.0101025b37e21p+0, -0x1.720f8d8e80000p-8},
    {0x1.fc07ef9caa76bp-1, 0x1.6fe53b1500000p-7},
    {0x1.f4465d3f6f184p-1, 0x1.11ccce10f8000p-5},
    {0x1.ecc079f84107fp-1, 0x1.c4dfc8c8b8000p-5},
    {0x1.e573a99975ae8p-1, 0x1.3aa321e574000p-4},
    {0x1.de5d6f0bd3de6p-1, 0x1.918a0d08b8000p-4},
    {0x1.d77b681ff38b3p-1, 0x1.e72e9da044000p-4},
    {0x1.d0cb5724de943p-1, 0x1.1dcd2507f6000p-3},
    {0x1.ca4b2dc0e7563p-1, 0x1.476ab03dea000p-3},
    {0x1.c3f8ee8d6cb51p-1, 0x1.7074377e22000p-3},
    {0x1.bdd2b4f020c4cp-1, 0x1.98ede8ba94000p-3},
    {0x1.b7d6c006015cap-1, 0x1.c0db86ad2e000p-3},
    {0x1.b20366e2e338fp-1, 0x1.e840aafcee000p-3},
    {0x1.ac57026295039p-1, 0x1.0790ab4678000p-2},
    {0x1.a6d01bc2731ddp-1, 0x1.1ac056801c000p-2},
    {0x1.a16d3bc3ff18bp-1, 0x1.2db11d4fee000p-2},
    {0x1.9c2d14967feadp-1, 0x1.406464ec58000p-2},
    {0x1.970e4f47c9902p-1, 0x1.52dbe093af000p-2},
    {0x1.920fb3982bcf2p-1, 0x1.651902050d000p-2},
    {0x1.8d30187f759f1p-1, 0x1.771d2cdeaf000p-2},
    {0x1.886e5ebb9f66dp-1, 0x1.88e9c857d9000p-2},
    {0x1.83c97b658b994p-1, 0x1.9a80155e16000p-2},
    {0x1.7f405ffc61022p-1, 0x1.abe186ed3d000p-2},
    {0x1.7ad22181415cap-1, 0x1.bd0f2aea0e000p-2},
    {0x1.767dcf99eff8cp-1, 0x1.ce0a43dbf4000p-2},
};

constexpr uint64_t kOff = 0x3fe6000000000000;        // bits of 0x1.6p-1
constexpr uint64_t kNearOneLo = 0x3feea4af00000000;  // bits of 1 - 0x1.5b51p-5
constexpr uint64_t kNearOneHi = 0x3ff0b55900000000;  // bits of 1 + 0x1.6ab2p-5
static_assert(std::bit_cast<uint64_t>(1.0 - 0x1.5b51p-5) == kNearOneLo);
static_assert(std::bit_cast<uint64_t>(1.0 + 0x1.6ab2p-5) == kNearOneHi);

double near_one(double x) {
    double r = x - 1.0;
    double hi = r * kInvLn2Hi;
    double lo = r * kInvLn2Lo + soft_fma(r, kInvLn2Hi, -hi);
    double r2 = r * r;
    double r4 = r2 * r2;
    double p = r2 * (B[0] + r * B[1]);
    double y = hi + p;
    lo += hi - y + p;
    lo += r4 * (B[2] + r * B[3] + r2 * (B[4] + r * B[5]) + r4 * (B[6] + r * B[7] + r2 * (B[8] + r * B[9])));
    return y + lo;
}

}  // namespace

double math_log2_dd(double x) {
    uint64_t ix = std::bit_cast<uint64_t>(x);
    if (ix == std::bit_cast<uint64_t>(1.0)) return 0.0;
    if (ix - kNearOneLo < kNearOneHi - kNearOneLo) return near_one(x);
    uint32_t top = static_cast<uint32_t>(ix >> 48);
    if (top - 0x0010 >= 0x7ff0 - 0x0010) {  // zero, subnormal, negative, infinite or NaN
        if (ix * 2 == 0) return -INFINITY;
        if (ix == std::bit_cast<uint64_t>(HUGE_VAL)) return x;
        if ((top & 0x8000) || (top & 0x7ff0) == 0x7ff0) return NAN;
        ix = std::bit_cast<uint64_t>(x * 0x1p52);  // subnormal: scaled up exactly
        ix -= uint64_t{52} << 52;
    }
    uint64_t tmp = ix - kOff;
    int i = static_cast<int>((tmp >> (52 - kTableBits)) % (1 << kTableBits));
    int64_t k = static_cast<int64_t>(tmp) >> 52;  // arithmetic shift
    uint64_t iz = ix - (tmp & uint64_t{0xfff} << 52);
    double z = std::bit_cast<double>(iz);
    double kd = static_cast<double>(k);

    // log2 x = k + log2 c + log2(1 + r), r = z/c - 1 with a single rounding.
    double r = soft_fma(z, kTable[i].invc, -1.0);
    double t1 = r * kInvLn2Hi;
    double t2 = r * kInvLn2Lo + soft_fma(r, kInvLn2Hi, -t1);
    double t3 = kd + kTable[i].logc;  // exact
    double hi = t3 + t1;
    double lo = t3 - hi + t1 + t2;
    double r2 = r * r;
    double r4 = r2 * r2;
    double p = A[0] + r * A[1] + r2 * (A[2] + r * A[3]) + r4 * (A[4] + r * A[5]);
    return lo + r2 * p + hi;
}

}  // namespace wy
