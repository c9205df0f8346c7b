#include "engine/base/Memory.h"

#include <malloc.h>

#include <atomic>
#include <thread>

namespace engine {

void settleAllocator() {
    // Blocks from this size on are mapped apart and given back whole when freed; a fixed value also keeps the
    // allocator from moving it. Smaller ones, the frequent scratch of drawing among them, stay in the heaps.
    constexpr int kMappedFrom = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
}

void releaseFreedMemory() {
    static std::atomic<bool> running{false};
    if (running.exchange(true)) return;
    std::thread([] {
        malloc_trim(0);
        running = false;
    }).detach();
}

}  // namespace engine
