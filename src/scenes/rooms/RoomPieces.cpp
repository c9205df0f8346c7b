/*
 * Builds the node trees and animation clips that the room scenes share. Builders hang their nodes
 * under the parent they are given, while clips find their targets by path, so object names such as
 * "Words" tie the two together. For an opening, openingPanel lays the night and the words on a
 * panel with a CanvasGroup of its own and adds the animator; the `opening` template then adds the
 * step component and the skip button to that same panel. The fades write only an alpha, and they
 * pass over an object that lacks the component they write to.
 */
#include "scenes/rooms/RoomPieces.h"

#include "characters/CharacterAssets.h"
#include "characters/rooms/RoomMain.h"
#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "engine/motion/AnimationClip.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "home/hub/BundlePicture.h"
#include "home/hub/SceneEntry.h"

namespace room {

namespace {

// Length of the opening clip in seconds. The last key of the panel's fade sits exactly here, so
// the two must change together.
constexpr float kOpeningTime = 4.2f;

// The sprite is shaped at `size`, not at the size of the image that shows it. The header bar, its
// edge and the opening's night all take the default 100 x 100.
engine::Sprite gradient(std::vector<engine::Color> colors, Vec2 size = {100, 100}) {
    return kit::shapeSprite({.kind = engine::ShapeKind::RoundedRect, .fill = std::move(colors)}, size);
}

// The opening: the veil and the words come up, stay and go.
std::shared_ptr<const engine::AnimatorController> openingMotion() {
    auto clip = std::make_shared<engine::AnimationClip>("open", kOpeningTime);
    // The words are gone at 4.0 s, 0.2 s before the panel's own fade ends, so the night is the
    // last thing to leave.
    fadeGroup(*clip, "Words",
              {{0, 0}, {0.3f, 0, engine::Ease::Out}, {1.3f, 1}, {3.2f, 1, engine::Ease::In}, {4.0f, 0}});
    // The words keep growing until 1.6 s, a little after they are fully opaque at 1.3 s.
    clip->scale("Words", {{0, {0.92f, 0.92f}, engine::Ease::Out}, {1.6f, {1, 1}}});
    // The empty path is the animator's own object, the panel: full until 3.6 s, then down to 0
    // within the last 0.6 s.
    fadeGroup(*clip, "", {{0, 1}, {3.6f, 1, engine::Ease::In}, {kOpeningTime, 0}});
    return engine::AnimatorController::single(clip);
}

}  // namespace

// The track hands each sampled value to the callback, which looks the Image up anew. Only the
// alpha is written, so red, green and blue stay as they were set elsewhere.
void fadeImage(engine::AnimationClip& clip, std::string path, engine::AnimationCurve curve) {
    clip.custom(std::move(path), std::move(curve), [](engine::Object& o, float alpha) {
        if (auto* image = o.get<engine::Image>()) image->color.a = alpha;
    });
}

// Works like fadeImage but on a CanvasGroup. An object without one is passed over silently, so a
// panel that stays opaque is probably missing its group.
void fadeGroup(engine::AnimationClip& clip, std::string path, engine::AnimationCurve curve) {
    clip.custom(std::move(path), std::move(curve), [](engine::Object& o, float alpha) {
        if (auto* group = o.get<engine::CanvasGroup>()) group->alpha = alpha;
    });
}

// Adds another "AppSetting" child on each call, so a scene needs to call it once only. The three
// texts are read again each time.
void appState(engine::Scene& scene) {
    auto& state = kit::sceneRoot(scene).addChild("AppSetting").add<AppSetting>();
    state.jsonCharText = Resources::LoadText("Json/CharacterList");
    state.jsonProfileText = Resources::LoadText("Json/ProfileList");
    state.jsonProfileNameText = Resources::LoadText("Json/ProfileNameList");
}

// The bundle is the same for all rooms; `name` alone tells their pictures apart. The image takes
// no touches, since it covers the whole canvas and would otherwise be hit wherever nothing lies
// over it.
Node picture(Node parent, std::string name) {
    Node made = kit::place(parent, "RoomImage", theme::size::canvas, Vec2{});
    made.add<engine::Image>().raycastTarget = false;
    made.add<HideIfBlank>();  // no white sheet while the picture is on its way
    auto& loaded = made.add<BundlePicture>();
    loaded.bundle = "Lounge";
    loaded.name = std::move(name);
    return made;
}

Node header(Node parent, RoomMain& main, std::string title) {
    Vec2 size{theme::size::canvas.x, kHeaderHeight};
    // Positions count from the centre of the parent, so half the canvas height less half the bar
    // height (70) puts the bar flush with the top.
    Node bar = kit::place(parent, "Header", size, Vec2{0, theme::size::canvas.y / 2 - size.y / 2});
    bar.add<engine::Image>(gradient({theme::color::navy, theme::color::navyDeep, theme::color::night}));
    // The strip is 6 high and centred at -70 + 3 = -67, so its lower side meets the bar's lower
    // side at -70.
    kit::place(bar, "Edge", {size.x, 6}, Vec2{0, -size.y / 2 + 3})
        .add<engine::Image>(gradient({theme::color::goldLight, theme::color::gold, theme::color::goldDark}))
        .raycastTarget = false;

    // The user's page, on a medallion with a heart.
    Node badge = kit::place(bar, "MypageButton", {118, 118}, Vec2{-466, -2});
    badge.add<engine::Image>(kit::shapeSprite(engine::looks::knob(kit::Tone::Navy), {118, 118}));
    auto& press = badge.add<engine::Button>();
    kit::image(badge, iconSprite(Icon::Heart), {.at = Vec2{0, 0}, .size = {64, 64}});
    auto& gate = badge.add<SceneEntry>();
    gate.sceneName = "ProfileScene";
    gate.title = "マイページ";
    // The press goes to the gate's OnClick, not straight to RoomMain; the room's own handler is
    // only handed to the gate as `enter`.
    gate.enter = kit::bind(main, &RoomMain::OnClickMypageButton);
    press.onClick.add(kit::bind(gate, &SceneEntry::OnClick));

    // A copy of the shared look, so that aligning it left does not touch other titles. The label
    // spans x -360 to 60, between the medallion, which ends at -407, and the points, which begin
    // at 215.
    theme::Look words = theme::look::title;
    words.align = engine::HAlign::Left;
    kit::label(bar, std::move(title), words, {.at = Vec2{-150, 0}, .size = {420, 90}});
    Node points = kit::pointsBadge(bar, 0, {.at = Vec2{365, -2}, .size = {300, 72}});
    // Relies on pointsBadge naming its text child "Points". The badge is built with 0, and
    // RoomPointChange sits on that child.
    points.child("Points").add<RoomPointChange>();
    return bar;
}

// "mask_fade_in" brings the screen in by taking the mask away: alpha 1 falls to 0 in one second.
// The idle state holds alpha 0 and is added first, the place that catMotion also uses for its
// starting state.
std::shared_ptr<const engine::AnimatorController> maskFade() {
    auto idle = std::make_shared<engine::AnimationClip>("mask_idle", 0.1f);
    fadeImage(*idle, "", {{0, 0}});
    auto fade = std::make_shared<engine::AnimationClip>("mask_fade_in", 1.0f);
    fadeImage(*fade, "", {{0, 1, engine::Ease::Out}, {1.0f, 0}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->state({.name = "mask_idle", .clip = idle});
    controller->state({.name = "mask_fade_in", .clip = fade});
    return controller;
}

// Raises alpha from 0 to 1 in half a second on the animator's own object, which needs a
// CanvasGroup for it to show.
std::shared_ptr<const engine::AnimatorController> stepFade() {
    auto fade = std::make_shared<engine::AnimationClip>("top_fade_in", 0.5f);
    fadeGroup(*fade, "", {{0, 0, engine::Ease::Out}, {0.5f, 1}});
    return engine::AnimatorController::single(fade);
}

// The animator is returned disabled, and whoever plays the mask has to enable it first. The fade
// writes alpha only, so the mask's colour must be set on the image. Touches pass through it even
// while it is opaque.
engine::Animator& mask(Node parent) {
    Node made = kit::place(parent, "MaskPanel", theme::size::canvas, Vec2{});
    auto& image = made.add<engine::Image>();
    image.color = engine::kClear;
    image.raycastTarget = false;
    auto& animator = made.add<engine::Animator>(maskFade());
    animator.setEnabled(false);
    return animator;
}

// The sprite is shaped at the veil's own size, so the corner radius of 24 is in the same units as
// `size`. Both colours of the fill share `alpha`.
Node veil(Node parent, Vec2 size, Vec2 at, float alpha) {
    Node made = kit::place(parent, "Veil", size, at);
    made.add<engine::Image>(
            kit::shapeSprite({.kind = engine::ShapeKind::RoundedRect,
                              .radius = 24,
                              .fill = {engine::Color::rgb(0x0B0A26, alpha), engine::Color::rgb(0x0E1238, alpha)}},
                             size))
        .raycastTarget = false;
    return made;
}

Node openingWords(Node parent, hubart::Tab room, std::string title, std::string words, Vec2 at) {
    namespace color = theme::color;
    // The name must stay "Words" and the group a direct child of the animated panel, or the tracks
    // of openingMotion no longer find it.
    Node centre = kit::group(parent, "Words", {.at = at, .size = {880, 980}});
    engine::ShapeStyle frame{.kind = engine::ShapeKind::RoundedRect,
                             .radius = 36,
                             .fill = {engine::Color::rgb(0x1A2160, 0.82f), engine::Color::rgb(0x0B0A26, 0.9f)},
                             .edge = {color::goldLight, color::gold, color::goldDark},
                             .edgeWidth = 4,
                             .hairline = color::gold.withAlpha(0.55f),
                             .hairlineInset = 16,
                             .sparkle = color::goldLight,
                             .sparkleSize = 18};
    kit::image(centre, kit::shapeSprite(frame, {860, 900}), {.at = Vec2{0, -20}, .size = {860, 900}});

    // The emblem is three layers on one centre, added from back to front: a ring of 330, a knob of
    // 190 and the icon of 112.
    kit::image(centre, hubart::starRing(), {.at = Vec2{0, 250}, .size = {330, 330}});
    kit::image(centre, kit::shapeSprite(engine::looks::knob(kit::Tone::Navy), {190, 190}),
               {.at = Vec2{0, 250}, .size = {190, 190}});
    kit::image(centre, hubart::tabIcon(room, true), {.at = Vec2{0, 250}, .size = {112, 112}});

    // Any tab other than Lounge and Living falls through to "MUSEUM", so a further room needs a
    // case of its own here.
    const char* latin = room == hubart::Tab::Lounge ? "LOUNGE" : room == hubart::Tab::Living ? "LIVING ROOM" : "MUSEUM";
    auto letters = theme::look::latin;
    letters.size = 34;
    letters.letterSpacing = 12;
    kit::label(centre, latin, letters, {.at = Vec2{0, 50}, .size = {700, 50}});
    kit::banner(centre, std::move(title), {.at = Vec2{0, -45}, .size = {660, 130}});

    // A gold rule with a star at its middle.
    engine::ShapeStyle rule{
        .kind = engine::ShapeKind::RoundedRect, .radius = 1.5f, .fill = {color::goldLight.withAlpha(0.9f)}};
    // Each half is 230 wide and centred 155 from the middle, so it runs from 40 to 270. The star
    // reaches 22 to each side, which leaves a gap of 18 before the line begins.
    for (float side : {-1.f, 1.f})
        kit::image(centre, kit::shapeSprite(rule, {230, 3}), {.at = Vec2{side * 155, -160}, .size = {230, 3}});
    kit::image(centre, iconSprite(Icon::Sparkle), {.at = Vec2{0, -160}, .size = {44, 44}});

    kit::label(centre, std::move(words), {.size = 40, .color = color::lightText, .weight = 700},
               {.at = Vec2{0, -300}, .size = {780, 170}});
    return centre;
}

Node openingPanel(Node canvas, hubart::Tab room, std::string title, std::string words) {
    Node panel = kit::place(canvas, "OpeningPanel", theme::size::canvas, Vec2{});
    // The panel's fade works on this group; without it the night would stay at full strength to
    // the end of the clip.
    panel.add<engine::CanvasGroup>();
    kit::place(panel, "Night", theme::size::canvas, Vec2{})
        .add<engine::Image>(gradient({engine::Color::rgb(0x0B0A26, 0.55f), engine::Color::rgb(0x0E1238, 0.9f)}))
        .raycastTarget = false;
    // Comes after "Night", so that the words lie over it.
    openingWords(panel, room, std::move(title), std::move(words), Vec2{0, 60});
    panel.add<engine::Animator>(openingMotion());
    return panel;
}

// The button is a child of the panel, so it fades and disappears together with the opening.
void skipButton(Node panel, std::function<void()> skip) {
    kit::button(panel, kit::secondary("スキップ", std::move(skip)).named("SkipButton"),
                {.at = Vec2{360, -820}, .size = {280, 100}});
}

}  // namespace room
