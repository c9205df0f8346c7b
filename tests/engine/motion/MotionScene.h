#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Log.h"

#include "engine/motion/AnimationTargets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

// An engine with one loaded scene that the test builds, stepped frame by frame in virtual time.
struct MotionScene {
    explicit MotionScene(std::function<void(Object& root)> build, EngineOptions options = {}) : engine(options) {
        Log::resetErrorCount();
        engine.scenes().define("Test", [build = std::move(build)](Scene& scene) { build(scene.root()); });
        engine.scenes().load("Test");
        engine.frame(0);
    }

    ~MotionScene() { EXPECT_EQ(Log::errorCount(), 0); }

    Object& find(std::string_view path) { return *engine.scenes().active()->root().find(path); }

    // Runs frames of `dt` seconds until `seconds` have passed.
    void run(double seconds, double dt = 1.0 / 30) {
        for (double t = 0; t < seconds - 1e-9; t += dt) engine.frame(dt);
    }

    Engine engine;
};

// What a widget offers to clips: a colour, an opacity and a sprite.
struct Swatch : Component, Tintable, Fadable, SpriteHolder {
    Color color() const override { return tint; }
    void setColor(Color c) override { tint = c; }
    float alpha() const override { return opacity; }
    void setAlpha(float a) override { opacity = a; }
    const Sprite& sprite() const override { return shown; }
    void setSprite(Sprite s) override { shown = std::move(s); }

    Color tint = kWhite;
    float opacity = 1;
    Sprite shown;
};

}  // namespace engine::testing
