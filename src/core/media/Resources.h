#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Picture.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"

// What ships with the app itself rather than in the content bundles, by path ("_Dialog/prefabs/DialogInfo"):
// layouts, pictures, sounds, texts and the textures that videos play into. The scene data registers some at
// start-up; the rest are files of the app's resource folder, found by the path without its extension
// ("Json/CatTalkData" is Json/CatTalkData.json there, "Cat/cat_walk_0" is Cat/cat_walk_0.webp).
class Resources {
public:
    static void AddTemplate(std::string path, engine::Template pattern);
    static void AddSprite(std::string path, engine::Sprite sprite);
    static void AddAudioClip(std::string path, engine::SharedAudioClip clip);
    static void AddText(std::string path, std::string text);
    // Where the resource files lie; the app sets it at start-up. Without one only what is registered is found.
    static void SetFolder(std::filesystem::path folder);

    // Null, or an empty sprite or clip, when nothing is registered under the path; nothing is logged, since some
    // callers do without.
    static const engine::Template* LoadTemplate(std::string_view path);
    static engine::Sprite LoadSprite(std::string_view path);
    static engine::SharedAudioClip LoadAudioClip(std::string_view path);
    // A text resource: registered, or the file with the extension ".json" or ".txt"; empty when there is none.
    static std::string LoadText(std::string_view path);

    // A picture that a video player draws into and images show; made on first use, one for each path.
    struct RenderTexture {
        std::shared_ptr<engine::LivePicture> picture;
        engine::PixelSize size;
    };
    static RenderTexture LoadRenderTexture(std::string_view path, engine::PixelSize size);
};
