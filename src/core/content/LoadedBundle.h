#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/video/VideoClip.h"

namespace engine {
class Bundle;
class Chore;
}  // namespace engine

namespace BundleUtil {

// The bundle's own table of its sprites ("_sprites.json"): each sprite's size in canvas units, its stretchable
// borders and the picture files laid over each other, so that a sprite is made without decoding anything.
struct SpriteLayerRecord {
    std::string file;
    float x = 0, y = 0, width = 0, height = 0;  // canvas units from the sprite's top left corner
};
struct SpriteRecord {
    std::string name;
    float width = 0, height = 0;
    std::array<float, 4> slice{};  // left, top, right, bottom
    std::vector<SpriteLayerRecord> layers;
};
struct SpriteTable {
    std::vector<SpriteRecord> sprites;
};
// The table by sprite name.
using SpriteIndex = std::map<std::string, SpriteRecord, std::less<>>;

template <class V>
void fields(V& v, SpriteLayerRecord& r) {
    v("file", r.file);
    v("x", r.x);
    v("y", r.y);
    v("width", r.width);
    v("height", r.height);
}
template <class V>
void fields(V& v, SpriteRecord& r) {
    v("name", r.name);
    v("width", r.width);
    v("height", r.height);
    v("slice", r.slice);
    v("layers", r.layers);
}
template <class V>
void fields(V& v, SpriteTable& r) {
    v("sprites", r.sprites);
}

// A loaded bundle and what has been taken from it. Assets once taken stay usable after the bundle is unloaded:
// they keep the archive open for as long as they live.
class LoadedBundle {
public:
    // An empty bundle (none was found) holds no assets.
    explicit LoadedBundle(std::shared_ptr<const engine::Bundle> bundle);

    bool empty() const { return _bundle == nullptr; }
    // Null when the bundle lacks the asset.
    engine::Sprite sprite(const std::string& name);
    engine::SharedAudioClip audioClip(const std::string& name);
    engine::SharedVideoClip videoClip(const std::string& name);

private:
    std::shared_ptr<const engine::Bundle> _bundle;
    // The table, once read; asking before the worker has read it waits for it, or reads it here if no worker has begun.
    const SpriteIndex& table();

    std::shared_ptr<engine::Chore> _reading;
    std::shared_ptr<SpriteIndex> _read;  // what `_reading` fills
    SpriteIndex _table;
    std::map<std::string, engine::Sprite, std::less<>> _sprites;
    std::map<std::string, std::weak_ptr<const engine::AudioClip>, std::less<>> _clips;
};

}  // namespace BundleUtil
