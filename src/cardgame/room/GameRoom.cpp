/*
 * Keeps the chosen game's id in the local store and tells whether the card table can play a given
 * game.
 */
#include "cardgame/room/GameRoom.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"

namespace GameRoom {

namespace {

// Null without an engine or a store; reading then falls back to 0 and storing returns false.
engine::KeyValueStore* localStore() {
    if (!engine::Engine::exists()) return nullptr;
    auto* store = engine::Engine::current().service<engine::KeyValueStore>();
    if (!store) engine::engineError("No local store for the chosen game");
    return store;
}

}  // namespace

int StoredGameId() {
    auto* store = localStore();
    return store ? store->getInt(kGameIdKey, 0) : 0;
}

bool StoreGameId(int gameId) {
    auto* store = localStore();
    return store && store->setInt(kGameIdKey, gameId);
}

bool TablePlays(int gameId) {
    if (gameId < 0 || gameId >= kGameCount || !engine::Engine::exists()) return false;
    if (!engine::Engine::current().scenes().defined("CardGameScene")) return false;
    // The hook is asked only about valid ids with a table scene defined, and an unset hook means
    // yes.
    return !tablePlays || tablePlays(gameId);
}

}  // namespace GameRoom
