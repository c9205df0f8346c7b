#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace CardGame {

// A game's own things in the table's world (mats, piles, marks): shown only while that game is the one on the
// table, since every game's objects are built into the one scene.
class GameLayer : public engine::Component {
public:
    engine::Ref<engine::Object> game;

protected:
    void Update() override {
        bool shown = game && game->activeInHierarchy();
        for (auto& child : object().children())
            if (child->activeSelf() != shown) child->setActive(shown);
    }
};

}  // namespace CardGame
