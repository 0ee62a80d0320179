// Counting tables in machine words: the way back to a runtime int, and the
// width a partition table needs.
#include "procedures/combinatorics/word_table.hpp"

#include <cmath>
#include <numbers>

namespace wy::dm {

// The width fixed at compile time, so the carries of a row unroll; W = 0 takes
// the table's own width.
template <size_t W>
void WordTable::pass(size_t part, bool upwards) {
    const size_t width = W ? W : width_;
    const size_t rows = words_.size() / width;
    auto add_row = [&](size_t s) {
        uint64_t* a = &words_[s * width];
        const uint64_t* b = &words_[(s - part) * width];
        unsigned __int128 carry = 0;
        for (size_t w = 0; w < width; ++w) {
            carry += static_cast<unsigned __int128>(a[w]) + b[w];
            a[w] = static_cast<uint64_t>(carry);
            carry >>= 64;
        }
    };
    if (upwards)
        for (size_t s = part; s < rows; ++s) add_row(s);
    else
        for (size_t s = rows; s-- > part;) add_row(s);
}

void WordTable::add_upwards(size_t part) {
    switch (width_) {
        case 1: return pass<1>(part, true);
        case 2: return pass<2>(part, true);
        case 3: return pass<3>(part, true);
        case 4: return pass<4>(part, true);
        default: return pass<0>(part, true);
    }
}

void WordTable::add_downwards(size_t part) {
    switch (width_) {
        case 1: return pass<1>(part, false);
        case 2: return pass<2>(part, false);
        case 3: return pass<3>(part, false);
        case 4: return pass<4>(part, false);
        default: return pass<0>(part, false);
    }
}

PyValue WordTable::value(size_t row) const {
    mpz_class z;
    mpz_import(z.get_mpz_t(), width_, -1, sizeof(uint64_t), 0, 0, &words_[row * width_]);
    return PyValue(z);
}

size_t partition_words(int64_t n) {
    if (n < 1) return 1;
    const double bits = std::numbers::pi * std::sqrt(2.0 * static_cast<double>(n) / 3.0) / std::numbers::ln2 + 1.0;
    return static_cast<size_t>(bits / 64.0) + 1;
}

}  // namespace wy::dm
