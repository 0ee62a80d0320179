#include "pympf/const_cache.hpp"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "pympf/convert.hpp"
#include "pympf/precision.hpp"

namespace wy {
namespace {

// Created by the thread's first borrow; its end frees the library's constants
// of this thread, which would otherwise outlive it.
struct MpConstCache {
    MpConstCache() { (void)working_precision(); }  // the first read sets the thread's exponent range
    ~MpConstCache() { mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE); }
    bool borrowed = false;
};

MpConstCache& cache() {
    thread_local MpConstCache c;
    return c;
}

[[noreturn]] void stop(const char* why) {
    std::fputs(why, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

// Built π values, one per working precision; emptied whole when full.
struct PiEntry {
    uint64_t precision;
    PyValue value;
};
constexpr size_t kPiEntries = 32;

}  // namespace

MpConstBorrow::MpConstBorrow() {
    MpConstCache& c = cache();
    if (c.borrowed) stop("multi-precision constant cache borrowed twice");
    c.borrowed = true;
}

MpConstBorrow::~MpConstBorrow() { cache().borrowed = false; }

MpNumber mpf_const_pi(mpfr_prec_t p) {
    MpConstBorrow held;
    MpNumber r(p);
    mpfr_const_pi(r.get(), MPFR_RNDN);
    return r;
}

MpNumber mpf_const_e(mpfr_prec_t p) {
    MpConstBorrow held;
    MpNumber r(p);
    mpfr_set_ui(r.get(), 1, MPFR_RNDN);
    mpfr_exp(r.get(), r.get(), MPFR_RNDN);  // correctly rounded e
    return r;
}

MpNumber mpf_pow_cached(mpfr_srcptr base, mpfr_srcptr exponent, mpfr_prec_t p) {
    MpConstBorrow held;
    MpNumber r(p);
    mpfr_pow(r.get(), base, exponent, MPFR_RNDN);
    return r;
}

std::optional<PyValue> mpf_pi_value() {
    uint64_t wp = working_precision();
    if (wp <= FLOAT_MODE_BITS) return std::nullopt;
    thread_local std::vector<PiEntry> entries;
    for (const PiEntry& e : entries)
        if (e.precision == wp) return e.value;
    PyValue v = mpf_to_value(mpf_const_pi(static_cast<mpfr_prec_t>(wp)));
    if (entries.size() >= kPiEntries) entries.clear();
    entries.push_back({wp, v});
    return v;
}

}  // namespace wy
