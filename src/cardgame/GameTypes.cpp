/*
 * Looks up a game's reverse levels and reads the stored game id, giving the fallback when there is
 * no engine, store, key or readable number.
 */
#include "cardgame/GameTypes.h"

#include <algorithm>
#include <charconv>

namespace CardGame {

bool IsReverseLevel(GameId id, int level) {
    const auto& levels = kGameRules[static_cast<std::size_t>(index(id))].reverseLevels;
    // The lower bound keeps a level of -1 from matching the -1 that fills unused places.
    return level >= 0 && std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace CardGame

#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace CardGame {

int StoredGameId(int fallback) {
    if (!engine::Engine::exists()) return fallback;
    auto* store = engine::Engine::current().service<engine::KeyValueStore>();
    if (!store || !store->hasKey(kCardGameIdKey)) return fallback;
    // A number written as text (as a script's store writes it) reads the same.
    auto text = store->getString(kCardGameIdKey);
    if (text.empty()) return store->getInt(kCardGameIdKey, fallback);
    int value = fallback;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "3" gives 3, while "3x" stops early and gives the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace CardGame
