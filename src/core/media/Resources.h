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
// layouts, pictures, sounds and the textures that videos play into. The scene data registers them at start-up;
// pictures and text assets may also lie as files in the resource folder ("Json/StoryText" is Json/StoryText.json
// there, "Title/logo" Title/logo.webp or .png). What is registered comes first.
class Resources {
public:
    static void SetFolder(std::filesystem::path folder);

    static void AddTemplate(std::string path, engine::Template pattern);
    static void AddSprite(std::string path, engine::Sprite sprite);
    static void AddAudioClip(std::string path, engine::SharedAudioClip clip);

    // Null, or an empty sprite or clip, when nothing is registered under the path; nothing is logged, since some
    // callers do without.
    static const engine::Template* LoadTemplate(std::string_view path);
    static engine::Sprite LoadSprite(std::string_view path);
    static engine::SharedAudioClip LoadAudioClip(std::string_view path);
    // The text of a text asset: the file of that path with ".json" or ".txt", or as named; empty when there is none.
    static std::string LoadText(std::string_view path);

    // A picture that a video player draws into and images show; made on first use, one for each path.
    struct RenderTexture {
        std::shared_ptr<engine::LivePicture> picture;
        engine::PixelSize size;
    };
    static RenderTexture LoadRenderTexture(std::string_view path, engine::PixelSize size);
};
