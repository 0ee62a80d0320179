// sorted, list.sort, min, max and the two smallest items.
//
// The sort is stable and total: a comparison that fails counts as "not less",
// is remembered (a later failure replaces it) and the sort runs to its end,
// so the outcome never depends on where a failure happened to stop it.
#include <algorithm>
#include <cstdint>

#include "py/callable.hpp"
#include "py/collections.hpp"
#include "py/equality.hpp"
#include "py/iter.hpp"
#include "py/ops.hpp"

namespace wy {

namespace {

// Up to this many items the sort is a plain insertion sort; longer sorts merge
// runs of at most this many, each insertion-sorted.
constexpr size_t kInsertionLimit = 20;

// Sorts positions 0..n-1 of `keys` by py_compare, stably.
class OrderSort {
public:
    OrderSort(const std::vector<PyValue>& keys, bool descending) : keys_(keys), descending_(descending) {}

    // The positions in sorted order, or the last comparison failure.
    PyResult<std::vector<size_t>> run() {
        std::vector<size_t> order(keys_.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        scratch_.resize(order.size());
        sort(order, 0, order.size());
        if (failure_) return std::move(*failure_);
        return order;
    }

private:
    bool less(size_t a, size_t b) {
        const PyValue& x = keys_[a];
        const PyValue& y = keys_[b];
        if (x.is_small_integer() && y.is_small_integer())  // py_compare's own first case, inline
            return descending_ ? x.small_int() > y.small_int() : x.small_int() < y.small_int();
        return compared_less(x, y);
    }

    [[gnu::noinline]] bool compared_less(const PyValue& x, const PyValue& y) {
        auto o = py_compare(x, y);
        if (!o.ok()) {
            failure_ = std::move(o).error();
            return false;
        }
        return o.value() == (descending_ ? Ordering::Greater : Ordering::Less);
    }

    // Each item from the second on moves left past every earlier item it is less than.
    void insertion(std::vector<size_t>& v, size_t lo, size_t hi) {
        for (size_t i = lo + 1; i < hi; ++i) {
            size_t x = v[i];
            size_t j = i;
            while (j > lo && less(x, v[j - 1])) {
                v[j] = v[j - 1];
                --j;
            }
            v[j] = x;
        }
    }

    void sort(std::vector<size_t>& v, size_t lo, size_t hi) {
        if (hi - lo <= kInsertionLimit) return insertion(v, lo, hi);
        size_t mid = lo + (hi - lo) / 2;
        sort(v, lo, mid);
        sort(v, mid, hi);
        if (!less(v[mid], v[mid - 1])) return;  // the halves are already in order
        // Merge; on a tie the left run's item goes first, which keeps the sort stable.
        size_t i = lo, j = mid, k = lo;
        while (i < mid && j < hi) scratch_[k++] = less(v[j], v[i]) ? v[j++] : v[i++];
        while (i < mid) scratch_[k++] = v[i++];
        while (j < hi) scratch_[k++] = v[j++];
        std::copy(scratch_.begin() + static_cast<ptrdiff_t>(lo), scratch_.begin() + static_cast<ptrdiff_t>(hi),
                  v.begin() + static_cast<ptrdiff_t>(lo));
    }

    const std::vector<PyValue>& keys_;
    bool descending_;
    std::vector<size_t> scratch_;
    std::optional<PyError> failure_;
};

std::vector<PyValue> pick(std::vector<PyValue>& items, const std::vector<size_t>& order) {
    std::vector<PyValue> out;
    out.reserve(order.size());
    for (size_t i : order) out.push_back(std::move(items[i]));
    return out;
}

PyResult<std::vector<PyValue>> sorted_items(const PyValue& iterable, bool reverse) {
    std::vector<PyValue> items = TRY(py_iter_items(iterable));
    std::vector<size_t> order = TRY(OrderSort(items, false).run());
    // Reversed as a whole, so equal items come out in the reverse of their input order.
    if (reverse) std::reverse(order.begin(), order.end());
    return pick(items, order);
}

PyResult<std::vector<PyValue>> sorted_items_by_key(const PyValue& iterable, const PyValue& key, bool reverse) {
    std::vector<PyValue> items = TRY(py_iter_items(iterable));
    std::vector<PyValue> keys;
    keys.reserve(items.size());
    for (const PyValue& x : items) keys.push_back(TRY(py_call(key, {x})));  // once per item, in order
    // Reverse flips the comparison itself, so equal keys keep their input order.
    std::vector<size_t> order = TRY(OrderSort(keys, reverse).run());
    return pick(items, order);
}

PyResult<bool> lt(const PyValue& a, const PyValue& b) { return py_truthy(TRY(py_lt(a, b))); }

// Whether `x` displaces `best`: max keeps the first of equals, and so does min.
PyResult<bool> better(const PyValue& x, const PyValue& best, bool is_max) {
    return is_max ? lt(best, x) : lt(x, best);
}

PyError empty_sequence() { return value_error("min() arg is an empty sequence"); }

}  // namespace

PyValueResult py_sorted(const PyValue& iterable, bool reverse) {
    return py_list_from_vec(TRY(sorted_items(iterable, reverse)));
}

PyValueResult py_sorted_key(const PyValue& iterable, const PyValue& key, bool reverse) {
    return py_list_from_vec(TRY(sorted_items_by_key(iterable, key, reverse)));
}

PyValueResult py_list_sort(const PyValue& list, const PyValue& key, bool reverse) {
    if (!list.is(Kind::List)) return type_error("sort of a non-list");
    PyValue keep = list;
    // Sorted from a copy of the items (a key function may touch the list), then written back whole.
    std::vector<PyValue> sorted =
        key.is_none() ? TRY(sorted_items(keep, reverse)) : TRY(sorted_items_by_key(keep, key, reverse));
    sorted.swap(keep.list_items());  // the old elements are released with `sorted`
    return PyValue();
}

PyValueResult py_two_smallest(const PyValue& iterable) {
    std::vector<PyValue> items = TRY(sorted_items(iterable, false));
    if (items.size() > 2) items.resize(2);
    return py_list_from_vec(std::move(items));
}

PyValueResult py_min_max(const PyValue* args, size_t count, bool is_max) {
    std::vector<PyValue> candidates;
    if (count == 1)
        candidates = TRY(py_iter_items(args[0]));
    else if (count >= 2)
        candidates = {args[0], args[1]};
    if (candidates.empty()) return empty_sequence();
    size_t best = 0;
    for (size_t i = 1; i < candidates.size(); ++i)
        if (TRY(better(candidates[i], candidates[best], is_max))) best = i;
    return std::move(candidates[best]);
}

PyValueResult py_min_max_key(const PyValue& iterable, const PyValue& key, bool is_max) {
    std::vector<PyValue> items = TRY(py_iter_items(iterable));
    if (items.empty()) return empty_sequence();  // before the key is looked at
    if (!key.is(Kind::Function)) return type_error("object is not callable");
    size_t best = 0;
    PyValue best_key = TRY(py_call(key, {items[0]}));
    for (size_t i = 1; i < items.size(); ++i) {
        PyValue k = TRY(py_call(key, {items[i]}));
        if (TRY(better(k, best_key, is_max))) {
            best = i;
            best_key = std::move(k);
        }
    }
    return std::move(items[best]);
}

}  // namespace wy
