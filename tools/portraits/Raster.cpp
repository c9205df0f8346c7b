/*
 * Holds a cairo image and its drawing context, and puts SVG documents (through librsvg),
 * rectangles, text and other rasters on it. Positions are pixels from the top left, and later
 * drawing lies over earlier. The cairo types stay behind Surface, so users of the header need none
 * of them.
 */
#include "portraits/Raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdlib>

namespace portraits {

namespace {

// Takes seven characters, "#RRGGBB"; any other length gives black. "#D9B45A" splits into 217, 180
// and 90, which cairo wants as 0.85, 0.71 and 0.35.
void setColour(cairo_t* cr, const std::string& hex) {
    unsigned long v = hex.size() == 7 ? std::strtoul(hex.c_str() + 1, nullptr, 16) : 0;
    cairo_set_source_rgb(cr, ((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0);
}

}  // namespace

struct Raster::Surface {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    ~Surface() {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }
};

Raster::Raster(int width, int height, const std::string& background)
    : _surface(std::make_unique<Surface>()), _width(width), _height(height) {
    _surface->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    _surface->cr = cairo_create(_surface->surface);
    // A new ARGB image starts fully transparent, and an empty background keeps it so.
    if (!background.empty()) fillRect(0, 0, width, height, background);
}

// Defined here because unique_ptr can delete a Surface only where the type is complete.
Raster::~Raster() = default;

// On failure `error` holds the library's message or a short stand-by text; on success it is left
// as it was. The handle and any GError belong to this call and are released on each way out.
bool Raster::drawSvg(const std::string& svg, double x, double y, double width, double height, std::string& error) {
    GError* fault = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &fault);
    if (!handle) {
        error = fault && fault->message ? fault->message : "unreadable";
        if (fault) g_error_free(fault);
        return false;
    }
    // Lengths in physical units need a resolution: at 96 dots an inch, "1in" in a document is 96
    // pixels.
    rsvg_handle_set_dpi(handle, 96);
    RsvgRectangle viewport{x, y, width, height};
    bool drawn = rsvg_handle_render_document(handle, _surface->cr, &viewport, &fault);
    if (!drawn) error = fault && fault->message ? fault->message : "cannot be drawn";
    if (fault) g_error_free(fault);
    g_object_unref(handle);
    return drawn;
}

void Raster::fillRect(double x, double y, double width, double height, const std::string& colour) {
    setColour(_surface->cr, colour);
    cairo_rectangle(_surface->cr, x, y, width, height);
    cairo_fill(_surface->cr);
}

// Cairo centres a stroke on its path, so half the line falls outside the rectangle: 1 pixel for a
// line of 2.
void Raster::frame(double x, double y, double width, double height, const std::string& colour, double line) {
    setColour(_surface->cr, colour);
    cairo_set_line_width(_surface->cr, line);
    cairo_rectangle(_surface->cr, x, y, width, height);
    cairo_stroke(_surface->cr);
}

void Raster::label(double x, double y, const std::string& text, double size, const std::string& colour) {
    cairo_t* cr = _surface->cr;
    setColour(cr, colour);
    cairo_select_font_face(cr, "EB Garamond", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // x is the middle of the text and y its baseline: text 40 wide at x 100 starts at 80.
    cairo_move_to(cr, x - extents.width / 2, y);
    cairo_show_text(cr, text.c_str());
}

// Lays the whole of `from` with its top left at (x, y). Beyond its edges the source counts as
// transparent, so the rest of this raster is untouched.
void Raster::paste(const Raster& from, double x, double y) {
    cairo_set_source_surface(_surface->cr, from._surface->surface, x, y);
    cairo_paint(_surface->cr);
}

bool Raster::writePng(const std::string& file) const {
    // Cairo may hold back drawing; the flush completes it before the pixels are read.
    cairo_surface_flush(_surface->surface);
    return cairo_surface_write_to_png(_surface->surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace portraits
