#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/gfx/Picture.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class RadialFillPicture;

// Shows a sprite in its object's rectangle, or fills the rectangle with its colour when it has none.
class Image : public Component {
public:
    enum class Type {
        Simple,  // the sprite stretched over the rectangle
        Sliced,  // the sprite's borders keep their size
        Filled,  // only a part shows, by `fillAmount`
    };
    enum class FillMethod { Horizontal, Vertical, Radial };
    // Where the fill starts: an edge for the straight fills, the direction of the first ray for the radial one.
    enum class FillOrigin { Left, Bottom, Right, Top };

    Image() = default;
    explicit Image(Sprite sprite, Color color = kWhite) : sprite(std::move(sprite)), color(color) {}
    ~Image() override;

    Sprite sprite;
    Color color = kWhite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool fillClockwise = true;
    // Shows the whole sprite at its own proportions, centred in the rectangle.
    bool preserveAspect = false;
    // Mirrors the picture about the vertical axis through the centre.
    bool flipX = false;
    // Whether the image takes pointers.
    bool raycastTarget = true;

    // What a button's state does to the look: multiplies `color`, and shows another sprite while set.
    Color stateTint = kWhite;
    Sprite stateSprite;

    // The sprite that shows now.
    const Sprite& shownSprite() const { return stateSprite ? stateSprite : sprite; }
    // Where the picture lies in local units, after `preserveAspect`.
    Rect drawnRect() const;

    void Draw(Painter& painter) const override;
    bool HitTest(Vec2 local) const override;

private:
    mutable std::shared_ptr<RadialFillPicture> _radial;
};

// Shows any picture, such as a video frame or a downloaded texture, or a part of it.
class RawImage : public Component {
public:
    RawImage() = default;
    explicit RawImage(std::shared_ptr<const Picture> picture, Color color = kWhite)
        : picture(std::move(picture)), color(color) {}

    std::shared_ptr<const Picture> picture;
    Color color = kWhite;
    // The part of the picture that fills the rectangle, 0 to 1, y up from the picture's lower edge.
    Rect uvRect{0, 0, 1, 1};
    bool raycastTarget = true;

    void Draw(Painter& painter) const override;
    bool HitTest(Vec2 local) const override;
};

}  // namespace engine
