#include "py/member_index.hpp"

#include <algorithm>
#include <cassert>

#include "py/hash.hpp"
#include "py/scan.hpp"

namespace wy {

namespace {

uint32_t tag_of(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }

}  // namespace

size_t MemberIndex::scan(KeyView keys, const PyValue& x, size_t from) {
    for (size_t i = from; i < keys.size(); ++i)
        if (py_eq_fast(keys[i], x)) return i;
    return kAbsent;
}

size_t MemberIndex::find(KeyView keys, const PyValue& x, size_t from) {
    if (keys.size() < kIndexFrom) return scan(keys, x, from);
    std::optional<uint64_t> hash = py_hash(x);
    if (!hash) return scan(keys, x, from);
    if (!built()) build(keys);
    if (!built()) return scan(keys, x, from);  // too many keys for 32-bit positions
    uint32_t tag = tag_of(*hash);
    size_t best = kAbsent;  // a plain sentinel: this loop is every large lookup's cost
    size_t mask = slots_.size() - 1;
    // The whole run of occupied slots is walked: an equal key further on may
    // come earlier in storage order.
    for (size_t i = home(tag); slots_[i].pos != kEmpty; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.tag == tag && s.pos >= from && s.pos < best && py_eq_fast(keys[s.pos], x)) best = s.pos;
    }
    for (uint32_t pos : unhashed_) {
        if (pos < from) continue;
        if (pos > best) break;
        if (py_eq_fast(keys[pos], x)) return pos;
    }
    return best;
}

void MemberIndex::build(KeyView keys) {
    reset();
    if (keys.size() >= kEmpty) return;
    size_t capacity = 16;
    while (capacity < 2 * std::max(keys.size(), size_hint_)) capacity *= 2;
    slots_.assign(capacity, Slot{kEmpty, 0});
    for (size_t i = 0; i < keys.size(); ++i) add(keys[i], static_cast<uint32_t>(i));
}

void MemberIndex::add(const PyValue& key, uint32_t pos) {
    if (auto hash = py_hash(key))
        insert(tag_of(*hash), pos);
    else if (!py_equals_no_hashable(key))
        unhashed_.push_back(pos);
}

void MemberIndex::insert(uint32_t tag, uint32_t pos) {
    if (2 * (filled_ + 1) > slots_.size()) {
        std::vector<Slot> old(2 * slots_.size(), Slot{kEmpty, 0});
        old.swap(slots_);
        filled_ = 0;
        for (const Slot& s : old)
            if (s.pos != kEmpty) insert(s.tag, s.pos);
    }
    size_t mask = slots_.size() - 1;
    size_t i = home(tag);
    while (slots_[i].pos != kEmpty) i = (i + 1) & mask;
    slots_[i] = Slot{pos, tag};
    ++filled_;
}

void MemberIndex::appended(KeyView keys) {
    if (!built()) return;  // built on the first lookup that needs it
    size_t pos = keys.size() - 1;
    if (pos >= kEmpty) return reset();
    add(keys[pos], static_cast<uint32_t>(pos));
}

void MemberIndex::erased(KeyView keys, size_t pos, const PyValue& removed) {
    if (!built()) return;
    if (keys.size() < kIndexFrom / 2) return reset();  // small again: scans from now on
    auto p = static_cast<uint32_t>(pos);
    if (auto hash = py_hash(removed)) {
        size_t mask = slots_.size() - 1;
        size_t i = home(tag_of(*hash));
        while (slots_[i].pos != p) {
            assert(slots_[i].pos != kEmpty && "an indexed key is always in its run");
            if (slots_[i].pos == kEmpty) return reset();  // never: the next lookup rebuilds
            i = (i + 1) & mask;
        }
        // Backward-shift deletion: pull later slots of the run into the gap
        // unless their home lies cyclically between the gap and themselves.
        for (size_t j = (i + 1) & mask; slots_[j].pos != kEmpty; j = (j + 1) & mask) {
            size_t h = home(slots_[j].tag);
            bool stays = i <= j ? (i < h && h <= j) : (i < h || h <= j);
            if (stays) continue;
            slots_[i] = slots_[j];
            i = j;
        }
        slots_[i].pos = kEmpty;
        --filled_;
    } else if (auto u = std::find(unhashed_.begin(), unhashed_.end(), p); u != unhashed_.end()) {
        unhashed_.erase(u);
    }
    if (pos == keys.size()) return;  // the last key: no position moved
    for (Slot& s : slots_)
        if (s.pos != kEmpty && s.pos > p) --s.pos;
    for (uint32_t& u : unhashed_)
        if (u > p) --u;
}

void MemberIndex::reset() {
    std::vector<Slot>().swap(slots_);
    std::vector<uint32_t>().swap(unhashed_);
    filled_ = 0;
}

}  // namespace wy
