#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Chore;

// A text drawn into its object's rectangle. A dimension of 0 leaves the text its own size in that direction.
class Text : public Component {
public:
    static constexpr std::size_t kAll = static_cast<std::size_t>(-1);

    Text() = default;
    explicit Text(std::string text, TextStyle style = {});

    const std::string& text() const { return _text; }
    void setText(std::string text);

    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    Color color() const { return _style.color; }
    void setColor(Color color);
    void setFontSize(float size);

    // Shows only the first `count` characters, each where it will stay once all are shown.
    void setVisibleCharacters(std::size_t count);
    std::size_t visibleCharacters() const { return _visible; }
    // Characters of the shown text, tags not counted; what the reveal counts.
    std::size_t characterCount() const;
    // What a reader sees now: the shown text up to the visible count.
    std::string visibleText() const;

    // The layout for the object's present size.
    const TextLayout& layout() const;
    // The size the text needs at this width (0: on one line per paragraph), for objects that size to their text.
    Vec2 preferredSize(float width = 0) const;

    void Draw(Painter& painter) const override;
    void OnDestroy() override;

private:
    void forgetShapes();
    void changed();
    // Pictures of the layout for the present size, with the captions that go with them.
    void drawLaidOut(Painter& painter) const;
    const std::string& shownText() const;

    std::string _text;
    TextStyle _style;
    std::size_t _visible = kAll;
    bool _written = false;  // set from data since it was made: its words may never be shown again

    // How far beyond its rectangle a text's ink may reach at most, whatever the layout; see Draw.
    float reach() const;

    mutable std::optional<std::string> _shown;
    mutable std::optional<float> _reach;
    mutable std::optional<std::pair<float, Vec2>> _measured;  // the last width asked for, and its answer
    mutable std::optional<TextLayout> _layout;
    mutable Vec2 _layoutBox;
    // A layout being made on the workers for a draw put off, for the box in `_preparingBox`; it may take longer than
    // a frame waits, and `layout` takes it up once it has ended.
    mutable std::shared_ptr<Chore> _preparing;
    mutable std::shared_ptr<std::optional<TextLayout>> _preparingLayout;
    mutable Vec2 _preparingBox;
    mutable std::vector<TextBand> _bands;
    mutable std::vector<std::shared_ptr<TextPicture>> _pictures;  // one a band
};

}  // namespace engine
