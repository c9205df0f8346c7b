/*
 * Turns HTML text into a picture that can be scrolled and tapped, with litehtml parsing and laying
 * out, Pango shaping the text and Cairo painting. The page fetches nothing itself: parsing notes
 * the style sheets and pictures it lacks, the owner reads those lists and hands the contents back,
 * and the page then parses or lays out again. Each such change notifies the shared picture, which
 * calls back into the page to paint when a bitmap is wanted. One drawing path serves both painting
 * and collecting the visible text, and a pointer to the word list selects which of the two is
 * happening.
 */
#include "engine/services/WebPage.h"

#include <cairo.h>
#include <litehtml/litehtml.h>
#include <litehtml/url.h>
#include <pango/pangocairo.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/gfx/Picture.h"

namespace engine {

namespace {

// What every page starts from: the usual look of HTML's elements, in a Japanese face.
constexpr const char* kDefaultStyle = R"(
html { display: block; }
head, script, style, link, meta, title, template, noscript { display: none; }
body { display: block; margin: 8px; line-height: 1.6; }
div, p, section, article, header, footer, nav, main, aside, address, blockquote, figure, figcaption, form, fieldset,
dl, dt, dd, ul, ol, h1, h2, h3, h4, h5, h6, pre, hr, center, details, summary { display: block; }
li { display: list-item; }
p, dl, blockquote, figure, pre { margin-top: 1em; margin-bottom: 1em; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4 { margin: 1.33em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.67em 0; font-weight: bold; }
h6 { font-size: 0.67em; margin: 2.33em 0; font-weight: bold; }
ul, ol { margin: 1em 0; padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; margin: 0; }
dd { margin-left: 40px; }
blockquote { margin-left: 40px; margin-right: 40px; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: smaller; }
big { font-size: larger; }
sub { vertical-align: sub; font-size: smaller; }
sup { vertical-align: super; font-size: smaller; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
a:link, a { color: #1a5fb4; text-decoration: underline; cursor: pointer; }
center { text-align: center; }
hr { border: 1px inset #ccc; margin: 0.5em auto; }
img { display: inline-block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
caption { display: table-caption; text-align: center; }
input, button, select, textarea { display: inline-block; }
br { display: block; }
)";

// The faces that stand for the generic names; the Japanese faces cover Latin too.
std::string families(const std::string& list) {
    // Builds a Pango family list from a CSS one: quotes go, generic names are swapped for real
    // faces, and a Japanese sans face closes the list as the last resort. For example, `Foo,
    // serif` becomes `Foo,Noto Serif CJK JP,Noto Sans CJK JP`, and an empty list gives just the
    // last resort.
    std::string out;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        std::string name = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '"' || c == '\''; }), name.end());
        litehtml::trim(name);
        std::string lower = name;
        litehtml::lcase(lower);
        if (lower == "serif")
            name = "Noto Serif CJK JP";
        else if (lower == "sans-serif" || lower == "system-ui" || lower == "-apple-system")
            name = "Noto Sans CJK JP";
        else if (lower == "monospace")
            name = "Noto Sans Mono CJK JP";
        // Empty entries, as from a doubled or trailing comma, are dropped here, so the result has
        // no empty names.
        if (!name.empty()) out += (out.empty() ? "" : ",") + name;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out + (out.empty() ? "" : ",") + "Noto Sans CJK JP";
}

// Turns hinting off so that glyph advances grow in proportion to the scale. Text is measured at
// one pixel per unit but painted at whatever scale the bitmap asks for; with hinted advances, the
// painted words could come out wider or narrower than the boxes laid out for them.
void unhintedMetrics(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

// What a litehtml font handle points to. It owns its Pango description and frees it, so a copy
// would free it twice; the fonts are therefore held by unique_ptr. Ascent and descent are whole
// units, rounded up, and decoration is a set of litehtml's flag bits.
struct Font {
    PangoFontDescription* description = nullptr;
    int ascent = 0, descent = 0;
    unsigned decoration = 0;

    ~Font() {
        if (description) pango_font_description_free(description);
    }
};

// A plain handle that frees nothing by itself: the page's image map owns the surface, which is
// released when the entry is replaced or the page is destroyed.
struct Image {
    cairo_surface_t* surface = nullptr;
    int width = 0, height = 0;
};

// Decodes from memory by feeding Cairo through a read callback, and returns null for anything that
// is not a readable PNG. The caller owns the returned surface.
cairo_surface_t* decodePng(const std::string& bytes) {
    struct Reader {
        const std::string* data;
        std::size_t at = 0;
    } reader{&bytes};
    auto read = [](void* closure, unsigned char* out, unsigned int length) -> cairo_status_t {
        auto* r = static_cast<Reader*>(closure);
        // Cairo expects exactly the length it asked for, so a request past the end is an error and
        // not a short read. Truncated and empty data both end here.
        if (r->at + length > r->data->size()) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(out, r->data->data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &reader);
    // Cairo reports failure through an error surface and not a null pointer, so the status has to
    // be checked, and the failed surface still has to be released.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

// Decodes straight into the memory of a Cairo surface and then fixes up the alpha. Returns null
// when the header or the pixel data cannot be read; otherwise the caller owns the surface.
cairo_surface_t* decodeWebp(const std::string& bytes) {
    int width = 0, height = 0;
    auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (!WebPGetInfo(data, bytes.size(), &width, &height)) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    int stride = cairo_image_surface_get_stride(surface);
    // Cairo requires a flush before its pixels are written directly, and the matching mark_dirty
    // afterwards, so that it does not rely on stale contents.
    cairo_surface_flush(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    if (!WebPDecodeBGRAInto(data, bytes.size(), pixels, std::size_t(stride) * height, stride)) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // WebP gives straight alpha while Cairo's ARGB32 wants colours already multiplied by it;
    // without this pass, translucent edges would come out too bright. Adding 127 rounds to the
    // nearest value: a channel of 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + std::size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x], a = p >> 24;
            auto premultiplied = [&](int shift) { return (((p >> shift) & 0xff) * a + 127) / 255; };
            row[x] = (a << 24) | (premultiplied(16) << 16) | (premultiplied(8) << 8) | premultiplied(0);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Adds a closed outline to the current path, running clockwise from the top left, and leaves
// filling or clipping to the caller. It does not clear the path first, which lets draw_borders put
// two outlines into one fill.
void roundedPath(cairo_t* cr, const litehtml::position& p, const litehtml::border_radiuses& r) {
    double x = p.x, y = p.y, w = p.width, h = p.height;
    // A radius is held to half the shorter side so that neighbouring arcs cannot overlap: a box of
    // 100 by 20 with radius 30 gets corners of 10.
    auto clampR = [&](int v) { return std::min<double>(v, std::min(w, h) / 2); };
    double tl = clampR(r.top_left_x), tr = clampR(r.top_right_x), br = clampR(r.bottom_right_x),
           bl = clampR(r.bottom_left_x);
    constexpr double kPi = 3.14159265358979;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + tl, y);
    cairo_line_to(cr, x + w - tr, y);
    if (tr > 0) cairo_arc(cr, x + w - tr, y + tr, tr, -kPi / 2, 0);
    cairo_line_to(cr, x + w, y + h - br);
    if (br > 0) cairo_arc(cr, x + w - br, y + h - br, br, 0, kPi / 2);
    cairo_line_to(cr, x + bl, y + h);
    if (bl > 0) cairo_arc(cr, x + bl, y + h - bl, bl, kPi / 2, kPi);
    cairo_line_to(cr, x, y + tl);
    if (tl > 0) cairo_arc(cr, x + tl, y + tl, tl, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Scales litehtml's 0 to 255 channels to Cairo's 0 to 1. The alpha stays separate, since
// cairo_set_source_rgba takes colours that are not premultiplied.
void setColor(cairo_t* cr, const litehtml::web_color& c) {
    cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
}

// Declared early because the page and its picture refer to each other: Impl holds the picture, and
// the picture's class needs Impl to be complete.
class PagePicture;

}  // namespace

// The page's whole state, and also the container through which litehtml asks for fonts, sizes and
// drawing. The document keeps a plain pointer to this object, so the object must stay at one
// address and outlive the document.
struct WebPage::Impl final : litehtml::document_container {
    std::string url, html, title, base;
    Vec2 viewport;
    // Distance from the top of the document to the top of the viewport, in page units; kept within
    // the content by the setter below.
    float scroll = 0;
    litehtml::document::ptr document;
    // Held by pointer so that the addresses given to litehtml as handles stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<Font>> fonts;
    std::map<std::string, std::string> styleSheets;  // by address; empty for one that failed
    // Addresses met while parsing that have no entry in the map above yet. An address leaves the
    // set when its sheet is added, even an empty one.
    std::set<std::string> wantedStyleSheets;
    std::map<std::string, Image> images;  // by address; no surface for one that failed
    std::set<std::string> wantedImages;
    // A stack of the clip boxes now in force, pushed and popped by litehtml during a draw; what is
    // painted must lie within all of them.
    std::vector<litehtml::position> clips;
    std::shared_ptr<PagePicture> picture;
    std::optional<std::string> followed;  // the link that the last tap followed
    std::vector<Words>* words = nullptr;  // while collecting the visible text instead of painting
    PangoContext* pango = nullptr;

    Impl() {
        // This context measures text with no drawing target. The language matters because Han
        // characters shared between languages have different shapes, and "ja" asks for the
        // Japanese ones.
        pango = pango_font_map_create_context(pango_cairo_font_map_get_default());
        unhintedMetrics(pango);
        pango_context_set_language(pango, pango_language_from_string("ja"));
    }
    ~Impl() {
        // The document goes first because its destruction calls back into this container to delete
        // its fonts, so the container's members must still be intact then.
        document.reset();
        fonts.clear();
        for (auto& [_, image] : images)
            if (image.surface) cairo_surface_destroy(image.surface);
        g_object_unref(pango);
    }

    // Built on first use and then shared by all pages, so the default style is parsed once. It is
    // never destroyed.
    static litehtml::context& context() {
        static litehtml::context* shared = [] {
            auto* c = new litehtml::context;
            c->load_master_stylesheet(kDefaultStyle);
            return c;
        }();
        return *shared;
    }

    // Makes an address absolute. The first non-empty one of these serves as the starting point:
    // the given `against`, the page's declared base, the page's own address. The results are also
    // the keys of the style sheet and image maps, so every lookup must go through here.
    std::string resolve(const std::string& reference, const char* against = nullptr) const {
        std::string from = against && *against ? against : (base.empty() ? url : base);
        return litehtml::resolve(litehtml::url(from), litehtml::url(reference)).string();
    }

    void parse() {
        fonts.clear();
        document = litehtml::document::createFromUTF8(html.c_str(), this, &context());
        layout();
    }

    // Lays the document out for the viewport's width, at least 1. The scroll is then set again to
    // itself, because a new height may have left it beyond the end.
    void layout() {
        if (document) document->render(std::max(1, int(viewport.x)));
        setScroll(scroll);
    }

    float contentHeight() const { return document ? float(document->height()) : 0; }

    // The inner maximum keeps the upper limit from going below zero when the page is shorter than
    // the viewport. Content of 1500 in a viewport of 600 allows 0 to 900; content of 400 allows
    // only 0.
    void setScroll(float top) { scroll = std::clamp(top, 0.f, std::max(0.f, contentHeight() - viewport.y)); }

    void changed();

    // The caller owns the layout and must unref it. Without a Cairo context it is for measuring
    // only; with one it takes on that context's scale, for painting.
    PangoLayout* layoutFor(const char* text, const Font& font, cairo_t* cr = nullptr) {
        PangoLayout* layout = cr ? pango_cairo_create_layout(cr) : pango_layout_new(pango);
        if (cr) {
            // A layout made from a Cairo context gets a fresh Pango context, so hinting has to be
            // turned off again, and the layout must be told that its context changed or it may
            // keep what it worked out before.
            unhintedMetrics(pango_layout_get_context(layout));
            pango_layout_context_changed(layout);
        }
        pango_layout_set_font_description(layout, font.description);
        pango_layout_set_text(layout, text, -1);
        return layout;
    }

    // Cairo intersects each new clip with those before it, so the loop leaves the area common to
    // all boxes. Only a restore widens it again, which is why the callers save first.
    void clip(cairo_t* cr) {
        for (auto& c : clips) {
            cairo_rectangle(cr, c.x, c.y, c.width, c.height);
            cairo_clip(cr);
        }
    }

    // The document's drawing calls.

    litehtml::uint_ptr create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override {
        auto font = std::make_unique<Font>();
        font->description = pango_font_description_new();
        pango_font_description_set_family(font->description, families(faceName ? faceName : "").c_str());
        // An absolute size is in pixels, as CSS gives it; the ordinary size call would read the
        // number as points and scale it by the resolution.
        pango_font_description_set_absolute_size(font->description, double(size) * PANGO_SCALE);
        pango_font_description_set_weight(font->description, PangoWeight(std::clamp(weight, 100, 1000)));
        pango_font_description_set_style(font->description,
                                         italic == litehtml::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        font->decoration = decoration;
        PangoFontMetrics* metrics = pango_context_get_metrics(pango, font->description, nullptr);
        // Rounded up to whole units because litehtml works in integers: an ascent of 18.2 and a
        // descent of 4.1 become 19 and 5, a line height of 24.
        font->ascent = int(std::ceil(double(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE));
        font->descent = int(std::ceil(double(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE));
        pango_font_metrics_unref(metrics);
        if (fm) {
            fm->ascent = font->ascent;
            fm->descent = font->descent;
            fm->height = font->ascent + font->descent;
            fm->x_height = int(size * 0.5);
            // Spaces need drawing only where they leave a mark, such as an underline that must run
            // on between words.
            fm->draw_spaces = italic == litehtml::fontStyleItalic || decoration != 0;
        }
        fonts.push_back(std::move(font));
        // The handle is the Font's own address; the calls below cast it back.
        return reinterpret_cast<litehtml::uint_ptr>(fonts.back().get());
    }

    void delete_font(litehtml::uint_ptr handle) override {
        auto* font = reinterpret_cast<Font*>(handle);
        std::erase_if(fonts, [&](const std::unique_ptr<Font>& f) { return f.get() == font; });
    }

    int text_width(const char* text, litehtml::uint_ptr handle) override {
        PangoLayout* layout = layoutFor(text, *reinterpret_cast<Font*>(handle));
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        g_object_unref(layout);
        // Rounded up, so that a word is never given less room than it takes: 30.2 becomes 31.
        return int(std::ceil(double(logical.width) / PANGO_SCALE));
    }

    void draw_text(litehtml::uint_ptr hdc, const char* text, litehtml::uint_ptr handle, litehtml::web_color color,
                   const litehtml::position& pos) override {
        const Font& font = *reinterpret_cast<Font*>(handle);
        // While words are collected there is no Cairo context and the handle is 0, so this must
        // return before anything is drawn. The other drawing calls do the same.
        if (words) {
            collect(text, pos);
            return;
        }
        auto* cr = reinterpret_cast<cairo_t*>(hdc);
        cairo_save(cr);
        clip(cr);
        PangoLayout* layout = layoutFor(text, font, cr);
        double baseline = double(pango_layout_get_baseline(layout)) / PANGO_SCALE;
        // Pango places a layout by its top, while words on a line must share a baseline. The
        // baseline is therefore put the font's descent above the box's bottom, and the layout's
        // own baseline is subtracted: with a bottom of 100, a descent of 5 and a layout baseline
        // of 19, the text starts at 76. This holds even if a substitute face makes the layout
        // taller.
        double y = pos.bottom() - font.descent;
        cairo_move_to(cr, pos.x, y - baseline);
        setColor(cr, color);
        pango_cairo_show_layout(cr, layout);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        double width = double(logical.width) / PANGO_SCALE;
        g_object_unref(layout);
        // Draws a bar as wide as the text with its upper edge at the given height. Its thickness
        // is a fourteenth of the ascent but at least 1, so an ascent of 28 gives 2. The flags are
        // tested one by one, since a font may carry several.
        auto rule = [&](double at) {
            cairo_rectangle(cr, pos.x, at, width, std::max(1.0, font.ascent / 14.0));
            cairo_fill(cr);
        };
        if (font.decoration & litehtml::font_decoration_underline) rule(y + 1.5);
        if (font.decoration & litehtml::font_decoration_linethrough) rule(y - font.ascent * 0.3);
        if (font.decoration & litehtml::font_decoration_overline) rule(y - font.ascent);
        cairo_restore(cr);
    }

    // Joins the words of one line into one run, for the caption of what shows.
    void collect(const char* text, const litehtml::position& pos) {
        std::string t = text;
        Rect area{float(pos.x), float(pos.y), float(pos.width), float(pos.height)};
        if (!words->empty()) {
            Words& last = words->back();
            // Litehtml hands over text piece by piece, so a piece is joined to the previous run if
            // it has the same upper edge and starts close after it. At a height of 24, a gap of 5
            // joins and a gap of 30, as between table columns, starts a new run. Slight overlaps,
            // under 2, are accepted because widths were rounded up.
            float gap = area.x - last.area.right();
            bool sameLine = std::abs(last.area.y - area.y) < 1 && gap > -2 &&
                            gap < area.height;  // no space is wider than its line is high
            if (sameLine) {
                // A visible gap becomes one space unless either side already has one, so words do
                // not run together and spaces do not double.
                if (gap > 1 && t.front() != ' ' && last.text.back() != ' ') last.text += ' ';
                last.text += t;
                last.area.width = area.right() - last.area.x;
                return;
            }
        }
        // White space may extend a run above but never starts one.
        if (t.find_first_not_of(" \t\n") == std::string::npos) return;
        words->push_back({t, area});
    }

    // CSS counts 96 pixels and 72 points to the inch, so 12 points give 16 pixels.
    int pt_to_px(int pt) const override { return int(std::round(pt * 96.0 / 72.0)); }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override {
        if (words) return;
        auto* cr = reinterpret_cast<cairo_t*>(hdc);
        cairo_save(cr);
        clip(cr);
        const auto& p = marker.pos;
        setColor(cr, marker.color);
        double cx = p.x + p.width / 2.0, cy = p.y + p.height / 2.0, r = std::min(p.width, p.height) / 2.0;
        switch (marker.marker_type) {
            case litehtml::list_style_type_circle:
                // The smaller radius leaves room for the stroke, half of which falls outside the
                // path: with r = 4 the ring reaches 3.2 + 0.5 = 3.7.
                cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * 3.14159265);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                break;
            case litehtml::list_style_type_square:
                cairo_rectangle(cr, p.x, p.y, p.width, p.height);
                cairo_fill(cr);
                break;
            default:
                cairo_arc(cr, cx, cy, r, 0, 2 * 3.14159265);
                cairo_fill(cr);
                break;
        }
        cairo_restore(cr);
    }

    // Only notes the address; the owner finds it through missingImages. A picture that already has
    // an entry, even a failed one, is not asked for again.
    void load_image(const char* src, const char* baseurl, bool) override {
        std::string address = resolve(src, baseurl);
        if (!images.count(address)) wantedImages.insert(address);
    }

    // A picture that has not arrived or has failed counts as 0 by 0, so its arrival can move the
    // rest of the page; addImage lays out again for that reason.
    void get_image_size(const char* src, const char* baseurl, litehtml::size& size) override {
        auto it = images.find(resolve(src, baseurl));
        size.width = it == images.end() ? 0 : it->second.width;
        size.height = it == images.end() ? 0 : it->second.height;
    }

    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override {
        if (words) return;
        auto* cr = reinterpret_cast<cairo_t*>(hdc);
        cairo_save(cr);
        clip(cr);
        // Two clips in a row leave the part of clip_box inside the rounded border box, so both the
        // colour and the picture stop at the corners.
        roundedPath(cr, bg.border_box, bg.border_radius);
        cairo_clip(cr);
        cairo_rectangle(cr, bg.clip_box.x, bg.clip_box.y, bg.clip_box.width, bg.clip_box.height);
        cairo_clip(cr);
        if (bg.color.alpha) {
            setColor(cr, bg.color);
            cairo_paint(cr);
        }
        // An empty reference must not be looked up, since resolving it would yield an address all
        // the same.
        auto it = bg.image.empty() ? images.end() : images.find(resolve(bg.image, bg.baseurl.c_str()));
        if (it != images.end() && it->second.surface && bg.image_size.width > 0 && bg.image_size.height > 0) {
            const Image& image = it->second;
            cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image.surface);
            cairo_matrix_t matrix;
            // A pattern's matrix maps from the page to the picture, the reverse of what one might
            // expect. A picture 200 wide shown 100 wide from x = 30 has a scale of 2, so page x =
            // 80 reads picture column (80 - 30) * 2 = 100.
            cairo_matrix_init_scale(&matrix, double(image.width) / bg.image_size.width,
                                    double(image.height) / bg.image_size.height);
            cairo_matrix_translate(&matrix, -bg.position_x, -bg.position_y);
            cairo_pattern_set_matrix(pattern, &matrix);
            cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
            double x = bg.position_x, y = bg.position_y, w = bg.image_size.width, h = bg.image_size.height;
            // Picks the area to fill: one tile, widened to the clip box along each axis that
            // repeats. The pattern itself repeats both ways, so for repeat-x it is the tile's
            // height that keeps it to a single row.
            switch (bg.repeat) {
                case litehtml::background_repeat_no_repeat: break;
                case litehtml::background_repeat_repeat_x: x = bg.clip_box.x, w = bg.clip_box.width; break;
                case litehtml::background_repeat_repeat_y: y = bg.clip_box.y, h = bg.clip_box.height; break;
                default: x = bg.clip_box.x, y = bg.clip_box.y, w = bg.clip_box.width, h = bg.clip_box.height; break;
            }
            cairo_pattern_set_extend(
                pattern, bg.repeat == litehtml::background_repeat_no_repeat ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_REPEAT);
            cairo_set_source(cr, pattern);
            cairo_rectangle(cr, x, y, w, h);
            cairo_fill(cr);
            cairo_pattern_destroy(pattern);
        }
        cairo_restore(cr);
    }

    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& b, const litehtml::position& box,
                      bool) override {
        if (words) return;
        auto* cr = reinterpret_cast<cairo_t*>(hdc);
        auto visible = [](const litehtml::border& side) {
            return side.width > 0 && side.style != litehtml::border_style_none &&
                   side.style != litehtml::border_style_hidden;
        };
        cairo_save(cr);
        clip(cr);
        const auto& r = b.radius;
        bool rounded = r.top_left_x || r.top_right_x || r.bottom_left_x || r.bottom_right_x;
        // The ring below needs one width all round, with every side visible; other borders are
        // drawn as four straight bars.
        bool uniform = b.left.width == b.top.width && b.top.width == b.right.width && b.right.width == b.bottom.width &&
                       visible(b.left) && visible(b.top) && visible(b.right) && visible(b.bottom);
        if (rounded && uniform) {
            // A rounded border: the ring between the outer and the inner edge.
            roundedPath(cr, box, r);
            litehtml::position inner(box.x + b.left.width, box.y + b.top.width,
                                     box.width - b.left.width - b.right.width,
                                     box.height - b.top.width - b.bottom.width);
            // The inner corner is tighter than the outer one by the border's width: radius 10 with
            // width 3 leaves 7, and radius 2 with width 3 stops at 0. The top's width serves for
            // all because the sides are equal here.
            litehtml::border_radiuses ir = r;
            for (int* v : {&ir.top_left_x, &ir.top_right_x, &ir.bottom_left_x, &ir.bottom_right_x})
                *v = std::max(0, *v - b.top.width);
            for (int* v : {&ir.top_left_y, &ir.top_right_y, &ir.bottom_left_y, &ir.bottom_right_y})
                *v = std::max(0, *v - b.top.width);
            roundedPath(cr, inner, ir);
            // Both outlines run the same way round, so the default winding rule would fill the
            // middle too; even-odd leaves it open.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            setColor(cr, b.top.color);
            cairo_fill(cr);
        } else {
            // Each bar spans the full side, so bars overlap at the corners, and the left and right
            // ones, drawn last, show there.
            auto side = [&](const litehtml::border& s, double x, double y, double w, double h) {
                if (!visible(s)) return;
                setColor(cr, s.color);
                cairo_rectangle(cr, x, y, w, h);
                cairo_fill(cr);
            };
            side(b.top, box.x, box.y, box.width, b.top.width);
            side(b.bottom, box.x, box.bottom() - b.bottom.width, box.width, b.bottom.width);
            side(b.left, box.x, box.y, b.left.width, box.height);
            side(b.right, box.right() - b.right.width, box.y, b.right.width, box.height);
        }
        cairo_restore(cr);
    }

    void set_caption(const char* caption) override { title = caption ? caption : ""; }
    void set_base_url(const char* address) override { base = address && *address ? resolve(address) : ""; }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    // Called by litehtml from within tap, which picks the address up afterwards; nothing is loaded
    // here.
    void on_anchor_click(const char* address, const litehtml::element::ptr&) override {
        if (address && *address) followed = resolve(address);
    }
    void set_cursor(const char*) override {}
    void transform_text(std::string& text, litehtml::text_transform tt) override {
        if (tt == litehtml::text_transform_uppercase || tt == litehtml::text_transform_lowercase) {
            // GLib returns a new string that must be freed with g_free, so it is copied into
            // `text` first. These calls handle UTF-8 letters beyond ASCII as well.
            char* changed = tt == litehtml::text_transform_uppercase ? g_utf8_strup(text.c_str(), -1)
                                                                     : g_utf8_strdown(text.c_str(), -1);
            text = changed;
            g_free(changed);
        } else if (tt == litehtml::text_transform_capitalize && !text.empty()) {
            text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
        }
    }
    void import_css(std::string& text, const std::string& address, std::string& baseurl) override {
        std::string whole = resolve(address, baseurl.c_str());
        auto it = styleSheets.find(whole);
        // An unknown sheet is noted as wanted and the text left as it is, so the page is laid out
        // without it for now. The parse that addStyleSheet starts comes back here and finds it.
        if (it == styleSheets.end()) {
            wantedStyleSheets.insert(whole);
            return;
        }
        text = it->second;
        // References inside a sheet are relative to the sheet and not to the page, so its own
        // address becomes the base for what it mentions.
        baseurl = whole;
    }
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) override {
        clips.push_back(pos);
    }
    void del_clip() override {
        if (!clips.empty()) clips.pop_back();
    }
    void get_client_rect(litehtml::position& client) const override {
        client = litehtml::position(0, 0, int(viewport.x), int(viewport.y));
    }
    std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null leaves it to litehtml to create its own element for the tag.
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = int(viewport.x);
        media.height = media.device_height = int(viewport.y);
        media.color = 8;
        media.resolution = 96;
    }
    void get_language(std::string& language, std::string& culture) const override {
        language = "ja";
        culture = "JP";
    }

    // Draws the visible part of the page at the size asked for. Drawing is in page units and Cairo
    // scales it: a viewport of 400 by 600 painted at 800 by 1200 pixels is scaled by 2, so text
    // stays sharp. Gives null for an empty size or viewport, which also keeps the divisions below
    // from dividing by zero.
    SharedBitmap paint(PixelSize px) {
        if (px.width <= 0 || px.height <= 0 || viewport.x <= 0 || viewport.y <= 0) return nullptr;
        auto bitmap = std::make_shared<Bitmap>(px, 0xffffffffu);  // a page is white unless it says otherwise
        bitmap->opaque = true;
        // Cairo draws directly into the bitmap's pixels without owning them, so the surface must
        // be finished with before the bitmap is handed out.
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap->pixels.data()),
                                                CAIRO_FORMAT_ARGB32, px.width, px.height, bitmap->bytesPerRow());
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, px.width / double(viewport.x), px.height / double(viewport.y));
        if (document) {
            litehtml::position view(0, 0, int(std::ceil(viewport.x)), int(std::ceil(viewport.y)));
            clips.clear();
            // The negative offset moves the document up by the scroll, so that the viewport's top
            // lands at 0.
            document->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, -int(std::round(scroll)), &view);
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        cairo_surface_destroy(surface);
        return bitmap;
    }
};

namespace {

// Holds the page weakly because the page owns the picture; two strong references would keep both
// alive for ever. A picture that outlives its page yields null.
class PagePicture final : public Picture {
public:
    explicit PagePicture(std::weak_ptr<WebPage::Impl> page) : Picture({.transient = true}), _page(std::move(page)) {}
    void touch() { changed(); }
    SharedBitmap rasterise(const RasterRequest& request) const override {
        auto page = _page.lock();
        return page ? page->paint(request.pixels) : nullptr;
    }

private:
    std::weak_ptr<WebPage::Impl> _page;
};

}  // namespace

// Defined down here because PagePicture is complete only from this point on.
void WebPage::Impl::changed() {
    if (picture) picture->touch();
}

// The address and viewport must be in place before parsing, which resolves references and lays out
// at once. When this returns, the lists of missing sheets and pictures are already filled.
WebPage::WebPage(std::string url, std::string html, Vec2 viewport) : _impl(std::make_shared<Impl>()) {
    _impl->url = std::move(url);
    _impl->html = std::move(html);
    _impl->viewport = viewport;
    _impl->picture = std::make_shared<PagePicture>(_impl);
    _impl->parse();
}

WebPage::~WebPage() = default;

const std::string& WebPage::url() const {
    return _impl->url;
}
const std::string& WebPage::title() const {
    return _impl->title;
}
std::string WebPage::resolve(const std::string& reference) const {
    return _impl->resolve(reference);
}

// A copy, sorted by address and without duplicates. Each entry should be answered through
// addStyleSheet with the same string, even when loading failed, because the page parses again only
// once none is outstanding.
std::vector<std::string> WebPage::missingStyleSheets() const {
    return {_impl->wantedStyleSheets.begin(), _impl->wantedStyleSheets.end()};
}

// Ask again after adding style sheets: the new parse may come across pictures that only the sheets
// mention.
std::vector<std::string> WebPage::missingImages() const {
    return {_impl->wantedImages.begin(), _impl->wantedImages.end()};
}

void WebPage::addStyleSheet(const std::string& url, std::string css) {
    _impl->styleSheets[url] = std::move(css);
    _impl->wantedStyleSheets.erase(url);
    // Parsing from scratch is the costly part, so it waits for the last wanted sheet. That parse
    // may in turn find imports inside the new sheets, which makes the list grow again.
    if (_impl->wantedStyleSheets.empty()) {
        _impl->parse();
        _impl->changed();
    }
}

// Tries PNG first, then WebP. Empty bytes stand for a failed download: they are recorded without a
// warning, and the entry keeps the picture from being wanted again.
void WebPage::addImage(const std::string& url, const std::string& bytes) {
    Image image;
    image.surface = decodePng(bytes);
    if (!image.surface) image.surface = decodeWebp(bytes);
    if (image.surface) {
        image.width = cairo_image_surface_get_width(image.surface);
        image.height = cairo_image_surface_get_height(image.surface);
    } else if (!bytes.empty()) {
        logWarning("A picture of the page {} could not be read: {}", _impl->url, url);
    }
    // The map's entries do not free their surfaces, so one that is being replaced must be released
    // first.
    if (auto old = _impl->images.find(url); old != _impl->images.end() && old->second.surface)
        cairo_surface_destroy(old->second.surface);
    _impl->images[url] = image;
    _impl->wantedImages.erase(url);
    _impl->layout();
    _impl->changed();
}

void WebPage::setViewport(Vec2 viewport) {
    if (viewport == _impl->viewport) return;
    _impl->viewport = viewport;
    _impl->layout();
    _impl->changed();
}

Vec2 WebPage::viewport() const {
    return _impl->viewport;
}
float WebPage::contentHeight() const {
    return _impl->contentHeight();
}
float WebPage::scroll() const {
    return _impl->scroll;
}

void WebPage::setScroll(float top) {
    float before = _impl->scroll;
    _impl->setScroll(top);
    // Compares the value after clamping, so pulling beyond either end does not cause a repaint.
    if (_impl->scroll != before) _impl->changed();
}

// Plays a whole mouse click at a viewport point and returns the absolute address of the link it
// followed, if there was one.
std::optional<std::string> WebPage::tap(Vec2 point) {
    if (!_impl->document) return std::nullopt;
    _impl->followed.reset();
    litehtml::position::vector redraw;
    // Litehtml wants both the place in the document and the place in the window: a tap at y = 100
    // with a scroll of 250 is at 350 in the document.
    int x = int(point.x), y = int(point.y), docY = int(point.y + _impl->scroll);
    // The order matters: moving over the point tells litehtml which element is under it, and the
    // press and release then act on that element. Leaving afterwards ends the hover, as a finger
    // does not stay. The areas to redraw are ignored.
    _impl->document->on_mouse_over(x, docY, x, y, redraw);
    _impl->document->on_lbutton_down(x, docY, x, y, redraw);
    _impl->document->on_lbutton_up(x, docY, x, y, redraw);
    _impl->document->on_mouse_leave(redraw);
    return std::exchange(_impl->followed, std::nullopt);
}

std::vector<WebPage::Words> WebPage::visibleWords() const {
    std::vector<Words> words;
    if (!_impl->document) return words;
    // Switches the drawing calls to collecting for one pass. It must be null again before this
    // returns, or the next paint would write into a list that no longer exists.
    _impl->words = &words;
    litehtml::position view(0, 0, int(std::ceil(_impl->viewport.x)), int(std::ceil(_impl->viewport.y)));
    // The same offset as in paint, so the words' areas are in viewport units, measured down from
    // its top.
    _impl->document->draw(0, 0, -int(std::round(_impl->scroll)), &view);
    _impl->words = nullptr;
    std::erase_if(words, [&](const Words& w) { return w.area.y >= _impl->viewport.y || w.area.top() <= 0; });
    return words;
}

std::shared_ptr<const Picture> WebPage::picture() const {
    return _impl->picture;
}

}  // namespace engine
