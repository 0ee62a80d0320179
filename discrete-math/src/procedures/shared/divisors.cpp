#include "procedures/shared/divisors.hpp"

#include <algorithm>
#include <iterator>
#include <optional>

#include "procedures/frame/prelude.hpp"
#include "py/work_limit.hpp"

namespace wy::dm {

namespace {

struct PrimePower {
    int64_t p, e;
};

// The dict's pairs as machine integers, when every one is an int, e >= 0, and
// the product of the p^e (the largest divisor) fits in 63 bits.
std::optional<std::vector<PrimePower>> machine_prime_powers(const PyValue& factors) {
    if (!factors.is(Kind::Dict)) return std::nullopt;
    std::vector<PrimePower> out;
    int64_t product = 1;
    for (const auto& [p, e] : factors.dict_items()) {
        if (!p.is(Kind::Int) || !e.is(Kind::Int) || p.int_value() < 2 || e.int_value() < 0) return std::nullopt;
        for (int64_t k = 0; k < e.int_value(); ++k)
            if (__builtin_mul_overflow(product, p.int_value(), &product)) return std::nullopt;
        out.push_back({p.int_value(), e.int_value()});
    }
    return out;
}

// In machine words, counting what the runtime walk below counts: for every
// divisor so far, e + 1 and then the e + 1 products d·p^k. The list stays
// ascending throughout: the divisors so far times p^k, for k = 0 .. e, are
// e + 1 ascending runs, merged one into the next, which is the order a sort
// of the whole would give.
PyValueResult divisors_in_words(const std::vector<PrimePower>& powers) {
    std::vector<int64_t> divisors{1};
    for (const auto& [p, e] : powers) {
        TRY(work_steps_add(divisors.size() * static_cast<uint64_t>(e + 2)));
        std::vector<int64_t> run = divisors, merged;
        for (int64_t k = 1; k <= e; ++k) {
            for (int64_t& d : run) d *= p;  // never past the largest divisor
            merged.clear();
            merged.reserve(divisors.size() + run.size());
            std::merge(divisors.begin(), divisors.end(), run.begin(), run.end(), std::back_inserter(merged));
            std::swap(divisors, merged);
        }
    }
    return py_list_from_vec(std::vector<PyValue>(divisors.begin(), divisors.end()));
}

}  // namespace

PyValueResult divisors_from_factorization(const PyValue& factors) {
    if (std::optional<std::vector<PrimePower>> powers = machine_prime_powers(factors)) return divisors_in_words(*powers);
    std::vector<PyValue> divisors{1};
    PyValue prime_powers = TRY(method(factors, "items"));
    for (const PyValue& pair : TRY(py_iter_items(prime_powers))) {
        auto [p, e] = TRY(unpack_pair(pair));
        // Each divisor so far times p^0 .. p^e: the list grows by the factor e + 1.
        std::vector<PyValue> grown;
        for (const PyValue& d : divisors) {
            PyValue choices = TRY(e + 1);
            int64_t powers = TRY(py_to_i64(choices));
            for (int64_t k = 0; k < powers; ++k) grown.push_back(TRY(d * pow(p, k)));
        }
        divisors = std::move(grown);
    }
    return py_sorted(py_list_from_vec(std::move(divisors)), false);
}

}  // namespace wy::dm
