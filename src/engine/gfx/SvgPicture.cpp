/*
 * Parses SVG bytes once into a librsvg handle with a checked size, then draws that handle through
 * cairo into a new bitmap for each request. The size settled while parsing is what callers are
 * told and also the viewport that drawing stretches. Requests may run in parallel, so they take
 * turns on the shared handle.
 */
#include "engine/gfx/SvgPicture.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <mutex>
#include <stdexcept>

#include "engine/gfx/ImageDecoder.h"

namespace engine {

struct SvgPicture::Document {
    RsvgHandle* handle = nullptr;
    Vec2 size;
    // A handle draws on one thread at a time.
    mutable std::mutex drawing;

    ~Document() {
        // Null when parsing failed, since the document is created before its handle.
        if (handle) g_object_unref(handle);
    }
};

std::shared_ptr<SvgPicture> SvgPicture::parse(const std::string& bytes, std::string& error) {
    GError* failure = nullptr;
    auto document = std::make_unique<Document>();
    document->handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &failure);
    if (!document->handle) {
        error = failure ? failure->message : "the drawing is broken";
        if (failure) g_error_free(failure);
        return nullptr;
    }
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document->handle, &width, &height)) {
        // Without an absolute size, the view box tells the proportions and a size to start from.
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(document->handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                             &viewBox);
        if (hasViewBox) width = viewBox.width, height = viewBox.height;
    }
    // Written as a negated test so that NaN fails too, as do the zeros left when there is no view
    // box. Drawing divides by these sides.
    if (!(width > 0 && height > 0 && width <= kMaxDecodedSide && height <= kMaxDecodedSide)) {
        error = fmt::format("the drawing has no usable size ({}x{})", width, height);
        return nullptr;
    }
    document->size = {static_cast<float>(width), static_cast<float>(height)};
    // The constructor is private, which std::make_shared could not call.
    return std::shared_ptr<SvgPicture>(new SvgPicture(std::move(document)));
}

SvgPicture::SvgPicture(std::unique_ptr<Document> document)
    : Picture({.parallel = true}), _document(std::move(document)) {}

// Defaulted here because destroying the document needs its complete type.
SvgPicture::~SvgPicture() = default;

Vec2 SvgPicture::size() const {
    return _document->size;
}

SharedBitmap SvgPicture::rasterise(const RasterRequest& request) const {
    PixelSize pixels = request.pixels;
    if (pixels.width <= 0 || pixels.height <= 0) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(pixels);
    // Cairo draws straight into the bitmap's own memory, so the bitmap must outlive the surface.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap->pixels.data()),
                                            CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, bitmap->bytesPerRow());
    cairo_t* cr = cairo_create(surface);
    Vec2 size = _document->size;
    // A 200x100 drawing asked for at 400x100 is scaled by 2 across and 1 down.
    cairo_scale(cr, pixels.width / size.x, pixels.height / size.y);
    RsvgRectangle viewport{0, 0, size.x, size.y};
    GError* failure = nullptr;
    bool drawn;
    {
        std::lock_guard lock(_document->drawing);
        drawn = rsvg_handle_render_document(_document->handle, cr, &viewport, &failure);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    // Checked after the cairo objects are released, so that throwing does not leak them.
    if (!drawn) {
        std::string reason = failure ? failure->message : "unknown";
        if (failure) g_error_free(failure);
        throw std::runtime_error(fmt::format("a drawing failed: {}", reason));
    }
    markOpaque(*bitmap);
    return bitmap;
}

}  // namespace engine
