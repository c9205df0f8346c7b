/*
 * Covers the canvas with one colour and opens or closes a hole in it over time. start() sets the
 * two ends of the cover value, Animate() moves it between them, and Draw() turns what is left
 * uncovered into the hole's size or, without a shape, turns the cover into the fill's opacity. The
 * finishing action waits for one more Animate() after the end is reached, so that the final state
 * can be drawn first.
 */
#include "engine/motion/CutoutFade.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Painter.h"
#include "engine/motion/SoftShapes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// How much larger than the canvas's diagonal a sprite mask grows when open: the opaque part of a mask seldom
// reaches its corners.
constexpr float kMaskOpenScale = 3;

}  // namespace

void CutoutFade::FadeIn(float seconds, std::function<void()> finished) {
    start(1, 0, seconds, std::move(finished));
}

void CutoutFade::FadeOut(float seconds, std::function<void()> finished) {
    start(0, 1, seconds, std::move(finished));
}

// The cover jumps to `from` at once, so a fade that replaces another begins at its own end value,
// not where the other stood.
void CutoutFade::start(float from, float to, float seconds, std::function<void()> finished) {
    _from = from;
    _to = to;
    _cover = from;
    _duration = std::max(0.f, seconds);
    _elapsed = 0;
    _running = true;
    _holding = false;
    _finished = std::move(finished);
}

void CutoutFade::Animate() {
    // The flag is cleared and the action taken out before the call, so an action that calls
    // start() keeps the state it sets. Returning here leaves the first step of that new fade to
    // the next Animate().
    if (_holding) {
        _holding = false;
        // The action may start another fade.
        if (auto finished = std::exchange(_finished, nullptr)) finished();
        return;
    }
    if (!_running) return;
    const FrameTime& t = time();
    _elapsed += ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime;
    float progress = _duration > 0 ? std::min(1.f, _elapsed / _duration) : 1.f;
    _cover = lerp(_from, _to, progress);
    if (progress >= 1) {
        _running = false;
        _holding = true;
    }
}

void CutoutFade::Draw(Painter& painter) const {
    if (_cover <= 0 || color.a <= 0) return;
    Vec2 canvasSize = engine().canvasSize();
    Rect canvas = Rect::centred({0, 0}, canvasSize);
    Affine saved = painter.state.transform;
    painter.state.transform = {};
    std::shared_ptr<const Picture> hole;
    Rect h;
    float open = 1 - _cover;
    float diagonal = canvasSize.length();
    if (shape == Shape::Circle && _cover < 1) {
        // The radius that reaches the farthest corner from the centre.
        float reach = 0;
        for (Vec2 corner : {Vec2{canvas.x, canvas.y}, Vec2{canvas.right(), canvas.y}, Vec2{canvas.x, canvas.top()},
                            Vec2{canvas.right(), canvas.top()}})
            reach = std::max(reach, (corner - centre).length());
        // The extra 2 percent pushes the soft rim past the corners: with a reach of 1000 the open
        // radius is 1020, and circleHole() is clear up to 508/512 of it, about 1012.
        float r = reach * open * 1.02f;
        h = Rect::centred(centre, {2 * r, 2 * r});
        hole = circleHole();
    } else if (shape == Shape::Sprite && mask && _cover < 1) {
        Vec2 size = mask.size();
        float shorter = std::min(size.x, size.y);
        if (shorter > 0) {
            float scale = diagonal * kMaskOpenScale * open / shorter;
            h = Rect::centred(centre, size * scale);
            // One inverted picture for as long as the mask stays, so that renderers keep its pixels.
            if (!(_maskShown == mask)) {
                _maskShown = mask;
                _maskHole = invertedMask(mask.picture());
            }
            hole = _maskHole;
        }
    }
    if (shape == Shape::None) {
        painter.fill(canvas, color.withAlpha(color.a * _cover));
    } else if (!hole || h.empty()) {
        painter.fill(canvas, color);
    } else {
        // The colour around the hole: below, above, left and right of it. A hole that reaches past
        // the canvas gives some bands negative sizes, so each is cut to the canvas and tested
        // first.
        Rect bands[] = {{canvas.x, canvas.y, canvas.width, h.y - canvas.y},
                        {canvas.x, h.top(), canvas.width, canvas.top() - h.top()},
                        {canvas.x, h.y, h.x - canvas.x, h.height},
                        {h.right(), h.y, canvas.right() - h.right(), h.height}};
        for (Rect band : bands) {
            Rect visible = band.intersect(canvas);
            if (!visible.empty()) painter.fill(visible, color);
        }
        painter.picture(hole, h, {.tint = color});
    }
    painter.state.transform = saved;
}

}  // namespace engine
