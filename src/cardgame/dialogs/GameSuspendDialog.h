#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace CardGame {

// Asks whether to leave the set under way. A panel of the table, shown and hidden by switching it on and off.
class GameSuspendDialog : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> dialog;
    engine::Ref<engine::Object> okButton;
    std::function<void()> okAction;
    std::function<void()> cancelAction;

    void ShowDialog(std::function<void()> ok, std::function<void()> cancel);
    void OnClickOkButton();
    void OnClickCancelButton();
    bool IsOpen() const { return object().activeInHierarchy(); }
};

// The rules of a game as pictures that the user pages through; made anew from its template at every opening.
class GameHowToDialog : public engine::Component {
public:
    static constexpr std::array<int, 7> kPages{1, 1, 1, 2, 1, 1, 5};

    engine::Ref<engine::CanvasGroup> dialogCanvasGroup;
    engine::Ref<engine::Image> howToImage;
    engine::Ref<engine::Object> nextButtonObj;
    engine::Ref<engine::Object> prevButtonObj;
    engine::Ref<engine::Object> dotRootObj;
    engine::Template dotTemplate;
    std::array<std::vector<engine::Sprite>, 7> images;
    std::vector<engine::Ref<engine::Image>> pagingDots;
    int currentIndex = 0;
    int gameId = 0;

    // "game_how_to_image_<id + 1>" for one page, with "_0<page>" for more.
    static std::string PageName(int gameId, int page, int pageCount);

    void ShowHowToDialog(int id);
    void OnClickNextButton();
    void OnClickPrevButton();
    void OnClickCloseButton();
    int GetPageNum() const;

protected:
    void Awake() override;

private:
    void RegisterImages(int id, int imageNum);
    void ChangePage();
    void SetImage();
    engine::Routine ChangeImage(engine::Sprite sprite);
    engine::Routine Close();
    engine::RoutineId _change = 0;
    bool _closing = false;
};

}  // namespace CardGame
