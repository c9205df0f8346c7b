/*
 * Draws the framed surfaces and pictures that other elements sit on. A panel fixes its frame and
 * title tab at explicit points and carries a Flow that starts inside its padding, so elements
 * placed on it later without a point stack from there.
 */
#include <string>
#include <utility>

#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Image.h"
#include "scenes/Kit.h"

namespace kit {
namespace {

// "1,280": points are shown with a comma between thousands.
std::string grouped(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Goes from right to left, so that an insert does not shift the places still to come:
    // "1234567" gets commas at 4 and then 1, giving "1,234,567". Three digits or fewer start at 0
    // or below and get none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    // The sign goes on last, so it is not counted as a digit.
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

Node panel(Node parent, PanelLook look) {
    Vec2 size = look.box.size.x > 0 ? look.box.size : Vec2{theme::size::panelWidth, 400};
    Node made = place(parent, "Panel", size, look.box.at);
    auto style = engine::looks::panel(look.tone);
    if (!look.sparkles) style.sparkle = engine::kClear;
    made.add<engine::Image>(shapeSprite(style, size));

    float top = size.y / 2 - theme::size::panelPadding;
    if (!look.title.empty()) {
        engine::TextStyle words = theme::textStyle(theme::look::onWine);
        // The tab grows with its title: words 200 wide give a tab of 320 and a text box of 260,
        // clear of the lozenge's points.
        float width = engine::TextLayout::measure(look.title, words).x + 120;
        Vec2 tab{width, 74};
        Node title = place(made, "Title", tab, Vec2{-size.x / 2 + 36 + tab.x / 2, size.y / 2 - 4});
        title.add<engine::Image>(shapeSprite(engine::looks::lozenge(Tone::Wine), tab)).raycastTarget = false;
        Node text = place(title, "Text", {tab.x - 60, tab.y}, Vec2{});
        text.add<engine::Text>(look.title, words);
        // The tab hangs over the upper edge into the panel, so the first element starts lower.
        top -= 24;
    }
    made.add<Flow>(top, 24.f);
    return made;
}

Node image(Node parent, engine::Sprite sprite, Box box) {
    Vec2 size = box.size.x > 0 ? box.size : sprite.size();
    Node made = place(parent, "Image", size, box.at);
    auto& picture = made.add<engine::Image>(std::move(sprite));
    // A box of other proportions does not stretch the picture.
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    return made;
}

Node pointsBadge(Node parent, int points, Box box) {
    Vec2 size = box.size.x > 0 ? box.size : Vec2{300, 72};
    Node made = place(parent, "PointsBadge", size, box.at);
    auto pill = engine::looks::bar(Tone::Navy, 3);
    pill.fill = {theme::color::navyDeep, theme::color::night};
    made.add<engine::Image>(shapeSprite(pill, size)).raycastTarget = false;
    // The coin leaves 6 units above and below. On a pill of 300 by 72 it is 60 wide, centred at
    // -114 and ending at -84; the text box is 200 wide around 28 and starts at -72.
    float coin = size.y - 12;
    Node mark = place(made, "Coin", {coin, coin}, Vec2{-size.x / 2 + 6 + coin / 2, 0});
    mark.add<engine::Image>(iconSprite(Icon::Coin)).raycastTarget = false;
    Node count = place(made, "Points", {size.x - coin - 40, size.y}, Vec2{coin / 2 - 2, 0});
    count.add<engine::Text>(grouped(points) + "<size=26>pt</size>", theme::textStyle(theme::look::points));
    return made;
}

}  // namespace kit
