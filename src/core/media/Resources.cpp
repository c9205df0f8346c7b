#include "core/media/Resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

namespace {

template <typename T>
std::map<std::string, T, std::less<>>& table() {
    static std::map<std::string, T, std::less<>> entries;
    return entries;
}

template <typename T>
const T* lookUp(std::string_view path) {
    auto& entries = table<T>();
    auto it = entries.find(path);
    return it == entries.end() ? nullptr : &it->second;
}

std::filesystem::path& folder() {
    static std::filesystem::path where;
    return where;
}

// The bytes of the first file of the resource folder that has the path with one of the extensions.
std::optional<std::string> readFile(std::string_view path, std::initializer_list<const char*> extensions) {
    // A path is a name inside the folder, never a way out of it.
    if (folder().empty() || path.empty() || path.find("..") != std::string_view::npos || path.front() == '/')
        return std::nullopt;
    for (const char* extension : extensions) {
        std::ifstream in(folder() / (std::string(path) + extension), std::ios::binary);
        if (in) return std::string(std::istreambuf_iterator<char>(in), {});
    }
    return std::nullopt;
}

}  // namespace

void Resources::AddTemplate(std::string path, engine::Template pattern) {
    table<engine::Template>().insert_or_assign(std::move(path), std::move(pattern));
}

void Resources::AddSprite(std::string path, engine::Sprite sprite) {
    table<engine::Sprite>().insert_or_assign(std::move(path), std::move(sprite));
}

void Resources::AddAudioClip(std::string path, engine::SharedAudioClip clip) {
    table<engine::SharedAudioClip>().insert_or_assign(std::move(path), std::move(clip));
}

void Resources::AddText(std::string path, std::string text) {
    table<std::string>().insert_or_assign(std::move(path), std::move(text));
}

void Resources::SetFolder(std::filesystem::path where) {
    folder() = std::move(where);
}

const engine::Template* Resources::LoadTemplate(std::string_view path) {
    auto* found = lookUp<engine::Template>(path);
    return found && *found ? found : nullptr;
}

engine::Sprite Resources::LoadSprite(std::string_view path) {
    if (auto* found = lookUp<engine::Sprite>(path)) return *found;
    // Decoded once; a picture that is not there is remembered as missing too.
    engine::Sprite sprite;
    if (auto bytes = readFile(path, {".webp", ".png"})) {
        auto slash = path.rfind('/');
        sprite = engine::Sprite::decode(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)),
                                        std::move(*bytes));
    }
    if (!folder().empty()) table<engine::Sprite>().emplace(std::string(path), sprite);
    return sprite;
}

engine::SharedAudioClip Resources::LoadAudioClip(std::string_view path) {
    auto* found = lookUp<engine::SharedAudioClip>(path);
    return found ? *found : nullptr;
}

std::string Resources::LoadText(std::string_view path) {
    if (auto* found = lookUp<std::string>(path)) return *found;
    return readFile(path, {".json", ".txt", ""}).value_or(std::string());
}

Resources::RenderTexture Resources::LoadRenderTexture(std::string_view path, engine::PixelSize size) {
    auto& entries = table<RenderTexture>();
    auto it = entries.find(path);
    if (it == entries.end())
        it = entries.emplace(std::string(path), RenderTexture{std::make_shared<engine::LivePicture>(), size}).first;
    return it->second;
}
