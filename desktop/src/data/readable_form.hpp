#pragma once
// The readable text form of a result. Some capabilities compute a result as a
// structure and write the same result out as text beside it: the prime
// factorization as pairs [[2, 4], [3, 1], ...] and as "2^4 × 3 × 5^4 × 7 × 11".
// A text output declares what it writes in its meaning, "the factorization
// written out, ...": it is the readable form of the output it names first.
//
//   data_readable_form(pack, "prime_factorization", "factorization") -> "text"
//   data_readable_form(pack, "prime_factorization", "distinct_primes") -> none
#include <optional>
#include <string>
#include <string_view>

namespace wy {
struct ModelPack;
}

namespace velmor {

// The symbol of the text output that writes out the output `symbol` of the
// procedure `key`; none when it has none, when `symbol` is text itself, or for
// a key that names no procedure.
std::optional<std::string> data_readable_form(const wy::ModelPack& pack, std::string_view key, std::string_view symbol);

// The same in the carried model.
std::optional<std::string> data_readable_form(std::string_view key, std::string_view symbol);

}  // namespace velmor
