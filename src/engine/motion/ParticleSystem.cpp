/*
 * Emits particles over timed cycles, moves them and draws them. Each frame Animate() passes its
 * time step to simulate(), which first ages and moves the living particles and then lets
 * emitDuring() work out how many new ones the step owes, so new particles first move in the next
 * step. Positions are kept in the object's units or in world units, as `simulationSpace` says, and
 * Draw() converts the latter back.
 */
#include "engine/motion/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Painter.h"
#include "engine/motion/SoftShapes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/world/WorldSpace.h"

namespace engine {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.f;

}  // namespace

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Animate() {
    const FrameTime& t = time();
    simulate(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

// The delay is a negative start of the cycle's clock: emitDuring() emits nothing before 0.
void ParticleSystem::Play() {
    _playing = true;
    _cycleTime = -startDelay;
    _emitCarry = 0;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    emit(count);
}

void ParticleSystem::emit(int count) {
    if (count <= 0) return;
    Random& random = engine().random();
    bool world = simulationSpace == Space::World;
    Affine toWorld = world ? worldMatrix(object()) : Affine{};
    // At the limit the rest of the request is dropped, not put off until there is room.
    for (int i = 0; i < count && _particles.size() < maxParticles; ++i) {
        Particle p;
        // The lower bound keeps the division by lifetime in Draw() valid.
        p.lifetime = std::max(1e-3f, random.range(startLifetime.min, startLifetime.max));
        float speed = random.range(startSpeed.min, startSpeed.max);
        p.size = random.range(startSize.min, startSize.max);
        p.rotation = random.range(startRotation.min, startRotation.max);
        p.angularVelocity = random.range(angularVelocity.min, angularVelocity.max);
        float shade = random.value();
        p.color = lerp(startColor.min, startColor.max, shade);
        float angle = (direction + random.range(-spread / 2, spread / 2)) * kRadians;
        Vec2 heading{std::cos(angle), std::sin(angle)};
        // The square root evens out the density: a random 0.25 gives half the radius, and that
        // inner disc holds a quarter of the area.
        if (radius > 0) {
            // Evenly over the disc's area.
            float r = radius * std::sqrt(random.value());
            float around = random.range(0.f, 360.f) * kRadians;
            p.position = {r * std::cos(around), r * std::sin(around)};
        }
        // Only the heading's direction is taken from the object, so its scale does not change the
        // speed; a scale of zero leaves the heading as it was.
        if (world) {
            p.position = toWorld.apply(p.position);
            Vec2 turned = toWorld.applyVector(heading);
            float length = turned.length();
            heading = length > 0 ? turned / length : heading;
        }
        p.velocity = heading * speed;
        _particles.push_back(p);
    }
}

void ParticleSystem::emitDuring(float from, float to) {
    // Only what lies within the cycle emits.
    float begin = std::max(from, 0.f), end = std::min(to, duration);
    // The fraction is carried over, or low rates would never emit: at 10 per second and steps of
    // 0.016 s the carry grows by 0.16, and the seventh step reaches 1.12, emits one and keeps
    // 0.12.
    if (end > begin) {
        _emitCarry += rateOverTime * (end - begin);
        int whole = static_cast<int>(_emitCarry);
        _emitCarry -= whole;
        emit(whole);
    }
    // The start is included and the end is not, so a burst on the border of two steps fires once.
    for (auto& burst : bursts)
        if (burst.time >= from && burst.time < to && burst.time >= 0 && burst.time <= duration) emit(burst.count);
}

void ParticleSystem::simulate(float seconds) {
    if (seconds < 0) seconds = 0;
    // Clamped at 0 so that a long step with strong drag halts the particles instead of reversing
    // them.
    float keep = std::max(0.f, 1 - drag * seconds);
    std::erase_if(_particles, [&](Particle& p) {
        p.age += seconds;
        if (p.age >= p.lifetime) return true;
        p.velocity = (p.velocity + gravity * seconds) * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
        return false;
    });
    if (!_playing) return;
    float from = _cycleTime;
    _cycleTime += seconds;
    // The end of the cycle itself belongs to it, so that a burst at the very end fires.
    emitDuring(from, _cycleTime >= duration && !looping ? std::nextafter(duration, duration + 1) : _cycleTime);
    if (_cycleTime >= duration) {
        // A step may span several cycles: with a duration of 1 and the clock at 2.3, the call
        // above finishes the first cycle, then the loop emits a whole one and 0.3 of the next. A
        // zero duration must stay out, as subtracting it would never end the loop.
        if (looping && duration > 0) {
            while (_cycleTime >= duration) {
                _cycleTime -= duration;
                emitDuring(0, _cycleTime);
            }
        } else {
            _playing = false;
        }
    }
}

Affine ParticleSystem::simulationToLocal() const {
    if (simulationSpace == Space::Local) return {};
    return worldMatrix(object()).inverse();
}

void ParticleSystem::Draw(Painter& painter) const {
    if (_particles.empty()) return;
    Affine saved = painter.state.transform;
    // For world particles the inverse cancels the object's own transform, which the painter
    // already applies.
    Affine base = saved * simulationToLocal();
    auto dot = softDot();
    for (auto& p : _particles) {
        float life = p.age / p.lifetime;
        float size = p.size * (sizeOverLifetime.empty() ? 1 : sizeOverLifetime.evaluate(life));
        Color color = p.color * (colorOverLifetime.empty() ? kWhite : colorOverLifetime.evaluate(life));
        if (size <= 0 || color.a <= 0) continue;
        painter.state.transform = base * Affine::translate(p.position) * Affine::rotate(p.rotation);
        Rect rect = Rect::centred({0, 0}, {size, size});
        PaintOptions options{.tint = color, .additive = additive};
        if (sprite)
            painter.sprite(sprite, rect, options);
        else
            painter.picture(dot, rect, options);
    }
    painter.state.transform = saved;
}

}  // namespace engine
