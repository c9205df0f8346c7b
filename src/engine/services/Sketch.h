#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Picture.h"

namespace engine {

// The house style of what the system itself shows over the app (the share sheet, the advertisement, the frame of a
// web page): deep navy panels with gold trim.
namespace house {
constexpr Color kNight = Color::rgb(0x0B1430);
constexpr Color kNavy = Color::rgb(0x16234A);
constexpr Color kNavyLight = Color::rgb(0x223466);
constexpr Color kGold = Color::rgb(0xD9B65D);
constexpr Color kGoldDeep = Color::rgb(0xA98432);
constexpr Color kGoldPale = Color::rgb(0xF3E2B0);
constexpr Color kIvory = Color::rgb(0xF6F1E4);
constexpr Color kMist = Color::rgb(0xA9B3CF);
constexpr Color kShade = Color::rgb(0x050A1A, 0.72f);
}  // namespace house

struct SketchText {
    enum class Align { Left, Centre, Right };

    float size = 40;  // the font's size in canvas units
    Color color = house::kIvory;
    bool bold = false;
    bool serif = false;  // the headings' face
    Align align = Align::Left;
    float lineSpacing = 1.0f;
    bool underline = false;
};

// A vector drawing in canvas units, y up from its lower left corner, painted crisply at whatever size it is shown.
// Text is laid out as written, never read as markup.
class Sketch final : public Picture {
public:
    explicit Sketch(Vec2 size);

    Vec2 size() const { return _size; }

    // Forgets every shape, to draw anew.
    void clear();
    // A rounded panel filled with a vertical gradient, optionally outlined.
    void panel(Rect area, float radius, Color top, Color bottom, Color outline = kClear, float outlineWidth = 0);
    void circle(Vec2 centre, float radius, Color fill, Color outline = kClear, float outlineWidth = 0);
    // Part of a circle's outline, clockwise from the top, `share` 0 to 1 of the full turn.
    void ring(Vec2 centre, float radius, float share, Color color, float width);
    void line(Vec2 from, Vec2 to, Color color, float width);
    // A four-pointed star, for ornament.
    void sparkle(Vec2 centre, float radius, Color color);
    // Text wrapped to the area's width and placed from its top; words that do not fit at the bottom are cut off.
    void text(std::string text, Rect area, SketchText style);

    // How high the text comes out when wrapped to `width`.
    static float measureHeight(const std::string& text, float width, const SketchText& style);

    SharedBitmap rasterise(const RasterRequest& request) const override;

private:
    struct Shape {
        enum Kind { Panel, Circle, Ring, Line, Sparkle, Text } kind;
        Rect area;
        float radius = 0;
        Color top, bottom, outline;
        float width = 0;
        float share = 0;
        Vec2 from, to;
        std::string text;
        SketchText style;
    };

    Vec2 _size;
    std::vector<Shape> _shapes;
};

namespace house {
// A pill-shaped button: gold for the main action, outlined for the other.
void button(Sketch& sketch, Rect area, const std::string& label, bool primary, bool pressed);
}  // namespace house

}  // namespace engine
