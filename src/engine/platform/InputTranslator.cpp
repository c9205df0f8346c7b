/*
 * Turns each SDL event into zero or more engine events appended to the caller's list. Mouse and
 * finger events are converted to canvas units and meet in `pointer`, whose table of held pointers
 * supplies the deltas and drops moves and releases without a press. Keys, composition and
 * committed text share the composition string and the time it ended, which decide whether a key
 * reaches the app. Losing the focus lifts all held pointers before the focus event goes out.
 */
#include "engine/platform/InputTranslator.h"

#include <SDL.h>

#include <algorithm>

#include "engine/services/Clipboard.h"

namespace engine {

namespace {

// An input method confirms its composition with Enter and then hands the key on, or not, depending on which one it
// is; an Enter this soon after a confirmation is taken to be the confirming one.
constexpr std::uint32_t kConfirmingEnterMs = 200;

// Keys without an entry give nullopt and are dropped by `key`; printable characters arrive as text
// events instead.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

// The byte offset of the code point at `index` in UTF-8 text.
int byteOffset(const std::string& text, int index) {
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a code point and are not counted. In "éab", index 1
        // skips the second byte of "é" and gives offset 2; an index past the end gives the text's
        // length.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == index) return static_cast<int>(i);
    }
    return static_cast<int>(text.size());
}

}  // namespace

void InputTranslator::setViewport(const Viewport& viewport, PixelSize window) {
    _viewport = viewport;
    _window = window;
}

Vec2 InputTranslator::toCanvas(Vec2 windowPoint) const {
    // Scales window units up to output pixels first: with a window 540 wide and an output of 1080,
    // x = 100 becomes pixel 200. A zero-sized window leaves the scale at 1 rather than dividing by
    // zero.
    float sx = _window.width > 0 ? float(_viewport.output.width) / float(_window.width) : 1;
    float sy = _window.height > 0 ? float(_viewport.output.height) / float(_window.height) : 1;
    return pixelToCanvas(_viewport, {windowPoint.x * sx, windowPoint.y * sy});
}

std::optional<Vec2> InputTranslator::mirroredFinger() const {
    auto it = _held.find(kMirroredPointer);
    if (it == _held.end()) return std::nullopt;
    return it->second.position;
}

void InputTranslator::pointer(InputEvent::Kind kind, int id, Vec2 position, std::vector<InputEvent>& out) {
    InputEvent event{.kind = kind};
    event.pointer = id;
    event.position = position;
    auto it = _held.find(id);
    if (kind == InputEvent::PointerDown) {
        _held[id] = {position};
    } else {
        if (it == _held.end()) return;  // a move or a release of a pointer that never went down here
        event.delta = position - it->second.position;
        // A move that stays in place sends nothing, but a release must go out even with a zero
        // delta.
        if (kind == InputEvent::PointerMove && event.delta == Vec2{}) return;
        if (kind == InputEvent::PointerUp)
            _held.erase(it);
        else
            it->second.position = position;
    }
    out.push_back(std::move(event));
}

void InputTranslator::releaseAll(std::vector<InputEvent>& out) {
    // Iterates over a copy, because `pointer` erases each released entry from `_held`.
    auto held = _held;
    for (auto& [id, state] : held) pointer(InputEvent::PointerUp, id, state.position, out);
    // With the fingers and buttons forgotten, later moves or releases of the same press are
    // ignored until a new press.
    _fingers.clear();
    _mouseButtons = 0;
    _mousePinch = false;
}

void InputTranslator::mouseButton(const SDL_Event& e, std::vector<InputEvent>& out) {
    const auto& b = e.button;
    if (b.which == SDL_TOUCH_MOUSEID) return;  // the touch events themselves come too
    if (b.button != SDL_BUTTON_LEFT && b.button != SDL_BUTTON_RIGHT) return;
    std::uint32_t mask = SDL_BUTTON(b.button);
    Vec2 at = toCanvas({float(b.x), float(b.y)});
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        // Only the first button down presses the pointer, and only the last one up lifts it. Left
        // down, right down, left up leaves the right bit set, so the drag goes on. Whether it
        // pinches is settled at that first press; Ctrl pressed later changes nothing.
        bool first = _mouseButtons == 0;
        _mouseButtons |= mask;
        if (!first) return;
        bool pinch = b.button == SDL_BUTTON_RIGHT || (SDL_GetModState() & KMOD_CTRL);
        pointer(InputEvent::PointerDown, 0, at, out);
        if (pinch) {
            _mousePinch = true;
            // Canvas coordinates have their origin at the centre, so negating a point mirrors it
            // through the centre.
            pointer(InputEvent::PointerDown, kMirroredPointer, -at, out);
        }
    } else {
        _mouseButtons &= ~mask;
        if (_mouseButtons != 0) return;
        if (_mousePinch) pointer(InputEvent::PointerUp, kMirroredPointer, -at, out);
        _mousePinch = false;
        pointer(InputEvent::PointerUp, 0, at, out);
    }
}

void InputTranslator::mouseMotion(const SDL_Event& e, std::vector<InputEvent>& out) {
    const auto& m = e.motion;
    if (m.which == SDL_TOUCH_MOUSEID || _mouseButtons == 0) return;
    Vec2 at = toCanvas({float(m.x), float(m.y)});
    pointer(InputEvent::PointerMove, 0, at, out);
    if (_mousePinch) pointer(InputEvent::PointerMove, kMirroredPointer, -at, out);
}

void InputTranslator::finger(const SDL_Event& e, std::vector<InputEvent>& out) {
    const auto& f = e.tfinger;
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as fractions of the window, 0 to 1, so they scale straight to
    // output pixels without `toCanvas`.
    Vec2 at = pixelToCanvas(_viewport, {f.x * float(_viewport.output.width), f.y * float(_viewport.output.height)});
    std::int64_t key = f.fingerId;
    if (e.type == SDL_FINGERDOWN) {
        if (_fingers.count(key)) return;
        // The first finger is the primary pointer, as the mouse is, unless the mouse holds that place.
        int id = _mouseButtons != 0 ? 1 : 0;
        while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.second == id; })) ++id;
        // The number is the lowest one free: with fingers 0 and 1 down, lifting 0 lets the next
        // finger take 0 while the other stays 1.
        _fingers[key] = id;
        pointer(InputEvent::PointerDown, id, at, out);
        return;
    }
    auto it = _fingers.find(key);
    if (it == _fingers.end()) return;
    // Copied out because erasing the entry below invalidates the iterator.
    int id = it->second;
    if (e.type == SDL_FINGERUP) {
        _fingers.erase(it);
        pointer(InputEvent::PointerUp, id, at, out);
    } else {
        pointer(InputEvent::PointerMove, id, at, out);
    }
}

void InputTranslator::key(const SDL_Event& e, std::vector<InputEvent>& out) {
    const auto& k = e.key;
    bool ctrl = k.keysym.mod & KMOD_CTRL;
    // Handled before `keyOf`, which has no entry for V and would drop it. The paste goes out as
    // ordinary text input; an empty clipboard sends nothing.
    if (ctrl && k.keysym.sym == SDLK_v && !composing()) {
        std::string text = clipboardText ? clipboardText() : Clipboard::text();
        if (!text.empty()) out.push_back({.kind = InputEvent::TextInput, .text = std::move(text)});
        return;
    }
    auto mapped = keyOf(k.keysym.sym);
    if (!mapped) return;
    if (composing()) return;
    // After a confirmation at 5000 ms, an Enter at 5150 is swallowed and one at 5201 passes. The
    // unsigned subtraction stays right when the millisecond counter wraps.
    if (*mapped == Key::Enter && _committedAt && k.timestamp - *_committedAt <= kConfirmingEnterMs) {
        _committedAt.reset();
        return;
    }
    // Another mapped key ends the wait, so an Enter following it counts even within the 200 ms.
    _committedAt.reset();
    // Held down, Escape and Enter act once, while arrows and Backspace keep repeating.
    if (k.repeat && (*mapped == Key::Escape || *mapped == Key::Enter)) return;
    InputEvent event{.kind = InputEvent::KeyDown};
    event.key = *mapped;
    event.shift = k.keysym.mod & KMOD_SHIFT;
    out.push_back(std::move(event));
}

void InputTranslator::composition(const char* text, int start, std::uint32_t timestamp, std::vector<InputEvent>& out) {
    std::string now = text ? text : "";
    if (now.empty()) {
        // An empty edit with nothing under composition must not start the Enter wait, or a genuine
        // Enter would be lost.
        if (_composition.empty()) return;
        // The composition was confirmed or cancelled; either way the key that ended it is spent.
        _committedAt = timestamp;
    }
    _composition = now;
    InputEvent event{.kind = InputEvent::Composition, .text = now};
    // SDL counts the start in characters, while the event's cursor is a byte offset.
    event.cursor = now.empty() ? 0 : byteOffset(now, start);
    out.push_back(std::move(event));
}

void InputTranslator::commit(const char* text, std::uint32_t timestamp, std::vector<InputEvent>& out) {
    // Committed text can arrive while a composition is still shown. The empty composition event
    // goes first, so the receiver drops the provisional text before the final text comes. Plain
    // typing skips this, so an Enter right after it is not swallowed.
    if (!_composition.empty()) {
        _composition.clear();
        _committedAt = timestamp;
        out.push_back({.kind = InputEvent::Composition});
    }
    if (text && *text) out.push_back({.kind = InputEvent::TextInput, .text = text});
}

void InputTranslator::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: mouseButton(e, out); break;
        case SDL_MOUSEMOTION: mouseMotion(e, out); break;
        case SDL_MOUSEWHEEL: {
            const auto& w = e.wheel;
            if (w.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports both axes with the opposite sign; multiplying by -1 restores
            // the usual direction.
            float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            InputEvent event{.kind = InputEvent::Wheel};
            event.position = toCanvas({float(w.mouseX), float(w.mouseY)});
            event.delta = Vec2{w.preciseX, w.preciseY} * flip;
            if (event.delta != Vec2{}) out.push_back(std::move(event));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: finger(e, out); break;
        case SDL_KEYDOWN: key(e, out); break;
        case SDL_TEXTEDITING: composition(e.edit.text, e.edit.start, e.edit.timestamp, out); break;
        // The extended event's text is heap memory that `Platform::run` frees after this call, so
        // `composition` keeps its own copy.
        case SDL_TEXTEDITING_EXT: composition(e.editExt.text, e.editExt.start, e.editExt.timestamp, out); break;
        case SDL_TEXTINPUT: commit(e.text.text, e.text.timestamp, out); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases come before the focus event, so a drag ends before the loss is
                // announced. In Focus events, `pointer` carries 0 for lost and 1 for gained.
                releaseAll(out);
                out.push_back({.kind = InputEvent::Focus, .pointer = 0});
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                out.push_back({.kind = InputEvent::Focus, .pointer = 1});
            }
            break;
        default: break;
    }
}

}  // namespace engine
