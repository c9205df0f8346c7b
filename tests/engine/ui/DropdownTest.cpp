/*
 * Opens a dropdown by tapping it, then chooses a row or taps elsewhere, and checks the value, the
 * reported changes and the words shown. The fixture catches the words in a map instead of drawing
 * them, and puts a button made later behind the open list to show that taps don't fall through.
 * The last test leaves the writer out and reads the engine's own text.
 */
#include "engine/ui/Dropdown.h"

#include <map>
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

class DropdownTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        build([this](Object& root) {
            Object& o = place(root, "Month", {0, 300}, {500, 100});
            dropdown = &o.add<Dropdown>(
                std::vector<std::string>{"--", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
            // Keeps the latest words of each label, so captions and rows can be read without
            // painting. Setting it after construction is early enough: the first caption arrives
            // here too.
            dropdown->writeText = [this](Object& label, const std::string& text) { shown[&label] = text; };
            dropdown->onValueChanged.add([this](int i) { reported.push_back(i); });
            // Something that would take taps in front of the dropdown's list, had it been made later.
            place(root, "Later", {0, 0}, {1080, 400}).add<Button>().onClick.add([this] { ++laterClicks; });
        });
    }

    // Gives null while the list is closed, so rowAt needs an open one.
    Object* row(int index) const {
        Object* list = dropdown->list();
        return list ? list->find("Viewport/Content")->child(index) : nullptr;
    }
    // Canvas position of an open list's row.
    Vec2 rowAt(int index) const { return row(index)->canvasPosition(); }

    Dropdown* dropdown = nullptr;
    std::map<Object*, std::string> shown;
    std::vector<int> reported;
    int laterClicks = 0;
};

TEST_F(DropdownTest, OpensAListOverEverythingAndTakesAChoice) {
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(shown[dropdown->caption.get()], "--");

    tap({0, 300});
    ASSERT_TRUE(dropdown->expanded());
    Object* list = dropdown->list();
    // Just below the dropdown, as wide, six rows high.
    EXPECT_EQ(list->canvasPosition().y, 300 - 50 - 8 - (6 * 96 + 32) / 2.f);
    EXPECT_EQ(list->transform.size.x, 500);
    EXPECT_EQ(shown[row(3)->child(0)], "3");

    // The list runs from 242 down to -366 and so covers the later button, which spans 200 to -200.
    // A count of 0 there shows that the list took the tap.
    tap(rowAt(3));
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(dropdown->value(), 3);
    EXPECT_EQ(shown[dropdown->caption.get()], "3");
    EXPECT_EQ(reported, std::vector<int>{3});
    EXPECT_EQ(laterClicks, 0);
    frames();
    EXPECT_EQ(engine.scenes().find("Dropdown Blocker"), nullptr);
}

TEST_F(DropdownTest, ATapOutsideClosesItWithoutAChoice) {
    // Option 11 lies beyond the six rows that show at once, so opening has to scroll. Setting the
    // value from code reports it too: the one entry in reported comes from here, and the tap
    // outside adds none.
    dropdown->setValue(11);
    tap({0, 300});
    ASSERT_TRUE(dropdown->expanded());
    // The chosen option is in view: the list scrolled down to it.
    auto* view = dropdown->list()->find("Viewport")->get<ScrollView>();
    EXPECT_LT(view->verticalNormalizedPosition(), 1);
    // The viewport's own rectangle carried into canvas space, where rowAt gives its points.
    Rect viewport =
        dropdown->list()->find("Viewport")->localToCanvas().bounds(dropdown->list()->find("Viewport")->localRect());
    EXPECT_TRUE(viewport.contains(rowAt(11)));

    tap({400, -800});
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(dropdown->value(), 11);
    EXPECT_EQ(reported, std::vector<int>{11});
    EXPECT_EQ(laterClicks, 0);

    dropdown->interactable = false;
    tap({0, 300});
    EXPECT_FALSE(dropdown->expanded());
}

using DropdownWordsTest = WidgetTest;

// Without a writer of its own, a dropdown shows its words with the engine's text, which readers of the screen see.
TEST_F(DropdownWordsTest, ShowsItsWordsAsText) {
    Dropdown* dropdown = nullptr;
    build([&](Object& root) {
        dropdown = &place(root, "Day", {0, 0}, {400, 100}).add<Dropdown>(std::vector<std::string>{"--", "1", "2"}, 2);
    });
    auto* text = dropdown->caption->get<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "2");
    dropdown->setValue(1);
    EXPECT_EQ(text->text(), "1");

    tap({0, 0});
    Painter readers(Painter::Records::Captions);
    engine.draw(readers);
    std::vector<std::string> words;
    for (auto& caption : readers.captions()) words.push_back(caption.text);
    // The caption comes first, then the three rows of the open list in order.
    EXPECT_EQ(words, (std::vector<std::string>{"1", "--", "1", "2"}));
}

}  // namespace
}  // namespace engine
