// heapq.heappush, heappop and heapify: a min-heap under py_lt, kept in a list
// and changed in place with the sifts of the reference heapq algorithm.
//
// While an item is being sifted it is lifted out and the hole moves; if a
// comparison fails the item goes back into the hole, so a failure may leave the
// list in a new order but never loses or duplicates an item. py_lt compares
// values and never runs procedure code, so the list cannot change under a sift.
#include <string>

#include "py/collections.hpp"
#include "py/ops.hpp"

namespace wy {

namespace {

using Heap = std::vector<PyValue>;

PyResult<bool> lt(const PyValue& a, const PyValue& b) { return py_truthy(TRY(py_lt(a, b))); }

// Moves heap[pos] toward `start` while it is less than its parent.
PyStatus sift_toward_root(Heap& heap, size_t start, size_t pos) {
    PyValue item = std::move(heap[pos]);
    while (pos > start) {
        size_t parent = (pos - 1) / 2;
        auto less = lt(item, heap[parent]);
        if (!less.ok()) {
            heap[pos] = std::move(item);
            return std::move(less).error();
        }
        if (!less.value()) break;
        heap[pos] = std::move(heap[parent]);
        pos = parent;
    }
    heap[pos] = std::move(item);
    return {};
}

// Moves the smaller child up into the hole until the hole is a leaf, then
// settles the lifted item there and moves it back toward `pos`.
PyStatus sift_from(Heap& heap, size_t pos) {
    size_t start = pos, end = heap.size();
    PyValue item = std::move(heap[pos]);
    for (size_t child = 2 * pos + 1; child < end; child = 2 * pos + 1) {
        size_t right = child + 1;
        if (right < end) {
            auto left_less = lt(heap[child], heap[right]);
            if (!left_less.ok()) {
                heap[pos] = std::move(item);
                return std::move(left_less).error();
            }
            if (!left_less.value()) child = right;
        }
        heap[pos] = std::move(heap[child]);
        pos = child;
    }
    heap[pos] = std::move(item);
    return sift_toward_root(heap, start, pos);
}

PyValueResult heappush(Heap& heap, const PyValue& x) {
    heap.push_back(x);
    TRY(sift_toward_root(heap, 0, heap.size() - 1));
    return PyValue();
}

PyValueResult heappop(Heap& heap) {
    if (heap.empty()) return other_error("IndexError: index out of range");
    PyValue last = std::move(heap.back());
    heap.pop_back();
    if (heap.empty()) return last;
    PyValue top = std::exchange(heap[0], std::move(last));
    TRY(sift_from(heap, 0));
    return top;
}

PyValueResult heapify(Heap& heap) {
    for (size_t i = heap.size() / 2; i-- > 0;) TRY(sift_from(heap, i));
    return PyValue();
}

}  // namespace

PyValueResult py_heapq(std::string_view name, const PyValue* args, size_t count) {
    if (count == 0 || !args[0].is(Kind::List)) return type_error("heap argument must be a list");
    PyValue keep = args[0];
    Heap& heap = keep.list_items();
    if (name == "heappush" && count == 2) return heappush(heap, args[1]);
    if (name == "heappop" && count == 1) return heappop(heap);
    if (name == "heapify" && count == 1) return heapify(heap);
    return unsupported("heapq." + std::string(name));
}

}  // namespace wy
