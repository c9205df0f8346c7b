#pragma once

#include <functional>
#include <string>

#include "scenes/Kit.h"

namespace engine {
class Animator;
class Scene;
}  // namespace engine

// What the start-up screens share: the app-wide state of the screens that start the app, the app's name, the pictures
// that lie behind them, and taps that land anywhere.
namespace opening {

using kit::Box;
using kit::Node;

// The object "AppSetting" with the character list and profile tables of the built-in text assets.
void appState(engine::Scene& scene);
// A built-in picture over the whole canvas; nothing when the app has none of that name.
void resourceBackdrop(Node canvas, const char* path);
// A picture of a content bundle over the whole canvas, once the bundle is loaded.
Node bundleBackdrop(Node parent, const char* bundle, const char* name);
// The app's name: the built-in logo, else in gold words.
Node logo(Node parent, Box box);
// An invisible button over the whole of its parent.
Node tapArea(Node parent, std::function<void()> action, std::string name = "TapArea");
// Makes a group rise and fall in opacity, for prompts that wait for a tap; the animator can be stopped.
engine::Animator& breathe(Node group, float low = 0.35f, float period = 1.8f);
// A small screen-wide band of latin capitals and words under it, as under a heading.
Node subtitle(Node parent, std::string latin, Box box = {});

}  // namespace opening
