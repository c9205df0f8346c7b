#pragma once

#include <functional>
#include <memory>

#include "engine/base/Math.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// A colour over the whole canvas with a hole in it. Fading in opens the hole from nothing until it uncovers the
// screen; fading out closes it until the colour covers everything. While anything is covered it takes the pointers.
class CutoutFade : public Component {
public:
    enum class Shape {
        Circle,  // a round hole
        Sprite,  // the opaque part of `mask` is the hole
        None,    // no hole: the colour's opacity fades instead
    };

    Color color = kBlack;
    Shape shape = Shape::Circle;
    Sprite mask;
    // The hole's centre in canvas units.
    Vec2 centre;
    bool ignoreTimeScale = true;

    // Uncovers the screen over `seconds`, then runs `finished` once. A fade already running is replaced and its
    // action dropped.
    void FadeIn(float seconds, std::function<void()> finished = {});
    // Covers the screen over `seconds`, then runs `finished` once.
    void FadeOut(float seconds, std::function<void()> finished = {});

    bool fading() const { return _running || _holding; }
    // 0 is open (nothing covered), 1 is closed (all covered).
    float cover() const { return _cover; }

    void Draw(Painter& painter) const override;
    bool HitTest(Vec2) const override { return _cover > 0; }

protected:
    void Animate() override;

private:
    void start(float from, float to, float seconds, std::function<void()> finished);

    float _cover = 0;
    float _from = 0;
    float _to = 0;
    float _duration = 0;
    float _elapsed = 0;
    bool _running = false;
    bool _holding = false;  // the end has been reached and is shown for a frame before the action
    std::function<void()> _finished;
    mutable Sprite _maskShown;
    mutable std::shared_ptr<const Picture> _maskHole;
};

}  // namespace engine
