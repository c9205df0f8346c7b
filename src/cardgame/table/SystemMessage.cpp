/*
 * Runs the table's timed announcements as routines, so that the calls return while the text is
 * still on screen. ShowMessage uses one shared banner and calls back when its time is up.
 * ShowCharacterMessage makes a new box for each message, so several can slide at once, and each is
 * destroyed after it has slid back.
 */
#include "cardgame/table/SystemMessage.h"

#include "engine/text/Text.h"

void CharacterMessage::SetText(const std::string& text) {
    if (message) message->setText(text);
}

void SystemMessage::ShowMessage(const std::string& message, float showTime, std::function<void()> finishAction) {
    // Raised before the routine starts, so IsMessageShow is already true when the banner appears.
    isMessageShow = true;
    if (messageText) messageText->setText(message);
    startRoutine(Banner(showTime, std::move(finishAction)));
}

engine::Routine SystemMessage::Banner(float showTime, std::function<void()> finishAction) {
    if (bgPanel) bgPanel->setActive(true);
    co_await engine::WaitSeconds{showTime};
    if (bgPanel) bgPanel->setActive(false);
    if (finishAction) finishAction();
    isMessageShow = false;
}

void SystemMessage::ShowCharacterMessage(engine::Vec2 startPos, engine::Vec2 endPos, float time,
                                         const std::string& message) {
    if (!characterMessageBaseObj || !characterMessagePref) return;
    auto& box = engine::instantiate(characterMessagePref, *characterMessageBaseObj);
    if (auto* text = box.getInChildren<CharacterMessage>(true)) text->SetText(message);
    startRoutine(Slide(engine::Ref<engine::Object>(&box), startPos, endPos, time));
}

engine::Routine SystemMessage::Slide(engine::Ref<engine::Object> box, engine::Vec2 startPos, engine::Vec2 endPos,
                                     float time) {
    constexpr int kSteps = 30;
    constexpr double kStepTime = 1.0 / 60;
    // A slide from x = -300 to 0 moves 10 units a step; 30 steps of 1/60 s take about half a
    // second each way.
    engine::Vec2 step{(endPos.x - startPos.x) / kSteps, (endPos.y - startPos.y) / kSteps};
    if (!box) co_return;
    box->transform.position = startPos;
    for (int i = 0; i < kSteps; ++i) {
        // The box can be destroyed during a wait, so it is checked again before each move.
        if (!box) co_return;
        box->transform.position = {box->transform.position.x + step.x, box->transform.position.y + step.y};
        co_await engine::WaitSeconds{kStepTime};
    }
    co_await engine::WaitSeconds{time};
    for (int i = 0; i < kSteps; ++i) {
        if (!box) co_return;
        box->transform.position = {box->transform.position.x - step.x, box->transform.position.y - step.y};
        co_await engine::WaitSeconds{kStepTime};
    }
    if (box) box->destroy();
}
