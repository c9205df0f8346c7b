#include "engine/gfx/Compose.h"

#include <cairo.h>

#include <algorithm>
#include <list>

#include "engine/base/Workers.h"
#include "engine/gfx/ImageDecoder.h"

namespace engine {
namespace {

// Cairo only reads the sources, but its interface has no constant surfaces.
cairo_surface_t* wrap(const Bitmap& bitmap) {
    return cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data())), CAIRO_FORMAT_ARGB32,
        bitmap.size.width, bitmap.size.height, bitmap.bytesPerRow());
}

}  // namespace

namespace {

// Halves `source`, beginning `dx`, `dy` pixels before it. Pixels outside it are transparent, or on `grid` false its
// last row and column stand for what lies beyond them.
Bitmap halve(const Bitmap& source, int dx, int dy, bool grid) {
    PixelSize size{(source.size.width + dx + 1) / 2, (source.size.height + dy + 1) / 2};
    Bitmap result(size);
    int width = source.size.width, height = source.size.height;
    const std::vector<std::uint32_t> clear(width, 0u);
    auto rowAt = [&](int y) {
        if (y >= height) return grid ? clear.data() : source.row(height - 1);
        return y < 0 ? clear.data() : source.row(y);
    };
    auto at = [&](const std::uint32_t* row, int x) {
        if (x >= width) return grid ? 0u : row[width - 1];
        return x < 0 ? 0u : row[x];
    };
    auto halveRows = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            const std::uint32_t* a = rowAt(2 * y - dy);
            const std::uint32_t* b = rowAt(2 * y + 1 - dy);
            std::uint32_t* out = result.row(y);
            for (int x = 0; x < size.width; ++x) {
                int x0 = 2 * x - dx;
                std::uint32_t p[4] = {at(a, x0), at(a, x0 + 1), at(b, x0), at(b, x0 + 1)};
                // Two channels at a time: each sum of four takes at most ten bits.
                std::uint32_t rb = 0x00020002u, ag = 0x00020002u;
                for (std::uint32_t q : p) rb += q & 0x00ff00ffu, ag += q >> 8 & 0x00ff00ffu;
                out[x] = (rb >> 2 & 0x00ff00ffu) | (ag << 6 & 0xff00ff00u);
            }
        }
    };
    // A portrait's layer takes milliseconds: its bands of rows are halved side by side.
    constexpr long long kBandPixels = 1 << 17;
    long long pixels = static_cast<long long>(size.width) * size.height;
    int bands = static_cast<int>(std::clamp<long long>(pixels / kBandPixels, 1, 16));
    Workers::shared().parallelFor(static_cast<std::size_t>(bands), [&](std::size_t band) {
        int b = static_cast<int>(band);
        halveRows(size.height * b / bands, size.height * (b + 1) / bands);
    });
    result.opaque = source.opaque && (!grid || (dx == 0 && dy == 0 && width % 2 == 0 && height % 2 == 0));
    return result;
}

}  // namespace

Bitmap halveBitmap(const Bitmap& source) {
    return halve(source, 0, 0, false);
}

Bitmap halveOnGrid(const Bitmap& source, bool shiftX, bool shiftY) {
    return halve(source, shiftX ? 1 : 0, shiftY ? 1 : 0, true);
}

int halvingsBefore(PixelSize source, Vec2 target) {
    int halvings = 0;
    // A single pixel halves no further, however small the target.
    for (; source.width > 2 * target.x && source.height > 2 * target.y && (source.width > 1 || source.height > 1);
         ++halvings)
        source = {(source.width + 1) / 2, (source.height + 1) / 2};
    return halvings;
}

Bitmap composeBitmap(PixelSize size, std::span<const Placement> placements) {
    Bitmap result(size);
    if (size.width <= 0 || size.height <= 0) return result;
    cairo_surface_t* target = wrap(result);
    cairo_t* cr = cairo_create(target);
    std::list<Bitmap> shrunk;
    for (Placement p : placements) {
        if (!p.source || p.source->pixels.empty() || p.from.empty() || p.to.empty()) continue;
        // A whole picture made much smaller is first halved, which is far quicker than filtering it all at once
        // and looks the same.
        bool entire = p.from.x == 0 && p.from.y == 0 && p.from.width == p.source->size.width &&
                      p.from.height == p.source->size.height;
        for (int i = entire ? halvingsBefore(p.source->size, p.to.size()) : 0; i > 0; --i) {
            shrunk.push_back(halveBitmap(*p.source));
            p.source = &shrunk.back();
            p.from = {0, 0, static_cast<float>(p.source->size.width), static_cast<float>(p.source->size.height)};
        }
        cairo_surface_t* whole = wrap(*p.source);
        // Sampling stays within the part, so that a stretched part does not smear its neighbours into itself.
        cairo_surface_t* source =
            cairo_surface_create_for_rectangle(whole, p.from.x, p.from.y, p.from.width, p.from.height);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
        // Padding keeps the edges from fading into transparency when they are stretched.
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
        // The pattern's matrix maps the target's space onto the part's.
        cairo_matrix_t matrix;
        cairo_matrix_init_identity(&matrix);
        cairo_matrix_scale(&matrix, p.from.width / p.to.width, p.from.height / p.to.height);
        cairo_matrix_translate(&matrix, -p.to.x, -p.to.y);
        cairo_pattern_set_matrix(pattern, &matrix);
        cairo_set_source(cr, pattern);
        cairo_rectangle(cr, p.to.x, p.to.y, p.to.width, p.to.height);
        cairo_fill(cr);
        cairo_pattern_destroy(pattern);
        cairo_surface_destroy(source);
        cairo_surface_destroy(whole);
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    return result;
}

SharedBitmap scaleBitmap(const SharedBitmap& source, PixelSize size) {
    if (!source || source->size == size) return source;
    float w = static_cast<float>(source->size.width), h = static_cast<float>(source->size.height);
    Placement whole{
        source.get(), {0, 0, w, h}, {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)}};
    auto scaled = std::make_shared<Bitmap>(composeBitmap(size, {&whole, 1}));
    scaled->opaque = source->opaque;
    return scaled;
}

PixelSize sizeWorthMaking(PixelSize natural, PixelSize requested) {
    // A small reduction is left to the renderer too: it costs less than keeping a second copy.
    constexpr float kSlack = 0.85f;
    bool smaller = requested.width > 0 && requested.height > 0 && requested.width < natural.width * kSlack &&
                   requested.height < natural.height * kSlack;
    return smaller ? requested : natural;
}

}  // namespace engine
