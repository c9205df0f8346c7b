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
    // Pictures are made on short-lived drawing threads and freed on the app thread. With a heap for every few
    // threads, as the allocator would have it, each heap keeps free room of its own that the others cannot use;
    // two heaps keep that room shared and small.
    mallopt(M_ARENA_MAX, 2);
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
