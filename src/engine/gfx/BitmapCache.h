#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/gfx/Bitmap.h"

namespace engine {

// What a cached bitmap was made from: a picture in one version at one size, or, for what several pictures share
// (the decoded pixels of a file), a name alone.
struct BitmapKey {
    std::uint64_t picture = 0;
    std::uint64_t version = 0;
    PixelSize pixels;
    Vec2 units;  // only for pictures that reshape
    std::string name;

    bool operator==(const BitmapKey&) const = default;
};

struct BitmapKeyHash {
    std::size_t operator()(const BitmapKey& key) const;
};

// Bitmaps kept for reuse, the least recently used given up first once they take more than the capacity in bytes.
// Safe to use from several threads.
class BitmapCache {
public:
    explicit BitmapCache(std::size_t capacityBytes);
    BitmapCache(const BitmapCache&) = delete;
    BitmapCache& operator=(const BitmapCache&) = delete;

    // Null when absent.
    SharedBitmap find(const BitmapKey& key);
    // A bitmap larger than the whole capacity is not kept.
    void put(const BitmapKey& key, SharedBitmap bitmap);
    // The cached bitmap, else what `make` returns, which is kept. Threads asking for one key at the same time wait
    // for a single call of `make`; what it throws reaches each of them, and nothing is kept.
    SharedBitmap obtain(const BitmapKey& key, const std::function<SharedBitmap()>& make);
    void erase(const BitmapKey& key);
    void clear();

    std::size_t bytes() const;
    std::size_t count() const;
    std::size_t capacity() const;
    void setCapacity(std::size_t capacityBytes);

private:
    struct Entry {
        SharedBitmap bitmap;
        std::list<BitmapKey>::iterator age;
    };

    void insertLocked(const BitmapKey& key, SharedBitmap bitmap);
    void eraseLocked(std::unordered_map<BitmapKey, Entry, BitmapKeyHash>::iterator it);
    void trimLocked();

    mutable std::mutex _mutex;
    std::size_t _capacity;
    std::size_t _bytes = 0;
    std::list<BitmapKey> _ages;  // most recently used first
    std::unordered_map<BitmapKey, Entry, BitmapKeyHash> _entries;
    std::unordered_map<BitmapKey, std::shared_future<SharedBitmap>, BitmapKeyHash> _making;
};

}  // namespace engine
