#include <algorithm>
#include <string>
#include <vector>

#include "core/content/AssetBundleLoaders.h"
#include "core/media/CanvasFader.h"
#include "core/media/Resources.h"
#include "core/media/VideoHelpers.h"
#include "engine/base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "home/startup/StoryMain.h"
#include "home/startup/StoryText.h"
#include "home/startup/StoryTextSteps.h"
#include "home/startup/StoryVideoSteps.h"
#include "scenes/Kit.h"
#include "scenes/startup/OpeningLooks.h"
#include "scenes/startup/StartupScenes.h"

using namespace kit;

namespace {

constexpr const char* kOpeningClip = "story_intro";

const theme::Look kStory{.size = 44, .color = theme::color::bodyText, .weight = 600, .align = engine::HAlign::Left};
const theme::Look kHint{.size = 32, .color = theme::color::goldLight, .weight = 700};

// The video, the cover that hides it until the story begins, and the mask that it ends under.
void videoParts(Node at, StoryVideoStep& video, bool firstRun) {
    Node player = place(at, "VideoPlayer", {});
    video.videoPlayer = &player.add<engine::VideoPlayer>();
    player.add<InitVideoPlayer>();
    auto& clip = player.add<BundleUtil::AssetBundleLoadVideoClip>();
    clip.bundleName = "Video";
    clip.assetFileName = kOpeningClip;

    Node image = place(at, "VideoImage", theme::size::canvas, Vec2{}).hidden();
    image.add<engine::RawImage>(InitVideoPlayer::RenderTexture()).raycastTarget = false;
    video.videoImage = &image.object();

    Node cover = group(at, "Cover", {.at = Vec2{}});
    video.fadeCanvas = cover.get<engine::CanvasGroup>();
    place(cover, "Night", theme::size::canvas, Vec2{}).add<engine::Image>(backdropSprite(Backdrop::Night));
    opening::resourceBackdrop(cover, "Title/title_bg");
    opening::logo(cover, {.at = Vec2{0, 330}, .size = {860, 396}});
    Node prompt = group(cover, "Prompt", {.at = Vec2{0, 40}, .size = {800, 60}});
    opening::subtitle(prompt, "PROLOGUE", {.at = Vec2{}, .size = {800, 60}});
    video.fadeAnimator = &opening::breathe(prompt, 0.3f);
    if (firstRun) {
        Node start = button(cover, primary("物語をはじめる", video, &StoryVideoStep::OnClickStart).named("StartButton"),
                            {.at = Vec2{0, -420}, .size = theme::size::wideButton});
        // One press begins the story; the button goes with the cover.
        engine::Ref<engine::Object> pressed(&start.object());
        start.get<engine::Button>()->onClick.add([pressed] {
            if (pressed) pressed->setActive(false);
        });
    } else {
        label(cover, "ミラノワの物語", {.size = 46, .color = theme::color::lightText, .weight = 700},
              {.at = Vec2{0, -420}, .size = {800, 80}});
    }

    Node mask = group(at, "Mask", {.at = Vec2{}});
    mask.get<engine::CanvasGroup>()->alpha = 0;
    mask.get<engine::CanvasGroup>()->blocksRaycasts = false;
    place(mask, "Black", theme::size::canvas, Vec2{}).add<engine::Image>().color = theme::color::night;
    video.maskPanel = mask.get<engine::CanvasGroup>();
}

engine::TextStyle storyStyle() {
    engine::TextStyle style = theme::textStyle(kStory);
    style.lineSpacing = 1.45f;
    style.breakAtWords = true;
    style.verticalAlign = engine::VAlign::Middle;
    return style;
}
constexpr float kStoryWidth = 820;

// One panel of the story's words on ivory, with the tap that goes on and the way to skip to the end. Every panel
// is as tall as the longest words need, so that the sheet stays put from page to page and holds no empty half.
Node textPanel(Node canvas, int number, int count, const std::string& text, float wordsHeight) {
    Node at = step(canvas, engine::format("Story{}", number)).hidden();
    at.add<engine::CanvasGroup>();
    at.add<StartFader>()._duration = 0.35f;
    // Its own night, so that it covers the panel before it once it has faded in.
    place(at, "Night", theme::size::canvas, Vec2{}).add<engine::Image>(backdropSprite(Backdrop::Night));
    // The night of the island behind the words, dimmed so that they lead.
    opening::resourceBackdrop(at, "Title/title_bg");
    place(at, "Dim", theme::size::canvas, Vec2{}).add<engine::Image>().color = theme::color::dim;
    theme::Look page = theme::look::latin;
    page.size = 36;
    label(at, engine::format("{}  /  {}", number, count), page, {.at = Vec2{0, 640}, .size = {400, 60}});
    Node sheet =
        panel(at, {.box = {.at = Vec2{0, 60}, .size = {960, wordsHeight + 2 * theme::size::panelPadding + 40}}});
    Node words = place(sheet, "StoryText", {kStoryWidth, wordsHeight}, Vec2{0, 0});
    words.add<engine::Text>(text, storyStyle());
    auto& reveal = words.add<engine::TextReveal>();
    reveal.charactersPerSecond = 26;
    // The words begin once the panel has covered the one before.
    reveal.delay = 0.4f;
    words.add<RevealOnShow>();
    return at;
}

}  // namespace

// The opening story: the first run waits for its start button, a replay begins by itself; then the panels of
// words, each revealed and tapped on, and the fade to the registration or back to the settings.
void buildStoryScene(engine::Scene& scene) {
    Node canvas = screen(scene, Backdrop::Night);
    auto& main = screenMain<StoryMain>(scene);

    Node first = step(canvas, "Step1");
    Node replay = step(canvas, "Step1Replay").hidden();
    auto& firstRun = first.add<StoryStep1>(Steps{.now = first});
    auto& again = replay.add<StoryStep1_replay>(Steps{.now = replay});
    videoParts(first, firstRun, true);
    videoParts(replay, again, false);
    main.firstAccessStep = &first.object();
    main.replayStep = &replay.object();

    std::vector<std::string> panels = StoryTextAsset::StoryPanels(Resources::LoadText("Json/StoryText"));
    float wordsHeight = 360;
    for (const std::string& words : panels)
        wordsHeight = std::max(wordsHeight, engine::TextLayout::measure(words, storyStyle(), kStoryWidth).y + 8);
    wordsHeight = std::min(wordsHeight, 1000.f);
    std::vector<Node> steps;
    for (std::size_t i = 0; i < panels.size(); ++i)
        steps.push_back(
            textPanel(canvas, static_cast<int>(i) + 1, static_cast<int>(panels.size()), panels[i], wordsHeight));
    Node end = step(canvas, "StoryEnd").hidden();
    end.add<StoryStep_End>();

    for (std::size_t i = 0; i < steps.size(); ++i) {
        Node at = steps[i];
        engine::Object* next = i + 1 < steps.size() ? &steps[i + 1].object() : &end.object();
        StoryStep_Base& panel = i == 0 ? at.add<StoryStep2>(Steps{.now = at, .next = next})
                                       : at.add<StoryStep_Base>(Steps{.now = at, .next = next});
        Node touch = opening::tapArea(at, bind(panel, &StoryStep_Base::OnClick), "TouchPanel").hidden();
        // Taken once: the hint goes as the next panel comes.
        engine::Ref<engine::Object> used(&touch.object());
        touch.get<engine::Button>()->onClick.add([used] {
            if (used) used->setActive(false);
        });
        Node hint = group(touch, "Hint", {.at = Vec2{0, -620}, .size = {600, 70}});
        label(hint, "▼  タップして次へ", kHint, {.at = Vec2{}, .size = {600, 70}});
        opening::breathe(hint);
        panel.touchPanel = &touch.object();
        auto* reveal = at.child("Panel/StoryText").get<engine::TextReveal>();
        engine::Ref<StoryStep_Base> owner(&panel);
        reveal->onStop.push_back([owner] {
            if (owner) owner->TextComplete();
        });

        auto& skip = at.add<StoryStep_Skip>();
        skip.endStep = &end.object();
        button(at, secondary("スキップ", skip, &StoryStep_Skip::OnClick).named("SkipButton"),
               {.at = Vec2{370, 850}, .size = {260, 96}});
    }
    Node start = steps.empty() ? end : steps.front();
    firstRun.nextStep = &start.object();
    again.nextStep = &start.object();
}
