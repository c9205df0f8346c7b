/*
 * Shows the result of a game with its picture, sound and partner's line, then waits for a press to
 * close it. ShowResult stores the callback and starts a countdown, during which Update ignores
 * presses. The first press after it hides the panel and runs the callback once.
 */
#include "cardgame/table/CardGameResultController.h"

#include "cardgame/table/CardGameSoundManager.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "readings/result/ReadingAssets.h"

namespace CardGame {

void CardGameResultController::ShowResult(GameResult result, std::function<void()> callback) {
    isEnd = false;
    // The enum value is the index, so the pictures must lie in the order of GameResult.
    if (resultImage) resultImage->sprite = resultImages[static_cast<std::size_t>(result)];
    if (resultPanel) resultPanel->setActive(true);
    closeAction = std::move(callback);
    if (soundManager) {
        soundManager->StopBgm();
        // A draw also plays the winning sound.
        soundManager->PlaySoundEffect(result == GameResult::Lose ? CardGameSeType::Lose : CardGameSeType::Win);
    }
    // The partner's line is his side of the result.
    TalkId line = result == GameResult::Win ? TalkId::Lose : result == GameResult::Lose ? TalkId::Win : TalkId::Draw;
    if (talkManager && charaFaceTalk) {
        auto talk = talkManager->GetTlakData(line);
        charaFaceTalk->AddTalkData(talk.message, 1, 1, ReadingAudioClip(talk.voicePath));
    }
    // A countdown left from an earlier result would otherwise unlock this one too soon.
    if (_timer) stopRoutine(_timer);
    _timer = startRoutine(Unlock());
}

engine::Routine CardGameResultController::Unlock() {
    co_await engine::WaitSeconds{kLockSeconds};
    isEnd = true;
    // Zero means that no countdown is running, so ShowResult has nothing to stop.
    _timer = 0;
}

bool CardGameResultController::IsShowing() const {
    return resultPanel && resultPanel->activeInHierarchy();
}

void CardGameResultController::Update() {
    if (!IsShowing() || !isEnd || !engine().input().pointerDown()) return;
    // The callback is taken out and the panel hidden before it runs, so a callback that calls
    // ShowResult again keeps its new panel and action.
    auto action = std::move(closeAction);
    closeAction = nullptr;
    resultPanel->setActive(false);
    if (action) action();
}

}  // namespace CardGame
