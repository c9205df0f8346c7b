#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Sprite.h"
#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

namespace engine {

// A value drawn anew for each particle, evenly between the two ends.
struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float low, float high) : min(low), max(high) {}
};

struct ColorRange {
    Color min = kWhite;
    Color max = kWhite;

    ColorRange() = default;
    ColorRange(Color value) : min(value), max(value) {}
    ColorRange(Color low, Color high) : min(low), max(high) {}
};

// Sparks, dust and the like: particles emitted from its object, moving on their own, drawn as tinted sprites or soft
// dots. Units are those of its object (world units below a camera). Random values come from the engine's generator.
class ParticleSystem : public Component {
public:
    enum class Space {
        Local,  // particles move with the object
        World,  // particles stay where they were emitted when the object moves
    };

    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 1;
    };

    // One emission cycle; a looping system starts the next at its end.
    float duration = 1;
    bool looping = false;
    bool playOnEnable = true;
    float startDelay = 0;
    bool unscaledTime = false;

    float rateOverTime = 10;  // particles per second
    std::vector<Burst> bursts;
    std::size_t maxParticles = 1000;

    FloatRange startLifetime{1};
    FloatRange startSpeed{100};
    FloatRange startSize{20};
    FloatRange startRotation{0};    // degrees
    FloatRange angularVelocity{0};  // degrees per second
    ColorRange startColor;
    // The directions of emission: counter-clockwise degrees from +x, `spread` wide around `direction`.
    float direction = 90;
    float spread = 360;
    // Particles start anywhere within this distance of the object's centre.
    float radius = 0;
    Vec2 gravity;    // units per second squared
    float drag = 0;  // share of the speed lost per second
    // Multipliers over each particle's life from 0 to 1; empty leaves the start values.
    AnimationCurve sizeOverLifetime;
    Gradient colorOverLifetime;

    Space simulationSpace = Space::Local;
    Sprite sprite;  // empty draws soft dots
    bool additive = false;

    // Starts a cycle from its beginning; particles already alive go on.
    void Play();
    // Ends emission; the particles alive go on unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Emits at once, whether playing or not.
    void Emit(int count);

    // Emitting: after Play, until the cycle of a system that does not loop ends or Stop.
    bool isPlaying() const { return _playing; }
    // Emitting, or particles still alive.
    bool isAlive() const { return _playing || !_particles.empty(); }
    std::size_t particleCount() const { return _particles.size(); }

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation = 0;
        float angularVelocity = 0;
        float size = 0;
        Color color;
        float age = 0;
        float lifetime = 1;
    };
    const std::vector<Particle>& particles() const { return _particles; }

    // Moves the simulation on by `seconds`, as a frame would.
    void simulate(float seconds);

    void Draw(Painter& painter) const override;

protected:
    void OnEnable() override;
    void Animate() override;

private:
    void emit(int count);
    void emitDuring(float from, float to);
    Affine simulationToLocal() const;

    std::vector<Particle> _particles;
    bool _playing = false;
    float _cycleTime = 0;  // seconds since the cycle began, less the start delay
    float _emitCarry = 0;
};

}  // namespace engine
