/*
 * Finds ln 2 or π/2 as a scaled integer by a linear search on kind and b, and computes it with
 * MPFR on a miss. Each thread has its own vector, so no lock is needed, and callers receive copies
 * that outlive a clearing.
 */
#include "pympf/fixed_const_cache.hpp"

#include <vector>

#include "pympf/fixed_point.hpp"

namespace wy {
namespace {

struct Entry {
    uint64_t bits;
    FixedConst kind;
    mpz_class value;
};

constexpr size_t kMaxEntries = 64;

std::vector<Entry>& entries() {
    thread_local std::vector<Entry> e;
    return e;
}

uint64_t guard_bits(FixedConst kind) { return kind == FixedConst::HalfPiWide ? 96 : 32; }

}  // namespace

std::optional<mpz_class> mpf_fixed_const(FixedConst kind, uint64_t b, const MpConstBorrow&) {
    std::vector<Entry>& cache = entries();
    for (const Entry& e : cache)
        if (e.kind == kind && e.bits == b) return e.value;
    uint64_t f = b + guard_bits(kind);
    MpNumber c(static_cast<mpfr_prec_t>(f));
    if (kind == FixedConst::Ln2) mpfr_const_log2(c.get(), MPFR_RNDN);
    else mpfr_const_pi(c.get(), MPFR_RNDN);
    std::optional<mpz_class> v = mpf_to_fixed(c.get(), f);
    if (!v) return std::nullopt;
    // π has two integer bits, so at f bits of precision its integer is a multiple of 4 and the
    // halving is exact.
    if (kind != FixedConst::Ln2) mpz_fdiv_q_2exp(v->get_mpz_t(), v->get_mpz_t(), 1);  // π halved
    if (cache.size() >= kMaxEntries) cache.clear();
    cache.push_back({b, kind, *v});
    return v;
}

size_t mpf_fixed_const_entries() { return entries().size(); }

}  // namespace wy
