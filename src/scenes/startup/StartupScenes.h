#pragma once

namespace engine {
class Scene;
}

// The scenes of the start-up road, from the logo to the first-run registration.
void buildLogoScene(engine::Scene& scene);
void buildTitleScene(engine::Scene& scene);
void buildTOSScene(engine::Scene& scene);
void buildLoadAssetBundleScene(engine::Scene& scene);
void buildStoryScene(engine::Scene& scene);
void buildStartScene(engine::Scene& scene);
