#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/ui/Label.h"
#include "engine/ui/Listeners.h"

namespace engine {

// A choice among texts. A tap opens the list of options over everything else in its scene, below the dropdown
// (above it where the screen ends); a tap on an option chooses it, a tap anywhere else closes the list.
class Dropdown : public Component, public PointerClickHandler {
public:
    Dropdown() = default;
    explicit Dropdown(std::vector<std::string> options, int value = 0) : options(std::move(options)), _value(value) {}

    std::vector<std::string> options;
    bool interactable = true;
    // Called with the new index when the chosen option changes, by the user or by `setValue`.
    Listeners<int> onValueChanged;
    // The object that shows the chosen option; when empty at the start, a child "Label" made for it.
    Ref<Object> caption;
    // How the caption and the options show their words; `writeLabel` with `labelLook` when empty.
    LabelWriter writeText;
    LabelLook labelLook{.size = 40, .color = Color::rgb(0x740019), .weight = 700, .align = LabelLook::Align::Left};
    float rowHeight = 96;
    // Rows of the open list before it scrolls.
    int visibleRows = 6;

    // The chosen index; -1 without options.
    int value() const;
    void setValue(int index);
    void setValueWithoutNotify(int index);
    const std::string& shownText() const;

    void clearOptions();
    void addOptions(const std::vector<std::string>& more);
    // Shows the chosen option's text again, after the options were changed.
    void refreshShownValue();

    void show();
    void hide();
    bool expanded() const { return static_cast<bool>(_blocker); }
    // The open list, with "Viewport" (its ScrollView) and "Viewport/Content" (its rows); null when closed.
    Object* list() const;

    bool isInteractable() const;

    void OnPointerClick(PointerEvent& event) override;
    void Draw(Painter& painter) const override;
    bool HitTest(Vec2 local) const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void write(Object& label, const std::string& text) const;

    int _value = 0;
    Ref<Object> _blocker;
    Ref<Object> _list;
};

}  // namespace engine
