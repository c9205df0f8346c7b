/*
 * Finds the canvas of the overlay a component belongs to and hands it to CanvasFader; the scene
 * changes themselves go straight to the engine's scene list.
 */
#include "characters/OverlayFade.h"

#include <utility>

#include "core/media/CanvasFader.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace OverlayFade {

engine::Object* Canvas(const engine::Component& from) {
    // Searches only the component's own scene, since overlays loaded together each have a canvas
    // of this name.
    engine::Object* canvas = from.scene().find(kCanvas);
    if (!canvas) engine::engineError("{}: the scene {} has no {}", from.object().name(), from.scene().name(), kCanvas);
    return canvas;
}

void FadeIn(const engine::Component& from, float duration) {
    // The second argument is the direction: false fades in, true fades out.
    if (engine::Object* canvas = Canvas(from)) CanvasFader::Begin(*canvas, false, duration, true, {});
}

void FadeOut(const engine::Component& from, float duration, std::function<void()> then) {
    engine::Object* canvas = Canvas(from);
    if (!canvas) {
        // Runs the callback before returning, so a missing canvas does not keep the user in the
        // overlay.
        if (then) then();
        return;
    }
    CanvasFader::Begin(*canvas, true, duration, true, std::move(then));
}

void Open(const std::string& scene) {
    engine::Engine::current().scenes().load(scene, engine::LoadMode::Additive);
}

void Swap(const std::string& load, const std::string& unload) {
    auto& scenes = engine::Engine::current().scenes();
    // Additive, because the overlay must not replace the scene running beneath it.
    scenes.load(load, engine::LoadMode::Additive);
    scenes.unload(unload);
}

void Close(const std::string& scene) {
    engine::Engine::current().scenes().unload(scene);
}

}  // namespace OverlayFade
