#pragma once
// Room for a vector of millions of items, reserved before any is written.
//
// Each 4 KiB page of a fresh allocation costs a page fault when it is first
// written, and on a virtual machine a fault can cost tens of microseconds: a
// list of 2.6 million runtime values (63 MB) then spends more time faulting
// than filling. Buffers of several megabytes are therefore offered to the
// kernel as candidates for 2 MiB pages (a hint, which a kernel without them
// ignores); smaller ones are reserved as usual.
//
//   std::vector<PyValue> period;
//   reserve_large(period, length);   // then push_back up to `length` items
#include <cstddef>
#include <vector>

namespace wy {

// Asks for 2 MiB pages over the whole 2 MiB blocks of [data, data + bytes),
// when there are any; a hint only, never a failure.
void advise_huge_pages(void* data, size_t bytes);

template <class T>
void reserve_large(std::vector<T>& items, size_t count) {
    items.reserve(count);
    if (items.empty()) advise_huge_pages(items.data(), items.capacity() * sizeof(T));
}

}  // namespace wy
