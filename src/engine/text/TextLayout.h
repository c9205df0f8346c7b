#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Picture.h"
#include "engine/text/TextStyle.h"

namespace engine {

struct ShapedText;

// One laid-out line: the code points [start, end) of the shown text and its rectangle.
struct TextLine {
    std::size_t start = 0;
    std::size_t end = 0;
    Rect rect;
    float baseline = 0;  // y of the baseline
};

// A stretch of whole lines of a layout, drawn as a picture of its own so that a long text needs no picture taller
// than the screen, and what is scrolled out of sight need not be drawn at all.
struct TextBand {
    std::size_t firstLine = 0;
    std::size_t endLine = 0;
    Rect rect;  // local; the bands of a layout tile its ink bounds from top to bottom
};

// A text turned into positioned glyphs in a box. Coordinates are local canvas units with the box centred on the
// origin, y up. A box dimension of 0 or less leaves that direction unbounded: the text takes the size it needs.
// The layout is done once; pictures of it may show any number of its first characters without moving the others.
class TextLayout {
public:
    // An empty layout.
    TextLayout();
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    // The size the text takes when laid out at this width (0 or less: without wrapping), for boxes that size to their
    // text.
    static Vec2 measure(std::string_view text, const TextStyle& style, float width = 0);
    // Lets go of the kept shape of a text that was replaced, so that a text rewritten while it is shown (a clock
    // ticking every second) keeps one shape instead of one for every value it showed. Layouts made from it stay
    // whole.
    static void forget(std::string_view text, const TextStyle& style, Vec2 box);
    // How many laid-out texts are kept for reuse.
    static std::size_t keptShapes();
    // Finds, on a worker, the fonts of these styles and what breaking Japanese into words needs, which the first text
    // of each would otherwise look for while its frame waits. Nothing is kept of the texts laid out for it. Letting
    // go of what it returns stops it after the style under way, and waits for that one: nothing of it outlasts its
    // owner.
    class Preparation;
    static std::shared_ptr<Preparation> prepareFonts(std::vector<TextStyle> styles);

    // What is shown, tags taken out and broken bytes replaced.
    const std::string& shownText() const;
    // Code points of `shownText`; the reveal counts these.
    std::size_t length() const;

    // The box that the text was fitted into (its own size where the box was unbounded).
    Vec2 box() const;
    // The lines' rectangle.
    Rect bounds() const;
    // Everything that may have pixels, outlines included; where pictures of this layout are drawn.
    Rect inkBounds() const;
    Vec2 size() const { return bounds().size(); }
    const std::vector<TextLine>& lines() const;
    // The size at which the text was set: less than the style's when it was shrunk to fit.
    float fittedSize() const;

    // A caret before code point `index` (its x, and the line's height), for input fields.
    Rect caret(std::size_t index) const;
    // The code point boundary nearest a local point.
    std::size_t indexAt(Vec2 point) const;

    // A picture of the first `reveal` code points (all by default), sharp at any pixel size, drawn into
    // `inkBounds()`.
    std::shared_ptr<class TextPicture> picture(std::size_t reveal = static_cast<std::size_t>(-1)) const;
    // Bands of lines no taller than `maxHeight` (a line taller than that is a band by itself), and their pictures,
    // each drawn into its band's rectangle.
    std::vector<TextBand> bands(float maxHeight) const;
    std::shared_ptr<class TextPicture> picture(std::size_t reveal, const TextBand& band) const;

private:
    std::shared_ptr<const ShapedText> _shaped;
};

// Pixels of a layout. Its reveal may change between frames without a new layout.
class TextPicture final : public Picture {
public:
    TextPicture(std::shared_ptr<const ShapedText> shaped, std::size_t reveal);
    TextPicture(std::shared_ptr<const ShapedText> shaped, std::size_t reveal, const TextBand& band);

    std::size_t reveal() const { return _reveal; }
    void setReveal(std::size_t reveal);

    // Into `request.pixels`, scaled from the ink bounds or the band.
    SharedBitmap rasterise(const RasterRequest& request) const override;

private:
    std::shared_ptr<const ShapedText> _shaped;
    std::size_t _reveal;
    // In the layout's box space (x from the left, y down from the top): what this picture shows.
    float _left, _top, _right, _bottom;
    std::size_t _firstLine, _endLine;  // lines whose glyphs may reach into it
};

}  // namespace engine
