// Accuracy check of the engine's software exp, log and pow against MPFR's
// correctly rounded values: a million seeded random arguments each, counting
// the results that differ from the correctly rounded double and the largest
// error in ulps. Built with the benchmarks, run by hand:
//   build/bin/softmath_check [count]
#include <mpfr.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

#include "py/math/pymath.hpp"

namespace {

// MPFR set up to round exactly like a double: 53 bits, the double exponent
// range and subnormals.
struct DoubleContext {
    DoubleContext() {
        mpfr_set_emin(-1073);
        mpfr_set_emax(1024);
    }
};

double correctly_rounded(const std::function<int(mpfr_t, mpfr_rnd_t)>& f) {
    mpfr_t r;
    mpfr_init2(r, 53);
    int t = f(r, MPFR_RNDN);
    t = mpfr_subnormalize(r, t, MPFR_RNDN);
    double d = mpfr_get_d(r, MPFR_RNDN);
    mpfr_clear(r);
    return d;
}

// Distance in ulps between two finite doubles of the same sign (both results are).
double ulps(double got, double want) {
    if (got == want) return 0;
    if (std::isnan(got) || std::isnan(want) || std::isinf(got) || std::isinf(want)) return INFINITY;
    auto key = [](double x) {
        auto b = static_cast<int64_t>(std::bit_cast<uint64_t>(x));
        return b < 0 ? INT64_MIN - b : b;
    };
    return std::fabs(static_cast<double>(key(got) - key(want)));
}

struct Tally {
    const char* name;
    long count = 0, mismatches = 0;
    double worst = 0;
    double worst_x = 0, worst_y = 0;
    void add(double got, double want, double x, double y = 0) {
        ++count;
        if (std::bit_cast<uint64_t>(got) == std::bit_cast<uint64_t>(want) || (std::isnan(got) && std::isnan(want)))
            return;
        ++mismatches;
        double u = ulps(got, want);
        if (u > worst) {
            worst = u;
            worst_x = x;
            worst_y = y;
        }
    }
    void print() const {
        std::printf("%-4s %8ld arguments  %6ld mismatches (%.4f%%)  worst %.0f ulp at (%a, %a)\n", name, count,
                    mismatches, 100.0 * static_cast<double>(mismatches) / static_cast<double>(count), worst, worst_x,
                    worst_y);
    }
};

double from_mpfr1(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x) {
    return correctly_rounded([&](mpfr_t r, mpfr_rnd_t rnd) {
        mpfr_t a;
        mpfr_init2(a, 53);
        mpfr_set_d(a, x, MPFR_RNDN);
        int t = f(r, a, rnd);
        mpfr_clear(a);
        return t;
    });
}

double mpfr_pow_of(double x, double y) {
    return correctly_rounded([&](mpfr_t r, mpfr_rnd_t rnd) {
        mpfr_t a, b;
        mpfr_init2(a, 53);
        mpfr_init2(b, 53);
        mpfr_set_d(a, x, MPFR_RNDN);
        mpfr_set_d(b, y, MPFR_RNDN);
        int t = mpfr_pow(r, a, b, rnd);
        mpfr_clear(a);
        mpfr_clear(b);
        return t;
    });
}

}  // namespace

int main(int argc, char** argv) {
    long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    DoubleContext context;
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);

    // exp over its whole finite range, the subnormal results included.
    Tally exp_tally{"exp"};
    for (long i = 0; i < n; ++i) {
        double x = -745.0 + unit(rng) * (709.78 + 745.0);
        exp_tally.add(wy::soft_exp(x), from_mpfr1(mpfr_exp, x), x);
    }
    // log over every positive finite double: random bit patterns, a quarter
    // of them close to 1, where the separate polynomial is used.
    Tally log_tally{"log"};
    for (long i = 0; i < n; ++i) {
        double x;
        if (i % 4 == 0) {
            x = 1.0 + (unit(rng) - 0.5) * 0.25;
        } else {
            do x = std::bit_cast<double>(rng() >> 1);
            while (!std::isfinite(x) || x == 0);
        }
        log_tally.add(wy::soft_log(x), from_mpfr1(mpfr_log, x), x);
    }
    // pow with x over [2^-20, 2^20] (log-uniform) and y such that the result
    // stays mostly within range; half the bases are negated with an integral y.
    Tally pow_tally{"pow"};
    for (long i = 0; i < n; ++i) {
        double x = std::exp2(-20.0 + 40.0 * unit(rng));
        double y = (unit(rng) - 0.5) * 2.0 * (1000.0 / std::max(1.0, std::fabs(std::log2(x))));
        if (i % 2 == 0) {
            y = std::round(y);
            x = -x;
        }
        pow_tally.add(wy::soft_pow(x, y), mpfr_pow_of(x, y), x, y);
    }
    exp_tally.print();
    log_tally.print();
    pow_tally.print();
    return 0;
}
