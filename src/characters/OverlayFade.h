#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
class Object;
}  // namespace engine

// The ways in and out of the character overlays. Every overlay draws its own canvas "CanvasChar" over the scene
// that runs beneath, and every move out of it fades that canvas out first and acts when the fade has ended.
namespace OverlayFade {

constexpr const char* kCanvas = "CanvasChar";

// The overlay's canvas in the scene of `from`; null, with an engine error, when it has none.
engine::Object* Canvas(const engine::Component& from);
// Fades the overlay's canvas in or out over `duration` seconds of unscaled time, then runs `then`. Without a canvas
// it acts at once.
void FadeIn(const engine::Component& from, float duration);
void FadeOut(const engine::Component& from, float duration, std::function<void()> then);

// Loads an overlay over what runs.
void Open(const std::string& scene);
// Loads one overlay over what runs and unloads another.
void Swap(const std::string& load, const std::string& unload);
void Close(const std::string& scene);

}  // namespace OverlayFade
