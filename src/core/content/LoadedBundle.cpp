/*
 * Hands out sprites and clips by name from one bundle. The constructor starts a worker that parses
 * the sprite table into `_read`; the first sprite not yet cached goes through `table()`, which
 * waits for that worker and moves the result into `_table`. Sprites are then cached by value,
 * audio clips only by weak reference, and video clips not at all.
 */
#include "core/content/LoadedBundle.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/bundle/Bundle.h"
#include "engine/json/Json.h"

namespace BundleUtil {

namespace {

constexpr std::string_view kSpriteTable = "_sprites.json";

// Tells a picture by its last extension in any letter case: "Face.PNG" gives ".png" and passes,
// while a name without a dot does not.
bool isPicture(const std::string& entry) {
    auto dot = entry.rfind('.');
    if (dot == std::string::npos) return false;
    std::string extension = entry.substr(dot);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".webp" || extension == ".png";
}

}  // namespace

namespace {

// A bundle without the table gives an empty index silently; an unreadable table gives one too, but
// with a warning. Either way `sprite()` falls back to the single picture files.
SpriteIndex readSpriteTable(const engine::Bundle& bundle) {
    SpriteIndex index;
    const auto& names = bundle.names();
    if (std::find(names.begin(), names.end(), kSpriteTable) == names.end()) return index;
    auto text = bundle.read(kSpriteTable);
    SpriteTable table;
    std::string error;
    if (!text || !engine::fromJson(*text, table, &error)) {
        engine::logWarning("{}: the table of sprites cannot be read: {}", bundle.file().string(), error);
        return index;
    }
    // The key is a copy of the name, so moving the record into the value does not spoil it. Of two
    // records with the same name the first stays.
    for (SpriteRecord& record : table.sprites) index.emplace(record.name, std::move(record));
    return index;
}

}  // namespace

LoadedBundle::LoadedBundle(std::shared_ptr<const engine::Bundle> bundle) : _bundle(std::move(bundle)) {
    if (!_bundle) return;
    // The table of the largest bundles takes tens of milliseconds to read: it is read on a worker while the other
    // bundles download, and waited for only if a sprite is wanted before it is done.
    _read = std::make_shared<SpriteIndex>();
    // The task holds its own shares of the index and the bundle, so it can still finish after this
    // object is gone.
    _reading = engine::Chore::start(engine::Workers::shared(),
                                    [read = _read, bundle = _bundle] { *read = readSpriteTable(*bundle); });
}

// Settles the reading once: `_reading` is reset whether it succeeded or threw, so a failure is
// logged a single time and later calls return the empty `_table` at once. Until `finish()`
// returns, `_read` belongs to the worker and must not be touched.
const SpriteIndex& LoadedBundle::table() {
    if (_reading) {
        try {
            _reading->finish();
            _table = std::move(*_read);
        } catch (const std::exception& e) {
            engine::logWarning("{}: the table of sprites cannot be read: {}", _bundle->file().string(), e.what());
        }
        _reading.reset();
        _read.reset();
    }
    return _table;
}

engine::Sprite LoadedBundle::sprite(const std::string& name) {
    if (!_bundle || name.empty()) return {};
    if (auto found = _sprites.find(name); found != _sprites.end()) return found->second;
    engine::Sprite sprite;
    if (auto record = table().find(name); record != table().end()) {
        engine::SpriteDescription description{name, {record->second.width, record->second.height}, {}, {}};
        const auto& s = record->second.slice;
        description.slice = {s[0], s[1], s[2], s[3]};
        for (const SpriteLayerRecord& layer : record->second.layers) {
            // Read when first drawn, not now: a screen takes far more sprites than it shows at once.
            auto bundle = _bundle;
            // Copied out of the record, because the sprite may outlive `_table` and read its
            // layers later.
            std::string file = layer.file;
            description.layers.push_back({_bundle->file().string() + ":" + file,
                                          [bundle, file] {
                                              auto bytes = bundle->read(file);
                                              if (!bytes) throw std::runtime_error(file + " is not in the bundle");
                                              return std::move(*bytes);
                                          },
                                          layer.x, layer.y, layer.width, layer.height});
        }
        sprite = engine::Sprite(std::move(description));
    } else if (auto entry = _bundle->find(name); entry && isPicture(*entry)) {
        // A bundle made without a table of sprites: the picture is its own size, one unit to the pixel.
        if (auto bytes = _bundle->read(*entry)) sprite = engine::Sprite::decode(name, std::move(*bytes));
    }
    // Only a sprite that was made is cached; a missing name is looked up again on each request.
    if (sprite) _sprites.emplace(name, sprite);
    return sprite;
}

engine::SharedAudioClip LoadedBundle::audioClip(const std::string& name) {
    if (!_bundle || name.empty()) return nullptr;
    // The weak entry shares a clip while someone still holds it. Once the last holder lets go, the
    // lock fails, and the clip is decoded again and its entry replaced.
    if (auto found = _clips.find(name); found != _clips.end())
        if (auto clip = found->second.lock()) return clip;
    auto bytes = _bundle->readShared(name);
    if (!bytes) return nullptr;
    auto clip = engine::AudioClip::decode(name, std::move(bytes));
    _clips[name] = clip;
    return clip;
}

engine::SharedVideoClip LoadedBundle::videoClip(const std::string& name) {
    if (!_bundle || name.empty()) return nullptr;
    auto bytes = _bundle->readShared(name);
    if (!bytes) return nullptr;
    return engine::VideoClip::fromBytes(name, std::move(bytes));
}

}  // namespace BundleUtil
