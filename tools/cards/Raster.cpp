/*
 * Renders SVG text to pixels with librsvg and cairo, and pastes finished images into one PNG
 * sheet. Both functions use cairo's 32-bit premultiplied layout, so what rasterise returns can go
 * straight to writeSheet. The cairo and librsvg objects are C handles and are released by hand on
 * the way out.
 */
#include "cards/Raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>

namespace cards {

std::optional<Image> rasterise(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), gsize(svg.size()), &error);
    if (!handle) {
        if (error) g_error_free(error);
        return std::nullopt;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // librsvg scales the document to fit this rectangle, so width and height decide the
    // resolution, whatever size the SVG declares.
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    if (error) g_error_free(error);
    cairo_destroy(cr);
    g_object_unref(handle);
    std::optional<Image> image;
    if (ok) {
        // Cairo may hold drawing back, so it is flushed before the pixel memory is read directly.
        cairo_surface_flush(surface);
        Image out{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        // A cairo row may be padded beyond width * 4 bytes; copying row by row drops the padding
        // and leaves the pixels tightly packed.
        for (int y = 0; y < height; ++y)
            std::memcpy(out.pixels.data() + std::size_t(y) * width, data + std::size_t(y) * stride,
                        std::size_t(width) * 4);
        image = std::move(out);
    }
    cairo_surface_destroy(surface);
    return image;
}

bool writeSheet(const std::vector<Image>& images, int columns, const std::filesystem::path& file) {
    if (images.empty() || columns <= 0) return false;
    const int margin = 24;
    int cellW = 0, cellH = 0;
    for (const Image& i : images) cellW = std::max(cellW, i.width), cellH = std::max(cellH, i.height);
    // Rounds up, so 7 images in 3 columns give (7 + 2) / 3 = 3 rows.
    int rows = int((images.size() + columns - 1) / columns);
    int cols = std::min<int>(columns, int(images.size()));
    int width = margin + cols * (cellW + margin), height = margin + rows * (cellH + margin);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0x06 / 255.0, 0x07 / 255.0, 0x1A / 255.0);
    cairo_paint(cr);
    for (std::size_t k = 0; k < images.size(); ++k) {
        const Image& i = images[k];
        // The surface borrows the image's pixels and is only read from, so the const_cast leads to
        // no write.
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(i.pixels.data())), CAIRO_FORMAT_ARGB32, i.width,
            i.height, i.width * 4);
        int x = margin + int(k % columns) * (cellW + margin), y = margin + int(k / columns) * (cellH + margin);
        cairo_set_source_surface(cr, s, x, y);
        cairo_paint(cr);
        cairo_surface_destroy(s);
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace cards
