#pragma once
// The hash of a word for the reader's look-up tables (the fold of each word,
// the closed classes of words). The standard library's hash of a string goes
// out of line through a general byte loop; the reader looks words up by the
// million on every question, most of them under 16 bytes. This one reads the
// word eight bytes at a time, inline. It is for tables looked up by a word,
// never walked for an order: a walk's order follows the hash.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace wy {

struct AskWordHash {
    using is_transparent = void;
    // Not noexcept on purpose: the standard tables then keep each entry's hash
    // beside it and compare those before the words, as they do for std::hash.
    [[gnu::always_inline]] size_t operator()(std::string_view s) const {
        constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
        uint64_t h = (s.size() + 1) * 0xFF51AFD7ED558CCDull;
        const char* p = s.data();
        size_t n = s.size();
        for (; n >= 8; p += 8, n -= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            h = (h ^ w) * kMul;
            h ^= h >> 29;
        }
        if (n > 0) {
            uint64_t w = 0;
            for (size_t k = 0; k < n; ++k) w |= uint64_t{static_cast<unsigned char>(p[k])} << (8 * k);
            h = (h ^ w) * kMul;
            h ^= h >> 29;
        }
        return static_cast<size_t>(h * kMul ^ (h >> 32));
    }
    size_t operator()(const std::string& s) const { return (*this)(std::string_view(s)); }
    size_t operator()(const char* s) const { return (*this)(std::string_view(s)); }
};

}  // namespace wy
