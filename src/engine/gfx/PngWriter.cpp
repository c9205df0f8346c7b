/*
 * Writes a bitmap to a PNG file through a Cairo surface that borrows its pixels, and logs a
 * warning and returns false when that fails.
 */
#include <cairo.h>

#include "engine/base/Log.h"
#include "engine/gfx/Renderer.h"

namespace engine {

bool writePng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.size.width <= 0 || bitmap.size.height <= 0 || bitmap.pixels.empty()) {
        logWarning("Cannot write {}: the picture is empty", path);
        return false;
    }
    // Cairo keeps pixels exactly as a bitmap does, so it writes them without a copy.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data())), CAIRO_FORMAT_ARGB32,
        bitmap.size.width, bitmap.size.height, bitmap.bytesPerRow());
    // A surface that could not be created carries its error, which this call returns, so the one
    // status covers both steps.
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        logWarning("Cannot write {}: {}", path, cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace engine
