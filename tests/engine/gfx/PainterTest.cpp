#include "engine/gfx/Painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Workers.h"
#include "engine/gfx/Picture.h"

namespace engine {
namespace {

Sprite square() {
    return Sprite::fromBitmap("square", std::make_shared<Bitmap>(PixelSize{4, 4}, 0xffffffff));
}

TEST(Painter, RecordsTheStateWithEachCommand) {
    Painter painter;
    painter.fill({0, 0, 10, 10}, {1, 0, 0, 1});  // the first state clips nothing
    painter.state.transform = Affine::translate({5, 5});
    painter.state.opacity = 0.5f;
    painter.state.clip = {-100, -100, 200, 200};
    painter.sprite(square(), {0, 0, 4, 4}, {.tint = {1, 1, 1, 0.5f}, .additive = true});
    painter.fill({0, 0, 10, 10}, {0, 0, 1, 0.5f});

    const auto& c = painter.commands();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].picture, nullptr);
    EXPECT_TRUE(c[0].clip.contains({1e6f, -1e6f}));
    EXPECT_EQ(c[1].options.tint, (Color{1, 1, 1, 0.25f}));
    EXPECT_TRUE(c[1].options.additive);
    EXPECT_EQ(c[1].transform, Affine::translate({5, 5}));
    EXPECT_EQ(c[1].clip, (Rect{-100, -100, 200, 200}));
    EXPECT_EQ(c[2].options.tint, (Color{0, 0, 1, 0.25f}));
}

TEST(Painter, SkipsWhatCannotBeSeen) {
    Painter painter;
    painter.sprite(Sprite(), {0, 0, 4, 4});
    painter.sprite(square(), {0, 0, 0, 4});
    painter.sprite(square(), {0, 0, 4, 4}, {.part = Rect{10, 10, 4, 4}});
    painter.picture(nullptr, {0, 0, 4, 4});
    painter.state.opacity = 0;
    painter.fill({0, 0, 4, 4}, {1, 1, 1, 1});
    painter.caption("faded", {0, 0, 4, 4});
    painter.state.opacity = 1;
    painter.state.clip = {100, 100, 0, 0};
    painter.sprite(square(), {0, 0, 4, 4});
    painter.caption("clipped", {0, 0, 4, 4});
    EXPECT_TRUE(painter.commands().empty());
    EXPECT_TRUE(painter.captions().empty());
}

TEST(Painter, WorkPutOffFillsItsPlaceInTheRecordWithTheStateOfThen) {
    for (bool puttingOff : {false, true}) {
        SCOPED_TRACE(puttingOff);
        Painter painter;
        painter.fill({0, 0, 1, 1}, {1, 0, 0, 1});
        if (puttingOff) painter.putOffWork();
        std::mutex mutex;  // prepares may run on two threads at once
        std::vector<std::string> done;
        auto later = [&](std::string name, Vec2 at) {
            painter.state.transform = Affine::translate(at);
            painter.later(std::make_shared<Chore>([&done, &mutex, name] {
                              std::lock_guard lock(mutex);
                              done.push_back("prepare " + name);
                          }),
                          [&done, name](Painter& p) {
                              done.push_back("record " + name);
                              p.fill({0, 0, 2, 2}, {0, 1, 0, 1});
                              p.caption(name, {0, 0, 2, 2});
                          });
        };
        later("a", {10, 0});
        painter.state.transform = Affine::translate({20, 0});
        painter.fill({0, 0, 3, 3}, {0, 0, 1, 1});
        painter.caption("between", {0, 0, 3, 3});
        later("b", {30, 0});
        painter.state.transform = {};
        painter.finishLater();
        EXPECT_FALSE(painter.lacking());

        // Put off, all prepares run (in any order) before the first record; the records go where they were asked
        // for, at the transform of then.
        if (puttingOff) std::sort(done.begin(), done.begin() + 2);
        using Steps = std::vector<std::string>;
        Steps expected = puttingOff ? Steps{"prepare a", "prepare b", "record a", "record b"}
                                    : Steps{"prepare a", "record a", "prepare b", "record b"};
        EXPECT_EQ(done, expected);
        const auto& c = painter.commands();
        ASSERT_EQ(c.size(), 4u);
        EXPECT_EQ(c[0].rect.width, 1);
        EXPECT_EQ(c[1].transform, Affine::translate({10, 0}));
        EXPECT_EQ(c[2].transform, Affine::translate({20, 0}));
        EXPECT_EQ(c[3].transform, Affine::translate({30, 0}));
        std::vector<std::string> captions;
        for (const auto& caption : painter.captions()) captions.push_back(caption.text);
        EXPECT_EQ(captions, (std::vector<std::string>{"a", "between", "b"}));
        EXPECT_EQ(painter.state.transform, Affine{});  // the state outside the places stays
    }

    // Work put off and then dropped with the frame is not waited for either.
    Painter painter;
    painter.putOffWork();
    bool recorded = false;
    painter.later({}, [&](Painter&) { recorded = true; });
    painter.clear();
    painter.finishLater();
    EXPECT_FALSE(recorded);
    EXPECT_FALSE(painter.lacking());
}

// A frame played in real time goes without work that outlasts its wait, and fills the place in the first frame after
// the work has ended; a frame that waits for all never goes without it.
TEST(Painter, WorkThatOutlastsTheWaitIsLeftToALaterFrame) {
    Workers workers(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto slow = Chore::start(workers, [released] { released.wait(); });
    int recorded = 0;
    auto frame = [&](Painter& painter) {
        painter.clear();
        painter.putOffWork();
        painter.fill({0, 0, 1, 1}, {1, 0, 0, 1});
        painter.later(slow, [&](Painter& p) {
            ++recorded;
            p.fill({0, 0, 2, 2}, {0, 1, 0, 1});
        });
        painter.later(nullptr, [](Painter& p) { p.fill({0, 0, 3, 3}, {0, 0, 1, 1}); });
        painter.finishLater();
    };

    Painter realTime;
    realTime.setLaterWait(0);
    while (!slow->ended() && !realTime.lacking()) frame(realTime);  // until the worker has begun it
    if (!slow->ended()) {
        EXPECT_TRUE(realTime.lacking());
        EXPECT_EQ(recorded, 0);
        ASSERT_EQ(realTime.commands().size(), 2u);  // what is ready is recorded in its place
        EXPECT_EQ(realTime.commands()[1].rect.width, 3);
    }
    release.set_value();
    slow->finish();
    frame(realTime);
    EXPECT_FALSE(realTime.lacking());
    EXPECT_EQ(recorded, 1);
    ASSERT_EQ(realTime.commands().size(), 3u);
    EXPECT_EQ(realTime.commands()[1].rect.width, 2);

    // Without a wait, a frame waits for the work, doing it itself when no worker has begun it.
    Painter whole;
    std::promise<void> again;
    auto later = std::make_shared<Chore>([&] { again.set_value(); });
    whole.putOffWork();
    whole.later(later, [&](Painter&) { ++recorded; });
    whole.finishLater();
    EXPECT_FALSE(whole.lacking());
    EXPECT_EQ(recorded, 2);
    EXPECT_TRUE(later->ended());
}

TEST(Painter, CaptionsGiveTheVisibleAreaOnTheCanvas) {
    Painter painter(Painter::Records::Captions);
    EXPECT_TRUE(painter.wantsCaptions());
    painter.state.transform = Affine::translate({100, 0}) * Affine::scale({2, 2});
    painter.state.clip = {0, -1000, 120, 2000};
    painter.caption("はじめる", {-20, -10, 40, 20});
    painter.sprite(square(), {0, 0, 4, 4});  // only captions are recorded
    ASSERT_EQ(painter.captions().size(), 1u);
    EXPECT_EQ(painter.captions()[0].text, "はじめる");
    EXPECT_EQ(painter.captions()[0].area, (Rect{60, -20, 60, 40}));
    EXPECT_TRUE(painter.commands().empty());

    painter.clear();
    EXPECT_TRUE(painter.captions().empty());
    EXPECT_EQ(painter.state.transform, Affine());
}

}  // namespace
}  // namespace engine
