#include "cardgame/GameTypes.h"

#include <algorithm>

namespace CardGame {

bool IsReverseLevel(GameId id, int level) {
    const auto& levels = kGameRules[static_cast<std::size_t>(index(id))].reverseLevels;
    return level >= 0 && std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace CardGame

#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace CardGame {

int StoredGameId(int fallback) {
    if (!engine::Engine::exists()) return fallback;
    auto* store = engine::Engine::current().service<engine::KeyValueStore>();
    return store ? store->getInt(kCardGameIdKey, fallback) : fallback;
}

}  // namespace CardGame
