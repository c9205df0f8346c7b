/*
 * Drives the profile carousel through its arrow buttons, direct selection calls and a swipe, and
 * checks that the selected index, the page the carousel rests on and AppSetting::selectCharId
 * agree afterwards. The fixture opens the scene once per test with the last character already
 * chosen, so one step forward has to wrap to the first.
 */
#include "CharsTest.h"
#include "characters/CharacterProfileScroll.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Carousel.h"

namespace chars {
namespace {

class ProfileCarousel : public CharsTest {
protected:
    void SetUp() override {
        // Set before the scene opens, since the tests expect it to open there; with 22 items, 21
        // is the last index.
        AppSetting::selectCharId = 21;
        open("CharacterSelectProfileScene");
        frames();
        view = component<CharacterProfileScrollview>("ProfileCarousel");
        pages = component<engine::Carousel>("ProfileCarousel");
        // A fatal failure here keeps the test body from running, so the tests use both pointers
        // unchecked.
        ASSERT_TRUE(view && pages);
    }
    int selected() const { return view->Context.SelectedIndex; }
    CharacterProfileCell* cell(int id) {
        // Relies on the cells being children in order of character id.
        return find("ProfileCarousel")->child(static_cast<std::size_t>(id))->get<CharacterProfileCell>();
    }
    CharacterProfileScrollview* view = nullptr;
    engine::Carousel* pages = nullptr;
};

// It opens on the viewed character at once, and its arrows go round the ends.
TEST_F(ProfileCarousel, OpensOnTheViewedCharacterAndGoesRound) {
    EXPECT_EQ(view->itemCount(), 22);
    EXPECT_EQ(selected(), 21);
    EXPECT_EQ(pages->currentIndex(), 21);
    EXPECT_FALSE(pages->moving());
    EXPECT_EQ(cell(21)->position(), 0.5f);
    EXPECT_EQ(cell(21)->object().get<engine::CanvasGroup>()->alpha, 1.f) << "the middle cell in full";
    EXPECT_EQ(cell(5)->object().get<engine::CanvasGroup>()->alpha, 0.f) << "a far one not at all";

    tap("NextCharaButton");
    EXPECT_EQ(AppSetting::selectCharId, 0) << "at once";
    EXPECT_TRUE(pages->moving());
    // Twelve frames at 30 a second, enough for the move to end.
    seconds(0.4);
    EXPECT_FALSE(pages->moving());
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(cell(0)->position(), 0.5f);
    tap("PrevCharaButton");
    seconds(0.4);
    EXPECT_EQ(AppSetting::selectCharId, 21);
    EXPECT_EQ(pages->currentIndex(), 21);
}

TEST_F(ProfileCarousel, IgnoresIndicesOutsideTheListAndTheOneSelected) {
    for (int index : {22, 40, -1}) {
        view->SelectCell(index, true);
        view->UpdateSelection(index);
        EXPECT_EQ(selected(), 21) << index;
    }
    view->SelectCell(21, true);
    EXPECT_FALSE(pages->moving()) << "nothing to scroll to";
}

TEST_F(ProfileCarousel, ASwipeMakesItsCharacterTheViewedOne) {
    view->SelectCell(4, false);
    frames();
    // The finger travels 700 units left, one frame per step, and the selection goes from 4 to 5.
    engine.input().push({.kind = engine::InputEvent::PointerDown, .position = {300, 200}});
    frames();
    for (float x : {200.f, 0.f, -200.f, -400.f}) {
        engine.input().push({.kind = engine::InputEvent::PointerMove, .position = {x, 200}});
        frames();
    }
    engine.input().push({.kind = engine::InputEvent::PointerUp, .position = {-400, 200}});
    seconds(0.6);
    EXPECT_EQ(AppSetting::selectCharId, 5);
    EXPECT_EQ(selected(), 5);
}

}  // namespace
}  // namespace chars
