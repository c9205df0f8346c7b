#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cardgame/GameTypes.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace CardGame {

class CardGameResultController;
class GameSuspendDialog;

// Who sits where: the partner in the main seat and two other characters beside him.
class EntryPlayers : public engine::Component {
public:
    int mainIkemenId = 0;
    int leftIkemenId = 0;
    int rightIkemenId = 0;

    // `count` is the game's seat count; the draw is the same for every game.
    void Entry(int count);
    int GetMainIkemenId() const { return mainIkemenId; }
    int GetLeftIkemenId() const { return leftIkemenId; }
    int GetRightIkemenId() const { return rightIkemenId; }
};

// The side seats' draw: three distinct ids from 0..21 in random order, of which the two that are not the partner
// sit left and right.
std::pair<int, int> DrawSideSeats(int partner, const std::array<int, 3>& drawn);

// The table's background for the game, normal or reverse. The lists hold one entry per game id; a picture the
// bundle lacks is an empty entry, so that it leaves only its own game without a background.
class CardGameBgController : public engine::Component {
public:
    engine::Ref<engine::Image> bgImage;
    std::vector<engine::Sprite> bgSprites;
    std::vector<engine::Sprite> reverseBgSprites;
    int gameId = 0;

    void SetUpUi(int id);
    void Reverse();

protected:
    void Awake() override;
};

// BlackJack's target number, in two digit pictures.
class TargetScore : public engine::Component {
public:
    std::array<engine::Sprite, 10> numberImages;
    engine::Ref<engine::Image> numberLeft;
    engine::Ref<engine::Image> numberRight;
    int targetNumber = 0;

    void SetTargetNumber(int num);
    static int TensDigit(int num) { return num / 10 - (num / 100) * 10; }
    static int UnitsDigit(int num) { return num % 10; }
};

// Feeds the talk panel of the reverse announcement and the result panel.
class CharaFaceTalk : public engine::Component {
public:
    TalkPanelData talkPanelData;
    engine::Ref<TalkPlayerBase> talkPanelPlayer;

    void AddTalkData(const std::string& message, float startDelay, float closeDelay, engine::SharedAudioClip clip);
};

// The table's layout for a game: header, background, seats, and the suspend and how-to dialogs.
class CardGameUiController : public engine::Component {
public:
    engine::Ref<engine::Image> gameHeaderTitleImage;
    std::array<engine::Sprite, kGameKinds> headerImages;
    engine::Ref<engine::Text> gameCounterText;
    engine::Ref<CardGameBgController> bgController;
    engine::Ref<CardGameResultController> resultController;
    engine::Ref<TargetScore> targetScore;
    engine::Ref<EntryPlayers> entryPlayers;
    engine::Ref<GameSuspendDialog> suspendDialog;
    engine::Template howToDialog;
    engine::Ref<engine::Object> howToParent;  // where a how-to dialog is made
    engine::Ref<engine::Object> revolutionIcon;
    engine::Ref<engine::Object> rockIcon;
    engine::Ref<CardGameUserUi> userUi;
    engine::Ref<CardGameMainIkemenUi> ikemenUi;
    engine::Ref<CardGameSubIkemenUi> leftSubIkemenUi;
    engine::Ref<CardGameSubIkemenUi> rightSubIkemenUi;
    // The card backs that President's and Pigtail's side seats show beside their hand counts.
    engine::Sprite presidentHandCard;
    engine::Sprite pigtailHandCard;
    int gameId = 0;

    void SetUpUi(int id);
    void SetCharacterImage();
    void SetGameCount(int gameCount);
    void SetTargetNumber(int target);
    void ShowRevolutionIcon(bool isShow);
    void ShowRockIcon(bool isShow);
    void Reverse();
    void Normal() {}
    void ShowResult(GameResult result, std::function<void()> callback);
    void OnClickSuspendButton();
    void OnClickHelpButton();
    // True while the suspend or a how-to dialog is open over the table.
    bool DialogOpen() const;
};

}  // namespace CardGame
