#include "engine/text/Text.h"

#include "engine/base/Workers.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Object.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Tall enough for every text on one screen to be one picture, short enough that no picture outgrows a texture.
constexpr float kBandHeight = 1024;

}  // namespace

Text::Text(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style)) {}

void Text::setText(std::string text) {
    if (text == _text) return;
    forgetShapes();
    _text = std::move(text);
    _written = true;
    changed();
}

void Text::setStyle(const TextStyle& style) {
    if (style == _style) return;
    forgetShapes();
    _style = style;
    changed();
}

void Text::setColor(Color color) {
    TextStyle style = _style;
    style.color = color;
    setStyle(style);
}

void Text::setFontSize(float size) {
    TextStyle style = _style;
    style.size = size;
    setStyle(style);
}

void Text::forgetShapes() {
    // A text that is rewritten or restyled while shown (a countdown, a colour that pulses) would otherwise leave
    // a shape behind for every value, each pushing out the shapes of the texts that screens show again.
    if (_layout) TextLayout::forget(_text, _style, _layoutBox);
    if (_measured) TextLayout::forget(_text, _style, {_measured->first, 0});
}

void Text::OnDestroy() {
    // What a screen writes (a count, the time left) differs at the next visit; the words it was made with come back.
    if (_written) forgetShapes();
}

void Text::changed() {
    _shown.reset();
    _reach.reset();
    _measured.reset();
    _layout.reset();
    _preparing.reset();
    _preparingLayout.reset();
    _bands.clear();
    _pictures.clear();
}

void Text::setVisibleCharacters(std::size_t count) {
    _visible = count;
    for (auto& picture : _pictures) picture->setReveal(count);
}

const std::string& Text::shownText() const {
    if (!_shown) {
        std::string clean = sanitizeUtf8(_text);
        _shown = _style.richText ? parseRichText(clean).plain : std::move(clean);
    }
    return *_shown;
}

float Text::reach() const {
    if (!_reach) {
        // Every character on a line of its own or all on one line, each no larger than twice its size (with the
        // font's line height) and its spacing: no layout can take the ink further.
        float size = _style.size;
        if (_style.richText)
            for (const TextSpan& span : parseRichText(sanitizeUtf8(_text)).spans)
                if (span.size) size = std::max(size, *span.size);
        float perCharacter = 2 * size * std::max(1.f, _style.lineSpacing) + std::abs(_style.letterSpacing);
        _reach = static_cast<float>(characterCount() + 2) * perCharacter + 2 * std::max(0.f, _style.outline.width);
    }
    return *_reach;
}

std::size_t Text::characterCount() const {
    return codePointCount(shownText());
}

std::string Text::visibleText() const {
    return std::string(firstCodePoints(shownText(), _visible));
}

const TextLayout& Text::layout() const {
    Vec2 box = object().transform.size;
    if (!_layout || !(box == _layoutBox)) {
        if (_layout) TextLayout::forget(_text, _style, _layoutBox);
        // The one the workers made for this box, if they have; one they make for another is not wanted any more.
        if (_preparing && _preparing->ended() && *_preparingLayout && _preparingBox == box)
            _layout = std::move(*_preparingLayout);
        else
            _layout.emplace(_text, _style, box);
        _preparing.reset();
        _preparingLayout.reset();
        _layoutBox = box;
        _bands = _layout->bands(kBandHeight);
        _pictures.clear();
        for (const TextBand& band : _bands) _pictures.push_back(_layout->picture(_visible, band));
    }
    return *_layout;
}

Vec2 Text::preferredSize(float width) const {
    // Objects that size to their text ask every frame; the last answer stands until the text or width changes.
    if (!_measured || _measured->first != width) _measured.emplace(width, TextLayout::measure(_text, _style, width));
    return _measured->second;
}

void Text::Draw(Painter& painter) const {
    if (_visible == 0 || _text.empty()) return;
    Rect area = object().localRect();
    if (painter.wantsCaptions() && !area.empty()) {
        painter.caption(visibleText(), area);
        return;
    }
    // A text far out of sight, in a long list or on a page not shown, is not laid out until it comes near: a
    // screen's first frame would otherwise shape every text it holds.
    if (!area.empty()) {
        float margin = std::max(area.width, area.height) + reach();
        Rect around{area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
        if (painter.state.transform.bounds(around).intersect(painter.state.clip).empty()) {
            painter.caption(visibleText(), area);
            return;
        }
    }
    // Texts that a frame shows without a layout are laid out on the workers while the frame is walked, and drawn
    // into their places once it is. A text shown already, now in a box of another size (one that grows), is laid
    // out again at once, so that it never goes missing from a frame.
    Vec2 box = object().transform.size;
    if (!_layout) {
        if (!_preparing || !(_preparingBox == box)) {
            auto made = std::make_shared<std::optional<TextLayout>>();
            _preparing = Chore::start(Workers::shared(),
                                      [made, text = _text, style = _style, box] { made->emplace(text, style, box); });
            _preparingLayout = std::move(made);
            _preparingBox = box;
        }
        painter.later(_preparing, [this](Painter& later) { drawLaidOut(later); });
        return;
    }
    drawLaidOut(painter);
}

void Text::drawLaidOut(Painter& painter) const {
    Rect area = object().localRect();
    const TextLayout& laidOut = layout();
    if (area.empty()) area = laidOut.bounds();
    for (std::size_t b = 0; b < _bands.size(); ++b) {
        // Bands scrolled out of sight are left out before anything rasterises them.
        if (painter.state.transform.bounds(_bands[b].rect).intersect(painter.state.clip).empty()) continue;
        painter.picture(_pictures[b], _bands[b].rect);
    }
    painter.caption(visibleText(), area);
}

}  // namespace engine
