/*
 * Plays the reverse announcement as one timed routine of about six seconds. It never sets
 * `isReverse`, which the caller does through `Reverse`. Panels and speakers that are absent are
 * skipped, so the callback is still reached.
 */
#include "cardgame/ReverseMode.h"

#include "cardgame/table/CardGameUiController.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "readings/result/ReadingAssets.h"

namespace CardGame {

void ReverseMode::ShowReverse(std::function<void()> callback) {
    startRoutine(ShowReverseRoutine(std::move(callback)));
}

engine::Routine ReverseMode::ShowReverseRoutine(std::function<void()> callback) {
    auto* talkPanel =
        charaFaceTalk && charaFaceTalk->talkPanelPlayer ? &charaFaceTalk->talkPanelPlayer->object() : nullptr;
    // The talk panel is hidden while the reverse panel opens, and must be back before the
    // partner's line is added.
    if (talkPanel) talkPanel->setActive(false);
    if (reversePanel) reversePanel->setActive(true);
    if (uiController) uiController->Reverse();
    co_await engine::WaitSeconds{1};
    if (talkPanel) talkPanel->setActive(true);
    if (talkManager && charaFaceTalk) {
        auto line = talkManager->GetTlakData(TalkId::Reverse);
        charaFaceTalk->AddTalkData(line.message, 1, 1, ReadingAudioClip(line.voicePath));
    }
    co_await engine::WaitSeconds{5};
    if (reversePanel) reversePanel->setActive(false);
    // Last, so the game goes on only after the panel has closed.
    if (callback) callback();
}

}  // namespace CardGame
