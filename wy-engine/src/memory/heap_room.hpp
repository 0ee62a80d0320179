#pragma once
// Room on the heap, in 2 MiB pages, for a build that writes tens of megabytes
// of small objects at once (the documented forms read and the ask index built
// from them on the first question).
//
// Each 4 KiB page the heap grows by costs a page fault when it is first
// written, and on a virtual machine a fault can cost tens of microseconds:
// thousands of them are most of such a build's time. While a HeapRoom lives
// the heap grows by `bytes` at a time, and the room it has grown by is offered
// to the kernel as candidates for 2 MiB pages (a hint, as advise_huge_pages
// gives). Where the heap cannot be grown this way (an allocator other than the
// C library's, or a thread whose allocations come from an arena of its own)
// it does nothing.
//
//   {
//       const HeapRoom room(64 << 20);
//       index = build();  // faults a few dozen times instead of thousands
//   }
#include <cstddef>

namespace wy {

class HeapRoom {
public:
    explicit HeapRoom(size_t bytes);
    ~HeapRoom();
    HeapRoom(const HeapRoom&) = delete;
    HeapRoom& operator=(const HeapRoom&) = delete;

private:
    bool padded_ = false;
};

}  // namespace wy
