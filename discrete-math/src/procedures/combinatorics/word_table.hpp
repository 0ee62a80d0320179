#pragma once
// A table of whole numbers, each held in the same count of 64-bit words, for
// the counting tables of the partition procedures. Entries are added and
// subtracted modulo 2^(64·width), so an entry read back is exact whenever its
// true value lies in 0 .. 2^(64·width) - 1, whatever the sums on the way
// (a running sum that dips below zero or passes the top comes back).
//
//   WordTable t(3, 1); t.set_one(0); t.add(1, 0); t.add(2, 1); t.add(2, 0)
//     -> t.value(2) is 2
//   an entry whose true value is 2^64 in a table of width 1 reads 0: the
//   width must be chosen for the largest value read (partition_words).
#include <cstdint>
#include <vector>

#include "py/value.hpp"

namespace wy::dm {

class WordTable {
public:
    WordTable(size_t rows, size_t width) : width_(width), words_(rows * width, 0) {}
    void set_one(size_t row) { words_[row * width_] = 1; }
    // row `to` += row `from`, and -= for sub (inline: the tables make millions).
    void add(size_t to, size_t from) {
        uint64_t* a = &words_[to * width_];
        const uint64_t* b = &words_[from * width_];
        unsigned __int128 carry = 0;
        for (size_t w = 0; w < width_; ++w) {
            carry += static_cast<unsigned __int128>(a[w]) + b[w];
            a[w] = static_cast<uint64_t>(carry);
            carry >>= 64;
        }
    }
    void sub(size_t to, size_t from) {
        uint64_t* a = &words_[to * width_];
        const uint64_t* b = &words_[from * width_];
        uint64_t borrow = 0;
        for (size_t w = 0; w < width_; ++w) {
            const uint64_t d = a[w] - b[w];
            const uint64_t next = (a[w] < b[w]) | (d < borrow);
            a[w] = d - borrow;
            borrow = next;
        }
    }
    // One pass of a part through a table of ways to make each sum: every row s
    // from `part` up adds row s - part (so the part may repeat), or, downwards,
    // from the last row to `part` (so it is used at most once).
    void add_upwards(size_t part);
    void add_downwards(size_t part);
    // The entry as a runtime int (an int when it fits in 64 bits).
    PyValue value(size_t row) const;

private:
    template <size_t W>
    void pass(size_t part, bool upwards);
    size_t width_;
    std::vector<uint64_t> words_;
};

// Words enough for every partition count up to p(n): p(n) < e^(π·√(2n/3)) for
// n >= 1, so p(n) has fewer than π·√(2n/3)/ln 2 + 1 bits (168 for n = 2000,
// where p(n) has 153).
size_t partition_words(int64_t n);

}  // namespace wy::dm
