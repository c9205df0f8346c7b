/*
 * Edits one line of UTF-8 in response to text, key, IME and pointer events, then lays it out and
 * paints it. Committed text, keys and clicks work on the value and on the caret, a byte offset,
 * while text under composition is kept apart and only spliced in at the caret for display.
 * Clicking, drawing and placing the caret share view(), which caches one layout and converts byte
 * offsets to the code points that the layout counts in. Focus lives in the engine: it is changed
 * there first, and OnFocusLost() then ends the edit and tells the handlers.
 */
#include "engine/text/InputField.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Object.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kMask = "\u25CF";

// Byte offsets where a user sees one character end and the next begin, so that the caret never splits an emoji or
// a letter from its accent.
std::vector<std::size_t> characterBoundaries(const std::string& text) {
    // An iterator holds the text it walks, so each call works on its own clone and the lock covers
    // only making and cloning the prototype. After a failure the prototype stays null and the next
    // call tries again.
    static std::mutex mutex;
    static std::unique_ptr<icu::BreakIterator> prototype;
    std::unique_ptr<icu::BreakIterator> characters;
    {
        std::lock_guard lock(mutex);
        if (!prototype) {
            UErrorCode status = U_ZERO_ERROR;
            prototype.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getJapanese(), status));
            if (U_FAILURE(status)) prototype.reset();
        }
        if (prototype) characters.reset(prototype->clone());
    }
    // The result starts with 0 and ascends to the text's size; the callers' binary searches depend
    // on that.
    std::vector<std::size_t> result{0};
    if (!characters) {
        // Without ICU, code points will do.
        for (std::size_t i = 1; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) result.push_back(i);
        if (!text.empty()) result.push_back(text.size());
        return result;
    }
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    characters->setText(unicode);
    std::size_t byte = 0;
    int32_t unit = 0;
    for (int32_t next = characters->next(); next != icu::BreakIterator::DONE; next = characters->next()) {
        // ICU counts UTF-16 units, the caller bytes. A thumbs-up emoji is two units but four
        // bytes, so "a" followed by it gives 0, 1, 5. The sum matches the string only for valid
        // UTF-8, which clean() provides.
        while (unit < next) {
            UChar32 c = unicode.char32At(unit);
            unit += U16_LENGTH(c);
            byte += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        }
        result.push_back(byte);
    }
    return result;
}

// Typed and pasted text as the value may hold it: valid UTF-8 on one line.
std::string clean(std::string_view typed) {
    std::string valid = sanitizeUtf8(typed), result;
    result.reserve(valid.size());
    // Filtering byte by byte cannot cut a character, as the bytes of multi-byte sequences are all
    // 0x80 or above. A line break is dropped, not replaced: "a\nb" becomes "ab".
    for (char c : valid)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) result += c;
    return result;
}

void fire(const std::vector<InputField::Handler>& handlers, const std::string& value) {
    // A handler may add or remove handlers while it runs, which would invalidate an iteration over
    // the original vector.
    auto copy = handlers;
    for (auto& handler : copy)
        if (handler) handler(value);
}

}  // namespace

InputField::InputField(TextStyle style, std::string placeholder)
    : _style(std::move(style)), _placeholder(std::move(placeholder)) {
    // Overrides whatever the caller's style says; setStyle() has to do the same.
    _style.richText = false;
    _style.wrap = false;
}

void InputField::setStyle(const TextStyle& style) {
    _style = style;
    _style.richText = false;
    _style.wrap = false;
    // view() does not compare styles when it decides whether its layout is still good, so the old
    // one has to go here.
    _layout.reset();
}

void InputField::setText(std::string text) {
    _value = clean(text);
    if (characterLimit > 0) _value = std::string(firstCodePoints(_value, static_cast<std::size_t>(characterLimit)));
    _caret = _value.size();
    _composition.clear();
}

void InputField::setInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) blur();
}

bool InputField::isFocused() const {
    return engine().focused() == static_cast<const TextInputHandler*>(this);
}

void InputField::focus() {
    if (!_interactable || !isActiveAndEnabled() || isFocused()) return;
    // The engine's focus is cleared before the other handler hears of it, so that handler already
    // sees itself as unfocused while its end-of-edit callbacks run.
    if (TextInputHandler* other = engine().focused()) {
        engine().focus(nullptr, nullptr);
        other->OnFocusLost();
    }
    engine().focus(this, lifeline());
    _editing = true;
}

void InputField::blur() {
    // Does nothing without focus, so OnDisable() and setInteractable() can call it at any time.
    if (!isFocused()) return;
    engine().focus(nullptr, nullptr);
    OnFocusLost();
}

void InputField::OnDisable() {
    blur();
}

std::size_t InputField::caret() const {
    return codePointCount(std::string_view(_value).substr(0, _caret));
}

void InputField::edited() {
    fire(onValueChanged, _value);
}

void InputField::OnPointerClick(PointerEvent& event) {
    if (!_interactable) return;
    focus();
    // focus() may have declined, for example on a disabled object. During composition the caret
    // stays put, because the composed text is anchored to it.
    if (!isFocused() || !_composition.empty()) return;
    View v = view();
    Vec2 local = object().localToCanvas().inverse().apply(event.position);
    // The layout may be showing the placeholder, which can be longer than the value, hence the
    // cap.
    std::size_t index = std::min(v.layout->indexAt(local - v.offset), codePointCount(_value));
    std::size_t byte = codePointOffset(_value, index);
    // Onto the nearest character boundary at or before it.
    auto bounds = characterBoundaries(_value);
    // For "e" plus a combining accent the boundaries are 0 and 3. A click after the first code
    // point gives byte 1 and falls back to 0. The leading 0 means there is an element to step back
    // to.
    _caret = *std::prev(std::upper_bound(bounds.begin(), bounds.end(), byte));
}

void InputField::OnText(const std::string& committed) {
    _composition.clear();
    _compositionCursor = 0;
    std::string typed = clean(committed);
    if (characterLimit > 0) {
        std::size_t have = codePointCount(_value), limit = static_cast<std::size_t>(characterLimit);
        // With a limit of 5 and 3 code points present, a paste of 4 is cut to its first 2. A value
        // already over the limit takes nothing, and the test avoids an unsigned wrap in the
        // subtraction.
        typed = std::string(firstCodePoints(typed, have >= limit ? 0 : limit - have));
    }
    // Input that is filtered or cut down to nothing still ends the composition but does not count
    // as an edit.
    if (typed.empty()) return;
    _value.insert(_caret, typed);
    _caret += typed.size();
    edited();
}

void InputField::OnComposition(const std::string& text, int cursor) {
    _composition = clean(text);
    // The cursor is taken as a byte offset. Negative values become 0, and cleaning can shorten the
    // text, so the upper end is clamped too.
    _compositionCursor = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(cursor, 0)), 0, _composition.size());
    // A cursor inside a broken sequence that `clean` replaced falls back to a boundary.
    while (_compositionCursor > 0 && _compositionCursor < _composition.size() &&
           (static_cast<unsigned char>(_composition[_compositionCursor]) & 0xC0) == 0x80)
        --_compositionCursor;
}

void InputField::OnKey(int key, bool) {
    // While the IME composes, keys belong to it.
    if (!_composition.empty()) return;
    auto bounds = characterBoundaries(_value);
    // With boundaries 0, 1, 5 and the caret at 5, previous is 1, so Backspace removes all four
    // bytes of an emoji at once. At either end of the value, previous and next stay at that end.
    auto here = std::lower_bound(bounds.begin(), bounds.end(), _caret);
    std::size_t previous = here == bounds.begin() ? 0 : *std::prev(here);
    std::size_t next = here == bounds.end() || std::next(here) == bounds.end() ? _value.size() : *std::next(here);
    switch (static_cast<Key>(key)) {
        case Key::Backspace:
            if (_caret == 0) return;
            _value.erase(previous, _caret - previous);
            _caret = previous;
            edited();
            break;
        case Key::Delete:
            if (_caret >= _value.size()) return;
            _value.erase(_caret, next - _caret);
            edited();
            break;
        case Key::Left: _caret = previous; break;
        case Key::Right: _caret = next; break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _value.size(); break;
        case Key::Enter: {
            // A handler may call setText(), say to empty the field; the copy lets the remaining
            // handlers still receive the submitted text. blur() then reports the end of editing
            // with whatever the value is by that time.
            std::string value = _value;
            fire(onSubmit, value);
            blur();
            break;
        }
        default: break;
    }
}

void InputField::OnFocusLost() {
    _composition.clear();
    _compositionCursor = 0;
    // The flag is lowered before the handlers run, so one period of editing reports its end once,
    // even if a handler causes another loss of focus.
    if (!_editing) return;
    _editing = false;
    fire(onEndEdit, _value);
}

std::string InputField::shownText() const {
    // Relies on the caret not passing the value's size; substr throws beyond it.
    std::string before = _value.substr(0, _caret), after = _value.substr(_caret);
    std::string shown = before + _composition + after;
    if (!password) return shown;
    std::string masked;
    // One dot per code point, not per visible character, keeps caret indices the same in masked
    // and plain text.
    for (std::size_t i = 0, n = codePointCount(shown); i < n; ++i) masked += kMask;
    return masked;
}

InputField::View InputField::view() const {
    Rect box = object().localRect();
    Rect inner{box.x + padding, box.y, std::max(0.f, box.width - 2 * padding), box.height};
    std::string shown = shownText();
    bool placeholder = shown.empty() && _composition.empty();
    if (placeholder) shown = _placeholder;
    // The placeholder flag is part of the key because a value that equals the placeholder's text
    // needs a different colour. The pointer returned below aims into this cache and holds until
    // the next rebuild or setStyle().
    if (!_layout || shown != _layoutText || placeholder != _layoutIsPlaceholder || inner.height != _layoutHeight) {
        TextStyle style = _style;
        if (placeholder) style.color = placeholderColor;
        style.verticalAlign = VAlign::Middle;
        _layout.emplace(shown, style, Vec2{0, inner.height});
        _picture = _layout->picture();
        _layoutText = std::move(shown);
        _layoutIsPlaceholder = placeholder;
        _layoutHeight = inner.height;
    }
    std::size_t caret = codePointCount(std::string_view(_value).substr(0, _caret)) +
                        codePointCount(std::string_view(_composition).substr(0, _compositionCursor));
    if (placeholder) caret = 0;

    // Short text sits as the style aligns it; long text is scrolled so that the caret stays in sight.
    Rect bounds = _layout->bounds();
    float align = _style.align == HAlign::Left ? 0.f : _style.align == HAlign::Centre ? 0.5f : 1.f;
    // Centred text 80 wide in a space of 200 is moved 60 to the right; subtracting bounds.x
    // cancels the layout's own starting offset.
    float dx = inner.x + (inner.width - bounds.width) * align - bounds.x;
    if (bounds.width > inner.width) {
        dx = inner.x - bounds.x;
        float caretX = _layout->caret(caret).x + dx;
        // With the space from 20 to 220 and the caret 260 into a text 300 wide, the caret would
        // land at 280, so everything shifts left by 60 and the caret sits on the right edge.
        if (caretX > inner.right()) dx -= caretX - inner.right();
    }
    return {&*_layout, {dx, inner.centre().y}, caret};
}

Rect InputField::caretRect() const {
    View v = view();
    Rect c = v.layout->caret(v.caret);
    float width = std::max(2.f, _style.size / 16);
    return {c.x + v.offset.x - width / 2, c.y + v.offset.y, width, c.height};
}

bool InputField::HitTest(Vec2 local) const {
    return object().localRect().contains(local);
}

void InputField::Draw(Painter& painter) const {
    Rect box = object().localRect();
    // Captions are made from the shown text, so a password reaches them as dots.
    std::string caption = shownText();
    if (caption.empty()) caption = _placeholder;
    if (painter.wantsCaptions()) {
        painter.caption(caption, box);
        return;
    }
    if (background.a > 0) painter.fill(box, background);

    View v = view();
    Painter::State saved = painter.state;
    // Text wider than the box is scrolled, not shortened, so the clip hides what sticks out. The
    // saved state is put back before the closing caption.
    painter.state.clip = painter.state.clip.intersect(painter.state.transform.bounds(box));
    Rect ink = v.layout->inkBounds();
    PaintOptions options;
    if (!_interactable) options.tint.a = 0.6f;
    painter.picture(_picture, {ink.x + v.offset.x, ink.y + v.offset.y, ink.width, ink.height}, options);

    if (!_composition.empty()) {
        // The composed text begins at the caret, so its ends in the layout are the caret's code
        // point index and that plus its own length.
        std::size_t start = codePointCount(std::string_view(_value).substr(0, _caret));
        std::size_t end = start + codePointCount(_composition);
        float left = v.layout->caret(start).x, right = v.layout->caret(end).x;
        const TextLine& line = v.layout->lines().front();
        float thickness = std::max(2.f, _style.size / 18);
        float y = line.baseline - _style.size * 0.12f;
        painter.fill({left + v.offset.x, y + v.offset.y - thickness, right - left, thickness}, _style.color);
    }
    if (isFocused()) painter.fill(caretRect(), _style.color);
    painter.state = saved;
    painter.caption(caption, box);
}

}  // namespace engine
