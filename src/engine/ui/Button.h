#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Theme.h"

namespace engine {

class Image;

// Something to press. A press and a release over the button call `onClick`; a press that slides off the button, or
// that turns into a drag of what lies below, does not. It shows whether it is pressed or turned off by tinting or
// swapping the sprite of its target image, or, without any image, by drawing its own lozenge.
class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    struct Colors {
        Color normal = kWhite;
        Color pressed = Color::rgb(0xC8C8C8);
        Color disabled = Color::rgb(0xC8C8C8, 0.5f);
        float fadeDuration = 0.1f;  // seconds, unscaled
    };

    Button() = default;
    explicit Button(looks::Tone tone) : tone(tone) {}

    Listeners<> onClick;
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Colors colors;
    // The image whose look follows the state; when empty, the Image on the same object, if any.
    Ref<Image> targetGraphic;
    Sprite pressedSprite;
    Sprite disabledSprite;
    // The colour of the lozenge drawn when there is no image.
    looks::Tone tone = looks::Tone::Navy;

    // Its own flag and those of the groups above it.
    bool isInteractable() const;
    // Held down with the pointer still over it.
    bool isPressed() const;
    // The tint that the look has now, after fading.
    Color currentTint() const { return _tint; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    void Draw(Painter& painter) const override;
    bool HitTest(Vec2 local) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Image* target() const;
    bool over(Vec2 canvasPoint) const;
    Color wantedTint() const;
    void applyLook(bool immediately);

    int _pointer = -1;  // the pointer holding it down
    bool _over = false;
    Color _tint = kWhite;
    Color _fadeFrom = kWhite;
    Color _fadeTo = kWhite;
    float _fadeElapsed = 0;
};

}  // namespace engine
