/*
 * Keeps shared bitmaps in a map, beside a list of keys ordered by use; a map entry holds the
 * iterator of its list node, so the two must change together. One mutex guards them, the byte
 * count and the table of bitmaps being made, and the methods ending in Locked expect it to be
 * held. Storing a bitmap or lowering the capacity drops entries from the old end of the list until
 * the rest fit. A dropped bitmap lives on while a caller still holds it.
 */
#include "engine/gfx/BitmapCache.h"

#include <bit>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// Pictures are decoded and composed on whichever worker thread is free, each with its own heap, and the allocator
// would soon serve bitmaps from those heaps instead of mapping them apart: what a picture of several megabytes leaves
// behind when freed then stays with the process. Blocks of a megabyte and more are always mapped apart, so that a
// freed bitmap gives its memory back at once.
[[maybe_unused]] const bool kLargeBlocksMappedApart = [] {
#if defined(__GLIBC__)
    return mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
#else
    return false;
#endif
}();

void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t BitmapKeyHash::operator()(const BitmapKey& key) const {
    std::size_t seed = std::hash<std::string>{}(key.name);
    mix(seed, key.picture);
    mix(seed, key.version);
    // Going through 32 bits keeps a negative height from spreading its sign over the width's half.
    mix(seed, static_cast<std::size_t>(key.pixels.width) << 32 | static_cast<std::uint32_t>(key.pixels.height));
    mix(seed, static_cast<std::size_t>(std::bit_cast<std::uint32_t>(key.units.x)) << 32 |
                  std::bit_cast<std::uint32_t>(key.units.y));
    return seed;
}

BitmapCache::BitmapCache(std::size_t capacityBytes) : _capacity(capacityBytes) {}

SharedBitmap BitmapCache::find(const BitmapKey& key) {
    std::lock_guard lock(_mutex);
    auto it = _entries.find(key);
    if (it == _entries.end()) return nullptr;
    // Splicing moves the node without invalidating the iterator the entry holds.
    _ages.splice(_ages.begin(), _ages, it->second.age);
    return it->second.bitmap;
}

void BitmapCache::put(const BitmapKey& key, SharedBitmap bitmap) {
    std::lock_guard lock(_mutex);
    insertLocked(key, std::move(bitmap));
}

// `make` runs without the lock, so other keys stay available meanwhile. It must not ask for the
// same key, or it would wait for its own result.
SharedBitmap BitmapCache::obtain(const BitmapKey& key, const std::function<SharedBitmap()>& make) {
    std::promise<SharedBitmap> promise;
    {
        std::unique_lock lock(_mutex);
        if (auto it = _entries.find(key); it != _entries.end()) {
            _ages.splice(_ages.begin(), _ages, it->second.age);
            return it->second.bitmap;
        }
        if (auto it = _making.find(key); it != _making.end()) {
            auto pending = it->second;
            lock.unlock();
            return pending.get();
        }
        _making.emplace(key, promise.get_future().share());
    }
    SharedBitmap bitmap;
    try {
        bitmap = make();
    } catch (...) {
        std::lock_guard lock(_mutex);
        // Taken out under the lock, so that a request after the failure calls `make` again.
        _making.erase(key);
        promise.set_exception(std::current_exception());
        throw;
    }
    std::lock_guard lock(_mutex);
    // A null bitmap, or one too large to keep, still reaches the caller and those waiting.
    insertLocked(key, bitmap);
    _making.erase(key);
    promise.set_value(bitmap);
    return bitmap;
}

void BitmapCache::erase(const BitmapKey& key) {
    std::lock_guard lock(_mutex);
    if (auto it = _entries.find(key); it != _entries.end()) eraseLocked(it);
}

void BitmapCache::clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
    _ages.clear();
    _bytes = 0;
}

std::size_t BitmapCache::bytes() const {
    std::lock_guard lock(_mutex);
    return _bytes;
}

std::size_t BitmapCache::count() const {
    std::lock_guard lock(_mutex);
    return _entries.size();
}

std::size_t BitmapCache::capacity() const {
    std::lock_guard lock(_mutex);
    return _capacity;
}

void BitmapCache::setCapacity(std::size_t capacityBytes) {
    std::lock_guard lock(_mutex);
    _capacity = capacityBytes;
    trimLocked();
}

void BitmapCache::insertLocked(const BitmapKey& key, SharedBitmap bitmap) {
    // The old entry goes first, so storing a null or oversized bitmap leaves the key absent.
    if (auto it = _entries.find(key); it != _entries.end()) eraseLocked(it);
    if (!bitmap || bitmap->bytes() > _capacity) return;
    _ages.push_front(key);
    _entries.emplace(key, Entry{bitmap, _ages.begin()});
    _bytes += bitmap->bytes();
    trimLocked();
}

void BitmapCache::eraseLocked(std::unordered_map<BitmapKey, Entry, BitmapKeyHash>::iterator it) {
    _bytes -= it->second.bitmap->bytes();
    _ages.erase(it->second.age);
    _entries.erase(it);
}

// With a capacity of 100 and sizes 60 (older) and 50, the total of 110 drops the 60 and leaves 50.
void BitmapCache::trimLocked() {
    while (_bytes > _capacity && !_ages.empty()) eraseLocked(_entries.find(_ages.back()));
}

}  // namespace engine
