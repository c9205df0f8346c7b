#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Engine.h"

// Pictures of the screen, to be looked at: the folder MIRANOWA_SHOTS names keeps them.
namespace shots {

// The folder MIRANOWA_SHOTS names, when it names one.
inline std::optional<std::filesystem::path> folder() {
    const char* dir = std::getenv("MIRANOWA_SHOTS");
    if (!dir) return std::nullopt;
    return std::filesystem::path(dir);
}

// What the engine shows, 540 by 960 as the driver draws it.
inline engine::Bitmap picture(engine::Engine& engine) {
    engine::Painter painter;
    engine.draw(painter);
    auto renderer = engine::Renderer::offscreen({540, 960});
    renderer->render(painter, engine.canvasSize());
    return renderer->capture();
}

// Writes the picture as `file` in `where`.
inline void keep(const engine::Bitmap& picture, const std::filesystem::path& where, const std::string& file) {
    std::filesystem::create_directories(where);
    EXPECT_TRUE(engine::writePng(picture, (where / file).string())) << (where / file);
}

// Draws and keeps the screen when MIRANOWA_SHOTS asks for pictures; else draws nothing.
inline void take(engine::Engine& engine, const std::string& file) {
    if (auto where = folder()) keep(picture(engine), *where, file);
}

}  // namespace shots
