#include "engine/base/Memory.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace engine {

void settleAllocator() {
    // Blocks from this size on (decoded files, video frames, large textures) are mapped apart and given back whole
    // when freed; a fixed value also keeps the allocator from moving it. Smaller ones stay in the heaps, among them
    // the scratch surfaces of drawing in software, which come and go every frame and are at most a screen's size.
    constexpr int kMappedFrom = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    // Pictures are made on drawing and decoding threads and freed on the app thread. With a heap for every few
    // threads, as the allocator would have it, each heap keeps free room of its own that the others cannot use,
    // and what one heap frees the next picture, made on another thread, cannot reuse: going back and forth between
    // two screens left a megabyte more behind with two heaps than with one, and drew no slower with one.
    mallopt(M_ARENA_MAX, 1);
}

void releaseFreedMemory() {
    static std::atomic<bool> running{false};
    if (running.exchange(true)) return;
    std::thread([] {
        malloc_trim(0);
        running = false;
    }).detach();
}

void PassingRoom::enter(std::size_t bytes) {
    std::unique_lock lock(_mutex);
    _left.wait(lock, [&] { return fits(bytes); });
    _inUse += bytes;
}

void PassingRoom::leave(std::size_t bytes) {
    {
        std::lock_guard lock(_mutex);
        _inUse -= std::min(bytes, _inUse);
    }
    _left.notify_all();
}

std::size_t PassingRoom::inUse() const {
    std::lock_guard lock(_mutex);
    return _inUse;
}

PassingRoom& decodingRoom() {
    // Room for one of the largest portrait layers (1400 x 2560) with what it passes through, and the small pictures
    // of a screen beside it.
    static PassingRoom room(40u << 20);
    return room;
}

}  // namespace engine
