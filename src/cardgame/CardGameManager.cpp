/*
 * Carries a game from its banner to its result. GameStart shows the banner, StartRoutine starts
 * the chatter and decides on reverse play, and Continue tunes the AI, resets the game and enters
 * the deal. From then on Update steps the phase table each frame and ends the chatter at the
 * game's result phase. The banner and the reverse display continue through callbacks, so these
 * steps may be spread over several frames.
 */
#include "cardgame/CardGameManager.h"

#include <array>

#include "cardgame/CardGameDifficulty.h"
#include "cardgame/ReverseMode.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "core/state/AppSetting.h"
#include "core/state/CharList.h"
#include "engine/scene/Engine.h"

namespace CardGame {

bool DecideReverse(GameId game, int level, const std::function<int()>& draw) {
    // Listed levels reverse without a draw. At level 50 MemoryGame's bound is 31, so draws 0 to 30
    // reverse and 31 to 99 do not.
    if (IsReverseLevel(game, level)) return true;
    return level == 50 && draw() < kGameRules[static_cast<std::size_t>(index(game))].levelFiftyReverseBelow;
}

int CardGameManager::PartnerLevel() const {
    int partner = table.entryPlayers ? table.entryPlayers->mainIkemenId : AppSetting::mainCharId;
    return AppSetting::charList ? AppSetting::charList->GetNowLevel(partner) : 0;
}

void CardGameManager::Initialize() {
    InitializeGame();
}

void CardGameManager::GameStart(int gameCount) {
    // The banner's callback may come after this manager is gone; the Ref is then empty and nothing
    // starts.
    engine::Ref<CardGameManager> self(this);
    auto begin = [self, gameCount] {
        if (self) self->StartRoutine(gameCount);
    };
    if (table.systemMessage)
        table.systemMessage->ShowMessage(std::string(Rules().startBanner), 2, begin);
    else
        begin();
}

void CardGameManager::StartRoutine(int gameCount) {
    // A new game replaces a loop still running, so two never chatter at once.
    if (_talkLoop) stopRoutine(_talkLoop);
    _talkLoop = startRoutine(TalkLoop());
    if (table.reverseMode) table.reverseMode->Initialize();
    int level = PartnerLevel();
    bool reverse = DecideReverse(GetGameId(), level, [this] { return engine().random().range(0, 100); });
    if (reverse && table.reverseMode) {
        table.reverseMode->Reverse();
        engine::Ref<CardGameManager> self(this);
        table.reverseMode->ShowReverse([self, gameCount] {
            if (self) self->Continue(gameCount);
        });
    } else {
        Continue(gameCount);
    }
}

void CardGameManager::Continue(int gameCount) {
    // Read back from ReverseMode, not from the draw: a table without one plays normally whatever
    // was decided.
    bool reverse = table.reverseMode && table.reverseMode->IsReverse();
    if (table.gameDifficulty) table.gameDifficulty->SetInfo(PartnerLevel(), GetGameId(), reverse);
    ResetForGame(gameCount);
    // Comes last because ChangePhase runs the deal's Init at once, which must find the AI tuned
    // and the game reset.
    if (phaseManager) phaseManager->ChangePhase(PresidentPhase::DistributeCards);
}

void CardGameManager::Update() {
    // Tested before the step, so a result phase entered in this frame's step silences the chatter
    // on the next Update.
    if (phaseManager && phaseManager->GetCurrentPhase() == Rules().resultPhase && _talkLoop) {
        stopRoutine(_talkLoop);
        _talkLoop = 0;
    }
    StepPhases();
}

void CardGameManager::StepPhases() {
    if (phaseManager) phaseManager->Update();
}

// The partner's chatter while the user plays: now and then a line, rarely a two-line talk.
engine::Routine CardGameManager::TalkLoop() {
    constexpr std::array kChatter{TalkId::Happy_1, TalkId::Happy_2,  TalkId::Short,   TalkId::Tactics, TalkId::Worry,
                                  TalkId::Action,  TalkId::Thinking, TalkId::Agitate, TalkId::FreeWord};
    co_await engine::WaitSeconds{5};
    while (!IsFinished()) {
        auto& random = engine().random();
        // Five draws in 100 give the two-line talk; the rest pick one of the single lines evenly.
        if (random.range(0, 100) < 5) {
            if (table.talkManager) {
                table.talkManager->Talk(TalkId::FreeTalk_1, false);
                table.talkManager->Talk(TalkId::FreeTalk_2, false);
            }
        } else {
            auto id = kChatter[static_cast<std::size_t>(random.range(0, static_cast<int>(kChatter.size())))];
            if (table.talkManager) table.talkManager->Talk(id, false);
        }
        co_await engine::WaitSeconds{10};
    }
    // Zero means no loop, so neither Update nor StartRoutine stops a routine that has already
    // ended.
    _talkLoop = 0;
}

}  // namespace CardGame
