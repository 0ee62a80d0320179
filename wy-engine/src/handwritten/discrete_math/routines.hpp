#pragma once
// The discrete-mathematics model's hand-written routines: prime counting, the
// n-th prime, an independent sieve count for the checks, and the depth-first
// order of a graph with neighbours in natural-key order.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "py/value.hpp"

namespace wy {

PyValueResult dm_prime_counting(std::span<const PyValue> args);  // {"count": pi(x)}, 0 <= x <= 5000000
PyValueResult dm_nth_prime(std::span<const PyValue> args);       // {"prime": p_n}, 1 <= n <= 300000
PyValueResult dm_odd_sieve_count(std::span<const PyValue> args); // int: primes <= v
PyValueResult dm_dfs(std::span<const PyValue> args);             // list: depth-first preorder

// The sieve of 0..n: byte k is 1 when k is prime. Sizes beyond what the
// machine can hold are refused with an error instead of aborting.
PyResult<std::vector<unsigned char>> hw_sieve(uint64_t n);

// The neighbours of v in adj, in natural-key order.
PyResult<std::vector<PyValue>> hw_sorted_neighbours(const PyValue& adj, const PyValue& v);

// A numeric natural key: digits without leading zeros (empty for zero) and a sign.
struct NaturalKey {
    bool negative = false;
    std::string digits;
};
// No key (none), a numeric key, or Unsupported "_nkey: non-ASCII digits".
PyResult<std::optional<NaturalKey>> _nkey(std::string_view text);

}  // namespace wy
