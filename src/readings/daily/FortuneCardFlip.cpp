#include "readings/daily/FortuneCardFlip.h"

#include <cmath>
#include <numbers>

#include "core/media/BundleAssets.h"
#include "core/state/AppSetting.h"
#include "engine/base/Format.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"

namespace {

// The card of the screen's stored reading, 1 to 22; 0 outside the reading screens.
int ShownCard(engine::Engine& engine) {
    auto* active = engine.scenes().active();
    auto* data = AppSetting::appData.get();
    if (!active || !data) return 0;
    if (active->name() == "FortuneScene") return data->FortuneResult.result.tarotId;
    if (active->name() == "FortuneTomorrowScene") return data->FortuneTomorrowResult.result.tarotId;
    return 0;
}

}  // namespace

void FortuneCardFlip::Start() {
    _image = object().get<engine::Image>();
    _width = object().transform.scale.x;
}

void FortuneCardFlip::Update() {
    float degrees = std::fmod(std::fmod(turn, 360.f) + 360.f, 360.f);
    object().transform.scale.x = _width * std::abs(std::cos(degrees * std::numbers::pi_v<float> / 180));
    if (!_image) return;
    auto* bundles = BundleAssets::Find();
    if (!bundles) return;
    std::string name;
    if (degrees > 90 && degrees < 270) {
        name = "Card_back";
    } else {
        int card = ShownCard(engine());
        if (card == 0) return;
        name = engine::format("card_{:02}", card - 1);
    }
    if (_image->sprite.name() == name) return;
    // A picture that the bundle lacks leaves the one before, the scene's own drawing at first.
    if (engine::Sprite found = bundles->BundleSprite("FortuneCard", name)) _image->sprite = found;
}
