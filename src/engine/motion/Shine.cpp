/*
 * Sweeps a soft band across the object's rectangle. Animate() runs one clock through the sweep and
 * the pause after it, and Draw() asks progress() where the band is. The negative progress of a
 * pause or a stop draws nothing.
 */
#include "engine/motion/Shine.h"

#include <cmath>

#include "engine/gfx/Painter.h"
#include "engine/motion/SoftShapes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

void Shine::OnEnable() {
    if (playOnEnable) Play();
}

void Shine::Play() {
    _playing = true;
    _elapsed = 0;
}

void Shine::Stop() {
    _playing = false;
}

float Shine::progress() const {
    if (!_playing || _elapsed > duration) return -1;
    return duration > 0 ? _elapsed / duration : 1;
}

void Shine::Animate() {
    if (!_playing) return;
    const FrameTime& t = time();
    _elapsed += unscaledTime ? t.unscaledDeltaTime : t.deltaTime;
    if (_elapsed <= duration) return;
    // The overshoot goes into the next sweep to keep the rhythm: with 0.6 and a pause of 2, a
    // clock of 2.7 restarts at 0.1.
    if (!repeat)
        _playing = false;
    else if (_elapsed >= duration + interval)
        _elapsed = std::fmod(_elapsed - duration - interval, duration + interval);
}

void Shine::Draw(Painter& painter) const {
    float p = progress();
    Rect r = object().localRect();
    if (p < 0 || r.empty() || color.a <= 0) return;
    float lean = std::tan(slant * 3.14159265f / 180.f);
    // Far enough out that the band starts and ends wholly outside the rectangle.
    float reach = width / 2 + std::abs(lean) * r.height / 2;
    float x = lerp(r.x - reach, r.right() + reach, p);
    float length = r.height / std::cos(slant * 3.14159265f / 180.f) + width;

    auto saved = painter.state;
    // The clip must come from the object's transform, before the next line moves and turns it for
    // the band.
    painter.state.clip = saved.clip.intersect(saved.transform.bounds(r));
    painter.state.transform = saved.transform * Affine::translate({x, r.centre().y}) * Affine::rotate(-slant);
    painter.picture(softBand(), Rect::centred({0, 0}, {width, length}), {.tint = color, .additive = additive});
    painter.state = saved;
}

}  // namespace engine
