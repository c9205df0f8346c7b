/*
 * Drives the partner screen: one component queues the partner's spoken greeting, the other decides
 * what the start button opens. Greetings are built from the table parsed in Start and appended to
 * the talk panel's queue. The start button asks for a ticket first, then looks at the
 * advertisement count.
 */
#include "cardgame/room/GameCharSelectMain.h"

#include "cardgame/room/NoTicketShowAdDialog.h"
#include "cardgame/room/TicketDialogs.h"
#include "core/media/CanvasFader.h"
#include "core/state/AppSetting.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "home/hub/HubAssets.h"

void GameCharSelectMain::Start() {
    std::string error;
    // The list is static and outlives the scene, so it is emptied before parsing.
    taklList = {};
    if (!engine::fromJson(jsonData, taklList, &error))
        engine::engineError("GameCharSelectMain: the greetings: {}", error);
    QueueGreeting();
    if (auto* panel = engine().scenes().find("CanvasPanel")) CanvasFader::Begin(*panel, false, kFadeTime, true, {});
}

void GameCharSelectMain::Update() {
    if (!AppSetting::characterChange) return;
    QueueGreeting();
    // Cleared after queueing, so one change of partner gives one greeting rather than one every
    // frame.
    AppSetting::characterChange = false;
}

void GameCharSelectMain::QueueGreeting() {
    if (!talkPanel) return;
    int partner = AppSetting::mainCharId;
    TalkPanelData line{.startDelay = kGreetingStartDelay,
                       .message = taklList.GetTalkText(partner, 1),
                       .closeDelay = kGreetingCloseDelay,
                       .audioClip = hub::AudioClip("Audio", taklList.GetVoiceName(partner, 1))};
    line.mouthImageName = AppSetting::GetClothesName(partner, false) + "_mouth";
    talkPanel->talkData.push_back(std::move(line));
}

void GameCharacterSelectController::OnClickStartButton() {
    auto* data = AppSetting::appData.get();
    if (!data) return;
    auto& tickets = data->ticketManager;
    if (!tickets.GetTickets(TicketType::Normal).empty() || !tickets.GetTickets(TicketType::Premium).empty()) {
        if (!useTicketDialog) return;
        // Captures the engine rather than this component, so the callback does not depend on the
        // controller; both ticket choices lead to the same scene.
        auto play = [&engine = engine()] { engine.scenes().load("CardGameScene"); };
        useTicketDialog->ShowDialog(tickets, play, play, [] {});
        return;
    }
    // Reached only without tickets of either kind; a count equal to the maximum already blocks the
    // offer.
    if (data->gameAdViewCount >= data->gameAdViewMax) {
        if (gameAdViewMaxDialog) gameAdViewMaxDialog->ShowDialog();
        return;
    }
    if (noTicketShowAdDialog) noTicketShowAdDialog->ShowDialog([] {});
}
