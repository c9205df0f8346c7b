/*
 * Lays out the card table for one game and passes the game's calls on to the parts that show them.
 * EntryPlayers draws the characters first; CardGameUiController's SetUpUi then takes the game id,
 * hands it to the background and the seats, and fills the seats from the drawn ids. The stored
 * game id later picks the reverse background and the rules that the how-to dialog shows. The parts
 * are optional references, so a table without one goes without that display.
 */
#include "cardgame/table/CardGameUiController.h"

#include <algorithm>
#include <numeric>

#include "cardgame/dialogs/GameSuspendDialog.h"
#include "cardgame/table/CardGameResultController.h"
#include "core/media/BundleAssets.h"
#include "core/state/AppSetting.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace CardGame {

// The ids in `drawn` must be distinct; then neither returned id is the partner's. With partner 5,
// the draws {5, 9, 2}, {9, 5, 2} and {9, 2, 5} all give 9 left and 2 right. If the partner was not
// drawn, as in {9, 2, 7}, the first two are taken and the third is dropped.
std::pair<int, int> DrawSideSeats(int partner, const std::array<int, 3>& drawn) {
    if (partner == drawn[0]) return {drawn[1], drawn[2]};
    return {drawn[0], partner == drawn[1] ? drawn[2] : drawn[1]};
}

// Three ids are drawn for two seats because one of them may be the partner's. This must run before
// SetCharacterImage, which reads the ids stored here.
void EntryPlayers::Entry(int /*count*/) {
    mainIkemenId = AppSetting::mainCharId;
    std::array<int, kCharacters> ids{};
    std::iota(ids.begin(), ids.end(), 0);
    auto& random = engine::Engine::current().random();
    // A partial Fisher–Yates shuffle: the first three places are three distinct ids in random order.
    for (int k = 0; k < 3; ++k)
        std::swap(ids[static_cast<std::size_t>(k)], ids[static_cast<std::size_t>(random.range(k, kCharacters))]);
    auto [left, right] = DrawSideSeats(mainIkemenId, {ids[0], ids[1], ids[2]});
    leftIkemenId = left;
    rightIkemenId = right;
}

void CardGameBgController::Awake() {
    auto* bundles = BundleAssets::Find();
    bgSprites.clear();
    reverseBgSprites.clear();
    // Picture names count from 1 and game ids from 0, so game 0 finds "game_bg_1" at index 0 of
    // its list.
    for (int i = 1; i <= kGameKinds; ++i) {
        for (auto [prefix, list] :
             {std::pair{"game_bg_", &bgSprites}, std::pair{"game_bg_reverse_", &reverseBgSprites}}) {
            std::string name = prefix + std::to_string(i);
            engine::logInfo("spriteName = {}", name);
            engine::Sprite sprite = bundles ? bundles->BundleSprite("CardGame", name) : engine::Sprite{};
            if (sprite) engine::logInfo("Sprite != null");
            // A missing picture keeps its place, so that the other games keep theirs.
            list->push_back(std::move(sprite));
        }
    }
}

namespace {

// A picture that is missing shows nothing, and the table's own felt shows through.
void showPicture(engine::Image& image, const engine::Sprite& sprite) {
    image.sprite = sprite;
    image.object().setActive(static_cast<bool>(sprite));
}

}  // namespace

void CardGameBgController::SetUpUi(int id) {
    // Stored before the checks, since Reverse picks its picture by this id.
    gameId = id;
    if (!bgImage || id < 0 || id >= static_cast<int>(bgSprites.size())) return;
    showPicture(*bgImage, bgSprites[static_cast<std::size_t>(id)]);
}

void CardGameBgController::Reverse() {
    if (!bgImage || gameId < 0 || gameId >= static_cast<int>(reverseBgSprites.size())) return;
    showPicture(*bgImage, reverseBgSprites[static_cast<std::size_t>(gameId)]);
}

// The digits index `numberImages`, so `num` must not be negative. 21 shows 2 and 1; 7 shows 0 and
// 7, with the leading zero; 121 shows 2 and 1, because TensDigit takes 12 - 10 and drops the
// hundreds.
void TargetScore::SetTargetNumber(int num) {
    targetNumber = num;
    if (numberRight) {
        numberRight->sprite = numberImages[static_cast<std::size_t>(UnitsDigit(num))];
        numberRight->object().setActive(true);
    }
    if (numberLeft) {
        numberLeft->sprite = numberImages[static_cast<std::size_t>(TensDigit(num))];
        numberLeft->object().setActive(true);
    }
}

void CharaFaceTalk::AddTalkData(const std::string& message, float startDelay, float closeDelay,
                                engine::SharedAudioClip clip) {
    talkPanelData.message = message;
    talkPanelData.startDelay = startDelay;
    talkPanelData.closeDelay = closeDelay;
    talkPanelData.audioClip = std::move(clip);
    // The player gets a copy; `talkPanelData` keeps the latest line even when no player is set.
    if (talkPanelPlayer) talkPanelPlayer->talkData.push_back(talkPanelData);
}

// Runs again before each game of a unit, which also brings back the normal background after a
// Reverse. The method itself only switches seats and the target score on, never off.
void CardGameUiController::SetUpUi(int id) {
    gameId = id;
    if (gameHeaderTitleImage && validGameId(id))
        showPicture(*gameHeaderTitleImage, headerImages[static_cast<std::size_t>(id)]);
    if (bgController) bgController->SetUpUi(id);
    if (userUi) userUi->object().setActive(true);
    if (ikemenUi) ikemenUi->object().setActive(true);
    auto game = static_cast<GameId>(id);
    // President uses both side seats, PigTail further down only the left one, and each game has
    // its own card back for them.
    if (game == GameId::President) {
        for (auto* seat : {leftSubIkemenUi.get(), rightSubIkemenUi.get()})
            if (seat) {
                seat->SetHandCardImage(presidentHandCard);
                seat->object().setActive(true);
            }
    }
    if (game == GameId::PigTail && leftSubIkemenUi) {
        leftSubIkemenUi->object().setActive(true);
        leftSubIkemenUi->SetHandCardImage(pigtailHandCard);
    }
    if (game == GameId::BlackJack && targetScore) targetScore->object().setActive(true);
    for (CardGameCharacterUi* seat : std::initializer_list<CardGameCharacterUi*>{
             userUi.get(), ikemenUi.get(), leftSubIkemenUi.get(), rightSubIkemenUi.get()})
        if (seat) seat->SetUpUi(id);
    SetCharacterImage();
}

// The ids come from `entryPlayers`; until Entry has run they are the default 0 for all three
// seats.
void CardGameUiController::SetCharacterImage() {
    if (!entryPlayers) return;
    if (ikemenUi) {
        ikemenUi->SetIkemenId(entryPlayers->mainIkemenId);
        ikemenUi->SetMainIkemenImage(entryPlayers->mainIkemenId);
    }
    if (leftSubIkemenUi) {
        leftSubIkemenUi->SetIkemenId(entryPlayers->leftIkemenId);
        leftSubIkemenUi->SetSubIkemenImage(entryPlayers->leftIkemenId);
    }
    if (rightSubIkemenUi) {
        rightSubIkemenUi->SetIkemenId(entryPlayers->rightIkemenId);
        rightSubIkemenUi->SetSubIkemenImage(entryPlayers->rightIkemenId);
    }
}

void CardGameUiController::SetGameCount(int gameCount) {
    if (!gameCounterText) return;
    gameCounterText->setText(std::to_string(gameCount) + "ゲーム目");
    gameCounterText->object().setActive(true);
}

void CardGameUiController::SetTargetNumber(int target) {
    engine::logInfo("目標数値は => {}", target);
    if (targetScore) targetScore->SetTargetNumber(target);
}

void CardGameUiController::ShowRevolutionIcon(bool isShow) {
    if (revolutionIcon) revolutionIcon->setActive(isShow);
}

void CardGameUiController::ShowRockIcon(bool isShow) {
    if (rockIcon) rockIcon->setActive(isShow);
}

void CardGameUiController::Reverse() {
    if (bgController) bgController->Reverse();
    if (userUi) userUi->Reverse();
    if (ikemenUi) ikemenUi->SetReverse();
    if (leftSubIkemenUi) leftSubIkemenUi->SetReverse();
    if (rightSubIkemenUi) rightSubIkemenUi->SetReverse();
}

void CardGameUiController::ShowResult(GameResult result, std::function<void()> callback) {
    if (resultController) resultController->ShowResult(result, std::move(callback));
}

void CardGameUiController::OnClickSuspendButton() {
    if (!suspendDialog) return;
    // The first callback leaves the table by loading GameScene; the second does nothing.
    suspendDialog->ShowDialog([] { engine::Engine::current().scenes().load("GameScene"); }, [] {});
}

void CardGameUiController::OnClickHelpButton() {
    if (!howToDialog) return;
    // Without a `howToParent` the dialog is made under this component's own object.
    engine::Object& parent = howToParent ? *howToParent : object();
    auto& made = engine::instantiate(howToDialog, parent);
    if (auto* dialog = made.getInChildren<GameHowToDialog>(true)) dialog->ShowHowToDialog(gameId);
}

bool CardGameUiController::DialogOpen() const {
    if (suspendDialog && suspendDialog->IsOpen()) return true;
    if (!howToParent) return false;
    // A child counts only while it is active and not destroyed, so a closed dialog that is still
    // in the list does not keep the result true.
    for (auto& child : howToParent->children())
        if (!child->destroyed() && child->activeSelf() && child->get<GameHowToDialog>()) return true;
    return false;
}

}  // namespace CardGame
