/*
 * Lays out the title screen and hands its changing parts to TitleMain. The start panel and the
 * return panel are built side by side here, and main receives each panel's object together with
 * its button. The backup button alone is bound directly to a method of main. The cat is a separate
 * branch of the canvas, where an animated world sprite and a UI image sit on one node.
 */
#include "core/net/FortuneWebRequestUtil.h"
#include "engine/base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "home/startup/AppVersion.h"
#include "home/startup/TitleCat.h"
#include "home/startup/TitleMain.h"
#include "scenes/Kit.h"
#include "scenes/startup/CatMotion.h"
#include "scenes/startup/OpeningLooks.h"
#include "scenes/startup/StartupScenes.h"

using namespace kit;

namespace {

// Shared by the tap prompt and the version check text, which stand in nearly the same place.
const theme::Look kPrompt{.size = 46,
                          .color = theme::color::lightText,
                          .weight = 700,
                          .letterSpacing = 4,
                          .outline = {.color = theme::color::night, .width = 3}};
const theme::Look kSmall{.size = 26, .color = theme::color::goldLight, .weight = 600};

// The cat, walking in from the right above the lower edge.
void cat(Node canvas) {
    Node panel = place(canvas, "CatPanel", {}, Vec2{465, -1010});
    // The height comes from the component that is added below, so the layout follows if that
    // constant changes.
    Node walker = place(panel, "Cat", {300, 300}, Vec2{0, TitleLoadAnimRenderCopy::kHeight});
    auto& picture = walker.add<engine::Image>();
    // Without this the cat's square could catch taps meant for the screen. Keeping the aspect
    // stops a picture of other proportions from being stretched to 300 by 300.
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    // The world sprite only carries the animation; the image shows it.
    walker.add<engine::SpriteRenderer>().setColor(engine::kClear);
    walker.add<engine::Animator>(catMotion("walk"));
    walker.add<TitleLoadAnimRenderCopy>();
}

}  // namespace

// The title: the hall's night under the moon, the name, a tap anywhere to begin, and the way to a backup.
void buildTitleScene(engine::Scene& scene) {
    Node canvas = screen(scene, Backdrop::Night);
    opening::resourceBackdrop(canvas, "Title/title_bg");
    auto& main = screenMain<TitleMain>(scene);
    main.object().add<WebRequestUtil::FortuneWebRequestUtil>();

    opening::logo(canvas, {.at = Vec2{0, 420}, .size = {920, 423}});
    cat(canvas);

    Node first = group(canvas, "MainPanel");
    // The tap area is given an empty handler; main gets the Button itself instead, as it does for
    // buttonPanel2.
    main.buttonPanel1 = opening::tapArea(first, {}, "StartButton").get<engine::Button>();
    Node prompt = group(first, "StartImage", {.at = Vec2{0, 20}, .size = {900, 170}});
    label(prompt, "タップしてはじめる", kPrompt, {.at = Vec2{0, 28}, .size = {900, 80}});
    opening::subtitle(prompt, "TAP  TO  START", {.at = Vec2{0, -40}});
    opening::breathe(prompt);
    main.mainPanel = &first.object();

    // A second way to start, with its own note and button, kept apart from MainPanel so that main
    // can address either panel as a whole.
    Node again = group(canvas, "ReturnPanel");
    Node note = panel(again, {.box = {.at = Vec2{0, -40}, .size = {860, 380}}});
    label(note, "利用規約をご確認のうえ、\nもう一度はじめてください。",
          {.size = 40, .color = theme::color::bodyText, .weight = 600}, {.size = {760, 130}});
    Node start = button(note, primary("はじめる").named("StartButton2"), {.size = theme::size::wideButton});
    main.buttonPanel2 = start.get<engine::Button>();
    main.returnPanel = &again.object();

    // Centred at (0, 20) like StartImage, so the two would overlap if both were active. It is not
    // handed to main here, and carries a name instead.
    label(canvas, "バージョンを確認しています…", kPrompt, {.at = Vec2{0, 20}, .size = {900, 80}}).named("CheckText");
    button(canvas, secondary("データ引き継ぎ", main, &TitleMain::OnClickBackup).named("BackupButton"),
           {.at = Vec2{0, -560}, .size = {480, 112}});
    label(canvas, engine::format("ver {}", AppVersion()), kSmall, {.at = Vec2{0, -932}, .size = {300, 40}});
}
