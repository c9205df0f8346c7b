#pragma once

#include "scenes/Kit.h"

namespace engine {
class Scene;
}

// The tab bar across the bottom of the hub and of the screens it leads to: home, game room, lounge, living room,
// museum and settings. The tab of the scene being built is marked; a tab whose screen the app does not have yet
// shows a lock and explains itself.
kit::Node tabBar(kit::Node parent, engine::Scene& scene);

// The bar's height, for the screens that stack their elements above it.
inline constexpr float kTabBarHeight = 160;
