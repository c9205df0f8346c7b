/*
 * Measures each frame how far the active cards reach from the camera's centre and sets the
 * orthographic size to fit them, so the view also zooms back in when a hand shrinks.
 */
#include "cardgame/table/TableCamera.h"

#include <algorithm>
#include <cmath>

#include "cardgame/cards/CardModel.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/world/Camera.h"

namespace CardGame {

void TableCamera::Awake() {
    if (!camera) camera = object().get<engine::Camera>();
}

float TableCamera::SizeFor(float halfWidth) const {
    auto canvas = engine::Engine::current().canvasSize();
    // The size is half the view's height, so the half width is scaled by height over width. On a
    // 1600 by 800 canvas, (9.85 + 0.15) * 0.5 gives 5, which beats a `baseSize` of 4.
    float aspect = canvas.y / canvas.x;
    return std::max(baseSize, (halfWidth + sideMargin) * aspect);
}

void TableCamera::Update() {
    if (!camera) return;
    float halfWidth = 0;
    object().visit([&](const engine::Object& o) {
        if (!o.activeSelf()) return false;
        if (o.get<CardModel>()) {
            float half = o.transform.size.x / 2;
            halfWidth = std::max(halfWidth, std::abs(o.transform.position.x - camera->position.x) + half);
        }
        return true;
    });
    float wanted = SizeFor(halfWidth);
    if (std::abs(wanted - camera->orthographicSize) > 1e-4f) camera->orthographicSize = wanted;
}

}  // namespace CardGame
