/*
 * Places the elements made of words and sizes them by measuring the text. Most of this happens
 * once, while the element is built: a label gets its height, a heading the distance of its
 * flourishes and a scrolling text the length of its content. Words that change later are not
 * measured again here, except on an object with FitToText, which adjusts its width at every
 * update.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "scenes/Kit.h"

namespace kit {
namespace {

// A gold stroke that tapers away from the words, with a diamond at its inner end.
const std::string kFlourish =
    R"~(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="40" viewBox="0 0 200 40"><defs>)~"
    R"~(<linearGradient id="f" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#D9B45A" stop-opacity="0"/>)~"
    R"~(<stop offset="0.6" stop-color="#D9B45A"/><stop offset="1" stop-color="#FBEBB0"/></linearGradient></defs>)~"
    R"~(<path d="M0 20 Q120 17 176 20 Q120 23 0 20 Z" fill="url(#f)" stroke="url(#f)" stroke-width="1.5"/>)~"
    R"~(<path d="M176 20 L186 12 L196 20 L186 28 Z" fill="#FBEBB0" stroke="#A87C2E" stroke-width="1.5"/>)~"
    R"~(<circle cx="162" cy="12" r="2.2" fill="#FBEBB0"/><circle cx="162" cy="28" r="2.2" fill="#FBEBB0"/></svg>)~";

float contentWidth(Node parent) {
    float width = parent->transform.size.x;
    // A parent that has no width yet counts as being as wide as the canvas.
    return width > 0 ? width - 2 * theme::size::margin : theme::size::canvas.x - 2 * theme::size::margin;
}

engine::Text& words(engine::Object& object, std::string text, const theme::Look& look) {
    return object.add<engine::Text>(std::move(text), theme::textStyle(look));
}

}  // namespace

void FitToText::Update() {
    // The slack of 4 counts towards the limit: with a maxWidth of 400, words of 250 give 254 and
    // words of 398 give 400. The height is not touched.
    if (auto* text = object().get<engine::Text>())
        object().transform.size.x = std::min(maxWidth, text->preferredSize().x + 4);
}

Node label(Node parent, std::string text, const theme::Look& look, Box box) {
    float width = box.size.x > 0 ? box.size.x : contentWidth(parent);
    engine::TextStyle style = theme::textStyle(look);
    // The width has to be settled first, as it decides where lines break and so how high the words
    // are. The text is measured here, before it is moved into the component.
    float height = box.size.y > 0 ? box.size.y : engine::TextLayout::measure(text, style, width).y + 8;
    Node made = place(parent, "Label", {width, height}, box.at);
    made.add<engine::Text>(std::move(text), style);
    return made;
}

void oneLine(Node label) {
    // The node must carry the Text itself, as one from label does; a button's words sit on a child
    // instead.
    auto* words = label.get<engine::Text>();
    words->setStyle(theme::oneLine(words->style()));
}

Node heading(Node parent, std::string text, Box box) {
    Vec2 size = box.size.x > 0 ? box.size : Vec2{contentWidth(parent), 110};
    Node made = place(parent, "Heading", size, box.at);
    auto& title = words(made, std::move(text), theme::look::heading);
    // Half the title's width, so the flourishes sit close to short words: a title of 400 puts
    // their centres 310 from the middle. The cap keeps a long title from pushing those centres
    // more than 10 units past the box's edges.
    float half = std::min(title.preferredSize().x, size.x - 200) / 2;
    auto flourish = engine::Sprite::fromSvg("flourish", kFlourish, {200, 40});
    for (float side : {-1.f, 1.f}) {
        Node line = place(made, "Flourish", {170, 34}, Vec2{side * (half + 110), -4});
        auto& picture = line.add<engine::Image>(flourish);
        // The stroke is drawn with its diamond on the right, for the left side; the other is
        // mirrored so that both diamonds face the words.
        picture.flipX = side > 0;
        picture.raycastTarget = false;
    }
    return made;
}

Node banner(Node parent, std::string text, Box box) {
    Vec2 size = box.size.x > 0 ? box.size : Vec2{640, 108};
    Node made = place(parent, "Banner", size, box.at);
    made.add<engine::Image>(shapeSprite(engine::looks::lozenge(Tone::Wine), size)).raycastTarget = false;
    for (float side : {-1.f, 1.f}) {
        // Both distances depend on the height, as the ribbon's points do. At 640 by 108 the
        // sparkles are centred about 253 out and begin near 236, while the text box ends near 234.
        Node star = place(made, "Sparkle", {34, 34}, Vec2{side * (size.x / 2 - size.y * 0.62f), 0});
        star.add<engine::Image>(iconSprite(Icon::Sparkle)).raycastTarget = false;
    }
    Node words = place(made, "Text", {size.x - size.y * 1.6f, size.y}, Vec2{});
    words.add<engine::Text>(std::move(text), theme::textStyle(theme::look::onWine));
    return made;
}

Node scrollingText(Node parent, std::string text, Box box) {
    Vec2 size = box.size.x > 0 ? box.size : Vec2{contentWidth(parent), 900};
    Node made = panel(parent, {.box = {.at = box.at, .size = size}});
    made->setName("ScrollingText");
    // The extra 20 lets the viewport reach 10 units into the padding at the top and bottom: a
    // height of 900 with a padding of 40 gives 840.
    Vec2 inner{size.x - 2 * theme::size::panelPadding, size.y - 2 * theme::size::panelPadding + 20};
    Node viewport = place(made, "Viewport", inner, Vec2{});
    viewport.add<engine::ScrollView>().horizontal = false;

    engine::TextStyle style = theme::textStyle(theme::look::body);
    // Theme styles centre words vertically, which would start a short text in the middle of the
    // viewport.
    style.verticalAlign = engine::VAlign::Top;
    style.lineSpacing = 1.25f;
    // At least as high as the viewport, so that short words also begin at its upper edge.
    float height = std::max(inner.y, engine::TextLayout::measure(text, style, inner.x).y + 20);
    // Lines up the upper edges: content 1400 high in a viewport of 800 is centred at -300, so its
    // top is at 400, the viewport's own.
    Node content = place(viewport, "Content", {inner.x, height}, Vec2{0, inner.y / 2 - height / 2});
    content.add<engine::Text>(std::move(text), style);
    return made;
}

}  // namespace kit
