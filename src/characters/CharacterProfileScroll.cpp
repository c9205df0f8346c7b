/*
 * Runs the carousel that picks the viewed character. Buttons enter through SelectCell and the
 * scroller through its selection callback; both end in UpdateSelection, which stores the index,
 * refreshes the cells and tells the listener. The index doubles as character id, so the items have
 * to be supplied in id order.
 */
#include "characters/CharacterProfileScroll.h"

#include "characters/CharacterAssets.h"
#include "core/state/AppSetting.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void CharacterProfileCell::UpdateContent(CharacterProfileData itemData) {
    if (!characterImage) return;
    const std::string& path = itemData.imagePath();
    // Keeps what follows the last slash: "a/b" gives "b", and a name without a slash is used
    // whole.
    auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    CharacterAssets::loadSprite(*characterImage, CharacterAssets::kPictures, name);
}

void CharacterProfileCell::UpdatePosition(float position) {
    // Stored even while the animator cannot play, so that OnEnable can apply the place later.
    currentPosition = position;
    if (animator && animator->isActiveAndEnabled()) animator->Play(AnimatorHash::Scroll, 0, position);
    // With speed 0 the animation does not run on from the place just set.
    if (animator) animator->speed = 0;
}

void CharacterProfileCell::OnEnable() {
    UpdatePosition(currentPosition);
}

void CharacterProfileScrollview::Initialize() {
    if (!scroller) return;
    scroller->onValueChanged.add([this](float at) { UpdatePosition(at); });
    scroller->onSelectionChanged.add([this](int index) { UpdateSelection(index); });
}

engine::Object& CharacterProfileScrollview::CellContainer() {
    return scroller ? scroller->object() : object();
}

void CharacterProfileScrollview::UpdateData(std::vector<CharacterProfileData> items) {
    UpdateContents(std::move(items));
}

void CharacterProfileScrollview::SelectCell(int index, bool animated) {
    if (!valid(index) || index == Context.SelectedIndex) return;
    // The selection is made before the scroll starts, so when the scroller reports the same index
    // later, UpdateSelection returns early and the listener is not told twice.
    UpdateSelection(index);
    if (scroller) scroller->ScrollTo(index, animated ? kScrollTime : 0);
}

void CharacterProfileScrollview::UpdateSelection(int index) {
    if (!valid(index) || index == Context.SelectedIndex) return;
    Context.SelectedIndex = index;
    // Written before the refresh and the callback, so both already find the new character.
    AppSetting::selectCharId = index;
    Refresh();
    if (onSelectionChanged) onSelectionChanged(index);
}

void CharacterProfileScrollview::SelectNextCell() {
    // With 22 items, 21 leads to 0. In an empty list the wrapped index is still invalid, and
    // SelectCell ignores it.
    int next = Context.SelectedIndex + 1;
    SelectCell(next >= itemCount() ? 0 : next, true);
}

void CharacterProfileScrollview::SelectPrevCell() {
    int previous = Context.SelectedIndex - 1;
    SelectCell(previous < 0 ? itemCount() - 1 : previous, true);
}

void CharacterProfileScrollController::Start() {
    auto* view = charaProfScrollview.get();
    if (!view) return;
    std::vector<CharacterProfileData> items;
    for (int i = 0; i < kItems; ++i) items.emplace_back(AppSetting::GetClothesName(i, false));
    // The items must be in place before the selection, because SelectCell refuses an index beyond
    // itemCount(). The listener is added last and so does not hear of this opening selection.
    view->UpdateData(std::move(items));
    view->SelectCell(AppSetting::selectCharId, false);
    // The button callbacks hold a Ref and test it at each press, so they do nothing once the view
    // is gone.
    engine::Ref<CharacterProfileScrollview> ref(view);
    if (prevCellButton)
        prevCellButton->onClick.add([ref] {
            if (ref) ref->SelectPrevCell();
        });
    if (nextCellButton)
        nextCellButton->onClick.add([ref] {
            if (ref) ref->SelectNextCell();
        });
    engine::Ref<CharacterProfileScrollController> self(this);
    view->OnSelectionChanged([self](int index) {
        if (self) self->OnSelectionChanged(index);
    });
}
