#include "engine/text/TextLayout.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace engine {

// Glyphs of one font and colour, placed in box space: x from the box's left edge, y down from its top edge.
struct GlyphRun {
    cairo_font_face_t* face = nullptr;
    cairo_matrix_t fontMatrix{};
    Color color;
    std::size_t line = 0;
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
    std::vector<float> lineTops;                                 // box space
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

// Whether the layout's lines, drawn `scale` times their size, fit a box, half a unit given; a side of 0 or less
// holds anything.
bool fitsBox(PangoLayout* layout, Vec2 box, float scale = 1) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return (box.x <= 0 || fromPango(logical.width) * scale <= box.x + 0.5f) &&
           (box.y <= 0 || fromPango(logical.height) * scale <= box.y + 0.5f);
}

// Thin strokes of small words (the bar of 一 at a name plate's size is under half a pixel) would fade into grey
// rows: FreeType darkens the stems of such outlines when told before it starts, which is before any text is drawn.
// A setting of the user's own stays.
const bool kStemsDarkened = [] {
    return setenv("FREETYPE_PROPERTIES", "cff:no-stem-darkening=0 autofitter:no-stem-darkening=0", 0) == 0;
}();

// A Pango font map and its context serve one thread at a time. Texts could be laid out at once in font maps of
// their own, but Pango as built here does not then lay out alike: after texts were laid out in three maps at once, a
// line in a box 178 wide came out 178.8 wide, in whichever map it was laid out later. So there is one map, and what
// is laid out in parallel is the work around it; a thread that finds it in use waits. The pool keeps the way open
// to more maps, each found warm by the thread that takes the one used last.
//
// Laid out once at one unit to the pixel and drawn at any scale later, so glyph positions must not be rounded to
// whole units. The outlines are hinted lightly when drawn (the fonts carry the style to the drawing).
class Contexts {
public:
    static constexpr std::size_t kMost = 1;

    Contexts() = default;
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;
    ~Contexts() {
        for (PangoContext* c : _free) g_object_unref(c);
    }

    // A thread that is not a worker (the app's, which a frame waits for) takes a context before the workers do.
    PangoContext* take() {
        std::unique_lock lock(_mutex);
        bool first = !Workers::onWorker();
        auto ready = [&] { return (!_free.empty() || _made < kMost) && (first || _firstWaiting == 0); };
        if (first) ++_firstWaiting;
        _returned.wait(lock, ready);
        if (first) --_firstWaiting;
        if (!_free.empty()) {
            PangoContext* c = _free.back();
            _free.pop_back();
            return c;
        }
        ++_made;
        lock.unlock();
        return make();
    }

    void give(PangoContext* context) {
        {
            std::lock_guard lock(_mutex);
            _free.push_back(context);
        }
        _returned.notify_all();
    }

private:
    static PangoContext* make() {
        PangoFontMap* map = pango_cairo_font_map_new();
        PangoContext* c = pango_font_map_create_context(map);
        g_object_unref(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(c, FALSE);
        pango_context_set_language(c, pango_language_from_string("ja"));
        return c;
    }

    std::mutex _mutex;
    std::condition_variable _returned;
    std::vector<PangoContext*> _free;  // the one given back last at the end
    std::size_t _made = 0;
    std::size_t _firstWaiting = 0;  // threads that go before the workers
};

Contexts& contexts() {
    static Contexts contexts;
    return contexts;
}

// A context held for as long as it lives.
class ContextLease {
public:
    ContextLease() : _context(contexts().take()) {}
    ContextLease(const ContextLease&) = delete;
    ContextLease& operator=(const ContextLease&) = delete;
    ~ContextLease() { contexts().give(_context); }

    PangoContext* get() const { return _context; }

private:
    PangoContext* _context;
};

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

// The text as Pango gets it: the shown text with an invisible word joiner wherever no line may break, which keeps
// Pango's own rules and its fallback for a word too long for any line. Pango's break attributes would do the same
// but cost time in proportion to the text for each of them.
struct PangoText {
    std::string text;
    std::vector<std::size_t> offsetOf;    // the byte offset of each shown code point (and of the end) in `text`
    std::vector<std::size_t> charAtByte;  // the shown code point of each byte of `text`; a joiner counts with the next
    std::size_t length = 0;               // shown code points
    std::vector<bool> joined;             // per code point: no line may begin with it

    // `words` are kept whole where `keep` says so; a line ends before each code point in `breaks`.
    PangoText(std::string_view shown, const std::u32string& codePoints, const std::vector<std::size_t>& shownOffsets,
              const std::vector<std::size_t>& forbidden, const std::vector<WordRange>& words,
              const std::vector<bool>& keep, const std::vector<std::size_t>& breaks = {})
        : length(codePoints.size()) {
        joined.assign(length + 1, false);
        for (std::size_t i : forbidden) joined[i] = true;
        for (std::size_t w = 0; w < words.size(); ++w)
            if (keep[w])
                for (std::size_t i = words[w].start + 1; i < words[w].end; ++i) joined[i] = true;
        std::vector<bool> broken(length + 1, false);
        for (std::size_t i : breaks)
            if (i > 0 && i < length) broken[i] = true;

        // The line separator belongs with the character before it, on the line that it ends.
        constexpr std::string_view kJoiner = "\u2060", kLineSeparator = "\u2028";
        for (std::size_t c = 0; c < length; ++c) {
            if (broken[c]) {
                text += kLineSeparator;
                charAtByte.insert(charAtByte.end(), kLineSeparator.size(), c - 1);
            } else if (joined[c]) {
                text += kJoiner;
                charAtByte.insert(charAtByte.end(), kJoiner.size(), c);
            }
            offsetOf.push_back(text.size());
            text.append(shown.substr(shownOffsets[c], shownOffsets[c + 1] - shownOffsets[c]));
            charAtByte.insert(charAtByte.end(), shownOffsets[c + 1] - shownOffsets[c], c);
        }
        offsetOf.push_back(text.size());
        charAtByte.push_back(length);
        _shownCharAtByte.assign(shown.size() + 1, length);
        for (std::size_t c = 0; c < length; ++c)
            for (std::size_t k = shownOffsets[c]; k < shownOffsets[c + 1]; ++k) _shownCharAtByte[k] = c;
    }

    // Where a byte offset of the shown text lies in `text`. A joiner belongs with the character before it, so that
    // it takes that character's size.
    std::size_t map(std::size_t shownByte) const {
        return offsetOf[_shownCharAtByte[std::min(shownByte, _shownCharAtByte.size() - 1)]];
    }
    std::size_t charAt(int byte) const {
        return charAtByte[std::min(static_cast<std::size_t>(std::max(byte, 0)), charAtByte.size() - 1)];
    }

private:
    std::vector<std::size_t> _shownCharAtByte;
};

struct Attempt {
    LayoutPtr layout;
    float scale = 1;
};

class Shaper {
public:
    Shaper(const RichText& rich, const TextStyle& style, Vec2 box) : _rich(rich), _style(style), _box(box) {
        std::string_view shown = rich.plain;
        for (std::size_t i = 0; i < shown.size();) {
            std::size_t n = 0;
            _codePoints.push_back(decodeUtf8(shown, i, &n));
            _offsets.push_back(i);
            i += n;
        }
        _offsets.push_back(shown.size());
        _forbidden = forbiddenLineBreaks(_codePoints);
        if (style.breakAtWords) _words = japaneseWords(_codePoints);
        _keep.assign(_words.size(), true);
        _text.emplace(shown, _codePoints, _offsets, _forbidden, _words, _keep);
    }

    // Lays the text out in `context`, which is this thread's until it returns.
    Attempt run(PangoContext* context) {
        _context = context;
        Attempt attempt{build(1), 1};
        if (_style.overflow != Overflow::Shrink || fits(attempt.layout.get())) return attempt;
        float lowest = std::clamp(_style.minSize / std::max(_style.size, 0.01f), 0.01f, 1.f);
        std::vector<bool> keptAtLowest = _keep;
        Attempt best{build(lowest), lowest};
        if (!fits(best.layout.get())) return best;
        std::vector<bool> searchFrom = _keep;
        if (auto found = searchAtOwnSize(lowest, keptAtLowest)) return std::move(*found);
        _keep = std::move(searchFrom);
        return searchAtEachSize(lowest, std::move(keptAtLowest));
    }

    const PangoText& text() const { return *_text; }

private:
    // The largest scale between `lowest` (which fits) and 1 (which does not) at which the text fits, to 1/256 of the
    // way. Every try is a new font size, and fonts are looked for anew at each size, which costs more than laying
    // the text out; but metrics are unhinted and positions unrounded, so the text at size s*k in box B is the text
    // at size s in box B/k scaled by k, up to Pango's rounding. So the search tries its scales at the style's own
    // size, in boxes scaled to match, and then lays out for real at the scale found and the one above it: if those
    // do not bear it out, the search is made again at each size.
    std::optional<Attempt> searchAtOwnSize(float lowest, std::vector<bool> keptAtLow) {
        std::vector<bool> keptAtHigh;
        float low = lowest, high = 1;
        for (int step = 0; step < 8; ++step) {
            float mid = (low + high) / 2;
            std::vector<bool> kept = _keep;  // words dropped while laying out carry over to the next try
            if (fitsAtOwnSize(mid)) {
                low = mid;
                keptAtLow = std::move(kept);
            } else {
                high = mid;
                keptAtHigh = std::move(kept);
            }
        }
        if (high < 1) {
            _keep = std::move(keptAtHigh);
            if (fits(build(high).get())) return std::nullopt;
        }
        // Laid out last, so that the text the glyphs are mapped back to is the one this layout was made from.
        _keep = std::move(keptAtLow);
        LayoutPtr found = build(low);
        if (!fits(found.get())) return std::nullopt;
        return Attempt{std::move(found), low};
    }

    bool fitsAtOwnSize(float scale) {
        Vec2 box = _box;
        _box = {box.x > 0 ? box.x / scale : box.x, box.y > 0 ? box.y / scale : box.y};
        LayoutPtr layout = build(1);
        _box = box;
        return fitsBox(layout.get(), box, scale);
    }

    // The same search, laying out at each size it tries.
    Attempt searchAtEachSize(float lowest, std::vector<bool> keptAtLow) {
        float low = lowest, high = 1;
        for (int step = 0; step < 8; ++step) {
            float mid = (low + high) / 2;
            std::vector<bool> kept = _keep;
            if (fits(build(mid).get())) {
                low = mid;
                keptAtLow = std::move(kept);
            } else {
                high = mid;
            }
        }
        _keep = std::move(keptAtLow);
        return {build(low), low};
    }

    bool wrapping() const { return _style.wrap && _box.x > 0; }

    bool fits(PangoLayout* layout) const { return fitsBox(layout, _box); }

    LayoutPtr build(float scale) {
        if (!_breaks.empty()) {
            _breaks.clear();
            _text.emplace(_rich.plain, _codePoints, _offsets, _forbidden, _words, _keep);
        }
        LayoutPtr layout = buildKeepingRules(scale);
        if (!wrapping() || (_style.overflow == Overflow::Truncate && _box.y > 0)) return layout;
        return withFullLastLines(std::move(layout), scale);
    }

    // Where a wrapped paragraph would end on a line of a few characters, its line before gives some of its own.
    LayoutPtr withFullLastLines(LayoutPtr layout, float scale) {
        std::vector<std::pair<std::size_t, std::size_t>> lines;  // start, end
        PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
        do {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
            lines.emplace_back(_text->charAt(line->start_index), _text->charAt(line->start_index + line->length));
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);

        std::vector<std::size_t> breaks;
        for (std::size_t l = 1; l < lines.size(); ++l) {
            auto [start, end] = lines[l];
            bool lastOfParagraph = l + 1 == lines.size() || lines[l + 1].first != end;
            bool wrapped = lines[l - 1].second == start;
            if (!lastOfParagraph || !wrapped) continue;
            std::size_t moved = lastLineStart(_codePoints, lines[l - 1].first, start, end, _text->joined);
            if (moved != start) breaks.push_back(moved);
        }
        if (breaks.empty()) return layout;

        _breaks = breaks;
        _text.emplace(_rich.plain, _codePoints, _offsets, _forbidden, _words, _keep, _breaks);
        LayoutPtr balanced = buildOnce(scale);
        if (pango_layout_get_line_count(balanced.get()) == pango_layout_get_line_count(layout.get())) return balanced;
        _breaks.clear();
        _text.emplace(_rich.plain, _codePoints, _offsets, _forbidden, _words, _keep);
        return layout;
    }

    // Where a word is too long for a line, Pango breaks it anywhere, even before a small kana. Such words are
    // given up, so that the rules for punctuation and small kana hold.
    LayoutPtr buildKeepingRules(float scale) {
        for (int round = 0;; ++round) {
            LayoutPtr layout = buildOnce(scale);
            if (_words.empty() || !wrapping() || round == 3) return layout;
            bool dropped = false;
            PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
            std::size_t previousEnd = 0;
            bool first = true;
            do {
                PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
                std::size_t start = _text->charAt(line->start_index);
                bool broken = !first && start < _codePoints.size() && start > 0 && start == previousEnd &&
                              (!mayBeginLine(_codePoints[start]) || !mayEndLine(_codePoints[start - 1]));
                if (broken) {
                    for (std::size_t w = 0; w < _words.size(); ++w) {
                        if (_keep[w] && _words[w].start < start + 2 && _words[w].end + 2 > start) {
                            _keep[w] = false;
                            dropped = true;
                        }
                    }
                }
                previousEnd = _text->charAt(line->start_index + line->length);
                first = false;
            } while (pango_layout_iter_next_line(iter));
            pango_layout_iter_free(iter);
            if (!dropped) return layout;
            _text.emplace(_rich.plain, _codePoints, _offsets, _forbidden, _words, _keep);
        }
    }

    LayoutPtr buildOnce(float scale) const {
        LayoutPtr layout(pango_layout_new(_context));
        const std::string& text = _text->text;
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
            std::size_t start = _text->map(span.start), end = _text->map(span.end);
            if (start >= end) continue;
            if (span.color) addColor(attrs.get(), *span.color, start, end);
            if (span.size) {
                PangoAttribute* size = pango_attr_size_new_absolute(toPango(*span.size * scale));
                size->start_index = static_cast<guint>(start);
                size->end_index = static_cast<guint>(end);
                pango_attr_list_insert(attrs.get(), size);
            }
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

    PangoContext* _context = nullptr;
    const RichText& _rich;
    const TextStyle& _style;
    Vec2 _box;
    std::u32string _codePoints;
    std::vector<std::size_t> _offsets;
    std::vector<std::size_t> _forbidden;
    std::vector<WordRange> _words;
    std::vector<bool> _keep;
    std::vector<std::size_t> _breaks;
    std::optional<PangoText> _text;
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
void extract(ShapedText& out, PangoLayout* layout, const PangoText& text, const TextStyle& style, Vec2 requestedBox) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    float textWidth = fromPango(logical.width), textHeight = fromPango(logical.height);
    out.box = {requestedBox.x > 0 ? requestedBox.x : textWidth, requestedBox.y > 0 ? requestedBox.y : textHeight};
    float alignH = style.align == HAlign::Left ? 0.f : style.align == HAlign::Centre ? 0.5f : 1.f;
    float alignV = style.verticalAlign == VAlign::Top ? 0.f : style.verticalAlign == VAlign::Middle ? 0.5f : 1.f;
    float top = (out.box.y - textHeight) * alignV - fromPango(logical.y);

    out.caretX.assign(text.length + 1, NAN);
    out.caretLine.assign(text.length + 1, 0);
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
            info.start = text.charAt(line->start_index);
            info.end = text.charAt(line->start_index + line->length);
            float x0 = fromPango(lineLogical.x) + dx, y0 = fromPango(lineLogical.y) + top;
            float x1 = x0 + fromPango(lineLogical.width), y1 = y0 + fromPango(lineLogical.height);
            info.rect = out.local(x0, y0, x1, y1);
            info.baseline = out.local(0, fromPango(pango_layout_iter_get_baseline(iter.get())) + top).y;
            for (std::size_t c = info.start; c <= info.end; ++c) out.caretLine[c] = out.lines.size();
            out.lines.push_back(info);
            out.lineTops.push_back(y0);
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
        glyphs.line = out.lines.size() - 1;
        auto* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run->item->analysis.font));
        if (scaled && cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS) {
            glyphs.face = cairo_font_face_reference(cairo_scaled_font_get_font_face(scaled));
            cairo_scaled_font_get_font_matrix(scaled, &glyphs.fontMatrix);
        }
        glyphs.color = runColor(run, style.color);
        const PangoGlyphString* string = run->glyphs;
        for (int g = 0; g < string->num_glyphs; ++g) {
            const PangoGlyphInfo& info = string->glyphs[g];
            std::size_t ch = text.charAt(run->item->offset + string->log_clusters[g]);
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

namespace {

// What a text was laid out from.
struct ShapeKey {
    std::string text;
    TextStyle style;
    Vec2 box;

    bool operator==(const ShapeKey&) const = default;
};

struct ShapeKeyHash {
    std::size_t operator()(const ShapeKey& key) const {
        std::size_t h = std::hash<std::string>()(key.text);
        auto mix = [&](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<std::string>()(key.style.font));
        mix(std::hash<float>()(key.style.size));
        mix(std::hash<float>()(key.box.x));
        mix(std::hash<float>()(key.box.y));
        return h;
    }
};

// The texts laid out last, so that a screen entered again, or a text measured and then shown, is not shaped anew.
// Shaped text never changes, so one may be shared by any number of layouts; the number kept is bounded.
class ShapeCache {
public:
    static constexpr std::size_t kCapacity = 256;

    std::shared_ptr<const ShapedText> find(const ShapeKey& key) {
        std::lock_guard lock(_mutex);
        auto it = _entries.find(key);
        if (it == _entries.end()) return nullptr;
        _ages.splice(_ages.begin(), _ages, it->second.age);
        return it->second.shaped;
    }

    void put(ShapeKey key, std::shared_ptr<const ShapedText> shaped) {
        std::lock_guard lock(_mutex);
        if (_entries.contains(key)) return;
        _ages.push_front(key);
        _entries.emplace(std::move(key), Entry{std::move(shaped), _ages.begin()});
        while (_entries.size() > kCapacity) {
            _entries.erase(_ages.back());
            _ages.pop_back();
        }
    }

    void erase(const ShapeKey& key) {
        std::lock_guard lock(_mutex);
        auto it = _entries.find(key);
        if (it == _entries.end()) return;
        _ages.erase(it->second.age);
        _entries.erase(it);
    }

    std::size_t size() {
        std::lock_guard lock(_mutex);
        return _entries.size();
    }

private:
    struct Entry {
        std::shared_ptr<const ShapedText> shaped;
        std::list<ShapeKey>::iterator age;
    };
    std::mutex _mutex;
    std::list<ShapeKey> _ages;  // most recently used first
    std::unordered_map<ShapeKey, Entry, ShapeKeyHash> _entries;
};

ShapeCache& shapeCache() {
    static ShapeCache cache;
    return cache;
}

// What Pango made of a text at one width, kept a little while for boxes of other heights. A box's height changes the
// layout only where it cuts the text off or shrinks it, and a text is often measured at its width first and then
// laid out again in a box of the height it measured, with a margin: a page of terms in a scroll view, a dialog's
// message. Made in one font map, a layout is only used again in that map.
struct MadeLayout {
    PangoContext* context = nullptr;
    LayoutPtr layout;
    PangoText text;
};

class MadeCache {
public:
    static constexpr std::size_t kCapacity = 8;

    // Whether `key` (its box's height set aside) may use a layout made for another height.
    static bool suits(const ShapeKey& key) { return key.style.overflow != Overflow::Truncate; }

    // Called with the layout's context held, as what it returns must be let go.
    std::shared_ptr<const MadeLayout> find(const ShapeKey& key) {
        std::lock_guard lock(_mutex);
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (!(it->first == key)) continue;
            _entries.splice(_entries.begin(), _entries, it);
            return _entries.front().second;
        }
        return nullptr;
    }

    bool contains(const ShapeKey& key) {
        std::lock_guard lock(_mutex);
        return std::any_of(_entries.begin(), _entries.end(), [&](auto& entry) { return entry.first == key; });
    }

    // Called with the layout's context held, since what it takes out is freed here.
    void erase(const ShapeKey& key) {
        std::lock_guard lock(_mutex);
        std::erase_if(_entries, [&](auto& entry) { return entry.first == key; });
    }

    // Called with the layout's context held, since what it pushes out is freed here.
    void put(ShapeKey key, std::shared_ptr<const MadeLayout> made) {
        std::lock_guard lock(_mutex);
        _entries.emplace_front(std::move(key), std::move(made));
        if (_entries.size() > kCapacity) _entries.pop_back();
    }

private:
    std::mutex _mutex;
    std::list<std::pair<ShapeKey, std::shared_ptr<const MadeLayout>>> _entries;  // most recently used first
};

MadeCache& madeCache() {
    static MadeCache cache;
    return cache;
}

// The key of what Pango makes for `key` in a box of any height.
ShapeKey anyHeight(ShapeKey key) {
    key.box.y = 0;
    return key;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) {
    ShapeKey key{std::string(text), style, box};
    if ((_shaped = shapeCache().find(key))) return;
    std::string clean = sanitizeUtf8(text);
    RichText rich = style.richText ? parseRichText(clean) : RichText{std::move(clean), {}};
    auto shaped = std::make_shared<ShapedText>();
    shaped->outline = style.outline;
    {
        bool mayReuse = MadeCache::suits(key) && madeCache().contains(anyHeight(key));
        std::optional<Shaper> shaper;
        if (!mayReuse) shaper.emplace(rich, style, box);  // the words and rules first, which need no Pango
        ContextLease context;
        // Taken and let go only with the context: a layout's last reference frees fonts that the map shares.
        auto made = mayReuse ? madeCache().find(anyHeight(key)) : nullptr;
        if (made && made->context != context.get()) made = nullptr;
        // At its own size, a text shrunk to fit is laid out as in any box it fits, whatever its height.
        if (made && style.overflow == Overflow::Shrink && !fitsBox(made->layout.get(), box)) made = nullptr;
        if (made) {
            shaped->fittedSize = style.size;
            extract(*shaped, made->layout.get(), made->text, style, box);
            shaped->length = made->text.length;
        } else {
            if (!shaper) shaper.emplace(rich, style, box);
            Attempt attempt = shaper->run(context.get());
            shaped->fittedSize = style.size * attempt.scale;
            extract(*shaped, attempt.layout.get(), shaper->text(), style, box);
            shaped->length = shaper->text().length;
            if (MadeCache::suits(key) && attempt.scale == 1)
                madeCache().put(anyHeight(key), std::make_shared<MadeLayout>(MadeLayout{
                                                    context.get(), std::move(attempt.layout), shaper->text()}));
        }
    }
    shaped->shown = std::move(rich.plain);
    _shaped = std::move(shaped);
    shapeCache().put(std::move(key), _shaped);
}

Vec2 TextLayout::measure(std::string_view text, const TextStyle& style, float width) {
    return TextLayout(text, style, {width, 0}).size();
}

void TextLayout::forget(std::string_view text, const TextStyle& style, Vec2 box) {
    ShapeKey key{std::string(text), style, box};
    shapeCache().erase(key);
    if (madeCache().contains(anyHeight(key))) {
        ContextLease context;
        madeCache().erase(anyHeight(key));
    }
}

namespace {

struct PreparationState {
    std::mutex mutex;
    std::condition_variable ended;
    bool stopped = false;
    bool running = false;
};

}  // namespace

class TextLayout::Preparation {
public:
    explicit Preparation(std::shared_ptr<PreparationState> state) : _state(std::move(state)) {}
    ~Preparation() {
        std::unique_lock lock(_state->mutex);
        _state->stopped = true;
        _state->ended.wait(lock, [&] { return !_state->running; });
    }

private:
    std::shared_ptr<PreparationState> _state;
};

std::shared_ptr<TextLayout::Preparation> TextLayout::prepareFonts(std::vector<TextStyle> styles) {
    auto state = std::make_shared<PreparationState>();
    Workers::shared().post([state, styles = std::move(styles)] {
        // Kana, kanji, Latin letters and digits, each of which may come from a font of its own.
        const RichText sample{"星の導き、Lv.12", {}};
        for (const TextStyle& style : styles) {
            {
                std::lock_guard lock(state->mutex);
                if (state->stopped) return;
                state->running = true;
            }
            {
                Shaper shaper(sample, style, {});
                ContextLease context;
                shaper.run(context.get());
            }
            std::lock_guard lock(state->mutex);
            state->running = false;
            state->ended.notify_all();
        }
    });
    return std::make_shared<Preparation>(state);
}

std::size_t TextLayout::keptShapes() {
    return shapeCache().size();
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

std::vector<TextBand> TextLayout::bands(float maxHeight) const {
    const ShapedText& s = *_shaped;
    std::vector<TextBand> result;
    std::size_t lines = s.lines.size();
    // Bands meet at the top of a line, where the ink of the line above has ended.
    auto top = [&](std::size_t line) { return line == 0 ? s.inkTop : line == lines ? s.inkBottom : s.lineTops[line]; };
    if (lines == 0) return {{0, 0, inkBounds()}};
    for (std::size_t first = 0, end = 0; first < lines; first = end) {
        end = first + 1;
        while (end < lines && top(end + 1) - top(first) <= maxHeight) ++end;
        result.push_back({first, end, s.local(s.inkLeft, top(first), s.inkRight, top(end))});
    }
    return result;
}

std::shared_ptr<TextPicture> TextLayout::picture(std::size_t reveal, const TextBand& band) const {
    return std::make_shared<TextPicture>(_shaped, reveal, band);
}

TextPicture::TextPicture(std::shared_ptr<const ShapedText> shaped, std::size_t reveal)
    : Picture({.parallel = true, .exact = true}),
      _shaped(std::move(shaped)),
      _reveal(std::min(reveal, _shaped->length)),
      _left(_shaped->inkLeft),
      _top(_shaped->inkTop),
      _right(_shaped->inkRight),
      _bottom(_shaped->inkBottom),
      _firstLine(0),
      _endLine(_shaped->lines.size()) {}

TextPicture::TextPicture(std::shared_ptr<const ShapedText> shaped, std::size_t reveal, const TextBand& band)
    : TextPicture(std::move(shaped), reveal) {
    _top = _shaped->box.y / 2 - band.rect.top();
    _bottom = _top + band.rect.height;
    // Descenders, outlines and tall glyphs may cross into the neighbouring bands.
    _firstLine = band.firstLine > 0 ? band.firstLine - 1 : 0;
    _endLine = std::min(band.endLine + 1, _shaped->lines.size());
}

void TextPicture::setReveal(std::size_t reveal) {
    reveal = std::min(reveal, _shaped->length);
    if (reveal == _reveal) return;
    _reveal = reveal;
    changed();
}

SharedBitmap TextPicture::rasterise(const RasterRequest& request) const {
    const ShapedText& s = *_shaped;
    PixelSize size = request.pixels;
    float inkWidth = _right - _left, inkHeight = _bottom - _top;
    if (size.width <= 0 || size.height <= 0 || inkWidth <= 0 || inkHeight <= 0 || _reveal == 0) return nullptr;

    auto bitmap = std::make_shared<Bitmap>(size);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap->pixels.data()),
                                            CAIRO_FORMAT_ARGB32, size.width, size.height, bitmap->bytesPerRow());
    cairo_t* cr = cairo_create(surface);
    // The same scale across and down, that of the screen where it is known, whatever the words: the bitmap's
    // whole pixels would otherwise stretch each text by its own fraction of a pixel, and every text would need
    // glyphs of its own, kept by the font library for long after.
    double scale = std::min(size.width / inkWidth, size.height / inkHeight);
    if (request.density > 0) scale = std::min(scale, static_cast<double>(request.density));
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -_left, -_top);

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    // Slight hinting lines the horizontal strokes up with the pixel rows, so that a thin bar, as in 一, stays a bar
    // at small sizes instead of two faint rows; the layout itself is made unhinted and does not move.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);

    std::vector<cairo_glyph_t> shown;
    auto forEachRun = [&](auto&& draw) {
        for (const GlyphRun& run : s.runs) {
            if (run.line < _firstLine || run.line >= _endLine) continue;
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
