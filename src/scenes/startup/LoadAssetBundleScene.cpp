/*
 * Builds the download screen and wires three parts together. The hand-off object carries LABMain
 * and holds the visible content; the progress group carries the components that follow the
 * download and write to the bar and the count; the manager object, outside the canvas, carries the
 * list of bundles and the controller with its error panel.
 */
#include <string>
#include <vector>

#include "core/content/AssetBundleController.h"
#include "core/content/AssetBundleUtil.h"
#include "core/content/DownloadProgress.h"
#include "core/media/BundleAssets.h"
#include "engine/motion/CutoutFade.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "home/startup/LABMain.h"
#include "scenes/Kit.h"
#include "scenes/startup/BundleErrorLayout.h"
#include "scenes/startup/OpeningLooks.h"
#include "scenes/startup/StartupScenes.h"

using namespace kit;

namespace {

// Every bundle the screens ask for, loaded at start-up in this order.
const std::vector<std::string> kBundles{
    "Audio",   "CharacterData", "CharacterDataSd", "FortuneCard", "FortuneMonth", "FortuneSupreme", "Video",
    "TopMenu", "Fortune",       "FortuneTomorrow", "FortuneMini", "Start",        "Lounge",         "CardGame"};

const theme::Look kDownloadNote{.size = 34, .color = theme::color::bodyText, .weight = 600};
const theme::Look kCount{.size = 40, .color = theme::color::headingText, .weight = 800};

}  // namespace

// The download of the content: its progress on ivory over the dimmed hall, and the hand-off once it is done.
void buildLoadAssetBundleScene(engine::Scene& scene) {
    opening::appState(scene);
    Node canvas = screen(scene, Backdrop::Hall);
    // Added before the panels so that it lies behind them; when the picture is missing, the hall
    // of the screen stays as the backdrop.
    opening::resourceBackdrop(canvas, "Title/loading_bg");

    // LABMain sits on the parent of everything else shown, so the logo and the card belong to its
    // object.
    Node handOff = group(canvas, "CanvasPanel");
    auto& main = handOff.add<LABMain>();
    main.fadeCanvas = &fadeOf(scene);

    Node content = group(handOff, "MainPanel");
    opening::logo(content, {.at = Vec2{0, 160}, .size = {760, 350}});
    Node card = panel(content, {.box = {.at = Vec2{0, -360}, .size = {900, 560}}, .title = "データダウンロード"});
    label(card, "はじめての起動では、アプリに必要なデータを\nダウンロードします。", kDownloadNote,
          {.size = {780, 120}});

    Node progress = group(card, "Progress", {.size = {780, 190}});
    progress.add<BundleUtil::LoadAssetBundleProgress>();
    Node bar = place(progress, "ProgressBar", {760, 70});
    auto& slider = bar.add<engine::Slider>(0.f, 1.f, 0.f);
    // The bar only reports progress; the user must not be able to drag it.
    slider.interactable = false;
    slider.knobSize = {48, 48};
    Node count = label(progress, "0/0", kCount, {.size = {400, 60}}).named("ProgressCount");
    // DownloadProgress works through these two pointers. Bar and count are children of the same
    // group, so they live as long as the component.
    auto& shown = progress.add<BundleUtil::DownloadProgress>();
    shown.progressBar = &slider;
    shown.progressCount = count.get<engine::Text>();
    label(card, "通信環境のよい場所でお待ちください。", {.size = 30, .color = theme::color::bodyText, .weight = 600},
          {.size = {780, 50}});

    engine::Object& manager = sceneRoot(scene).addChild("AssetBundleManager");
    // The tag is taken from BundleAssets rather than spelled out, so both sides keep agreeing on
    // it.
    manager.setTag(std::string(BundleAssets::kManagerTag));
    manager.add<BundleUtil::AssetBundleUtil>().assetBundleRootPathArray = kBundles;
    // A template, not an object: no error window exists in the scene until one is made from it.
    manager.add<BundleUtil::AssetBundleController>()._errorCanvas = bundleErrorPanel();
}
