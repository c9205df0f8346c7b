#pragma once

#include <functional>
#include <string>

#include "scenes/Kit.h"

namespace engine {
class CanvasGroup;
class Scene;
}  // namespace engine

// What the game room and its partner screen share: the app-wide state, the salon behind them, the header, the ticket
// counters and the look of the panels that they show over themselves.
namespace gameroom {

using kit::Node;
using kit::Vec2;

// The app-wide state, read from the local store when the run has none yet.
void appState(engine::Scene& scene);
// The card salon over the whole canvas, once the content's picture is there.
void salon(Node canvas);
// The bar across the top: the way back, the title and the user's points as they change.
Node header(Node parent, std::string title, std::function<void()> back);
// The user's normal and premium tickets that count, side by side.
Node ticketCounters(Node parent, Vec2 at);

// A panel shown over the screen: a dim that takes the touches and an ivory window under a wine ribbon.
struct Window {
    Node root;
    Node body;
    float height;
};
Window window(Node parent, std::string name, std::string title, float height);
// Where a window's buttons go.
kit::Box windowButtons(const Window& w, bool single = false);
// Centred words in a window.
Node windowWords(Node body, std::string name, std::string words, const theme::Look& look, float height);

}  // namespace gameroom
