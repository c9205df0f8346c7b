/*
 * Renders a sprite layer by layer into a raster and spreads numbered jobs over threads. Layers go
 * down in their listed order, so a later one covers an earlier one, and a layer that fails becomes
 * a fault while the rest still draw.
 */
#include "portraits/Preview.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace portraits {

// The crop gives just the origin here; its width and height are not read, so the caller sizes the
// raster to cut the picture. With crop.x 430 and scale 0.5, a layer at 500 lands 35 pixels right
// of x.
void drawSprite(Raster& raster, const Catalogue& catalogue, const Sprite& sprite, const Crop& crop, double x, double y,
                double scale, Faults& faults) {
    for (const Placed& layer : sprite.layers) {
        const Part* part = catalogue.part(layer.part);
        if (!part) {
            faults.add(fmt::format("{}: no part {}", sprite.name, layer.part));
            continue;
        }
        std::string svg = part->draw(faults);
        std::string error;
        if (!raster.drawSvg(svg, x + (layer.at.x - crop.x) * scale, y + (layer.at.y - crop.y) * scale,
                            layer.size.width * scale, layer.size.height * scale, error))
            faults.add(fmt::format("{}: {}", part->name, error));
    }
}

// Each thread takes the next index from a shared counter until it reaches `count`, so jobs finish
// in no fixed order and must lock what they share. The call returns once all are done.
void inParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < count;) job(i);
        });
    for (std::thread& w : workers) w.join();
}

}  // namespace portraits
