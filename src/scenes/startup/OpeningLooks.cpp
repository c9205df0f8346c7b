/*
 * Holds the building blocks of the start-up screens: app state, backdrops, the logo, a tap area
 * and a pulsing prompt. Built-in resources are looked up at once, and a missing picture is skipped
 * or replaced by words, while pictures from a bundle are left to a loader component that fills the
 * image later.
 */
#include "scenes/startup/OpeningLooks.h"

#include <memory>
#include <utility>

#include "characters/CharacterAssets.h"
#include "core/content/AssetBundleLoaders.h"
#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace opening {

void appState(engine::Scene& scene) {
    auto& setting = kit::sceneRoot(scene).addChild("AppSetting").add<AppSetting>();
    setting.jsonCharText = Resources::LoadText("Json/CharacterList");
    setting.jsonProfileText = Resources::LoadText("Json/ProfileList");
    setting.jsonProfileNameText = Resources::LoadText("Json/ProfileNameList");
}

void resourceBackdrop(Node canvas, const char* path) {
    engine::Sprite picture = Resources::LoadSprite(path);
    // Checked before any node is made, so a missing picture leaves no blank sheet over the canvas.
    if (!picture) return;
    Node back = kit::place(canvas, "Picture", theme::size::canvas, kit::Vec2{});
    back.add<engine::Image>(std::move(picture)).raycastTarget = false;
}

Node bundleBackdrop(Node parent, const char* bundle, const char* name) {
    Node back = kit::place(parent, "Picture", theme::size::canvas, kit::Vec2{});
    back.add<engine::Image>().raycastTarget = false;
    // The image has no sprite until the loader delivers one; this keeps the blank image out of
    // sight meanwhile.
    back.add<HideIfBlank>();
    auto& loader = back.add<BundleUtil::AssetBundleLoadSprite>();
    loader.bundleName = bundle;
    loader.assetFileName = name;
    return back;
}

Node logo(Node parent, Box box) {
    // Both ways out give a node named "Logo", so callers need not know which one they got.
    if (engine::Sprite picture = Resources::LoadSprite("Title/logo"))
        return kit::image(parent, picture, box).named("Logo");
    Node made = kit::group(parent, "Logo", box);
    // Only the width follows the box. Heights, font sizes and offsets are fixed, so a much lower
    // box does not shrink the words.
    float width = box.size.x;
    theme::Look name{.size = 170,
                     .color = theme::color::goldLight,
                     .weight = 900,
                     .letterSpacing = 14,
                     .outline = {.color = theme::color::wineDeep, .width = 7}};
    kit::label(made, "ミラノワ", name, {.at = kit::Vec2{0, 40}, .size = {width, 230}});
    theme::Look latin = theme::look::latin;
    latin.size = 40;
    latin.letterSpacing = 18;
    kit::label(made, "MIRANOWA", latin, {.at = kit::Vec2{0, -120}, .size = {width, 64}});
    for (float side : {-1.f, 1.f}) {
        Node star = kit::place(made, "Sparkle", {44, 44}, kit::Vec2{side * 250, -120});
        star.add<engine::Image>(iconSprite(Icon::Sparkle)).raycastTarget = false;
    }
    return made;
}

Node tapArea(Node parent, std::function<void()> action, std::string name) {
    // Takes the parent's size as it is now; a later change of that size is not followed.
    Node area = kit::place(parent, std::move(name), parent->transform.size, kit::Vec2{});
    // The clear image gives the button a surface to be hit on without showing anything.
    area.add<engine::Image>().color = engine::kClear;
    auto& button = area.add<engine::Button>();
    button.transition = engine::Button::Transition::None;
    // An empty action still leaves an area that catches taps, just with no listener.
    if (action) button.onClick.add(std::move(action));
    return area;
}

engine::Animator& breathe(Node group, float low, float period) {
    // A group that already fades for another reason keeps its CanvasGroup.
    if (!group.get<engine::CanvasGroup>()) group.add<engine::CanvasGroup>();
    auto clip = std::make_shared<engine::AnimationClip>("Breathe", period);
    // With the defaults, alpha goes from 1 to 0.35 at 0.9 s and back to 1 at 1.8 s. The first and
    // last keys are equal, so the loop has no jump.
    clip->custom(
        "", {{0, 1, engine::Ease::InOut}, {period / 2, low, engine::Ease::InOut}, {period, 1, engine::Ease::InOut}},
        kit::groupAlpha);
    return group.add<engine::Animator>(engine::AnimatorController::single(clip, true));
}

Node subtitle(Node parent, std::string latin, Box box) {
    theme::Look look = theme::look::latin;
    look.letterSpacing = 10;
    // Only the width is tested: a box with just a position gets 900 x 50 at that position.
    kit::Vec2 size = box.size.x > 0 ? box.size : kit::Vec2{900, 50};
    return kit::label(parent, std::move(latin), look, {.at = box.at, .size = size});
}

}  // namespace opening
