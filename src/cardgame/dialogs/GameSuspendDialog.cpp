/*
 * Runs two dialogs of the card games. The suspend dialog keeps two callbacks, and each of its
 * buttons hides the panel and runs the matching one. The how-to dialog loads its pictures by game
 * id when it wakes; opening it or paging then sets currentIndex and goes through ChangePage, which
 * starts the picture's fade and recolours the dots. The id in _change lets a new page cut short a
 * fade still running.
 */
#include "cardgame/dialogs/GameSuspendDialog.h"

#include "core/media/BundleAssets.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace CardGame {

void GameSuspendDialog::ShowDialog(std::function<void()> ok, std::function<void()> cancel) {
    okAction = std::move(ok);
    cancelAction = std::move(cancel);
    object().setActive(true);
}

void GameSuspendDialog::OnClickOkButton() {
    // Copied and hidden before the call, so the callback may call ShowDialog again: that replaces
    // okAction but not the function now running, and the panel stays open afterwards.
    auto action = okAction;
    object().setActive(false);
    if (action) action();
}

void GameSuspendDialog::OnClickCancelButton() {
    auto action = cancelAction;
    object().setActive(false);
    if (action) action();
}

std::string GameHowToDialog::PageName(int id, int page, int pageCount) {
    // Ids count from 0 but names from 1: id 3, page 2 of 2 gives "game_how_to_image_4_02", and id
    // 0 with its single page gives "game_how_to_image_1".
    std::string name = "game_how_to_image_" + std::to_string(id + 1);
    if (pageCount >= 2) name += "_0" + std::to_string(page);
    return name;
}

void GameHowToDialog::Awake() {
    for (int id = 0; id < static_cast<int>(kPages.size()); ++id)
        RegisterImages(id, kPages[static_cast<std::size_t>(id)]);
}

void GameHowToDialog::RegisterImages(int id, int imageNum) {
    auto* bundles = BundleAssets::Find();
    auto& pages = images[static_cast<std::size_t>(id)];
    pages.clear();
    for (int page = 1; page <= imageNum; ++page)
        pages.push_back(bundles ? bundles->BundleSprite("CardGame", PageName(id, page, imageNum)) : engine::Sprite{});
}

int GameHowToDialog::GetPageNum() const {
    if (gameId < 0 || gameId >= static_cast<int>(images.size())) return 0;
    return static_cast<int>(images[static_cast<std::size_t>(gameId)].size());
}

void GameHowToDialog::ShowHowToDialog(int id) {
    gameId = id;
    currentIndex = 0;
    int pages = GetPageNum();
    if (pages > 1 && dotRootObj && dotTemplate) {
        for (int i = 0; i < pages; ++i)
            if (auto* dot = engine::instantiate(dotTemplate, *dotRootObj).get<engine::Image>())
                pagingDots.emplace_back(dot);
        // The row of dots is centred under the page, whatever their number.
        if (pagingDots.size() > 1) {
            float first = pagingDots.front()->object().transform.position.x;
            float last = pagingDots.back()->object().transform.position.x;
            // With the first dot at 0 and the last at 60, the root moves to -30.
            dotRootObj->transform.position.x = -(first + last) / 2;
        }
    }
    ChangePage();
    if (nextButtonObj) nextButtonObj->setActive(pages > 1);
    if (prevButtonObj) prevButtonObj->setActive(pages > 1);
}

void GameHowToDialog::ChangePage() {
    SetImage();
    if (GetPageNum() < 2) return;
    for (auto& dot : pagingDots)
        if (dot) dot->color = {0.8f, 0.8f, 0.8f, 1};
    if (currentIndex < static_cast<int>(pagingDots.size()) && pagingDots[static_cast<std::size_t>(currentIndex)])
        pagingDots[static_cast<std::size_t>(currentIndex)]->color = {1, 0, 0, 1};
}

void GameHowToDialog::SetImage() {
    // A stopped fade leaves the alpha where it was, so the next one carries on from there without
    // a jump.
    if (_change) stopRoutine(_change);
    _change = 0;
    int pages = GetPageNum();
    if (pages == 0) return;
    _change =
        startRoutine(ChangeImage(images[static_cast<std::size_t>(gameId)][static_cast<std::size_t>(currentIndex)]));
}

engine::Routine GameHowToDialog::ChangeImage(engine::Sprite sprite) {
    if (!howToImage) co_return;
    // At 5 per second each direction takes about 0.2 seconds; the sprite is swapped only once the
    // old picture is fully transparent.
    while (howToImage->color.a > 0) {
        howToImage->color.a = std::max(0.f, howToImage->color.a - 5 * time().deltaTime);
        co_await engine::nextFrame;
    }
    howToImage->sprite = sprite;
    while (howToImage->color.a < 1) {
        howToImage->color.a = std::min(1.f, howToImage->color.a + 5 * time().deltaTime);
        co_await engine::nextFrame;
    }
    _change = 0;
}

void GameHowToDialog::OnClickNextButton() {
    int pages = GetPageNum();
    if (pages == 0) return;
    currentIndex = (currentIndex + 1) % pages;
    ChangePage();
}

void GameHowToDialog::OnClickPrevButton() {
    int pages = GetPageNum();
    if (pages == 0) return;
    // Adding pages keeps the left side from going negative, which % would preserve: from index 0
    // of 5, (0 - 1 + 5) % 5 is 4.
    currentIndex = (currentIndex - 1 + pages) % pages;
    ChangePage();
}

void GameHowToDialog::OnClickCloseButton() {
    // Further presses during the half-second fade must not start a second Close.
    if (_closing) return;
    _closing = true;
    startRoutine(Close());
}

engine::Routine GameHowToDialog::Close() {
    while (dialogCanvasGroup && dialogCanvasGroup->alpha > 0) {
        dialogCanvasGroup->alpha = std::max(0.f, dialogCanvasGroup->alpha - 2 * time().deltaTime);
        co_await engine::nextFrame;
    }
    object().destroy();
}

}  // namespace CardGame
