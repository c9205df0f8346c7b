#pragma once

#include <functional>
#include <string>
#include <vector>

#include "portraits/Catalogue.h"
#include "portraits/Raster.h"

namespace portraits {

// A region of a sprite, in its units from its top left.
struct Crop {
    double x = 0, y = 0, width = 0, height = 0;
};

// Draws the crop of a sprite into the raster at (x, y), `scale` pixels to a unit, laying its parts as the app does.
// Parts are drawn from the catalogue; faults go to `faults`.
void drawSprite(Raster& raster, const Catalogue& catalogue, const Sprite& sprite, const Crop& crop, double x, double y,
                double scale, Faults& faults);

// Runs the jobs on up to `threads` threads.
void inParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& job);

}  // namespace portraits
