/*
 * Shows the last shared content on a sheet at the bottom of the screen and copies it to the
 * clipboard. `share` stores the content, has `layout` compute the areas and redraw the sketch, and
 * then puts the sheet on the overlay stack. `drawOverlay` paints that sketch and `takeInput` tests
 * presses against the same areas, so what is seen and what reacts come from one computation. A
 * change to the content, `_pressed` or `_copied` becomes visible only through another `layout`,
 * which needs `_last` to be set.
 */
#include "engine/services/ShareSheet.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/services/Clipboard.h"
#include "engine/services/Sketch.h"

namespace engine {

namespace {

constexpr float kInset = 72;
constexpr float kCardPadding = 44;
constexpr float kButtonHeight = 132;
// Greatest height given to the shared text; what exceeds it is cut off by the sketch's clipping.
constexpr float kLongestText = 760;

const SketchText kTitleStyle{.size = 40, .color = house::kGold, .serif = true, .align = SketchText::Align::Centre};
const SketchText kSubjectStyle{.size = 50, .color = house::kIvory, .bold = true, .serif = true};
const SketchText kTextStyle{.size = 36, .color = house::kIvory, .lineSpacing = 1.3f};
const SketchText kUrlStyle{.size = 32, .color = house::kGoldPale, .underline = true};

}  // namespace

ShareSheet::ShareSheet(Engine& engine) : _stack(OverlayStack::of(engine)), _canvas(engine.canvasSize()) {}

// The stack holds a plain pointer to the sheet, which must be gone before the sheet is.
ShareSheet::~ShareSheet() {
    _stack->hide(*this);
}

// Logs first because the content is moved away on the next line, and lays out before showing so
// that the first draw has its picture. Sharing again while the sheet is up replaces its words in
// place.
void ShareSheet::share(ShareContent content) {
    logInfo("Share: {} / {} / {}", content.subject, content.text, content.url);
    _last = std::move(content);
    _copied = false;
    _pressed = Button::None;
    layout();
    _stack->show(*this);
}

// Keeps the content, so `lastShare` and `copy` still work afterwards.
void ShareSheet::close() {
    _stack->hide(*this);
}

bool ShareSheet::showing() const {
    return _stack->showing(*this);
}

// Fails when nothing has been shared yet. The subject is not copied.
bool ShareSheet::copy() {
    if (!_last) return false;
    std::string text = _last->text;
    // The line break goes in only between two parts: a text and an address give two lines, an
    // address alone gives no empty first line.
    if (!_last->url.empty()) text += (text.empty() ? "" : "\n") + _last->url;
    // The button's label changes only if the clipboard accepted the text.
    _copied = Clipboard::setText(text);
    if (showing()) layout();
    return _copied;
}

// Lays the sheet out from the bottom of the screen up, as tall as its words need.
void ShareSheet::layout() {
    // Needs `_last` to be set. On a canvas 1080 wide the inner width is 936 and the card's text is
    // 848 wide.
    const ShareContent& c = *_last;
    float width = _canvas.x;
    float inner = width - 2 * kInset;
    float textWidth = inner - 2 * kCardPadding;
    float textHeight = std::min(kLongestText, Sketch::measureHeight(c.text, textWidth, kTextStyle));
    float urlHeight = c.url.empty() ? 0 : Sketch::measureHeight(c.url, textWidth, kUrlStyle);
    // The gap of 28 counts only when there is an address: a text 100 high and an address 46 high
    // give 88 + 100 + 28 + 46 = 262.
    float cardHeight = kCardPadding * 2 + textHeight + (urlHeight > 0 ? 28 + urlHeight : 0);
    // A space is measured in place of an empty subject, so the line keeps its height.
    float subjectHeight = Sketch::measureHeight(c.subject.empty() ? " " : c.subject, inner, kSubjectStyle);
    // The terms stand in the order in which `y` walks down below, ending with 96 beneath the
    // buttons. A gap changed in one place must change in the other, or the contents no longer fit
    // the sheet.
    float height = 40 + 10 + 22 + 56 + 44 + subjectHeight + 36 + cardHeight + 56 + kButtonHeight + 96;

    float bottom = -_canvas.y / 2, left = -_canvas.x / 2;
    float y = bottom + height;  // runs down the sheet
    _sheetArea = {left, bottom, width, height};
    y -= 40;
    Rect handle{-60, y - 10, 120, 10};
    y -= 10 + 22;
    // An area's y is its lower edge, so each block subtracts its own height from the running `y`.
    _titleArea = {left + kInset, y - 56, inner, 56};
    y -= 56;
    float dividerY = y - 22;
    y -= 44;
    _subjectArea = {left + kInset, y - subjectHeight, inner, subjectHeight};
    y -= subjectHeight + 36;
    Rect card{left + kInset, y - cardHeight, inner, cardHeight};
    _textArea = {card.x + kCardPadding, card.top() - kCardPadding - textHeight, textWidth, textHeight};
    _urlArea = {card.x + kCardPadding, _textArea.y - 28 - urlHeight, textWidth, urlHeight};
    y -= cardHeight + 56;
    // Two equal buttons with 40 between them: 448 each when the inner width is 936.
    float buttonWidth = (inner - 40) / 2;
    _closeArea = {left + kInset, y - kButtonHeight, buttonWidth, kButtonHeight};
    _copyArea = {left + kInset + buttonWidth + 40, y - kButtonHeight, buttonWidth, kButtonHeight};

    // The sketch covers the canvas, so that its units are the canvas's moved to its lower left corner.
    Vec2 shift{_canvas.x / 2, _canvas.y / 2};
    auto at = [&](Rect r) { return Rect{r.x + shift.x, r.y + shift.y, r.width, r.height}; };
    // Made once and refilled by later layouts.
    if (!_sketch) _sketch = std::make_shared<Sketch>(_canvas);
    Sketch& s = *_sketch;
    s.clear();
    Rect sheet = at(_sheetArea);
    // The bottom corners lie below the screen's edge; only the top ones show rounded.
    s.panel({sheet.x, sheet.y - 60, sheet.width, sheet.height + 60}, 56, house::kNavy, house::kNight,
            house::kGold.withAlpha(0.85f), 3);
    s.panel(at(handle), 5, house::kGoldPale.withAlpha(0.45f), house::kGoldPale.withAlpha(0.45f));
    s.text("共有", at(_titleArea), kTitleStyle);
    Vec2 title = at(_titleArea).centre();
    s.sparkle({title.x - 90, title.y + 2}, 16, house::kGold);
    s.sparkle({title.x + 90, title.y + 2}, 16, house::kGold);
    Rect divider = at({left + kInset, dividerY, inner, 0});
    s.line({divider.x + 140, divider.y}, {divider.right() - 140, divider.y}, house::kGold.withAlpha(0.45f), 2);
    s.text(c.subject, at(_subjectArea), kSubjectStyle);
    s.panel(at(card), 28, house::kNavyLight, house::kNavy, house::kGold.withAlpha(0.35f), 2);
    s.text(c.text, at(_textArea), kTextStyle);
    if (urlHeight > 0) s.text(c.url, at(_urlArea), kUrlStyle);
    house::button(s, at(_closeArea), "閉じる", false, _pressed == Button::Close);
    house::button(s, at(_copyArea), _copied ? "コピーしました" : "コピー", true, _pressed == Button::Copy);
}

void ShareSheet::drawOverlay(Painter& painter) const {
    // Before the first share there is neither content nor a picture.
    if (!_last || !_sketch) return;
    painter.fill(Rect::centred({0, 0}, _canvas), house::kShade);
    painter.picture(_sketch, Rect::centred({0, 0}, _canvas));
    if (painter.wantsCaptions()) {
        painter.caption("共有", _titleArea);
        painter.caption(_last->subject, _subjectArea);
        painter.caption(_last->text, _textArea);
        painter.caption(_last->url, _urlArea);
        painter.caption("閉じる", _closeArea);
        painter.caption(_copied ? "コピーしました" : "コピー", _copyArea);
    }
}

// The buttons lie on the sheet, so they are tested before it. `None` means the sheet itself, where
// a tap does nothing.
ShareSheet::Button ShareSheet::buttonAt(Vec2 point) const {
    if (_copyArea.contains(point)) return Button::Copy;
    if (_closeArea.contains(point)) return Button::Close;
    if (!_sheetArea.contains(point)) return Button::Outside;
    return Button::None;
}

// A button acts on release, and only if the press began on the same one. `Outside` works like a
// button too, so closing by a tap beside the sheet needs both ends of the tap outside.
bool ShareSheet::takeInput(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::PointerDown:
            _pressed = buttonAt(event.position);
            // Only these two have a pressed look that needs drawing.
            if (_pressed == Button::Copy || _pressed == Button::Close) layout();
            return true;
        case InputEvent::PointerUp: {
            // Cleared first so that any redraw below shows the buttons released. A release with no
            // press on the sheet finds `None` here and so cannot trigger a button.
            Button pressed = std::exchange(_pressed, Button::None);
            Button released = buttonAt(event.position);
            if (pressed != released) {
                layout();
                return true;
            }
            if (pressed == Button::Copy)
                copy();
            else if (pressed == Button::Close || pressed == Button::Outside)
                close();
            else
                layout();
            return true;
        }
        case InputEvent::KeyDown:
            if (event.key == Key::Escape) close();
            return true;
        case InputEvent::Focus: return false;
        default: return true;  // nothing beneath a sheet that covers the screen takes moves, wheels or text
    }
}

}  // namespace engine
