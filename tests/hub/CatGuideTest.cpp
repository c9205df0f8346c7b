#include "HubTest.h"
#include "engine/text/TextReveal.h"
#include "home/hub/CatController.h"
#include "scenes/home/CatGuide.h"

namespace hubtest {
namespace {

class CatGuideTest : public HubTest {
protected:
    CatController& cat(std::initializer_list<const char*> lines) {
        run(day(8));
        engine->scenes().define("Screen", [](engine::Scene&) {});
        engine->scenes().load("Screen");
        frames();
        auto& made = engine::instantiate(catGuideTemplate(), engine->scenes().active()->root());
        auto* controller = made.get<CatController>();
        for (const char* line : lines) controller->AddMessage(line);
        controller->PlayCatAnimation();
        return *controller;
    }
    engine::Object* balloon() { return find("CatGuide(Clone)/TalkBg"); }
};

// Each line is typed out, the cat dozes off once, and the next line starts typing from its first character.
TEST_F(CatGuideTest, LinesTakeTurnsWithADoze) {
    auto& guide = cat({"ようこそ", "ごゆっくり"});
    auto* text = guide.talkMessageText.get();
    // The walk across the screen takes a little over seven seconds after the fade.
    seconds(7);
    EXPECT_EQ(balloon(), nullptr);
    double shownAt = -1, revealedAt = -1, nextAt = -1;
    for (int i = 0; i < 30 * 20 && find("CatGuide(Clone)"); ++i) {
        frames();
        double now = engine->time().time;
        if (shownAt < 0 && balloon()) shownAt = now;
        if (revealedAt < 0 && guide.reveal->progress() >= 1 && text->text() == "ようこそ") revealedAt = now;
        if (nextAt < 0 && text->text() == "ごゆっくり") {
            nextAt = now;
            EXPECT_LT(guide.reveal->progress(), 0.5f);
        }
    }
    ASSERT_GT(shownAt, 7);
    ASSERT_GT(revealedAt, shownAt);
    // One whole doze of a second between the lines.
    EXPECT_GE(nextAt - revealedAt, 1.0 - 1e-6);
    EXPECT_EQ(find("CatGuide(Clone)"), nullptr);
}

// Without lines the cat still comes, says nothing, takes its leave and goes.
TEST_F(CatGuideTest, NoLinesNoBalloon) {
    cat({});
    bool talked = false;
    for (int i = 0; i < 30 * 15 && find("CatGuide(Clone)"); ++i) {
        frames();
        talked |= balloon() != nullptr;
    }
    EXPECT_FALSE(talked);
    EXPECT_EQ(find("CatGuide(Clone)"), nullptr);
}

// A screen of any area that names no cat of its own gets the house's cat, once for each place.
TEST_F(CatGuideTest, TheHouseCatForScreensWithoutOne) {
    run(day(8));
    engine->scenes().define("Screen", [](engine::Scene&) {});
    engine->scenes().load("Screen");
    frames();
    AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
    AppSetting::charList = std::make_unique<CharListAsset::CharList>();
    AppSetting::CatAnimation(CatMessageLocation::FortuneReslut, engine::Template{});
    AppSetting::CatAnimation(CatMessageLocation::FortuneReslut, engine::Template{});
    frames();
    int cats = 0;
    for (auto& child : engine->scenes().active()->root().children()) cats += child->name() == "CatGuide(Clone)";
    EXPECT_EQ(cats, 1);
    EXPECT_TRUE(stored().isCatAnimation[static_cast<int>(CatMessageLocation::FortuneReslut)]);
}

}  // namespace
}  // namespace hubtest
