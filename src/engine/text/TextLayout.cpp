#include "engine/text/TextLayout.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace engine {

// Glyphs of one font and colour, placed in box space: x from the box's left edge, y down from its top edge.
struct GlyphRun {
    cairo_font_face_t* face = nullptr;
    cairo_matrix_t fontMatrix{};
    Color color;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<std::size_t> chars;  // the first code point of each glyph's cluster
};

struct ShapedText {
    ShapedText() = default;
    ShapedText(const ShapedText&) = delete;
    ShapedText& operator=(const ShapedText&) = delete;
    ~ShapedText() {
        for (auto& run : runs) cairo_font_face_destroy(run.face);
    }

    // From box space to local units.
    Vec2 local(float x, float y) const { return {x - box.x / 2, box.y / 2 - y}; }
    Rect local(float x0, float y0, float x1, float y1) const {
        Vec2 a = local(x0, y1);
        return {a.x, a.y, x1 - x0, y1 - y0};
    }

    std::string shown;
    std::size_t length = 0;
    Vec2 box;
    Rect bounds;                                                 // local
    float inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;  // box space
    std::vector<TextLine> lines;
    float fittedSize = 0;
    Outline outline;
    std::vector<GlyphRun> runs;
    std::vector<float> caretX;  // box space, per code point boundary
    std::vector<std::size_t> caretLine;
};

namespace {

constexpr float kPango = PANGO_SCALE;

float fromPango(int v) {
    return static_cast<float>(v) / kPango;
}
int toPango(float v) {
    return static_cast<int>(std::lround(v * kPango));
}

// Pango and fontconfig are not safe to use from two threads at once; layouts are made under this lock.
std::mutex& pangoMutex() {
    static std::mutex mutex;
    return mutex;
}

// Laid out once at one unit to the pixel and drawn at any scale later, so glyph positions must not be rounded or
// hinted to whole units.
PangoContext* pangoContext() {
    static PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_new();
        PangoContext* c = pango_font_map_create_context(map);
        g_object_unref(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(c, FALSE);
        pango_context_set_language(c, pango_language_from_string("ja"));
        std::atexit([] { g_object_unref(pangoContext()); });
        return c;
    }();
    return context;
}

struct GObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;

struct AttrListDeleter {
    void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
};

struct IterDeleter {
    void operator()(PangoLayoutIter* iter) const { pango_layout_iter_free(iter); }
};
using IterPtr = std::unique_ptr<PangoLayoutIter, IterDeleter>;

guint16 channel(float v) {
    return static_cast<guint16>(std::lround(clamp01(v) * 65535.f));
}

void addColor(PangoAttrList* list, Color color, std::size_t start, std::size_t end) {
    PangoAttribute* rgb = pango_attr_foreground_new(channel(color.r), channel(color.g), channel(color.b));
    // Pango takes no alpha of 0; one step above it shows nothing either.
    PangoAttribute* alpha = pango_attr_foreground_alpha_new(std::max<guint16>(1, channel(color.a)));
    for (PangoAttribute* a : {rgb, alpha}) {
        a->start_index = static_cast<guint>(start);
        a->end_index = static_cast<guint>(end);
        pango_attr_list_insert(list, a);
    }
}

// The text as code points, with the byte offset of each (and of the end).
struct Decoded {
    std::u32string codePoints;
    std::vector<std::size_t> offsets;
    std::vector<std::size_t> charAtByte;  // code point index of each byte offset

    explicit Decoded(std::string_view text) : charAtByte(text.size() + 1, 0) {
        for (std::size_t i = 0; i < text.size();) {
            std::size_t n = 0;
            char32_t c = decodeUtf8(text, i, &n);
            for (std::size_t k = 0; k < n && i + k < text.size(); ++k) charAtByte[i + k] = codePoints.size();
            offsets.push_back(i);
            codePoints.push_back(c);
            i += n;
        }
        offsets.push_back(text.size());
        charAtByte[text.size()] = codePoints.size();
    }
};

// Stretches of code points inside which no line may break.
struct Protection {
    std::size_t start, end;
    bool word;  // else a pair the line-breaking rules keep together
};

std::vector<Protection> protections(const Decoded& text, const TextStyle& style) {
    std::vector<Protection> result;
    for (std::size_t i : forbiddenLineBreaks(text.codePoints)) result.push_back({i - 1, i + 1, false});
    if (style.breakAtWords)
        for (auto word : japaneseWords(text.codePoints)) result.push_back({word.start, word.end, true});
    return result;
}

struct Attempt {
    LayoutPtr layout;
    float scale = 1;
};

class Shaper {
public:
    Shaper(const RichText& rich, const TextStyle& style, Vec2 box)
        : _rich(rich), _style(style), _box(box), _decoded(rich.plain), _protected(protections(_decoded, style)) {}

    Attempt run() {
        Attempt attempt{layoutAt(1), 1};
        if (_style.overflow != Overflow::Shrink || fits(attempt.layout.get())) return attempt;
        float lowest = std::clamp(_style.minSize / std::max(_style.size, 0.01f), 0.01f, 1.f);
        Attempt best{layoutAt(lowest), lowest};
        if (!fits(best.layout.get())) return best;
        float low = lowest, high = 1;
        for (int step = 0; step < 8; ++step) {
            float mid = (low + high) / 2;
            LayoutPtr candidate = layoutAt(mid);
            if (fits(candidate.get())) {
                low = mid;
                best = {std::move(candidate), mid};
            } else {
                high = mid;
            }
        }
        return best;
    }

    const Decoded& decoded() const { return _decoded; }

private:
    bool wrapping() const { return _style.wrap && _box.x > 0; }

    bool fits(PangoLayout* layout) const {
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        return (_box.x <= 0 || fromPango(logical.width) <= _box.x + 0.5f) &&
               (_box.y <= 0 || fromPango(logical.height) <= _box.y + 0.5f);
    }

    // Lays out at `scale`, giving up the line-breaking rules where they would push a line past the width.
    LayoutPtr layoutAt(float scale) {
        std::vector<bool> kept(_protected.size(), true);
        for (int round = 0;; ++round) {
            LayoutPtr layout = build(scale, kept);
            if (!wrapping() || round == 4) return layout;
            bool dropped = false;
            IterPtr iter(pango_layout_get_iter(layout.get()));
            do {
                PangoRectangle logical;
                pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
                if (fromPango(logical.width) <= _box.x + 0.5f) continue;
                PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter.get());
                std::size_t first = _decoded.charAtByte[static_cast<std::size_t>(line->start_index)];
                std::size_t last = _decoded.charAtByte[static_cast<std::size_t>(line->start_index + line->length)];
                // Words give way before the rules for punctuation and small kana do.
                for (bool words : {true, false}) {
                    for (std::size_t p = 0; p < _protected.size(); ++p) {
                        const Protection& protection = _protected[p];
                        if (kept[p] && protection.word == words && protection.start <= last &&
                            protection.end >= first) {
                            kept[p] = false;
                            dropped = true;
                        }
                    }
                    if (dropped) break;
                }
            } while (pango_layout_iter_next_line(iter.get()));
            if (!dropped) return layout;
        }
    }

    LayoutPtr build(float scale, const std::vector<bool>& kept) const {
        LayoutPtr layout(pango_layout_new(pangoContext()));
        const std::string& text = _rich.plain;
        pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));

        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, _style.font.c_str());
        int weight = std::clamp(_style.bold ? std::max(_style.weight, 800) : _style.weight, 100, 1000);
        pango_font_description_set_weight(font, static_cast<PangoWeight>(weight));
        pango_font_description_set_absolute_size(font,
                                                 std::max(1.0, static_cast<double>(_style.size * scale) * kPango));
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);

        std::unique_ptr<PangoAttrList, AttrListDeleter> attrs(pango_attr_list_new());
        addColor(attrs.get(), _style.color, 0, text.size());
        if (_style.letterSpacing != 0)
            pango_attr_list_insert(attrs.get(), pango_attr_letter_spacing_new(toPango(_style.letterSpacing * scale)));
        for (const TextSpan& span : _rich.spans) {
            if (span.start >= span.end) continue;
            if (span.color) addColor(attrs.get(), *span.color, span.start, span.end);
            if (span.size) {
                PangoAttribute* size = pango_attr_size_new_absolute(toPango(*span.size * scale));
                size->start_index = static_cast<guint>(span.start);
                size->end_index = static_cast<guint>(span.end);
                pango_attr_list_insert(attrs.get(), size);
            }
        }
        for (std::size_t p = 0; p < _protected.size(); ++p) {
            if (!kept[p]) continue;
            PangoAttribute* noBreak = pango_attr_allow_breaks_new(FALSE);
            noBreak->start_index = static_cast<guint>(_decoded.offsets[_protected[p].start]);
            noBreak->end_index = static_cast<guint>(_decoded.offsets[_protected[p].end]);
            pango_attr_list_insert(attrs.get(), noBreak);
        }
        pango_layout_set_attributes(layout.get(), attrs.get());

        if (_style.lineSpacing != 1) pango_layout_set_line_spacing(layout.get(), std::max(0.01f, _style.lineSpacing));
        if (wrapping()) {
            pango_layout_set_width(layout.get(), toPango(_box.x));
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
            if (_style.overflow == Overflow::Truncate && _box.y > 0) {
                pango_layout_set_height(layout.get(), toPango(_box.y));
                pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
            }
        } else if (_style.overflow == Overflow::Truncate && _box.x > 0) {
            pango_layout_set_width(layout.get(), toPango(_box.x));
            pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        }
        return layout;
    }

    const RichText& _rich;
    const TextStyle& _style;
    Vec2 _box;
    Decoded _decoded;
    std::vector<Protection> _protected;
};

Color runColor(const PangoGlyphItem* run, Color fallback) {
    Color color = fallback;
    for (GSList* a = run->item->analysis.extra_attrs; a; a = a->next) {
        auto* attr = static_cast<PangoAttribute*>(a->data);
        if (attr->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& c = reinterpret_cast<PangoAttrColor*>(attr)->color;
            color.r = c.red / 65535.f, color.g = c.green / 65535.f, color.b = c.blue / 65535.f;
        } else if (attr->klass->type == PANGO_ATTR_FOREGROUND_ALPHA) {
            guint16 alpha = static_cast<guint16>(reinterpret_cast<PangoAttrInt*>(attr)->value);
            color.a = alpha <= 1 ? 0.f : alpha / 65535.f;
        }
    }
    return color;
}

// Turns Pango's result into plain glyph data that any thread may draw without Pango.
void extract(ShapedText& out, PangoLayout* layout, const Decoded& text, const TextStyle& style, Vec2 requestedBox) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    float textWidth = fromPango(logical.width), textHeight = fromPango(logical.height);
    out.box = {requestedBox.x > 0 ? requestedBox.x : textWidth, requestedBox.y > 0 ? requestedBox.y : textHeight};
    float alignH = style.align == HAlign::Left ? 0.f : style.align == HAlign::Centre ? 0.5f : 1.f;
    float alignV = style.verticalAlign == VAlign::Top ? 0.f : style.verticalAlign == VAlign::Middle ? 0.5f : 1.f;
    float top = (out.box.y - textHeight) * alignV - fromPango(logical.y);

    out.caretX.assign(text.codePoints.size() + 1, NAN);
    out.caretLine.assign(text.codePoints.size() + 1, 0);
    float inkL = INFINITY, inkT = INFINITY, inkR = -INFINITY, inkB = -INFINITY;
    float boundsL = INFINITY, boundsR = -INFINITY;
    auto grow = [&](float l, float t, float r, float b) {
        inkL = std::min(inkL, l), inkT = std::min(inkT, t), inkR = std::max(inkR, r), inkB = std::max(inkB, b);
    };

    IterPtr iter(pango_layout_get_iter(layout));
    PangoLayoutLine* currentLine = nullptr;
    std::vector<float> lineEnds;
    float dx = 0;
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter.get());
        if (line != currentLine) {
            currentLine = line;
            PangoRectangle lineInk, lineLogical;
            pango_layout_iter_get_line_extents(iter.get(), &lineInk, &lineLogical);
            dx = (out.box.x - fromPango(lineLogical.width)) * alignH - fromPango(lineLogical.x);
            TextLine info;
            info.start = text.charAtByte[static_cast<std::size_t>(line->start_index)];
            info.end = text.charAtByte[static_cast<std::size_t>(line->start_index + line->length)];
            float x0 = fromPango(lineLogical.x) + dx, y0 = fromPango(lineLogical.y) + top;
            float x1 = x0 + fromPango(lineLogical.width), y1 = y0 + fromPango(lineLogical.height);
            info.rect = out.local(x0, y0, x1, y1);
            info.baseline = out.local(0, fromPango(pango_layout_iter_get_baseline(iter.get())) + top).y;
            for (std::size_t c = info.start; c <= info.end; ++c) out.caretLine[c] = out.lines.size();
            out.lines.push_back(info);
            lineEnds.push_back(x1);
            boundsL = std::min(boundsL, x0), boundsR = std::max(boundsR, x1);
            grow(x0, y0, x1, y1);
            if (lineInk.width > 0)
                grow(fromPango(lineInk.x) + dx, fromPango(lineInk.y) + top, fromPango(lineInk.x + lineInk.width) + dx,
                     fromPango(lineInk.y + lineInk.height) + top);
        }
        PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iter.get());
        if (!run) continue;  // the end of a line

        PangoRectangle runLogical;
        pango_layout_iter_get_run_extents(iter.get(), nullptr, &runLogical);
        float baseline = fromPango(pango_layout_iter_get_baseline(iter.get())) + top;
        float x = fromPango(runLogical.x) + dx;

        GlyphRun glyphs;
        auto* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run->item->analysis.font));
        if (scaled && cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS) {
            glyphs.face = cairo_font_face_reference(cairo_scaled_font_get_font_face(scaled));
            cairo_scaled_font_get_font_matrix(scaled, &glyphs.fontMatrix);
        }
        glyphs.color = runColor(run, style.color);
        const PangoGlyphString* string = run->glyphs;
        for (int g = 0; g < string->num_glyphs; ++g) {
            const PangoGlyphInfo& info = string->glyphs[g];
            std::size_t byte = static_cast<std::size_t>(run->item->offset + string->log_clusters[g]);
            std::size_t ch = text.charAtByte[std::min(byte, text.charAtByte.size() - 1)];
            // The first glyph of a cluster, left to right, marks where the caret before it goes.
            if (ch < out.caretX.size() && std::isnan(out.caretX[ch])) out.caretX[ch] = x;
            bool visible = info.glyph != PANGO_GLYPH_EMPTY && !(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG);
            if (visible && glyphs.face) {
                glyphs.glyphs.push_back({info.glyph, static_cast<double>(x + fromPango(info.geometry.x_offset)),
                                         static_cast<double>(baseline + fromPango(info.geometry.y_offset))});
                glyphs.chars.push_back(ch);
            }
            x += fromPango(info.geometry.width);
        }
        if (!glyphs.glyphs.empty()) {
            out.runs.push_back(std::move(glyphs));
        } else if (glyphs.face) {
            cairo_font_face_destroy(glyphs.face);
        }
    } while (pango_layout_iter_next_run(iter.get()));

    // The caret after a line's last character sits at the line's end, unless the next line begins there.
    for (std::size_t l = 0; l < out.lines.size(); ++l) {
        std::size_t end = out.lines[l].end;
        if (out.caretLine[end] == l) out.caretX[end] = lineEnds[l];
    }
    // Code points inside a cluster share the caret of the one before them.
    for (std::size_t c = 0; c < out.caretX.size(); ++c) {
        if (!std::isnan(out.caretX[c])) continue;
        bool sameLine = c > 0 && out.caretLine[c - 1] == out.caretLine[c];
        out.caretX[c] = sameLine ? out.caretX[c - 1] : out.lines.empty() ? 0 : lineEnds[out.caretLine[c]];
    }

    if (out.lines.empty()) {
        inkL = inkR = boundsL = boundsR = 0;
        inkT = inkB = top;
    }
    float pad = std::max(0.f, style.outline.width) + 2;
    out.inkLeft = inkL - pad, out.inkTop = inkT - pad, out.inkRight = inkR + pad, out.inkBottom = inkB + pad;
    out.bounds = out.local(boundsL, top + fromPango(logical.y), boundsR, top + fromPango(logical.y) + textHeight);
}

}  // namespace

TextLayout::TextLayout() : _shaped(std::make_shared<ShapedText>()) {}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
    std::string clean = sanitizeUtf8(text);
    RichText rich = style.richText ? parseRichText(clean) : RichText{std::move(clean), {}};
    auto shaped = std::make_shared<ShapedText>();
    shaped->outline = style.outline;
    {
        std::lock_guard lock(pangoMutex());
        Shaper shaper(rich, style, box);
        Attempt attempt = shaper.run();
        shaped->fittedSize = style.size * attempt.scale;
        extract(*shaped, attempt.layout.get(), shaper.decoded(), style, box);
        shaped->length = shaper.decoded().codePoints.size();
    }
    shaped->shown = std::move(rich.plain);
    _shaped = std::move(shaped);
}

Vec2 TextLayout::measure(std::string_view text, const TextStyle& style, float width) {
    return TextLayout(text, style, {width, 0}).size();
}

const std::string& TextLayout::shownText() const {
    return _shaped->shown;
}
std::size_t TextLayout::length() const {
    return _shaped->length;
}
Vec2 TextLayout::box() const {
    return _shaped->box;
}
Rect TextLayout::bounds() const {
    return _shaped->bounds;
}
const std::vector<TextLine>& TextLayout::lines() const {
    return _shaped->lines;
}
float TextLayout::fittedSize() const {
    return _shaped->fittedSize;
}

Rect TextLayout::inkBounds() const {
    const ShapedText& s = *_shaped;
    return s.local(s.inkLeft, s.inkTop, s.inkRight, s.inkBottom);
}

Rect TextLayout::caret(std::size_t index) const {
    const ShapedText& s = *_shaped;
    if (s.lines.empty()) {
        float height = s.bounds.height;
        return {s.bounds.x, s.bounds.y, 0, height};
    }
    index = std::min(index, s.caretX.size() - 1);
    const TextLine& line = s.lines[std::min(s.caretLine[index], s.lines.size() - 1)];
    return {s.local(s.caretX[index], 0).x, line.rect.y, 0, line.rect.height};
}

std::size_t TextLayout::indexAt(Vec2 point) const {
    const ShapedText& s = *_shaped;
    if (s.lines.empty()) return 0;
    std::size_t lineIndex = s.lines.size() - 1;
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        if (point.y >= s.lines[i].rect.y) {
            lineIndex = i;
            break;
        }
    }
    const TextLine& line = s.lines[lineIndex];
    std::size_t last = lineIndex + 1 < s.lines.size() ? line.end : s.length;
    std::size_t best = line.start;
    float bestDistance = INFINITY;
    for (std::size_t c = line.start; c <= last && c < s.caretX.size(); ++c) {
        float distance = std::abs(s.local(s.caretX[c], 0).x - point.x);
        if (distance < bestDistance) best = c, bestDistance = distance;
    }
    return best;
}

std::shared_ptr<TextPicture> TextLayout::picture(std::size_t reveal) const {
    return std::make_shared<TextPicture>(_shaped, reveal);
}

TextPicture::TextPicture(std::shared_ptr<const ShapedText> shaped, std::size_t reveal)
    : Picture({.parallel = true}), _shaped(std::move(shaped)), _reveal(std::min(reveal, _shaped->length)) {}

void TextPicture::setReveal(std::size_t reveal) {
    reveal = std::min(reveal, _shaped->length);
    if (reveal == _reveal) return;
    _reveal = reveal;
    changed();
}

SharedBitmap TextPicture::rasterise(const RasterRequest& request) const {
    const ShapedText& s = *_shaped;
    PixelSize size = request.pixels;
    float inkWidth = s.inkRight - s.inkLeft, inkHeight = s.inkBottom - s.inkTop;
    if (size.width <= 0 || size.height <= 0 || inkWidth <= 0 || inkHeight <= 0 || _reveal == 0) return nullptr;

    auto bitmap = std::make_shared<Bitmap>(size);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap->pixels.data()),
                                            CAIRO_FORMAT_ARGB32, size.width, size.height, bitmap->bytesPerRow());
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size.width / inkWidth, size.height / inkHeight);
    cairo_translate(cr, -s.inkLeft, -s.inkTop);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);

    std::vector<cairo_glyph_t> shown;
    auto forEachRun = [&](auto&& draw) {
        for (const GlyphRun& run : s.runs) {
            shown.clear();
            for (std::size_t g = 0; g < run.glyphs.size(); ++g)
                if (run.chars[g] < _reveal) shown.push_back(run.glyphs[g]);
            if (shown.empty()) continue;
            cairo_set_font_face(cr, run.face);
            cairo_set_font_matrix(cr, &run.fontMatrix);
            draw(run);
        }
    };

    // All outlines first, so that no outline covers a neighbouring glyph.
    if (s.outline.width > 0 && s.outline.color.a > 0) {
        const Color& c = s.outline.color;
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        cairo_set_line_width(cr, 2 * s.outline.width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        forEachRun([&](const GlyphRun&) {
            cairo_glyph_path(cr, shown.data(), static_cast<int>(shown.size()));
            cairo_stroke(cr);
        });
    }
    forEachRun([&](const GlyphRun& run) {
        cairo_set_source_rgba(cr, run.color.r, run.color.g, run.color.b, run.color.a);
        cairo_show_glyphs(cr, shown.data(), static_cast<int>(shown.size()));
    });

    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        logWarning("text: drawing failed ({})", cairo_status_to_string(status));
        return nullptr;
    }
    return bitmap;
}

}  // namespace engine
