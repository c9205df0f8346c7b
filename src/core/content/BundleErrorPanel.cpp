/*
 * Runs the two ways out of a failed download, back to the title or another try. Both buttons fade
 * the panel first and act in the callback, and both destroy the persistent manager so that its
 * counts and bundles do not carry over. Retry writes the chosen address to AppSetting before the
 * reload, where the next AssetBundleUtil reads it in Awake.
 */
#include "core/content/BundleErrorPanel.h"

#include <algorithm>

#include "core/state/AppSetting.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/InputField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"

namespace BundleUtil {

namespace {

constexpr float kFadeSeconds = 0.3f;

engine::CanvasGroup* panelGroup(engine::Component& owner) {
    engine::Object* panel = owner.engine().scenes().find("ErrorCanvasPanel");
    if (!panel) {
        engine::engineError("{}: there is no ErrorCanvasPanel to fade", owner.object().name());
        return nullptr;
    }
    auto* group = panel->get<engine::CanvasGroup>();
    return group ? group : &panel->add<engine::CanvasGroup>();
}

}  // namespace

engine::Routine fadeOutErrorPanel(engine::Component& owner, std::function<void()> then) {
    engine::Ref<engine::CanvasGroup> group = panelGroup(owner);
    if (group) {
        float from = group->alpha;
        // The group is tested again after each frame, since the panel may vanish during the fade.
        for (float elapsed = 0; elapsed < kFadeSeconds && group;) {
            co_await engine::nextFrame;
            elapsed += owner.time().unscaledDeltaTime;
            // Starting at 0.8, half the time gives 0.4; the min keeps a long last frame from going
            // below 0.
            if (group) group->alpha = from * (1 - std::min(1.0f, elapsed / kFadeSeconds));
        }
        if (group) group->blocksRaycasts = false;
    }
    // Runs even when no panel was found, so the button still does its work.
    if (then) then();
}

void showErrorPanel(engine::Component& owner) {
    if (engine::CanvasGroup* group = panelGroup(owner)) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
}

void BundleClose::Start() {
    _click = false;
}

void BundleClose::OnClick() {
    // Further clicks during the fade would start the scene change again.
    if (_click) return;
    _click = true;
    startRoutine(fadeOutErrorPanel(*this, [this] {
        if (engine::Object* manager = engine().scenes().find("AssetBundleManager")) manager->destroy();
        if (errorCanvas) errorCanvas->destroy();
        engine().scenes().load("TitleScene");
    }));
}

void BundleRetry::Start() {
    if (url) url->setText(AppSetting::webBundleUrl);
    // Anything but HTTPS, the file protocol included, shows as option 0.
    if (protocol) protocol->setValueWithoutNotify(AppSetting::webBundleProtocol == 1 ? 1 : 0);
}

void BundleRetry::OnClick() {
    startRoutine(fadeOutErrorPanel(*this, [this] {
        std::string address = url ? url->text() : std::string();
        // An empty field leaves the previous address in place.
        if (!address.empty()) AppSetting::webBundleUrl = address;
        // Only HTTPS and HTTP are offered here: a local folder is no place to retry from.
        AppSetting::webBundleProtocol = protocol && protocol->value() == 1 ? 1 : 2;
        if (address.empty()) {
            if (errorText) errorText->setActive(true);
            // Without an address nothing is loaded, so the panel stays the way on.
            showErrorPanel(*this);
            return;
        }
        // Comes before the load: a surviving manager would keep its error count, and the new copy
        // would destroy itself.
        if (engine::Object* manager = engine().scenes().find("AssetBundleManager")) manager->destroy();
        if (engine::Scene* active = engine().scenes().active()) engine().scenes().load(active->name());
    }));
}

}  // namespace BundleUtil
