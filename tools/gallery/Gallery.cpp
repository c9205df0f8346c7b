/*
 * Builds one scene in which six pages lie in the same place and a bar of tabs at the bottom
 * decides which of them is active. The scene's builder fills the pages first, then makes one tab
 * for each, and last selects the first page. A press on a tab and a call from outside both end in
 * the same selection by index, so the page enum, the names, the file names and the builders must
 * keep one common order.
 */
#include "gallery/Gallery.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace gallery {
namespace {

using engine::Vec2;
using kit::Node;

constexpr float kTabHeight = 160;

// Shows the page of the tab last pressed and marks its tab.
class GalleryTabs : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> pages;
    std::vector<engine::Ref<engine::Object>> marks;

    // Sets every page and mark rather than only the two that change, so the result does not depend
    // on what was shown before. An index past the last page would leave all of them inactive.
    void select(std::size_t index) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i]) pages[i]->setActive(i == index);
            // The marks may be fewer than the pages, so their list has its own bound.
            if (i < marks.size() && marks[i]) marks[i]->setActive(i == index);
        }
    }
};

void tabBar(Node canvas, GalleryTabs& tabs) {
    // The centre is at -960 + 80 = -880, so the bar covers -960 to -800. A page, 1600 high around
    // 5, ends at -795, just above it.
    Node bar = kit::place(canvas, "Tabs", {1080, kTabHeight}, Vec2{0, -960 + kTabHeight / 2});
    engine::ShapeStyle fill{.kind = engine::ShapeKind::RoundedRect,
                            .fill = {theme::color::navy, theme::color::navyDeep, theme::color::night}};
    bar.add<engine::Image>(kit::shapeSprite(fill, {1080, kTabHeight}));
    engine::ShapeStyle line{.kind = engine::ShapeKind::RoundedRect,
                            .fill = {theme::color::goldLight, theme::color::gold, theme::color::goldDark}};
    // The line's centre is at 80 - 3 = 77, so it covers 74 to 80, the top edge of the bar.
    kit::place(bar, "Edge", {1080, 6}, Vec2{0, kTabHeight / 2 - 3})
        .add<engine::Image>(kit::shapeSprite(line, {1080, 6}))
        .raycastTarget = false;

    float width = 1080.f / kPageNames.size();
    for (std::size_t i = 0; i < kPageNames.size(); ++i) {
        // With six pages a tab is 180 wide: the first is centred at -540 + 90 = -450, the last at
        // 450. Its height of 150 around -4 reaches up to 71, which stays below the golden line.
        Node tab = kit::place(bar, "Tab" + std::string(kPageFiles[i]), {width, kTabHeight - 10},
                              Vec2{-540 + width * (i + 0.5f), -4});
        engine::ShapeStyle lit{
            .kind = engine::ShapeKind::RoundedRect, .radius = 12, .fill = {theme::color::wine, theme::color::wineDeep}};
        Node mark = kit::place(tab, "Mark", {width - 10, kTabHeight - 22}, Vec2{});
        mark.add<engine::Image>(kit::shapeSprite(lit, {width - 10, kTabHeight - 22})).raycastTarget = false;
        // Added in page order, since the selection pairs marks and pages by index.
        tabs.marks.emplace_back(&mark.object());
        tab.add<engine::Image>().color = engine::kClear;
        auto& press = tab.add<engine::Button>();
        engine::Ref<GalleryTabs> owner(&tabs);
        // Holds a reference that can be tested instead of the component's plain address, and takes
        // `i` by value because the loop variable is gone when the press comes.
        press.onClick.add([owner, i] {
            if (owner) owner->select(i);
        });
        theme::Look look{.size = 36, .color = theme::color::lightText, .weight = 700, .font = theme::font::tabs};
        kit::label(tab, std::string(kPageNames[i]), look, {.at = Vec2{}, .size = {width, 60}});
    }
}

}  // namespace

Node caption(Node parent, std::string text, Vec2 at) {
    return kit::label(parent, std::move(text), theme::look::caption, {.at = at, .size = {320, 44}});
}

Node section(Node parent, std::string text, Vec2 at, float width) {
    theme::Look look{.size = 34, .color = theme::color::goldShine, .weight = 700, .align = engine::HAlign::Left};
    Node made = kit::label(parent, "◆ " + std::move(text), look, {.at = at, .size = {width, 50}});
    made->setName("Section");
    return made;
}

void defineGallery(engine::SceneManager& scenes) {
    scenes.define(std::string(kScene), [](engine::Scene& scene) {
        Node canvas = kit::screen(scene, Backdrop::Night);
        kit::titleBar(
            canvas, "ギャラリー", [] {}, 1280);
        auto& tabs = canvas.add<GalleryTabs>();
        using Builder = void (*)(Node);
        // In the order of the Page enum: the loop takes the page's file name and its builder from
        // the same index, and showPage turns the enum value into that index. A new page needs an
        // entry in each of these lists.
        constexpr Builder builders[] = {buildPictures, buildControls, buildMotion, buildWords, buildKit, buildTalk};
        for (std::size_t i = 0; i < kPageNames.size(); ++i) {
            Node page = kit::place(canvas, "Page" + std::string(kPageFiles[i]), kPageSize, Vec2{0, 5});
            builders[i](page);
            tabs.pages.emplace_back(&page.object());
        }
        tabBar(canvas, tabs);
        // Has to follow the loop and the tab bar, since it acts only on pages and marks already
        // listed; until then no page has been switched off.
        tabs.select(0);
    });
}

void showPage(engine::Scene& scene, Page page) {
    auto* canvas = scene.root().find("Canvas");
    // A scene without the canvas and one whose canvas lacks the tabs are treated alike: the error
    // is logged and nothing changes.
    auto* tabs = canvas ? canvas->get<GalleryTabs>() : nullptr;
    if (!tabs) {
        engine::engineError("gallery: the scene {} is not the gallery", scene.name());
        return;
    }
    // The enum counts from 0, so Page::Motion becomes 2, the third page.
    tabs->select(static_cast<std::size_t>(page));
}

}  // namespace gallery
