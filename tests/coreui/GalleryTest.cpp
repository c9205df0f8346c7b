/*
 * Drives the gallery scene page by page and saves pictures of the pages and of a few states
 * reached by touch. The constructor defines and loads the scene, which show() needs; show() then
 * switches the page and lets 1.2 s pass. file() builds the picture's name from the page, and a
 * suffix keeps the extra pictures of a page apart.
 */
#include <string>

#include "CoreUiTest.h"
#include "engine/text/Text.h"
#include "gallery/Gallery.h"

namespace coreui {
namespace {

class GalleryTest : public CoreUiTest {
protected:
    GalleryTest() {
        gallery::defineGallery(engine.scenes());
        load(std::string(gallery::kScene));
    }
    void show(gallery::Page page) {
        gallery::showPage(*engine.scenes().active(), page);
        seconds(1.2);
    }
    std::string file(gallery::Page page, const char* more = "") {
        return "gallery-" + std::string(gallery::kPageFiles[static_cast<int>(page)]) + more + ".png";
    }
};

TEST_F(GalleryTest, EveryPage) {
    for (int i = 0; i < static_cast<int>(gallery::kPageNames.size()); ++i) {
        auto page = static_cast<gallery::Page>(i);
        show(page);
        shot(file(page));
    }
}

TEST_F(GalleryTest, PressedAndOpenControls) {
    show(gallery::Page::Controls);
    // A press without a release keeps the button held for the picture; the release below has to
    // come before the next tap.
    engine.input().push({.kind = engine::InputEvent::PointerDown, .position = find("Navy")->canvasPosition()});
    frames(4);
    shot(file(gallery::Page::Controls, "-pressed"));
    engine.input().push({.kind = engine::InputEvent::PointerUp, .position = find("Navy")->canvasPosition()});
    tap("Month");
    frames(4);
    shot(file(gallery::Page::Controls, "-open"));
}

TEST_F(GalleryTest, ATapOnTheTableHitsTheCardUnderIt) {
    show(gallery::Page::Motion);
    auto* third = find("カード3");
    ASSERT_NE(third, nullptr);
    tap(third->canvasPosition());
    frames(2);
    // The label names the card that was hit, so it shows that the tap's canvas position led to
    // card 3.
    EXPECT_EQ(find("Table")->findDeep("Label")->get<engine::Text>()->text(), "当たったカード：カード3");
    tap("FadeButton");
    seconds(0.4);
    shot(file(gallery::Page::Motion, "-tapped"));
}

TEST_F(GalleryTest, DialogsOverTheTalk) {
    show(gallery::Page::Talk);
    seconds(2);
    shot(file(gallery::Page::Talk, "-speaking"));
    tap("QueueDialog");
    seconds(1);
    shot(file(gallery::Page::Talk, "-queued"));
    EXPECT_TRUE(DialogMain::dialogState);
}

}  // namespace
}  // namespace coreui
