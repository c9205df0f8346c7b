/*
 * Builds the terms and the download question as two steps on one canvas, the second hidden at
 * first. TOSStep1 gets both nodes as its now and next, and both buttons of the terms call into it.
 * The terms and the bundle size are read from resources while the scene is being built.
 */
#include "core/media/Resources.h"
#include "engine/motion/CutoutFade.h"
#include "engine/ui/CanvasGroup.h"
#include "home/startup/TOSMain.h"
#include "scenes/Kit.h"
#include "scenes/startup/OpeningLooks.h"
#include "scenes/startup/StartupScenes.h"

using namespace kit;

// The terms on ivory with the choice to agree or go back, then the download question over the dimmed hall.
void buildTOSScene(engine::Scene& scene) {
    Node canvas = screen(scene, Backdrop::Hall);
    opening::resourceBackdrop(canvas, "Title/loading_bg");
    screenMain<TOSMain>(scene);

    Node terms = step(canvas, "Step1");
    // Created before any step component, because TOSStep1 below needs this node as its next.
    Node download = step(canvas, "Step2").hidden();

    terms.add<engine::CanvasGroup>();
    auto& agree = terms.add<TOSStep1>(Steps{.now = terms, .next = download});
    heading(terms, "利用規約");
    label(terms, "ご利用の前に、以下の規約をお読みください。",
          {.size = 34, .color = theme::color::goldLight, .weight = 600}, {.size = {900, 56}});
    scrollingText(terms, Resources::LoadText("Terms"), {.size = {960, 1240}});
    buttonRow(terms, {secondary("戻る", agree, &TOSStep1::OnClickBackButton).named("BackButton"),
                      primary("同意する", agree, &TOSStep1::OnClick).named("AgreeButton")});

    download.add<TOSStep2>(Steps{.now = download}, Resources::LoadText("BundleSize"));
    heading(download, "データダウンロード", {.at = Vec2{0, 300}, .size = {960, 110}});
}
