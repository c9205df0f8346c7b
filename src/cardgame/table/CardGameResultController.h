#pragma once

#include <array>
#include <functional>

#include "cardgame/GameTypes.h"
#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
}

namespace CardGame {

class CardGameSoundManager;
class CardGameTalkManager;
class CharaFaceTalk;

// The panel at the end of each game: the result picture, its sound and the partner's reaction; after five seconds a
// touch closes it and hands control back to the game.
class CardGameResultController : public engine::Component {
public:
    static constexpr double kLockSeconds = 5;

    engine::Ref<engine::Object> resultPanel;
    engine::Ref<engine::Image> resultImage;
    std::array<engine::Sprite, 3> resultImages;  // by GameResult
    engine::Ref<CardGameSoundManager> soundManager;
    engine::Ref<CardGameTalkManager> talkManager;
    engine::Ref<CharaFaceTalk> charaFaceTalk;
    std::function<void()> closeAction;
    bool isEnd = false;

    void ShowResult(GameResult result, std::function<void()> callback);
    bool IsShowing() const;
    // Whether a touch would close the panel now.
    bool IsClosable() const { return IsShowing() && isEnd; }

protected:
    void Update() override;

private:
    engine::Routine Unlock();
    engine::RoutineId _timer = 0;
};

}  // namespace CardGame
