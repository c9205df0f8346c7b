#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/CarouselListView.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

// The profile overlays' carousel of all 22 characters: settling on one makes him the viewed character.

// One character of the carousel: his picture's sprite name.
class CharacterProfileData {
public:
    explicit CharacterProfileData(std::string imagePath) : _imagePath(std::move(imagePath)) {}
    const std::string& imagePath() const { return _imagePath; }

private:
    std::string _imagePath;
};

struct CharacterProfileScrollContext {
    int SelectedIndex = -1;
};

// Shows a character's picture; its animation's state "scroll", held still at the cell's place, gives the look of
// that place.
class CharacterProfileCell : public CarouselCell<CharacterProfileData, CharacterProfileScrollContext> {
public:
    struct AnimatorHash {
        static constexpr std::string_view Scroll = "scroll";
    };

    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Animator> animator;

    void UpdateContent(CharacterProfileData itemData) override;
    void UpdatePosition(float position) override;

    float position() const { return currentPosition; }

protected:
    void OnEnable() override;

private:
    float currentPosition = 0;
};

class CharacterProfileScrollview : public CarouselListView<CharacterProfileData, CharacterProfileScrollContext> {
public:
    static constexpr float kScrollTime = 0.35f;

    engine::Ref<CarouselScroller> scroller;
    engine::Template cellPrefab;

    const engine::Template& CellPrefab() const override { return cellPrefab; }
    void Initialize() override;

    void UpdateData(std::vector<CharacterProfileData> items);
    // Moves to a valid index other than the one selected, over a third of a second when `animated`.
    void SelectCell(int index, bool animated);
    // Makes a valid index other than the one selected the viewed character.
    void UpdateSelection(int index);
    void OnSelectionChanged(std::function<void(int)> callback) { onSelectionChanged = std::move(callback); }
    // Round from the last to the first and back.
    void SelectNextCell();
    void SelectPrevCell();

    int itemCount() const { return static_cast<int>(ItemsSource().size()); }

protected:
    engine::Object& CellContainer() override;
    bool Loops() const override { return scroller && scroller->loop(); }

private:
    bool valid(int index) const { return index >= 0 && index < itemCount(); }

    std::function<void(int)> onSelectionChanged;
};

// Fills the carousel with the 22 characters, opens it on the viewed one and wires its two buttons.
class CharacterProfileScrollController : public engine::Component {
public:
    static constexpr int kItems = 22;

    engine::Ref<CharacterProfileScrollview> charaProfScrollview;
    engine::Ref<engine::Button> prevCellButton;
    engine::Ref<engine::Button> nextCellButton;

    // The view has stored the viewed character already.
    void OnSelectionChanged(int) {}

protected:
    void Start() override;
};
