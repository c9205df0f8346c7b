/*
 * Spins a wheel of card pictures until the user stops it, then hands the card it rests on to a
 * callback. RegisterSlotItems must fill the wheel before ShowSlot, which fades the panel in and
 * starts the spin. The stop button ends the spin, and Stop lets the wheel settle, reads the card,
 * fades out and calls back. _open covers that whole span, while isSpin covers only the part in
 * which Update drives the wheel.
 */
#include "cardgames/poker/SlotController.h"

#include <algorithm>

#include "cardgame/CardGameDifficulty.h"
#include "cardgame/cards/CardModel.h"
#include "cardgames/poker/PockerRoleUtil.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/WheelPicker.h"

namespace CardGame::Pocker {

namespace {
constexpr float kFade = 0.5f;
}

void SlotController::Awake() {
    if (!pictures) pictures = CardPictures::FromBundle();
    if (stopButton) {
        // The button stays dead until StartSlot, so the wheel cannot be stopped during the fade
        // in.
        stopButton->interactable = false;
        engine::Ref<SlotController> self(this);
        stopButton->onClick.add([self] {
            if (self) self->StopButtonClicked();
        });
    }
}

engine::CanvasGroup* SlotController::Group() const {
    return slotPanel ? slotPanel->get<engine::CanvasGroup>() : nullptr;
}

void SlotController::RegisterSlotItems(const std::vector<int>& cardIndexArray) {
    // The last spin's cards go first, so the wheel offers only the cards given here.
    RemoveAllItem();
    for (int index : cardIndexArray) RegisterSlotItem(index);
}

void SlotController::RegisterSlotItem(int index) {
    if (!layoutGroup) return;
    auto& item = layoutGroup->addChild(object().name());
    // The card number is stored as the item's value, which Stop reads back as the drawn card.
    item.add<engine::WheelItem>("", index);
    item.transform.size = cellSize;
    auto& image = item.add<engine::Image>();
    image.sprite = ConvertIndexToImage(index);
    image.preserveAspect = true;
    image.raycastTarget = false;
    if (scrollRect) {
        // The layout is renewed before scrolling, so that the new item has its place when the
        // wheel jumps to it.
        scrollRect->relayout();
        scrollRect->scrollToIndex(scrollRect->itemCount() - 1, false);
    }
    slotItems.emplace_back(&item);
}

engine::Sprite SlotController::ConvertIndexToImage(int index) const {
    // A number without a picture gives an empty sprite instead of reading past the list.
    if (!pictures || index < 0 || index >= static_cast<int>(pictures->faces.size())) return {};
    return pictures->faces[static_cast<std::size_t>(index)];
}

void SlotController::ShowSlot(OnComplete complete) {
    onComplete = std::move(complete);
    // Set before the fade starts, so the seat cannot open the slot a second time meanwhile.
    _open = true;
    engine::Ref<SlotController> self(this);
    startRoutine(FadeIn([self] {
        if (self) self->StartSlot();
    }));
}

void SlotController::StartSlot() {
    isSpin = true;
    // The spin goes on from where the wheel rests, without a jump.
    if (scrollRect) scrollOffset = scrollRect->scrollPosition();
    if (stopButton) stopButton->interactable = true;
}

float SlotController::SpeedFactor() const {
    auto* ai = gameDifficulty ? gameDifficulty->GetDifficuly<PockerAI>() : nullptr;
    // Without a difficulty the wheel keeps its own speed.
    return ai ? ai->GetSlotSpeed() : 1.0f;
}

void SlotController::Update() {
    if (!isSpin || !scrollRect) return;
    // Scaling by the frame time keeps the speed the same at any frame rate.
    scrollOffset += spinSpeed * SpeedFactor() * time().deltaTime;
    scrollRect->scrollTo(scrollOffset, true);
}

void SlotController::StopButtonClicked() {
    if (!isSpin) return;
    if (stopButton) stopButton->interactable = false;
    isSpin = false;
    startRoutine(Stop());
}

engine::Routine SlotController::Stop() {
    // The wheel coasts to rest on a card by itself.
    co_await engine::WaitSeconds{1.5};
    // Read only after the wait, since the wheel may still pass other cards while it coasts.
    const int drawn = scrollRect ? scrollRect->selectedValue() : -1;
    engine::Ref<SlotController> self(this);
    // Named first: g++ 12 destroys a lambda made inside a co_await expression twice.
    auto handOver = [self, drawn] {
        if (!self) return;
        // The slot counts as closed before the callback runs, so the seat may act on the card at
        // once. The callback is copied to a local, which keeps it alive during its own call.
        self->_open = false;
        if (auto complete = self->onComplete) complete(drawn);
        self->RemoveAllItem();
    };
    co_await FadeOut(handOver);
}

void SlotController::RemoveAllItem() {
    for (auto& item : slotItems) {
        if (item) item->destroy();
    }
    slotItems.clear();
    if (scrollRect) scrollRect->relayout();
}

engine::Routine SlotController::FadeIn(std::function<void()> action) {
    auto* group = Group();
    // Made transparent before it is activated, so the panel does not flash up at full strength.
    if (group) group->alpha = 0;
    if (slotPanel) slotPanel->setActive(true);
    float alpha = 0;
    while (alpha < 1) {
        co_await engine::nextFrame;
        // A frame of 0.1 s adds 0.2, so the fade takes about five such frames. The group is looked
        // up again after each wait, as the panel may have gone.
        alpha = std::min(1.0f, alpha + time().deltaTime / kFade);
        if (auto* g = Group()) g->alpha = alpha;
    }
    if (action) action();
}

engine::Routine SlotController::FadeOut(std::function<void()> action) {
    float alpha = 1;
    if (auto* group = Group()) group->alpha = alpha;
    while (alpha > 0) {
        co_await engine::nextFrame;
        alpha -= time().deltaTime / kFade;
        if (auto* g = Group()) g->alpha = std::max(0.0f, alpha);
    }
    // The panel is hidden before the action runs, so the drawn card joins the hand with the slot
    // out of view.
    if (slotPanel) slotPanel->setActive(false);
    if (action) action();
}

}  // namespace CardGame::Pocker
