#include <memory>

#include "engine/motion/Animator.h"
#include "engine/text/TextLayout.h"
#include "home/startup/LogoMain.h"
#include "scenes/Kit.h"
#include "scenes/startup/OpeningLooks.h"
#include "scenes/startup/StartupScenes.h"

using namespace kit;

namespace {

// Keeps the finding of fonts going for as long as the logo shows.
class FontPreparation : public engine::Component {
public:
    explicit FontPreparation(std::shared_ptr<engine::TextLayout::Preparation> preparation)
        : _preparation(std::move(preparation)) {}

private:
    std::shared_ptr<engine::TextLayout::Preparation> _preparation;
};

}  // namespace

// The app's name alone on the night, rising out of it and sinking back before the title.
void buildLogoScene(engine::Scene& scene) {
    opening::appState(scene);
    // While the name shows, the fonts of the screens after it are found; what is not done by the time it goes is
    // left to them.
    sceneRoot(scene).addChild("Fonts").add<FontPreparation>(engine::TextLayout::prepareFonts(theme::everyLookStyle()));
    Node canvas = screen(scene, Backdrop::Night);
    auto& main = sceneRoot(scene).addChild("Main").add<LogoMain>();

    opening::tapArea(canvas, bind(main, &LogoMain::OnClickStart), "StartButton");
    Node mark = group(canvas, "LogoPanel", {.at = Vec2{0, 60}, .size = {940, 560}});
    opening::logo(mark, {.at = Vec2{0, 40}, .size = {900, 414}});

    auto clip = std::make_shared<engine::AnimationClip>("Logo", LogoMain::kShowTime);
    clip->custom("LogoPanel",
                 {{0, 0, engine::Ease::Out}, {1.2f, 1, engine::Ease::Linear}, {4.8f, 1, engine::Ease::In}, {5.8f, 0}},
                 groupAlpha);
    clip->scale("LogoPanel", {{0, {0.96f, 0.96f}, engine::Ease::Out}, {2.f, {1, 1}}});
    canvas.add<engine::Animator>(engine::AnimatorController::single(clip));
}
