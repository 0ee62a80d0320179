#pragma once
// Room for millions of items in a vector or a string, reserved before they are
// written.
//
// Each 4 KiB page of a fresh allocation costs a page fault when it is first
// written, and on a virtual machine a fault can cost tens of microseconds: a
// list of 2.6 million runtime values (63 MB) then spends more time faulting
// than filling. The room still to be written in buffers of several megabytes is
// therefore offered to the kernel as candidates for 2 MiB pages (a hint, which
// a kernel without them ignores); smaller ones are reserved as usual.
//
//   std::vector<PyValue> period;
//   reserve_large(period, length);       // then push_back up to `length` items
//   reserve_large(text, text.size() + n); // then append up to n characters
#include <cstddef>

namespace wy {

// Asks for 2 MiB pages over the whole 2 MiB blocks of [data, data + bytes),
// when there are any; a hint only, never a failure.
void advise_huge_pages(void* data, size_t bytes);

// `count` is the whole size the buffer is to reach, as for reserve().
template <class Buffer>
void reserve_large(Buffer& buffer, size_t count) {
    buffer.reserve(count);
    advise_huge_pages(buffer.data() + buffer.size(), (buffer.capacity() - buffer.size()) * sizeof(*buffer.data()));
}

}  // namespace wy
