#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

struct CardPictures;

namespace engine {
class Button;
class CanvasGroup;
class WheelPicker;
}  // namespace engine

namespace CardGame {
class CardGameDifficulty;
}

namespace CardGame::Pocker {

// The card slot: a wheel of cards from the deck that spins until the user stops it; the card it comes to rest on
// is the one drawn. It spins faster against a partner in reverse mode.
class SlotController : public engine::Component {
public:
    using OnComplete = std::function<void(int cardNumber)>;

    engine::Ref<engine::WheelPicker> scrollRect;
    engine::Ref<engine::Object> layoutGroup;
    std::shared_ptr<const CardPictures> pictures;
    engine::Ref<engine::Object> slotPanel;
    engine::Ref<engine::Button> stopButton;
    engine::Vec2 cellSize{};
    float spinSpeed = 3000;
    engine::Ref<CardGameDifficulty> gameDifficulty;
    bool isSpin = false;
    OnComplete onComplete;
    float scrollOffset = 0;
    std::vector<engine::Ref<engine::Object>> slotItems;

    void RegisterSlotItems(const std::vector<int>& cardIndexArray);
    void RegisterSlotItem(int index);
    engine::Sprite ConvertIndexToImage(int index) const;
    void ShowSlot(OnComplete complete);
    void StartSlot();
    void StopButtonClicked();
    void RemoveAllItem();
    engine::Routine FadeIn(std::function<void()> action);
    engine::Routine FadeOut(std::function<void()> action);
    // From the moment it opens until the drawn card has been handed over.
    bool IsOpen() const { return _open; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Stop();
    engine::CanvasGroup* Group() const;
    float SpeedFactor() const;
    bool _open = false;
};

}  // namespace CardGame::Pocker
