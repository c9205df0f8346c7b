/*
 * Starts the game whose id was stored and carries its unit through to the reward. GameContoller's
 * Start activates that game's object, finds its manager and gives it to a CardGameUnitManager,
 * whose Update polls each frame for a finished game. It then starts the next game or, after the
 * last, queues the reward and loads the return scene. An id without a game object creates no unit
 * and shows `emptyTable`.
 */
#include "cardgame/unit/GameContoller.h"

#include "cardgame/ICardGameManager.h"
#include "cardgame/table/CardGameSoundManager.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "cardgame/unit/GameRewardManager.h"
#include "core/ui/RewardDialog.h"
#include "engine/scene/Engine.h"

namespace CardGame {

namespace {

// The manager is found by its interface, so the game's concrete class need not be known here; the
// first one not destroyed is taken.
ICardGameManager* managerOf(engine::Object* game) {
    if (!game) return nullptr;
    for (auto& component : game->components())
        if (auto* manager = dynamic_cast<ICardGameManager*>(component.get()); manager && !component->destroyed())
            return manager;
    return nullptr;
}

}  // namespace

CardGameUnitManager::CardGameUnitManager(ICardGameManager* gameManager, CardGameUiController* ui, int count)
    : gameCount(count), cardGameManager(gameManager), uiController(ui) {}

void CardGameUnitManager::Update() {
    if (!cardGameManager || isOnece || !cardGameManager->IsFinished()) return;
    // The counter holds the running game's number, from 1. With a `gameCount` of 3, the ends of
    // games 1 and 2 start another game and the end of game 3 closes the unit.
    if (currentGameCounter == gameCount)
        GameEnd();
    else
        NextGame();
}

void CardGameUnitManager::NextGame() {
    if (uiController) uiController->SetUpUi(StoredGameId());
    // Raised before GameStart, which is given the new game's number.
    ++currentGameCounter;
    cardGameManager->Initialize();
    cardGameManager->GameStart(currentGameCounter);
    if (uiController) uiController->SetGameCount(currentGameCounter);
    if (auto* sound = CardGameSoundManager::Find()) sound->PlayBgm(CardGameBgmType::Normal);
}

void CardGameUnitManager::GameEnd() {
    if (isOnece) return;
    // Set before the scene load, so that a later Update does not pay the reward a second time.
    isOnece = true;
    auto* rewards = cardGameManager->GetGameReward();
    // The heart is a fixed 1; the points are the total, or 0 without a reward manager.
    SetGetPointDialog(1, rewards ? rewards->GetTotalPoint() : 0, std::string(kReturnScene));
    engine::Engine::current().scenes().load(std::string(kReturnScene));
}

void CardGameUnitManager::SetGetPointDialog(int heart, int point, const std::string& setSceneName) {
    PushRewardDialog(heart, point, setSceneName);
}

ICardGameManager* GameContoller::CurrentManager() const {
    return validGameId(gameId) ? managerOf(games[static_cast<std::size_t>(gameId)].get()) : nullptr;
}

void GameContoller::Awake() {
    // Cards move and turn on the table: it runs at twice the app's usual rate while it is open.
    engine().setTargetFrameRate(kTableFrameRate);
}

void GameContoller::OnDestroy() {
    engine().setTargetFrameRate(kAppFrameRate);
}

void GameContoller::Start() {
    gameId = StoredGameId();
    for (auto& game : games)
        if (game) game->setActive(false);
    if (!validGameId(gameId) || !games[static_cast<std::size_t>(gameId)]) {
        // The rules can still be read.
        if (uiController && validGameId(gameId)) uiController->gameId = gameId;
        if (emptyTable) emptyTable->setActive(true);
        return;
    }
    // The characters must be drawn before SetUpUi below, which takes the seats' pictures from
    // `entryPlayers`.
    if (entryPlayers) entryPlayers->Entry(kSeatCount[static_cast<std::size_t>(gameId)]);
    if (talkManager && entryPlayers) talkManager->characterId = entryPlayers->mainIkemenId;
    games[static_cast<std::size_t>(gameId)]->setActive(true);
    if (uiController) uiController->SetUpUi(gameId);
    auto* manager = CurrentManager();
    if (!manager) return;
    // The rewards are told the game before UnitStart begins the first one.
    if (auto* rewards = manager->GetGameReward()) rewards->SetCurrentGame(static_cast<GameId>(gameId));
    unitManager = std::make_unique<CardGameUnitManager>(manager, uiController.get(),
                                                        kGamesPerUnit[static_cast<std::size_t>(gameId)]);
    unitManager->UnitStart();
}

void GameContoller::Update() {
    if (unitManager) unitManager->Update();
}

}  // namespace CardGame
