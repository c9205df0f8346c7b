/*
 * Keeps one map per resource type, filled by the Add methods and searched by the Load methods.
 * Sprites and texts can also come from files under the folder given to `SetFolder`; a sprite made
 * from a file joins its map, while a text is read again on each call. Nothing is ever removed from
 * the maps, and they are not locked.
 */
#include "core/media/Resources.h"

#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/gfx/ImageDecoder.h"

namespace {

template <typename T>
std::map<std::string, T, std::less<>>& table() {
    // Each type T gets its own map, so a sprite and a sound may share a path. It is built on first
    // use, so it is ready whenever the first registration comes.
    static std::map<std::string, T, std::less<>> entries;
    return entries;
}

// The pointer leads into the map itself. It stays valid while other paths are added, but
// registering the same path again changes the value it points to.
template <typename T>
const T* lookUp(std::string_view path) {
    auto& entries = table<T>();
    auto it = entries.find(path);
    return it == entries.end() ? nullptr : &it->second;
}

std::filesystem::path& folder() {
    static std::filesystem::path path;
    return path;
}

// The file of a resource path with the first extension that exists; empty when none does. Paths that climb out of
// the folder are not resources.
std::filesystem::path resourceFile(std::string_view path, std::initializer_list<const char*> extensions) {
    // Until a folder is set, no path has a file. The test for ".." is on the plain text, so a name
    // such as "a..b" is refused as well.
    if (folder().empty() || path.empty() || path.find("..") != std::string_view::npos) return {};
    std::error_code error;
    for (const char* extension : extensions) {
        std::filesystem::path file = folder() / (std::string(path) + extension);
        // With the error code a path that cannot be examined counts as absent instead of throwing.
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

// Nothing when the file cannot be opened; a file without content gives an empty string.
std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

}  // namespace

// Sprites already kept from an earlier folder stay in their map and are still found first.
void Resources::SetFolder(std::filesystem::path path) {
    folder() = std::move(path);
}

void Resources::AddTemplate(std::string path, engine::Template pattern) {
    table<engine::Template>().insert_or_assign(std::move(path), std::move(pattern));
}

void Resources::AddSprite(std::string path, engine::Sprite sprite) {
    table<engine::Sprite>().insert_or_assign(std::move(path), std::move(sprite));
}

void Resources::AddAudioClip(std::string path, engine::SharedAudioClip clip) {
    table<engine::SharedAudioClip>().insert_or_assign(std::move(path), std::move(clip));
}

const engine::Template* Resources::LoadTemplate(std::string_view path) {
    auto* found = lookUp<engine::Template>(path);
    // An empty template counts as not registered, so callers need to test only the pointer.
    return found && *found ? found : nullptr;
}

engine::Sprite Resources::LoadSprite(std::string_view path) {
    if (auto* found = lookUp<engine::Sprite>(path)) return *found;
    // The order decides when both files exist: the .webp is taken.
    auto file = resourceFile(path, {".webp", ".png"});
    if (file.empty()) return {};
    auto bytes = readFile(file);
    auto size = bytes ? engine::imageSize(*bytes) : std::nullopt;
    engine::Sprite sprite;
    if (size) {
        // Only its size is read now. The file is decoded when the sprite is first shown, and its pixels are kept
        // in the renderer's cache with the other pictures rather than for the whole run.
        engine::Vec2 units{static_cast<float>(size->width), static_cast<float>(size->height)};
        // Captures the path, not the bytes read above, so those are freed on return. The file must
        // therefore still be there when the sprite is drawn; otherwise this throws.
        auto read = [file] {
            auto again = readFile(file);
            if (!again) throw std::runtime_error(file.string() + " cannot be read");
            return std::move(*again);
        };
        // One layer covers the whole sprite, one unit to the pixel: a file of 640 x 360 gives a
        // sprite of 640 x 360 units.
        sprite = engine::Sprite(engine::SpriteDescription{
            std::string(path), units, {}, {{"resource:" + file.string(), read, 0, 0, units.x, units.y}}});
    } else {
        engine::logWarning("Resources: {} is no picture", file.string());
    }
    // Kept, so that every screen shares one sprite and its cached pixels.
    table<engine::Sprite>().insert_or_assign(std::string(path), sprite);
    // A file that is no picture is kept as an empty sprite, so its warning comes once. A path
    // without a file returned earlier and is tried again next time.
    return sprite;
}

engine::SharedAudioClip Resources::LoadAudioClip(std::string_view path) {
    auto* found = lookUp<engine::SharedAudioClip>(path);
    return found ? *found : nullptr;
}

std::string Resources::LoadText(std::string_view path) {
    auto file = resourceFile(path, {".json", ".txt", ""});
    if (file.empty()) return {};
    return readFile(file).value_or(std::string());
}

// The size counts only on the first call for a path; later calls get the same picture with the
// size it was made with, whatever they pass.
Resources::RenderTexture Resources::LoadRenderTexture(std::string_view path, engine::PixelSize size) {
    auto& entries = table<RenderTexture>();
    auto it = entries.find(path);
    if (it == entries.end())
        it = entries.emplace(std::string(path), RenderTexture{std::make_shared<engine::LivePicture>(), size}).first;
    return it->second;
}
