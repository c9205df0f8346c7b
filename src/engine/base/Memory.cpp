#include "engine/base/Memory.h"

#include <malloc.h>

#include <atomic>
#include <thread>

namespace engine {

void settleAllocator() {
    // Blocks from this size on (decoded files, video frames, large textures) are mapped apart and given back whole
    // when freed; a fixed value also keeps the allocator from moving it. Smaller ones stay in the heaps, among them
    // the scratch surfaces of drawing in software, which come and go every frame and are at most a screen's size.
    constexpr int kMappedFrom = 2 << 20;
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
