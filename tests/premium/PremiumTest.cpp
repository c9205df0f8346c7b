/*
 * Takes the premium reading from its opening to a chosen topic. A test stores its user, calls
 * StartPremium, goes through both dialogs with ToTopics and presses a topic with Choose. The steps
 * are looked up at each call, so a test may tear its host down and go on with the next.
 */
#include "PremiumTest.h"

#include "core/media/BundleAssets.h"
#include "engine/scene/Engine.h"
#include "engine/ui/WheelPicker.h"
#include "readings/premium/SupremeChoiceSteps.h"
#include "readings/premium/SupremeMenu.h"
#include "readings/premium/SupremeStep4.h"

namespace premium {

AppDataAsset::AppData PremiumTest::Rich(int points) {
    auto data = User();
    data.userPoint = points;
    return data;
}

void PremiumTest::StartPremium() {
    // The pictures' manager is in place before the start, so the scene finds it from its first
    // frame.
    auto& manager = host->engine().scenes().persistent().root().addChild("Bundles");
    manager.setTag(std::string(BundleAssets::kManagerTag));
    manager.add<daily::NamedPictures>();
    host->start("FortuneSupremeScene");
    Seconds(0.7);
}

void PremiumTest::ToTopics() {
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(Until([&] { return Find("DialogSupreme(Clone)") != nullptr; }, 5));
    Seconds(0.5);
    Tap("OkButton");
    Seconds(1);
    Tap("StartButton");
    Seconds(0.5);
    Tap("OkButton");
    Seconds(1);
    ASSERT_TRUE(Shown("SupremeStep3"));
}

void PremiumTest::Choose(int topic) {
    auto& picker = On<engine::WheelPicker>("SupremeStep3/TopicPanel/Picker");
    // A topic missing from the wheel leaves it unturned, and the press then takes whatever stands
    // there.
    for (int i = 0; i < picker.itemCount(); ++i)
        if (picker.item(i)->value == topic) picker.scrollToIndex(i, false);
    Frames();
    Tap("ChooseButton");
}

bool PremiumTest::Until(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
        if (done()) return true;
        Frames();
    }
    // One more look after the last frame, so a condition met by that frame still counts.
    return done();
}

SupremeStep3& PremiumTest::Step3() {
    return *host->engine().scenes().find("Steps")->find("SupremeStep3")->get<SupremeStep3>();
}

SupremeStep4& PremiumTest::Step4() {
    return *host->engine().scenes().find("Steps")->find("SupremeStep4")->get<SupremeStep4>();
}

}  // namespace premium
