#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bake/Picture.h"

namespace bake {

// One part of a layered sprite: a picture file drawn once at `pixels` and laid into a rectangle of the sprite.
struct LayerPlan {
    std::string part;  // from the content folder
    PixelSize pixels;  // for an SVG part; a PNG or WebP part keeps its own
    float x = 0, y = 0, width = 0, height = 0;
};

struct LayeredSprite {
    std::string name;
    float width = 0, height = 0;
    std::array<float, 4> slice{0, 0, 0, 0};
    std::vector<LayerPlan> layers;
};

// The sprites of a .layers.toml file (see the content folder's README). Throws a BakeError.
std::vector<LayeredSprite> readLayers(const std::filesystem::path& root, const std::string& name);
// The bundle entry of a part drawn at a size: "_parts/art~portraits~parts~body_3@1400x2560.webp".
std::string partEntry(const std::string& part, PixelSize pixels);

}  // namespace bake
