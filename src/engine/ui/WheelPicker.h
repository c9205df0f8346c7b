#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/ui/Kinetics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Listeners.h"

namespace engine {

// One row of a wheel picker: the words it shows and the number it stands for. Rows are the children of the
// picker's content that carry one; they may show anything else besides, such as a card.
class WheelItem : public Component {
public:
    WheelItem() = default;
    WheelItem(std::string text, int value) : text(std::move(text)), value(value) {}

    std::string text;
    int value = 0;

    // How clearly the row shows where the wheel has turned it: 1 at the centre, less towards the edges.
    float visibility() const { return _visibility; }

    void Adjust(DrawState& state) const override;

private:
    friend class WheelPicker;
    float _visibility = 1;
    bool _madeByPicker = false;  // sized by the picker, as wide as the wheel
};

// A vertical wheel of rows; the row at the centre is the selected one. A finger turns it, and it coasts and then
// settles on a row; a tap on a row turns it there. It may go round and round. Positions are in canvas units along
// the wheel: row i is at the centre at position i × rowHeight.
class WheelPicker : public Component, public DragHandler, public ScrollHandler, public PointerClickHandler {
public:
    float rowHeight = 96;
    // Goes round: after the last row comes the first again.
    bool loop = false;
    bool interactable = true;
    // Rows away from the centre lean away and fade, as on a drum.
    bool curved = true;
    float decelerationRate = 0.05f;
    // Called with the selected index when the wheel comes to rest on another row than before, and when a jump or
    // a change of the rows selects another one. Not before the picker's first frame.
    Listeners<int> onSelectionChanged;
    // How the rows made by `addItem` show their words; `writeLabel` with `labelLook` when empty.
    LabelWriter writeText;
    LabelLook labelLook{.size = 44, .color = Color::rgb(0xFFF8E4), .weight = 700};

    // The object whose children are the rows, made when first asked for.
    Object& content();

    // Adds a row that shows `text`, at the end.
    Object& addItem(std::string text, int value = 0);
    void removeItem(int index);
    void clearItems();
    // Reads the rows again after rows were added, removed or reordered from outside, and places them. The position
    // stays, unless it would leave a wheel that does not go round past its last row.
    void relayout();

    int itemCount() const { return static_cast<int>(_rows.size()); }
    WheelItem* item(int index) const;
    Object* row(int index) const;

    float scrollPosition() const { return _axis.position(); }
    // Turns the wheel to a position: at once, or gliding there; a glide follows a target that keeps changing, and
    // once the target stays put the wheel settles on the nearest row.
    void scrollTo(float position, bool animated);
    void scrollToIndex(int index, bool animated);
    bool moving() const { return _axis.moving(); }

    // The row nearest the centre now; -1 without rows.
    int selectedIndex() const;
    WheelItem* selectedItem() const { return item(selectedIndex()); }
    // The value of the selected row; 0 without rows.
    int selectedValue() const;
    std::string selectedText() const;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    void Adjust(DrawState& state) const override;
    void Draw(Painter& painter) const override;
    bool HitTest(Vec2 local) const override;

protected:
    void Start() override;
    void Update() override;

private:
    void configure();
    void placeRows();
    void reportSelection();
    int indexAt(float position) const;
    float radius() const;
    bool canInteract() const;

    KineticAxis _axis;
    std::vector<Ref<Object>> _rows;
    Ref<Object> _content;
    float _dragLast = 0;
    int _reported = -1;
    bool _started = false;
};

}  // namespace engine
