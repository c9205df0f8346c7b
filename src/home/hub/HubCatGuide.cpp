/*
 * Puts a copy of a cat template into the active scene and gives its controller the lines for a
 * place. Provide registers the guide with the engine; Show then does all the work in one call and
 * destroys the copy again when it has no controller or the place has no lines.
 */
#include "home/hub/HubCatGuide.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "home/hub/CatController.h"
#include "home/hub/CatData.h"

void HubCatGuide::Provide(engine::Engine& engine, engine::Template houseCat) {
    engine.provide<CatGuide>(std::make_shared<HubCatGuide>(std::move(houseCat)));
}

void HubCatGuide::Show(CatMessageLocation location, const engine::Template& catPref) {
    auto& engine = engine::Engine::current();
    auto* scene = engine.scenes().active();
    const engine::Template& pattern = catPref ? catPref : _houseCat;
    if (!scene || !pattern) {
        engine::engineError("The cat guide has {} to appear in", scene ? "no template" : "no scene");
        return;
    }
    engine::Object& root = scene->root();
    engine::Object& cat = engine::instantiate(pattern, root);
    // Over the screen, under the screen's fade.
    if (auto* fade = root.find("FadeCanvas")) cat.setSiblingIndex(fade->siblingIndex());

    auto* controller = cat.get<CatController>();
    if (!controller) {
        engine::engineError("The cat template {} has no CatController", pattern.name);
        cat.destroy();
        return;
    }
    CatData data;
    const auto* lines = data.GetTalkList(location);
    if (!lines) {
        engine::engineError("The cat has no lines for place {}", static_cast<int>(location));
        cat.destroy();
        return;
    }
    // The lines go in, in the table's order, before the animation is started.
    for (const auto& line : *lines) controller->AddMessage(line);
    controller->PlayCatAnimation();
}
