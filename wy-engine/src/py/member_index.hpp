#pragma once
// The lookup table of a dict's keys or a set's members. A dict and a set stay
// insertion-ordered vectors whose keys are pairwise unequal under py_eq, and a
// lookup still answers what a scan in storage order answers: the first key
// equal to the sought one. The table only narrows down where to look:
//
//   keys with a hash (py_hash)  sit in an open-addressing table by that hash;
//   keys without one that may still equal a key with one (an Expr, an mpf,
//   1+0j, a tuple holding a list) are listed apart and compared with every
//   sought key; the rest (a list, NaN, ...) only a scan ever meets;
//   a sought key without a hash scans all keys, as before.
//
// py_eq is not transitive across an int and a float (2**53 + 1 == 2.0**53 and
// 2**53 == 2.0**53, yet the two ints differ), so one sought key may equal
// several stored ones: the lookup then takes the first in storage order, e.g.
//   keys [2**53 + 1, 2**53], sought 2.0**53  -> position 0
//
// Small containers keep no table: below kIndexFrom keys a scan is as quick and
// costs no memory. The owner tells the index of every change to its keys.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "py/value.hpp"

namespace wy {

// The keys of a vector of members or of (key, value) pairs, read in place.
class KeyView {
public:
    explicit KeyView(std::span<const PyValue> members)
        : base_(reinterpret_cast<const char*>(members.data())), stride_(sizeof(PyValue)), size_(members.size()) {}
    explicit KeyView(std::span<const std::pair<PyValue, PyValue>> pairs)
        : base_(pairs.empty() ? nullptr : reinterpret_cast<const char*>(&pairs.front().first)),
          stride_(sizeof(std::pair<PyValue, PyValue>)), size_(pairs.size()) {}
    size_t size() const { return size_; }
    const PyValue& operator[](size_t i) const { return *reinterpret_cast<const PyValue*>(base_ + i * stride_); }

private:
    const char* base_;
    size_t stride_;
    size_t size_;
};

class MemberIndex {
public:
    // Fewer keys than this are scanned without a table.
    static constexpr size_t kIndexFrom = 16;

    static constexpr size_t kAbsent = SIZE_MAX;
    // The first position from `from` on whose key equals x (py_eq), as a
    // scan would find it; kAbsent when there is none.
    size_t find(KeyView keys, const PyValue& x, size_t from = 0);
    // That scan, for keys that have no table.
    static size_t scan(KeyView keys, const PyValue& x, size_t from = 0);
    // keys[keys.size() - 1] was just appended.
    void appended(KeyView keys);
    // The key `removed` was taken out at position `pos`; `keys` is what is left.
    void erased(KeyView keys, size_t pos, const PyValue& removed);
    // Every key changed (a clear, a wholesale replacement).
    void reset();
    // The table, once built, will hold n keys without growing.
    void reserve(size_t n) { size_hint_ = n; }

private:
    struct Slot {
        uint32_t pos;  // kEmpty: no key here
        uint32_t tag;  // the high half of the key's hash; its low bits pick the home slot
    };
    static constexpr uint32_t kEmpty = UINT32_MAX;

    bool built() const { return !slots_.empty(); }
    void build(KeyView keys);
    void add(const PyValue& key, uint32_t pos);
    void insert(uint32_t tag, uint32_t pos);
    size_t home(uint32_t tag) const { return tag & (slots_.size() - 1); }

    std::vector<Slot> slots_;        // a power of two in size, at most half full
    size_t filled_ = 0;
    size_t size_hint_ = 0;
    std::vector<uint32_t> unhashed_;  // keys without a hash that may equal one with it, ascending
};

// "Does some item equal x?" asked many times of one vector that does not
// change meanwhile (duplicates allowed), with the table once it pays.
class EqualLookup {
public:
    explicit EqualLookup(std::span<const PyValue> items) : items_(items) {}
    bool has(const PyValue& x) { return index_.find(KeyView(items_), x) != MemberIndex::kAbsent; }

private:
    std::span<const PyValue> items_;
    MemberIndex index_;
};

}  // namespace wy
