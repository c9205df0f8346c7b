/*
 * Switches between a profile panel and its zoom panel, and moves and scales the zoomed picture by
 * touch. Each frame Update takes one finger as a drag and the first two of several as a pinch; a
 * gesture first takes hold of its starting values, and later frames apply only the difference.
 */
#include "characters/CharacterSelectZoom.h"

#include <algorithm>

#include "characters/CharaPictures.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

void CharacterSelectZoomButton::OnClick() {
    OnClickAlbum(0);
}

void CharacterSelectZoomButton::OnClickAlbum(int no) {
    // Set before the zoom panel becomes active, so whatever wakes with the panel finds the right
    // costume number.
    CharaZoomImageSet::clothesNumber = no;
    if (selectPanel) selectPanel->setActive(false);
    if (zoomPanel) zoomPanel->setActive(true);
}

void CharacterSelectZoomButton::OnClickClose() {
    if (selectPanel) selectPanel->setActive(true);
    if (zoomPanel) zoomPanel->setActive(false);
}

bool CharacterSelectZoom::HitTest(engine::Vec2 local) const {
    return object().localRect().contains(local);
}

// Every opening starts from the picture's original place and size, with no gesture carried over.
void CharacterSelectZoom::OnEnable() {
    auto& place = object().transform;
    place.scale = {1, 1};
    place.rotation = 0;
    place.position = {};
    place.z = 0;
    vMin = 0.2f;
    vMax = 5;
    sDist = nDist = 0;
    v = 1;
    _anchored = false;
}

void CharacterSelectZoom::Update() {
    const auto& touches = engine().input().touches();
    auto& place = object().transform;
    if (touches.size() == 1) {
        const engine::Touch& touch = touches[0];
        // The first frame of a drag, or the first after a pinch, only takes hold, so that the picture never jumps.
        if (touch.pressedThisFrame || isPinch || !_anchored) {
            sPos = touch.position;
            isPinch = false;
            _anchored = true;
        } else {
            place.position += touch.position - sPos;
            sPos = touch.position;
        }
        return;
    }
    if (touches.size() < 2) return;
    isPinch = true;
    const engine::Touch& first = touches[0];
    const engine::Touch& second = touches[1];
    // The pinch starts from the scale reached so far, with factor 1, so a second pinch continues
    // where the first ended.
    if (second.pressedThisFrame || !_anchored) {
        initScale = place.scale;
        v = 1;
        sDist = (first.position - second.position).length();
        _anchored = true;
        return;
    }
    bool held = !first.pressedThisFrame && !first.releasedThisFrame && !second.releasedThisFrame;
    if (!held) return;
    nDist = (first.position - second.position).length();
    // The change of distance counts as a share of the canvas width: on a width of 1000, fingers
    // going from 200 to 300 apart raise the factor from 1 to 1.1.
    v = std::clamp(v + (nDist - sDist) / engine().canvasSize().x, vMin, vMax);
    // Outside the range the distance at the start is kept, so the factor goes on drifting until it comes back.
    float scale = initScale.x * v;
    // A pinch begun at scale 2 is applied for factors from 0.5 to 2. Moving sDist along makes the
    // next frame add only its own change.
    if (scale >= kScaleMin && scale <= kScaleMax) {
        place.scale = initScale * v;
        sDist = nDist;
    }
}
