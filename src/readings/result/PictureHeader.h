#pragma once

#include <optional>
#include <string_view>

#include "engine/gfx/Bitmap.h"

// The width and height that a PNG or WebP file declares in its header, read without decoding it, so that a
// downloaded picture can be refused before its pixels are made. Nothing for any other file, or a header cut short.
std::optional<engine::PixelSize> PictureHeaderSize(std::string_view bytes);
