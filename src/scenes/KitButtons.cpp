/*
 * Builds the pressable elements of a screen. Each helper places a child object, gives it a picture
 * or words and hooks the caller's action to the press. The larger helpers lean on the smaller
 * ones: a row calls button for each spec, and the title bar is put together from iconButton,
 * pointsBadge and label. Positions are centres in the parent's local units with y pointing up, so
 * a left edge lies at minus half the width.
 */
#include <algorithm>
#include <utility>

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/Kit.h"

namespace kit {
namespace {

const theme::Look& wordsOn(Tone tone) {
    switch (tone) {
        case Tone::Gold: return theme::look::onGold;
        case Tone::Wine: return theme::look::onWine;
        case Tone::Ivory: return theme::look::panelHeading;
        // Navy leaves the switch for the return below, so a result exists on every path.
        case Tone::Navy: break;
    }
    return theme::look::onNavy;
}

}  // namespace

Node button(Node parent, ButtonSpec spec, Box box) {
    // The width alone decides: a box that gives one must give the height too, as the pair is taken
    // whole.
    Vec2 size = box.size.x > 0 ? box.size : theme::size::button;
    Node made = place(parent, spec.name, size, box.at);
    auto& pressable = made.add<engine::Button>(spec.tone);
    // An empty std::function throws when it is called, so a button without an action gets no
    // listener.
    if (spec.action) pressable.onClick.add(std::move(spec.action));
    if (!spec.label.empty()) {
        // The words keep clear of the lozenge's points.
        Node words = place(made, spec.labelName, {size.x - size.y * 0.9f, size.y - 16}, Vec2{0, 2});
        words.add<engine::Text>(spec.label, theme::oneLine(theme::textStyle(wordsOn(spec.tone))));
    }
    // Runs last, so that the setup finds the Button component and the words already in place.
    if (spec.setup) spec.setup(made);
    return made;
}

Node buttonRow(Node parent, std::vector<ButtonSpec> buttons, Box box) {
    float width = box.size.x > 0 ? box.size.x : theme::size::canvas.x - 2 * theme::size::margin;
    float height = box.size.y > 0 ? box.size.y : theme::size::button.y;
    Node row = place(parent, "ButtonRow", {width, height}, box.at);
    auto count = static_cast<float>(buttons.size());
    // An empty row is still placed and takes its room in the flow; leaving here avoids dividing by
    // a count of zero.
    if (buttons.empty()) return row;
    float gap = theme::size::buttonGap;
    // Buttons shrink to share the row but do not grow past the standard width: three in 900 units
    // with gaps of 20 get at most (900 - 40) / 3, about 286.
    float each = std::min(theme::size::button.x, (width - gap * (count - 1)) / count);
    // The centre of the first button, with the whole run centred on the row. Three buttons of 200
    // with gaps of 20 span 640, so the centres fall at -220, 0 and 220.
    float x = -(each * count + gap * (count - 1)) / 2 + each / 2;
    for (auto& spec : buttons) {
        button(row, std::move(spec), {.at = Vec2{x, 0}, .size = {each, height}});
        x += each + gap;
    }
    return row;
}

Node iconButton(Node parent, Icon icon, std::function<void()> action, Box box) {
    // Only the box's width counts here; it serves as the height too, which keeps the button round.
    float side = box.size.x > 0 ? box.size.x : theme::size::iconButton;
    Node made = place(parent, "IconButton", {side, side}, box.at);
    made.add<engine::Image>(shapeSprite(engine::looks::knob(Tone::Navy), {side, side}));
    auto& pressable = made.add<engine::Button>();
    if (action) pressable.onClick.add(std::move(action));
    Node emblem = place(made, "Icon", {side * 0.5f, side * 0.5f}, Vec2{});
    // The emblem lies over the button, so it must not take the presses meant for it.
    emblem.add<engine::Image>(iconSprite(icon)).raycastTarget = false;
    return made;
}

Node titleBar(Node canvas, std::string title, std::function<void()> back, std::optional<int> points) {
    Vec2 size = theme::size::titleBar;
    // An explicit point keeps the bar out of any flow on the canvas and sets its upper edge on the
    // canvas's.
    Node bar = place(canvas, "TitleBar", size, Vec2{0, theme::size::canvas.y / 2 - size.y / 2});
    engine::ShapeStyle fill{.kind = engine::ShapeKind::RoundedRect,
                            .fill = {theme::color::navy, theme::color::navyDeep, theme::color::night}};
    bar.add<engine::Image>(shapeSprite(fill, size));
    engine::ShapeStyle line{.kind = engine::ShapeKind::RoundedRect,
                            .fill = {theme::color::goldLight, theme::color::gold, theme::color::goldDark}};
    place(bar, "Edge", {size.x, 6}, Vec2{0, -size.y / 2 + 3})
        .add<engine::Image>(shapeSprite(line, {size.x, 6}))
        .raycastTarget = false;

    // `left` and `right` bound the room for the title and move inward as elements claim their
    // part. In a bar 1000 wide, left starts at -460 and the back button moves it to -350; right
    // starts at 470 and the badge moves it to 150. The title is then 480 wide around -90, from
    // -330 to 150.
    float left = -size.x / 2 + 40;
    if (back) {
        Node button = iconButton(bar, Icon::Back, std::move(back), {.at = Vec2{left + 44, 0}, .size = {88, 88}});
        button->setName("BackButton");
        left += 110;
    }
    float right = size.x / 2 - 30;
    if (points) {
        pointsBadge(bar, *points, {.at = Vec2{right - 150, 0}, .size = {300, 70}});
        right -= 320;
    }
    label(bar, std::move(title), theme::look::title,
          {.at = Vec2{(left + right) / 2 + 10, 0}, .size = {right - left - 20, size.y - 30}});
    return bar;
}

}  // namespace kit
