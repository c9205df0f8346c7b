#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A bright slanted band that sweeps across its object's rectangle from left to right, clipped to it, and again
// after a pause while it repeats.
class Shine : public Component {
public:
    Color color{1, 1, 1, 0.55f};
    float width = 80;       // of the band, in the object's units
    float slant = 20;       // degrees from upright, leaning right
    float duration = 0.6f;  // of one sweep
    float interval = 2;     // pause between two sweeps
    bool repeat = true;
    bool playOnEnable = true;
    bool additive = true;
    bool unscaledTime = true;

    // Starts a sweep from its beginning.
    void Play();
    // Ends the sweeps; nothing shows.
    void Stop();
    bool isPlaying() const { return _playing; }
    // Of the sweep under way, 0 to 1; below 0 while none is.
    float progress() const;

    void Draw(Painter& painter) const override;

protected:
    void OnEnable() override;
    void Animate() override;

private:
    bool _playing = false;
    float _elapsed = 0;  // since the current sweep began
};

}  // namespace engine
