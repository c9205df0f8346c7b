#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"

namespace engine {
class Object;
}

// Swaps a profile overlay's panel for its zoom panel and back.
class CharacterSelectZoomButton : public engine::Component {
public:
    engine::Ref<engine::Object> selectPanel;  // may be absent
    engine::Ref<engine::Object> zoomPanel;    // may be absent

    // The normal costume.
    void OnClick();
    // An album picture: the costume `no`, a Constants::CLOTHES index.
    void OnClickAlbum(int no);
    void OnClickClose();
};

// The zoomed picture, which one finger drags and two fingers pinch. It takes the pointer's presses so that they go
// no further, and changes nothing by them.
class CharacterSelectZoom : public engine::Component,
                            public engine::PointerClickHandler,
                            public engine::PointerDownHandler {
public:
    static constexpr float kScaleMin = 1;  // the picture is never smaller than it opened
    static constexpr float kScaleMax = 4;

    bool isPinch = false;
    engine::Vec2 sPos;  // the pointer where it was last seen
    float vMin = 0.2f;
    float vMax = 5;
    float sDist = 0;  // between the fingers, in canvas units
    float nDist = 0;
    // Shared by every zoom: the scale at the start of a pinch, and the pinch's factor.
    static inline engine::Vec2 initScale{1, 1};
    static inline float v = 1;

    void OnPointerClick(engine::PointerEvent&) override {}
    void OnPointerDown(engine::PointerEvent&) override {}
    bool HitTest(engine::Vec2 local) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Fingers already down when the zoom opens (the one that pressed the zoom button) only take hold.
    bool _anchored = false;
};
