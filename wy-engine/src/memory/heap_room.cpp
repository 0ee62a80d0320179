#include "memory/heap_room.hpp"

#include "memory/large_buffer.hpp"

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <unistd.h>
#define WY_HEAP_ROOM 1
#endif

namespace wy {

namespace {

#if defined(WY_HEAP_ROOM)
// The C library's own pad of the heap's growth, given back when the room ends.
constexpr int kDefaultTopPad = 128 * 1024;
// Requests of this size come from the heap (below the threshold above which
// the C library maps memory of its own); a few of them use up what is left at
// its top, so that it grows by the room at once.
constexpr size_t kStep = 64 * 1024;
constexpr int kMostSteps = 32;
#endif

}  // namespace

HeapRoom::HeapRoom(size_t bytes) {
#if defined(WY_HEAP_ROOM)
    if (mallopt(M_TOP_PAD, static_cast<int>(bytes)) != 1) return;
    padded_ = true;
    char* const before = static_cast<char*>(sbrk(0));
    void* taken[kMostSteps];
    int n = 0;
    while (n < kMostSteps && static_cast<char*>(sbrk(0)) == before) taken[n++] = malloc(kStep);
    char* const after = static_cast<char*>(sbrk(0));
    for (int i = 0; i < n; ++i) free(taken[i]);
    if (before != reinterpret_cast<char*>(-1) && after > before) advise_huge_pages(before, static_cast<size_t>(after - before));
#else
    (void)bytes;
#endif
}

HeapRoom::~HeapRoom() {
#if defined(WY_HEAP_ROOM)
    // What the build left unused at the top may be given back again.
    if (padded_) mallopt(M_TOP_PAD, kDefaultTopPad);
#endif
}

}  // namespace wy
