/*
 * Draws styled shapes into bitmaps with cairo. `shared` finds or makes the picture for a style,
 * and `rasterise` later turns that style into pixels at the size asked for. It scales cairo to the
 * rectangle's own units, then paints fill, edge, hairline and sparkles in that order, so later
 * layers cover earlier ones. For the first three it calls `outline`, which only leaves a path
 * behind; the caller then sets a colour or gradient and fills or strokes it.
 */
#include "engine/ui/Shape.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979;
// Beyond this a shape is surely a mistake; it is drawn no larger.
constexpr int kMaxSide = 4096;

// Spreads the colours evenly from 0 to 1, so three stops land at 0, 0.5 and 1. A lone colour is
// handled apart, because the division by `stops.size() - 1` would be by zero.
void addStops(cairo_pattern_t* pattern, const std::vector<Color>& stops) {
    if (stops.size() == 1) {
        const Color& c = stops[0];
        cairo_pattern_add_color_stop_rgba(pattern, 0, c.r, c.g, c.b, c.a);
        cairo_pattern_add_color_stop_rgba(pattern, 1, c.r, c.g, c.b, c.a);
        return;
    }
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const Color& c = stops[i];
        cairo_pattern_add_color_stop_rgba(pattern, static_cast<double>(i) / (stops.size() - 1), c.r, c.g, c.b, c.a);
    }
}

// The outline of the shape inset by `inset` on every side, in a space of w by h with y down.
void outline(cairo_t* cr, const ShapeStyle& s, double w, double h, double inset) {
    double x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
    // When the inset leaves no room, no path is added. cairo_fill and cairo_stroke clear the path
    // they used, so the caller then paints nothing instead of the previous outline.
    if (x1 <= x0 || y1 <= y0) return;
    // The radius is cut to half the shorter side: a radius of 1000 on a bar of 200 by 22 becomes
    // 11, which makes the ends half circles.
    double r = std::min({static_cast<double>(s.radius), (x1 - x0) / 2, (y1 - y0) / 2});
    cairo_new_path(cr);
    switch (s.kind) {
        case ShapeKind::RoundedRect:
            if (r <= 0) {
                cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
                break;
            }
            // With y down, growing angles run clockwise. The arcs go round from the upper right
            // corner, and cairo joins the end of one to the start of the next with a straight
            // line.
            cairo_arc(cr, x1 - r, y0 + r, r, -kPi / 2, 0);
            cairo_arc(cr, x1 - r, y1 - r, r, 0, kPi / 2);
            cairo_arc(cr, x0 + r, y1 - r, r, kPi / 2, kPi);
            cairo_arc(cr, x0 + r, y0 + r, r, kPi, 3 * kPi / 2);
            cairo_close_path(cr);
            break;
        case ShapeKind::Scooped:
            // Each corner is a quarter circle centred on the corner itself, bowing inwards.
            r = std::max(0.0, r - inset * 0.5);
            // The radius has shrunk by half the inset: on a large panel of radius 20, an inset of
            // 2.5 gives 18.75 and one of 11 gives 14.5. The negative arcs run against the
            // direction of the outline, which turns the curve inwards.
            cairo_move_to(cr, x0 + r, y0);
            cairo_line_to(cr, x1 - r, y0);
            cairo_arc_negative(cr, x1, y0, r, kPi, kPi / 2);
            cairo_line_to(cr, x1, y1 - r);
            cairo_arc_negative(cr, x1, y1, r, 3 * kPi / 2, kPi);
            cairo_line_to(cr, x0 + r, y1);
            cairo_arc_negative(cr, x0, y1, r, 0, -kPi / 2);
            cairo_line_to(cr, x0, y0 + r);
            cairo_arc_negative(cr, x0, y0, r, kPi / 2, 0);
            cairo_close_path(cr);
            break;
        case ShapeKind::Lozenge: {
            // Insets run parallel to the outer outline, so the edge and the hairline keep an even width.
            double point = std::min(h * 0.4, w / 2), half = h / 2;
            // `side` is how far the left point moves in so that the slanted sides shift by `inset`
            // measured at right angles; `flat` is where the shifted side meets the inset top. For
            // 200 by 60 with inset 5, `point` is 24 and `half` 30, so `side` is about 6.4 and
            // `flat` about 26.4.
            double side = inset * std::hypot(point, half) / half;
            double flat = side + point * (half - inset) / half;
            cairo_move_to(cr, flat, y0);
            cairo_line_to(cr, w - flat, y0);
            cairo_line_to(cr, w - side, half);
            cairo_line_to(cr, w - flat, y1);
            cairo_line_to(cr, flat, y1);
            cairo_line_to(cr, side, half);
            cairo_close_path(cr);
            break;
        }
        case ShapeKind::Ellipse:
            // A unit circle is stretched into the ellipse. The scale is undone before the caller
            // strokes, or the line would be thicker along the longer axis; the path itself
            // survives cairo_restore.
            cairo_save(cr);
            cairo_translate(cr, (x0 + x1) / 2, (y0 + y1) / 2);
            cairo_scale(cr, (x1 - x0) / 2, (y1 - y0) / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            cairo_close_path(cr);
            break;
        case ShapeKind::Triangle:
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y0);
            cairo_line_to(cr, (x0 + x1) / 2, y1);
            cairo_close_path(cr);
            break;
    }
}

// Fills a star with the colour already set on `cr`. Both control points of each curve sit at the
// same spot near the centre, 0.12 of `r` away on each axis, which pulls the sides in and leaves
// four sharp tips.
void sparkle(cairo_t* cr, double x, double y, double r) {
    double k = r * 0.12;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + k, y - k, x + k, y - k, x + r, y);
    cairo_curve_to(cr, x + k, y + k, x + k, y + k, x, y + r);
    cairo_curve_to(cr, x - k, y + k, x - k, y + k, x - r, y);
    cairo_curve_to(cr, x - k, y - k, x - k, y - k, x, y - r);
    cairo_close_path(cr);
    cairo_fill(cr);
}

}  // namespace

ShapePicture::ShapePicture(ShapeStyle style)
    : Picture({.parallel = true, .reshapes = true}), _style(std::move(style)) {}

std::shared_ptr<const Picture> ShapePicture::shared(const ShapeStyle& style) {
    // Widgets use a handful of styles, so a short list searched in order serves.
    static std::vector<std::shared_ptr<const ShapePicture>> known;
    // The defaulted comparison covers all fields, so styles that differ only in edge width get
    // separate pictures. Entries stay in the list for the life of the program.
    for (auto& picture : known)
        if (picture->style() == style) return picture;
    known.push_back(std::make_shared<ShapePicture>(style));
    return known.back();
}

SharedBitmap ShapePicture::rasterise(const RasterRequest& request) const {
    int pw = std::min(request.pixels.width, kMaxSide), ph = std::min(request.pixels.height, kMaxSide);
    // A request without area gives null, which also keeps the scale below from dividing by zero.
    if (pw <= 0 || ph <= 0 || request.units.x <= 0 || request.units.y <= 0) return nullptr;

    // Cairo draws straight into this bitmap's memory, so the bitmap has to outlive the surface.
    auto bitmap = std::make_shared<Bitmap>(PixelSize{pw, ph});
    // Premultiplied native-endian ARGB words, as a Bitmap holds them; the stride of 32-bit pixels is unpadded.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap->pixels.data()), CAIRO_FORMAT_ARGB32, pw, ph, pw * 4);
    cairo_t* cr = cairo_create(surface);
    // Drawn in the rectangle's own units, y down.
    cairo_scale(cr, pw / request.units.x, ph / request.units.y);
    // Both sizes are in units, not pixels. When kMaxSide has cut the pixel size, the whole shape
    // still fits, only with fewer pixels per unit.
    double w = request.units.x, h = request.units.y;
    const ShapeStyle& s = _style;

    // An edge width counts only when there are edge colours; otherwise the fill reaches the
    // rectangle's border.
    double edge = s.edge.empty() ? 0 : s.edgeWidth;
    if (!s.fill.empty()) {
        // The fill ends under the middle of the edge stroke, so its colour neither shows outside
        // the edge nor leaves a gap inside it.
        outline(cr, s, w, h, edge > 0 ? edge / 2 : 0);
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
        addStops(fill, s.fill);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
    }
    if (edge > 0) {
        // A stroke lies half on each side of its path. On a straight side, an edge of 5 drawn at
        // inset 2.5 covers exactly the outermost 5 units.
        outline(cr, s, w, h, edge / 2);
        // The gradient runs diagonally and ends at 0.6 of the width on the bottom line. Cairo pads
        // gradients by default, so points beyond its end keep the last colour.
        cairo_pattern_t* stroke = cairo_pattern_create_linear(0, 0, w * 0.6, h);
        addStops(stroke, s.edge);
        cairo_set_source(cr, stroke);
        cairo_set_line_width(cr, edge);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
        cairo_pattern_destroy(stroke);
    }
    if (s.hairline.a > 0 && s.hairlineWidth > 0) {
        outline(cr, s, w, h, s.hairlineInset);
        cairo_set_source_rgba(cr, s.hairline.r, s.hairline.g, s.hairline.b, s.hairline.a);
        cairo_set_line_width(cr, s.hairlineWidth);
        cairo_stroke(cr);
    }
    if (s.sparkle.a > 0 && s.sparkleSize > 0) {
        cairo_set_source_rgba(cr, s.sparkle.r, s.sparkle.g, s.sparkle.b, s.sparkle.a);
        // With an edge of 5 the stars are centred 4 units in from the sides, on the edge itself. A
        // star of size 11 then reaches past the bitmap and is cut off there.
        double m = edge > 0 ? edge * 0.8 : s.sparkleSize;
        for (double x : {m, w - m})
            for (double y : {m, h - m}) sparkle(cr, x, y, s.sparkleSize);
    }

    cairo_destroy(cr);
    // Flushing finishes pending drawing into the bitmap's memory before the surface is released.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return bitmap;
}

}  // namespace engine
