/*
 * Builds the bottom tab bar from a table of six destinations. For each entry it makes a touch
 * area, an icon with two looks, a label, a lock mark and a SceneEntry that holds what to do on a
 * press. A click goes to SceneEntry; its enter callback saves through TabMain, starts the fade to
 * the target scene and then tells TabController which icon was chosen. TabController also collects
 * the icons in table order.
 */
#include "scenes/home/HomeTabs.h"

#include <array>
#include <string>

#include "engine/motion/CutoutFade.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/hub/SceneEntry.h"
#include "home/hub/TabBar.h"
#include "scenes/home/HubArt.h"

namespace {

using kit::Node;
using kit::Vec2;

// `scene` serves three purposes: it is compared with the current scene's name, becomes part of the
// tab's object name and is the target of the fade. It has to match the name the scene is defined
// under.
struct TabSpec {
    hubart::Tab tab;
    const char* scene;
    const char* label;
};

// The order here is the order on screen from left to right.
constexpr std::array<TabSpec, 6> kTabs{{{hubart::Tab::Home, "TopMenuScene", "ホーム"},
                                        {hubart::Tab::Game, "GameScene", "ゲーム"},
                                        {hubart::Tab::Lounge, "LoungeScene", "ラウンジ"},
                                        {hubart::Tab::Living, "LivingScene", "リビング"},
                                        {hubart::Tab::Museum, "MuseumScene", "ミュージアム"},
                                        {hubart::Tab::Settings, "ControlScene", "設定"}}};

// Six tabs of 180 take up 1080 units; adding a tab means narrowing them.
constexpr float kTabWidth = 180;

engine::Sprite fill(std::vector<engine::Color> colors, float radius = 0) {
    return kit::shapeSprite({.kind = engine::ShapeKind::RoundedRect, .radius = radius, .fill = std::move(colors)},
                            {100, 100});
}

// A small lock on a wine knob, at a locked tab's corner.
void lockMark(Node tab, SceneEntry& entry) {
    // The mark reaches 84 to the right and 72 up from the tab's centre, just inside the tab's
    // edges at 90 and 77.
    Node mark = kit::place(tab, "Lock", {44, 44}, Vec2{62, 50});
    auto& knob = mark.add<engine::Image>(kit::shapeSprite(engine::looks::knob(kit::Tone::Wine), {44, 44}));
    knob.raycastTarget = false;
    kit::image(mark, iconSprite(Icon::Lock), {.at = Vec2{0, 2}, .size = {24, 24}});
    // The mark is built for every tab, and SceneEntry keeps its object to control whether it
    // shows.
    entry.lockMark = &mark.object();
}

}  // namespace

kit::Node tabBar(kit::Node parent, engine::Scene& scene) {
    Vec2 size{theme::size::canvas.x, kTabBarHeight};
    // The bar's centre lies half its height, 80 units, above the canvas's lower edge, so the two
    // lower edges meet.
    Node bar = kit::place(parent, "TabBar", size, Vec2{0, -theme::size::canvas.y / 2 + size.y / 2});
    bar.add<engine::Image>(fill({theme::color::navy, theme::color::navyDeep, theme::color::night}));
    kit::place(bar, "Edge", {size.x, 6}, Vec2{0, size.y / 2 - 3})
        .add<engine::Image>(fill({theme::color::goldLight, theme::color::gold, theme::color::goldDark}))
        .raycastTarget = false;

    auto& main = bar.add<TabMain>();
    main.fadeCanvas = &kit::fadeOf(scene);
    auto& controller = bar.add<TabController>();

    // Centre of the leftmost tab: half a tab in from the bar's left edge. Each pass of the loop
    // then moves one full width to the right.
    float x = -size.x / 2 + kTabWidth / 2;
    for (const auto& spec : kTabs) {
        bool here = scene.name() == spec.scene;
        Node tab = kit::place(bar, std::string("Tab") + spec.scene + "Button", {kTabWidth, size.y - 6}, Vec2{x, -3});
        x += kTabWidth;
        // The tab of the screen shown lies on wine, as a page marker.
        auto& area =
            tab.add<engine::Image>(here ? fill({theme::color::wine, theme::color::wineDeep}, 8) : engine::Sprite());
        // Tabs other than the current one get a clear image, not none: it draws nothing but stays
        // as the touch area of the whole tab.
        area.color = here ? engine::kWhite : engine::kClear;
        // The rule sits on a tab's left edge. Home has no neighbour on that side, and the current
        // tab is already set off by its wine ground.
        if (!here && spec.tab != hubart::Tab::Home) {
            kit::place(tab, "Rule", {2, size.y - 50}, Vec2{-kTabWidth / 2, 0}).add<engine::Image>().color =
                engine::Color::rgb(0xD9B45A, 0.35f);
        }
        Node icon = kit::place(tab, "Icon", {60, 60}, Vec2{0, 20});
        // Starts with the plain icon even on the current tab; TabIcon below receives both looks
        // for switching.
        auto& iconImage = icon.add<engine::Image>(hubart::tabIcon(spec.tab, false));
        iconImage.raycastTarget = false;
        iconImage.preserveAspect = true;
        theme::Look words{.size = 26,
                          .color = here ? theme::color::lightText : theme::color::goldLight,
                          .weight = 700,
                          .font = theme::font::tabs};
        kit::label(tab, spec.label, words, {.at = Vec2{0, -46}, .size = {kTabWidth - 6, 40}});

        auto& tabIcon = tab.add<TabIcon>();
        tabIcon.iconImage = &iconImage;
        tabIcon.iconSprite = hubart::tabIcon(spec.tab, false);
        tabIcon.selectIconSprite = hubart::tabIcon(spec.tab, true);
        controller.tabIcons.push_back(&tabIcon);

        auto& press = tab.add<engine::Button>();
        // The button applies no tint of its own, so the wine or clear colour set above stays as it
        // is.
        press.transition = engine::Button::Transition::None;
        auto& entry = tab.add<SceneEntry>();
        entry.sceneName = spec.scene;
        entry.title = spec.label;
        entry.note = "このお部屋はまもなく公開いたします。\nもうしばらくお待ちください。";
        std::string target = spec.scene;
        engine::Ref<TabMain> mainRef(&main);
        engine::Ref<TabController> controllerRef(&controller);
        engine::Ref<TabIcon> iconRef(&tabIcon);
        // Runs long after this function has returned, so it owns a copy of the scene name and
        // holds Refs that can be tested. Without TabMain nothing happens; without the controller
        // or the icon the move still goes ahead and just the icon change is skipped.
        entry.enter = [mainRef, controllerRef, iconRef, target] {
            if (!mainRef) return;
            mainRef->TabMoveSave();
            mainRef->TransitionFadeOut(target);
            if (controllerRef && iconRef) controllerRef->OnclickTabIcon(*iconRef);
        };
        press.onClick.add(kit::bind(entry, &SceneEntry::OnClick));
        lockMark(tab, entry);
    }
    return bar;
}
