#include "core/media/Resources.h"

#include <map>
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

const engine::Template* Resources::LoadTemplate(std::string_view path) {
    auto* found = lookUp<engine::Template>(path);
    return found && *found ? found : nullptr;
}

engine::Sprite Resources::LoadSprite(std::string_view path) {
    auto* found = lookUp<engine::Sprite>(path);
    return found ? *found : engine::Sprite();
}

engine::SharedAudioClip Resources::LoadAudioClip(std::string_view path) {
    auto* found = lookUp<engine::SharedAudioClip>(path);
    return found ? *found : nullptr;
}

Resources::RenderTexture Resources::LoadRenderTexture(std::string_view path, engine::PixelSize size) {
    auto& entries = table<RenderTexture>();
    auto it = entries.find(path);
    if (it == entries.end())
        it = entries.emplace(std::string(path), RenderTexture{std::make_shared<engine::LivePicture>(), size}).first;
    return it->second;
}
