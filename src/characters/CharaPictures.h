#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

// Pictures of a character that scenes drop in. Each draws when it starts or is shown; none follows later changes by
// itself.

// The partner's standing picture, moved by his face offset on the axes asked for so that the face lands where the
// scene expects it.
class CharaChange : public engine::Component {
public:
    engine::Ref<engine::Image> screenCharImage;
    bool faceOffsetX = false;
    bool faceOffsetY = false;

    // Draws the partner again from where the scene first put the picture, for a screen whose partner has changed.
    void Redraw();

protected:
    void Start() override;

private:
    engine::Vec2 _placed;
    bool _started = false;
};

// The same for a picture that an animation moves: the raw offsets are added, whatever the scale.
class CharaAnimChange : public engine::Component {
public:
    engine::Ref<engine::Image> animImage;  // may be absent
    bool faceOffsetX = false;
    bool faceOffsetY = false;

protected:
    void Start() override;
};

// The partner's face on the change-partner button.
class CharaIconChange : public engine::Component {
public:
    engine::Ref<engine::Image> icon;

    void Redraw();

protected:
    void Start() override { Redraw(); }
};

// The viewed character, in the image of its own object, each time it is shown.
class CharaImageSet : public engine::Component {
protected:
    void OnEnable() override;
};

// The viewed character in the costume the zoom was opened with, in the image of its own object, each time it is
// shown.
class CharaZoomImageSet : public engine::Component {
public:
    static inline int clothesNumber = 0;

protected:
    void OnEnable() override;
};
