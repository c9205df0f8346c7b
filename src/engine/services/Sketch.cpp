/*
 * Records shapes as a list and turns them into a bitmap of any requested size with cairo and
 * Pango. The drawing methods append a shape and call `changed`; `rasterise` replays the list in
 * order, so later shapes cover earlier ones. Coordinates are in the sketch's own units with y
 * pointing up, and are flipped and scaled only while rasterising. `measureHeight` and the drawing
 * of text share `unhinted` and `styleLayout`, so that callers can size areas by the height the
 * text will really take.
 */
#include "engine/services/Sketch.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979;

void setColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Strokes the path kept by a fill with the shape's outline, when it has one, and ends the path.
template <typename ShapeT>
void strokeOutline(cairo_t* cr, const ShapeT& s) {
    // A zero width or a fully transparent colour means no outline.
    if (s.width > 0 && s.outline.a > 0) {
        setColor(cr, s.outline);
        cairo_set_line_width(cr, s.width);
        cairo_stroke(cr);
    }
    // Stroking already consumes the path; this drops it when nothing was stroked, or it would join
    // the next shape.
    cairo_new_path(cr);
}

// Builds the path in cairo's coordinates, y down, clockwise from the top right corner; cairo joins
// the arcs with straight edges. The radius is limited to half the shorter side, so 56 on a panel
// 10 high becomes 5.
void roundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    // Starts afresh, so that no line runs from an earlier point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Text is measured and drawn with unhinted metrics, so that it breaks at the same words at every size.
void unhinted(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

// Everything that affects line breaks and heights is set here, for measuring and drawing alike; a
// setting made in only one of them would let the text outgrow its measured area.
void styleLayout(PangoLayout* layout, const std::string& text, float width, const SketchText& style) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.serif ? "Noto Serif CJK JP,serif" : "Noto Sans CJK JP,sans-serif");
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in the sketch's units rather than points, so it does not depend on a
    // screen resolution. Pango counts in 1024ths: a size of 36 becomes 36864.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // The layout keeps its own copy of the description.
    pango_font_description_free(font);
    pango_layout_set_width(layout, int(width * PANGO_SCALE));
    // Breaks between words, and inside a word only when it is too long for a line, as a web
    // address can be.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // Every line as high as the others, whatever font its characters come from: an emoji's font is far taller.
    PangoAttrList* attributes = pango_attr_list_new();
    // With a size of 36 and a spacing of 1.3, each line is 36 * 1.45 * 1.3, about 67.9 units high.
    // The list takes ownership of the attribute.
    pango_attr_list_insert(
        attributes, pango_attr_line_height_new_absolute(int(style.size * 1.45f * style.lineSpacing * PANGO_SCALE)));
    if (style.underline) pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list.
    pango_attr_list_unref(attributes);
    pango_layout_set_alignment(layout, style.align == SketchText::Align::Centre  ? PANGO_ALIGN_CENTER
                                       : style.align == SketchText::Align::Right ? PANGO_ALIGN_RIGHT
                                                                                 : PANGO_ALIGN_LEFT);
    // The length is given in bytes, so UTF-8 text needs no terminator.
    pango_layout_set_text(layout, text.data(), int(text.size()));
}

}  // namespace

Sketch::Sketch(Vec2 size) : Picture({}), _size(size) {}

void Sketch::clear() {
    _shapes.clear();
    changed();
}

// The fill runs from `top` to `bottom` as a vertical gradient; equal colours give a plain fill.
void Sketch::panel(Rect area, float radius, Color top, Color bottom, Color outline, float outlineWidth) {
    _shapes.push_back({.kind = Shape::Panel,
                       .area = area,
                       .radius = radius,
                       .top = top,
                       .bottom = bottom,
                       .outline = outline,
                       .width = outlineWidth});
    changed();
}

void Sketch::circle(Vec2 centre, float radius, Color fill, Color outline, float outlineWidth) {
    // One record serves every kind of shape, so a circle keeps its centre in `from` and its fill
    // in `top`.
    _shapes.push_back({.kind = Shape::Circle,
                       .radius = radius,
                       .top = fill,
                       .outline = outline,
                       .width = outlineWidth,
                       .from = centre});
    changed();
}

// `share` is the part of the full turn to draw; values outside 0 to 1 are clamped when
// rasterising.
void Sketch::ring(Vec2 centre, float radius, float share, Color color, float width) {
    _shapes.push_back(
        {.kind = Shape::Ring, .radius = radius, .outline = color, .width = width, .share = share, .from = centre});
    changed();
}

void Sketch::line(Vec2 from, Vec2 to, Color color, float width) {
    _shapes.push_back({.kind = Shape::Line, .outline = color, .width = width, .from = from, .to = to});
    changed();
}

void Sketch::sparkle(Vec2 centre, float radius, Color color) {
    _shapes.push_back({.kind = Shape::Sparkle, .radius = radius, .top = color, .from = centre});
    changed();
}

// Lines are broken only when rasterising, at the area's width; what does not fit the area is
// clipped.
void Sketch::text(std::string text, Rect area, SketchText style) {
    _shapes.push_back({.kind = Shape::Text, .area = area, .text = std::move(text), .style = style});
    changed();
}

// Needs no surface: the context comes from cairo's default font map. The logical extents count
// whole line heights, not just the inked parts, so the result does not depend on which letters the
// text has.
float Sketch::measureHeight(const std::string& text, float width, const SketchText& style) {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    unhinted(context);
    PangoLayout* layout = pango_layout_new(context);
    styleLayout(layout, text, width, style);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // Both objects belong to this function and are released before it returns.
    g_object_unref(layout);
    g_object_unref(context);
    return float(logical.height) / PANGO_SCALE;
}

// Returns null for an empty target or a sketch without size, which also keeps the scaling below
// from dividing by zero.
SharedBitmap Sketch::rasterise(const RasterRequest& request) const {
    PixelSize px = request.pixels;
    if (px.width <= 0 || px.height <= 0 || _size.x <= 0 || _size.y <= 0) return nullptr;
    auto bitmap = std::make_shared<Bitmap>(px);
    // Cairo draws straight into the bitmap's own memory, so the bitmap must stay alive until the
    // surface is destroyed.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap->pixels.data()),
                                            CAIRO_FORMAT_ARGB32, px.width, px.height, bitmap->bytesPerRow());
    cairo_t* cr = cairo_create(surface);
    // After this, everything is given in sketch units: 1080 units on 540 pixels scale by 0.5, line
    // widths and text included. Each axis has its own factor, so a target of other proportions
    // stretches the picture.
    cairo_scale(cr, double(px.width) / _size.x, double(px.height) / _size.y);
    const double H = _size.y;  // shapes are y up; cairo is y down

    for (const auto& s : _shapes) {
        switch (s.kind) {
            case Shape::Panel: {
                // `top()` is the upper edge, which after the flip is the smaller y that cairo
                // starts from. In a sketch 260 high, an area from 100 to 120 starts at 140.
                double x = s.area.x, y = H - s.area.top(), w = s.area.width, h = s.area.height;
                roundedPath(cr, x, y, w, h, s.radius);
                cairo_pattern_t* fill = cairo_pattern_create_linear(0, y, 0, y + h);
                cairo_pattern_add_color_stop_rgba(fill, 0, s.top.r, s.top.g, s.top.b, s.top.a);
                cairo_pattern_add_color_stop_rgba(fill, 1, s.bottom.r, s.bottom.g, s.bottom.b, s.bottom.a);
                cairo_set_source(cr, fill);
                // Keeps the path, which `strokeOutline` needs for the rim.
                cairo_fill_preserve(cr);
                // The context holds its own reference to the pattern.
                cairo_pattern_destroy(fill);
                strokeOutline(cr, s);
                break;
            }
            case Shape::Circle:
                cairo_new_path(cr);
                cairo_arc(cr, s.from.x, H - s.from.y, s.radius, 0, 2 * kPi);
                setColor(cr, s.top);
                cairo_fill_preserve(cr);
                strokeOutline(cr, s);
                break;
            case Shape::Ring:
                cairo_new_path(cr);
                // Starts at twelve o'clock and runs clockwise, since y points down here; a share
                // of 0.25 ends at three o'clock.
                cairo_arc(cr, s.from.x, H - s.from.y, s.radius, -kPi / 2, -kPi / 2 + 2 * kPi * clamp01(s.share));
                setColor(cr, s.outline);
                cairo_set_line_width(cr, s.width);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
                break;
            case Shape::Line:
                cairo_move_to(cr, s.from.x, H - s.from.y);
                cairo_line_to(cr, s.to.x, H - s.to.y);
                setColor(cr, s.outline);
                cairo_set_line_width(cr, s.width);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
                break;
            case Shape::Sparkle: {
                // A star with four points. Each curve runs from one tip to the next with its
                // control points near the centre, which draws the sides inwards; `w` sets how
                // thick the middle is, 4.4 for a radius of 20.
                double cx = s.from.x, cy = H - s.from.y, r = s.radius, w = r * 0.22;
                cairo_move_to(cr, cx, cy - r);
                cairo_curve_to(cr, cx + w * 0.3, cy - w, cx + w, cy - w * 0.3, cx + r, cy);
                cairo_curve_to(cr, cx + w, cy + w * 0.3, cx + w * 0.3, cy + w, cx, cy + r);
                cairo_curve_to(cr, cx - w * 0.3, cy + w, cx - w, cy + w * 0.3, cx - r, cy);
                cairo_curve_to(cr, cx - w, cy - w * 0.3, cx - w * 0.3, cy - w, cx, cy - r);
                cairo_close_path(cr);
                setColor(cr, s.top);
                cairo_fill(cr);
                break;
            }
            case Shape::Text: {
                // The clip cuts off text that is too long for its area, as the share sheet's
                // capped text relies on. Without the restore it would also cut every later shape.
                cairo_save(cr);
                cairo_rectangle(cr, s.area.x, H - s.area.top(), s.area.width, s.area.height);
                cairo_clip(cr);
                PangoLayout* layout = pango_cairo_create_layout(cr);
                unhinted(pango_layout_get_context(layout));
                // The font options were changed after the layout was made, so the layout has to be
                // told to drop what it worked out with the old ones.
                pango_layout_context_changed(layout);
                styleLayout(layout, s.text, s.area.width, s.style);
                // Pango places the layout's upper left corner at the current point.
                cairo_move_to(cr, s.area.x, H - s.area.top());
                setColor(cr, s.style.color);
                pango_cairo_show_layout(cr, layout);
                g_object_unref(layout);
                cairo_restore(cr);
                break;
            }
        }
    }
    cairo_destroy(cr);
    // Completes any pending drawing into the bitmap's memory before the pixels are handed out.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return bitmap;
}

namespace house {

// Draws a button with fully rounded ends out of ordinary sketch shapes: the primary one filled
// with gold under a dark label, the other navy with a golden rim.
void button(Sketch& sketch, Rect area, const std::string& label, bool primary, bool pressed) {
    float radius = area.height / 2;
    float dim = pressed ? 0.82f : 1.f;
    // Darkens the colour channels only; the alpha stays, so a pressed button does not become more
    // transparent.
    auto shade = [&](Color c) { return Color{c.r * dim, c.g * dim, c.b * dim, c.a}; };
    SketchText style{.size = area.height * 0.34f, .bold = true, .align = SketchText::Align::Centre};
    if (primary) {
        sketch.panel(area, radius, shade(kGoldPale), shade(kGoldDeep), shade(kGoldPale).withAlpha(0.8f), 2);
        style.color = kNight;
    } else {
        sketch.panel(area, radius, shade(kNavyLight).withAlpha(0.9f), shade(kNavy).withAlpha(0.9f), shade(kGold), 3);
        style.color = kGoldPale;
    }
    // The label keeps clear of the rounded ends, and its measured height centres it vertically,
    // since Pango sets text from the top of its area. A label that wraps is centred as a block.
    float textHeight = Sketch::measureHeight(label, area.width - 2 * radius, style);
    Rect text{area.x + radius, area.centre().y - textHeight / 2, area.width - 2 * radius, textHeight};
    sketch.text(label, text, style);
}

}  // namespace house

}  // namespace engine
