#include "host/allocator.h"

#include <malloc.h>

namespace host {
namespace {

/// Large blocks, such as the pixels of a picture, go back to the system as soon as they are freed.
constexpr int kLargeBlockBytes = 256 * 1024;
/// With a heap for each thread, every painter would leave one behind, thinly used.
constexpr int kMostHeaps = 2;

}  // namespace

void TuneAllocator() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_ARENA_MAX, kMostHeaps);
}

void GiveBackFreeMemory() {
    malloc_trim(0);
}

}  // namespace host
