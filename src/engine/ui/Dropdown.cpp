/*
 * Shows the chosen text and, on a tap, builds the list of options out of ordinary objects under
 * the scene's root. show makes a blocker the size of the canvas and hangs the panel, viewport,
 * content and rows below it, so hide closes the whole list by destroying that one object. The
 * reference to the blocker is also the open state that expanded() reads. A tap on a row goes
 * through setValue, which calls the listeners only on a change, and then closes the list.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Theme.h"

namespace engine {
namespace {

constexpr float kListPadding = 16;
constexpr float kGap = 8;

// Covers the screen behind an open list: a tap on it closes the list and reaches nothing else.
class DropdownBlocker final : public Component, public PointerClickHandler {
public:
    explicit DropdownBlocker(Dropdown& owner) : _owner(owner) {}
    void OnPointerClick(PointerEvent& event) override {
        event.used = true;
        if (auto* d = _owner.get()) d->hide();
    }
    bool HitTest(Vec2) const override { return true; }

private:
    Ref<Dropdown> _owner;
};

// Draws the open list's shadow and then its background, and takes hits over the whole rectangle,
// padding included.
class DropdownPanel final : public Component {
public:
    void Draw(Painter& painter) const override {
        Rect r = object().localRect();
        Rect shadow = r;
        shadow.y -= 9;
        painter.picture(ShapePicture::shared({.kind = ShapeKind::Scooped, .radius = 20, .fill = {palette::shadow}}),
                        shadow);
        painter.picture(ShapePicture::shared(looks::panel(looks::Tone::Ivory)), r);
    }
    bool HitTest(Vec2 local) const override { return object().localRect().contains(local); }
};

// One option of an open list.
class DropdownItem final : public Component, public PointerClickHandler {
public:
    DropdownItem(Dropdown& owner, int index) : _owner(owner), _index(index) {}
    void OnPointerClick(PointerEvent& event) override {
        event.used = true;
        Dropdown* d = _owner.get();
        if (!d) return;
        d->setValue(_index);
        // Comes last, because it destroys the tree that this row belongs to.
        d->hide();
    }
    void Draw(Painter& painter) const override {
        Dropdown* d = _owner.get();
        if (!d || d->value() != _index) return;
        Rect r = object().localRect();
        painter.picture(ShapePicture::shared(looks::rounded(palette::gold.withAlpha(0.3f), 10)),
                        {r.x + 6, r.y + 4, r.width - 12, r.height - 8});
    }
    bool HitTest(Vec2 local) const override { return object().localRect().contains(local); }

private:
    Ref<Dropdown> _owner;
    int _index;
};

}  // namespace

// Clamped on reading too, since `options` is public and may have shrunk: a stored 5 with three
// options left reads as 2.
int Dropdown::value() const {
    if (options.empty()) return -1;
    return std::clamp(_value, 0, static_cast<int>(options.size()) - 1);
}

// The reference points into `options`, so it holds only until they change; without options it is a
// static empty string.
const std::string& Dropdown::shownText() const {
    static const std::string none;
    int v = value();
    return v < 0 ? none : options[v];
}

// Compares the clamped values: with three options and 2 chosen, setValue(9) stays at 2 and calls
// nobody.
void Dropdown::setValue(int index) {
    int before = value();
    setValueWithoutNotify(index);
    if (value() != before) onValueChanged.invoke(value());
}

void Dropdown::setValueWithoutNotify(int index) {
    _value = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    refreshShownValue();
}

// Does not call onValueChanged, although value() drops to -1.
void Dropdown::clearOptions() {
    options.clear();
    _value = 0;
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    refreshShownValue();
}

void Dropdown::write(Object& label, const std::string& text) const {
    if (writeText)
        writeText(label, text);
    else
        writeLabel(label, text, labelLook);
}

void Dropdown::refreshShownValue() {
    // Before Awake there may be no caption yet; Awake calls this again once there is one.
    if (Object* c = caption.get()) write(*c, shownText());
}

bool Dropdown::isInteractable() const {
    return interactable && groupsAllowInteraction(object());
}

Object* Dropdown::list() const {
    return _list.get();
}

void Dropdown::Awake() {
    if (!caption) {
        Object& label = object().addChild("Label");
        Vec2 size = object().transform.size;
        // Room on the right for the arrow.
        label.transform.size = {std::max(0.f, size.x - 110), size.y};
        // A dropdown 400 wide gets a label 290 wide, with 30 free on its left and 80 on its right.
        label.transform.position = {-25, 0};
        caption = label;
    }
    refreshShownValue();
}

void Dropdown::show() {
    if (expanded() || !isInteractable() || options.empty()) return;
    Object& root = scene().root();
    Vec2 canvas = engine().canvasSize();

    Object& blocker = root.addChild("Dropdown Blocker");
    blocker.transform.size = canvas;
    blocker.add<DropdownBlocker>(*this);
    _blocker = blocker;

    // The list takes the dropdown's width and scale, just below it, or just above it where the screen ends.
    Affine toCanvas = object().localToCanvas();
    Affine toRoot = root.localToCanvas().inverse() * toCanvas;
    // The lengths of the two transformed axes give the scale even when the dropdown is rotated;
    // the list takes on the scale but not the rotation.
    Vec2 scale{std::hypot(toRoot.a, toRoot.b), std::hypot(toRoot.c, toRoot.d)};
    Rect own = object().localRect();
    int n = static_cast<int>(options.size());
    // The early return without options makes n at least 1, which std::clamp needs, as its lower
    // bound must not exceed the upper.
    int shown = std::clamp(visibleRows, 1, n);
    // Ten options with the default 6 rows of 96 give a height of 6 * 96 + 2 * 16 = 608.
    Vec2 size{own.width, shown * rowHeight + 2 * kListPadding};
    // Both candidates are centres, hence half the list's height beyond the gap; they are worked
    // out in the dropdown's space and then brought into the root's.
    Vec2 below = toRoot.apply({0, own.y - kGap - size.y / 2});
    Vec2 above = toRoot.apply({0, own.top() + kGap + size.y / 2});
    float bottomOfBelow = below.y - size.y * scale.y / 2;
    // The canvas has its origin in the middle, so its lower edge is at minus half its height.
    bool fitsBelow = root.localToCanvas().apply({0, bottomOfBelow}).y >= -canvas.y / 2;

    Object& panel = blocker.addChild("Dropdown List");
    panel.transform.position = fitsBelow ? below : above;
    panel.transform.size = size;
    panel.transform.scale = scale;
    panel.add<DropdownPanel>();
    _list = panel;

    Object& viewport = panel.addChild("Viewport");
    viewport.transform.size = {size.x - 2 * kListPadding, shown * rowHeight};
    auto& view = viewport.add<ScrollView>();
    view.horizontal = false;

    Object& content = viewport.addChild("Content");
    // The height starts at 0 and comes from the rows, through `sizeToContent`.
    content.transform.size = {viewport.transform.size.x, 0};
    auto& stack = content.add<StackLayout>();
    stack.sizeToContent = true;
    view.content = content;

    for (int i = 0; i < n; ++i) {
        Object& row = content.addChild("Item " + std::to_string(i) + ": " + options[i]);
        row.transform.size = {content.transform.size.x, rowHeight};
        row.add<DropdownItem>(*this, i);
        Object& label = row.addChild("Label");
        label.transform.size = {row.transform.size.x - 48, rowHeight};
        write(label, options[i]);
    }
    // Laid out at once, because the scroll range below needs the content's final height.
    stack.layout();
    // The chosen option in view, as near the top as the list allows.
    float range = content.transform.size.y - viewport.transform.size.y;
    // 1 is the top and 0 the bottom. With rows of 96 and a range of 384, option 2 gives 1 - 192 /
    // 384 = 0.5, while option 7 would pass the end and is clamped to 0. A list that fits stays at
    // 1.
    view.setNormalizedPosition({0, range > 0 ? 1 - std::clamp(rowHeight * value() / range, 0.f, 1.f) : 1});
}

// Does nothing harmful when the list is closed. Clearing the references makes expanded() false
// right away, so show can open a new list.
void Dropdown::hide() {
    if (Object* b = _blocker.get()) b->destroy();
    _blocker = nullptr;
    _list = nullptr;
}

void Dropdown::Update() {
    // Whatever the scene adds later must not cover the open list.
    if (Object* b = _blocker.get()) {
        Object* parent = b->parent();
        if (parent && b->siblingIndex() != static_cast<int>(parent->children().size()) - 1) b->setAsLastSibling();
    }
}

// The list hangs under the scene's root, not under this object, so it would stay open if it were
// not closed here.
void Dropdown::OnDisable() {
    hide();
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (!isInteractable()) return;
    event.used = true;
    if (expanded())
        hide();
    else
        show();
}

void Dropdown::Draw(Painter& painter) const {
    Rect r = object().localRect();
    if (r.empty()) return;
    Color tint = isInteractable() ? kWhite : Color{0.8f, 0.8f, 0.8f, 0.7f};
    Rect shadow = r;
    shadow.y -= 7;
    painter.picture(ShapePicture::shared({.kind = ShapeKind::Scooped, .radius = 16, .fill = {palette::shadow}}),
                    shadow);
    auto look = looks::panel(looks::Tone::Ivory);
    look.radius = 16;
    look.hairlineInset = 10;
    look.sparkle = kClear;
    painter.picture(ShapePicture::shared(look), r, {.tint = tint});
    // The arrow, turned up while the list is open.
    float size = std::min(34.f, r.height * 0.4f);
    Rect arrow = Rect::centred({r.right() - 50, 0}, {size, size * 0.6f});
    // The flip moves the arrow's centre to the origin, mirrors it there and moves it back, so the
    // arrow turns in place. Putting the state back keeps the mirroring from whatever is drawn
    // next.
    Painter::State saved = painter.state;
    if (expanded())
        painter.state.transform = painter.state.transform * Affine::translate(arrow.centre()) * Affine::scale({1, -1}) *
                                  Affine::translate(-arrow.centre());
    painter.picture(ShapePicture::shared(looks::chevron(palette::wine)), arrow, {.tint = tint});
    painter.state = saved;
}

bool Dropdown::HitTest(Vec2 local) const {
    return object().localRect().contains(local);
}

}  // namespace engine
