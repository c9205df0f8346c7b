/*
 * Checks which sprite and colour PointImage gives to a single digit of the user's points. A test
 * sets the points, creates digits through the helper, which also runs a frame, and then reads the
 * Image on the same object. Digits made earlier stay alive and follow later changes of the points.
 */
#include "core/ui/share/PointImage.h"

#include <gtest/gtest.h>

#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/store/LogCapture.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class PointImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sprites need no texture, since the tests look only at names and colours.
        for (int n = 0; n <= 9; ++n)
            Resources::AddSprite("Points/num_" + std::to_string(n),
                                 Sprite("num_" + std::to_string(n), {40, 60}, nullptr));
        AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
    }
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0) << log.all(); }

    // The settings are made before the frame runs, so the component's first update already sees
    // them. The returned image belongs to a persistent object and can be checked again after
    // further frames.
    Image& digit(PointImage::DigitType type, bool zero) {
        auto& object = engine.scenes().persistent().root().addChild("Digit");
        auto& image = object.add<Image>();
        auto& point = object.add<PointImage>();
        point.digit = type;
        point.zero = zero;
        point.imagesFolder = R"({"path":"Assets/Resources/Points"})";
        engine.frame(1.0 / 30);
        return image;
    }
    static bool shows(const Image& image, const char* name) {
        // A digit that shows is opaque black; a hidden one has alpha 0.
        return image.sprite.name() == name && image.color == Color{0, 0, 0, 1};
    }

    LogCapture log;
    Engine engine;
};

TEST_F(PointImageTest, LeadingZerosHideUnlessAskedFor) {
    using D = PointImage::DigitType;
    AppSetting::appData->userPoint = 9;
    auto& tens = digit(D::DIGIT_10, false);
    auto& tensWithZero = digit(D::DIGIT_10, true);
    // At 9 points the tens digit is 0, so it is hidden here and drawn as a zero only where asked
    // for.
    EXPECT_EQ(tens.color, (Color{0, 0, 0, 0}));
    EXPECT_TRUE(shows(tensWithZero, "num_0"));

    // A change of points redraws in the next frame.
    AppSetting::appData->userPoint = 10;
    engine.frame(1.0 / 30);
    EXPECT_TRUE(shows(tens, "num_1"));

    AppSetting::appData->userPoint = 12345;
    auto& first = digit(D::DIGIT_10000, false);
    auto& last = digit(D::DIGIT_1, false);
    EXPECT_TRUE(shows(first, "num_1"));
    EXPECT_TRUE(shows(last, "num_5"));
    AppSetting::appData->userPoint = 0;
    engine.frame(1.0 / 30);
    // Nothing shows at no points, not even the ones: a digit counts only above zero unless asked for.
    EXPECT_EQ(first.color.a, 0);
    EXPECT_EQ(last.color.a, 0);
    // Hiding changes only the colour; the sprite is still set to the digit's value.
    EXPECT_EQ(last.sprite.name(), "num_0");
}

}  // namespace
