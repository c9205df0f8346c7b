#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace CardGame {

class CardGameUiController;
class CardGameTalkManager;
class CharaFaceTalk;

// The harder form of a game, and the announcement that opens it: the table turns dark, the partner says his reverse
// line, then the game goes on.
class ReverseMode : public engine::Component {
public:
    bool isReverse = false;
    engine::Ref<CardGameUiController> uiController;
    engine::Ref<engine::Object> reversePanel;
    engine::Ref<CardGameTalkManager> talkManager;
    engine::Ref<CharaFaceTalk> charaFaceTalk;

    void Initialize() { isReverse = false; }
    void Reverse() { isReverse = true; }
    bool IsReverse() const { return isReverse; }
    void ShowReverse(std::function<void()> callback);
    // The announcement as a bare routine, for a caller that runs it on a component of its own.
    engine::Routine ShowReverseRoutine(std::function<void()> callback);
};

}  // namespace CardGame
