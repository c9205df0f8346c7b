#pragma once

#include <array>
#include <string>
#include <string_view>

#include "scenes/Kit.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

// The test bench of the engine and the kit: one scene whose tabs show every widget and every element of the kit.
namespace gallery {

inline constexpr std::string_view kScene = "Gallery";

enum class Page { Pictures, Controls, Motion, Words, Kit, Talk };
inline constexpr std::array<std::string_view, 6> kPageNames{"画像", "操作", "動き", "文字", "キット", "会話"};
inline constexpr std::array<std::string_view, 6> kPageFiles{"pictures", "controls", "motion", "words", "kit", "talk"};

// Defines the gallery's scene. The built-in resources must be registered first.
void defineGallery(engine::SceneManager& scenes);
// Shows one page, as its tab does.
void showPage(engine::Scene& scene, Page page);

// The pages, each filling the room between the title bar and the tabs: 1080 by 1600 around its centre.
inline constexpr engine::Vec2 kPageSize{1080, 1600};
void buildPictures(kit::Node page);
void buildControls(kit::Node page);
void buildMotion(kit::Node page);
void buildWords(kit::Node page);
void buildKit(kit::Node page);
void buildTalk(kit::Node page);

// A small caption under an exhibit.
kit::Node caption(kit::Node parent, std::string text, engine::Vec2 at);
// A section's name at the top of a part of a page.
kit::Node section(kit::Node parent, std::string text, engine::Vec2 at, float width = 1000);

}  // namespace gallery
