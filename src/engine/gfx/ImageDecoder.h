#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/Bitmap.h"

namespace engine {

// Larger pictures are refused rather than decoded: no screen needs them, and a forged header must not make us
// reserve gigabytes.
constexpr int kMaxDecodedSide = 16384;

// Decodes a PNG or WebP file (of an animation, its first frame) into `out`. On failure returns false and says why in
// `error`, leaving `out` empty.
bool decodeImage(std::string_view bytes, Bitmap& out, std::string& error);

// The size that `decodeImage` would give, read from the header alone; none for what it would refuse at once.
std::optional<PixelSize> imageSize(std::string_view bytes);

// The memory that `decodeImage` takes while it decodes these bytes, the bitmap it makes included, as it takes it
// from `decodingRoom()`; 0 for what it would refuse at once.
std::size_t decodingRoomFor(std::string_view bytes);

// Sets `bitmap.opaque` when no pixel is translucent.
void markOpaque(Bitmap& bitmap);

}  // namespace engine
