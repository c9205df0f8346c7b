#include "engine/gfx/Painter.h"

#include <gtest/gtest.h>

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
