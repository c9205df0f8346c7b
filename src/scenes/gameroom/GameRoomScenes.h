#pragma once

namespace engine {
class Scene;
}

// The game room, where a card game is chosen, and its partner screen, where a set is started with a ticket.
void buildGameScene(engine::Scene& scene);
void buildGameCharacterSelectScene(engine::Scene& scene);
