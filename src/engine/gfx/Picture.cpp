#include "engine/gfx/Picture.h"

#include <atomic>

namespace engine {
namespace {

// Zero is left free for caches that key things other than pictures.
std::atomic<std::uint64_t> gNextId{1};

}  // namespace

Picture::Picture(Traits traits) : _traits(traits), _id(gNextId.fetch_add(1, std::memory_order_relaxed)) {}

}  // namespace engine
