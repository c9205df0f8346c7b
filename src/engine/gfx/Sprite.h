#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Bitmap.h"

namespace engine {

class Picture;

// The borders of a sprite that keep their size when it is stretched, in canvas units.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Slice&) const = default;
};

struct SpriteLayer {
    // Identifies the file among all bundles: layers with one key share their decoded pixels.
    std::string key;
    // Gives the bytes of a WebP or PNG file, or throws. It is called from any thread, also while the app thread goes
    // on with its frames, but never twice at once.
    std::function<std::string()> read;
    // Where the layer lies, in canvas units from the sprite's top left corner.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct SpriteDescription {
    std::string name;
    Vec2 size;
    Slice slice;
    std::vector<SpriteLayer> layers;  // bottom first
};

// A named picture with a size in canvas units. Cheap to copy, and may be empty. Nothing is decoded until it is shown.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    explicit Sprite(SpriteDescription description);
    Sprite(std::string name, Vec2 size, std::shared_ptr<const Picture> picture, Slice slice = {});

    // From a PNG or WebP file, one unit to the pixel. Empty if the bytes are no sound picture.
    static Sprite decode(std::string name, std::string bytes);
    // From an SVG drawing, rasterised at whatever size it is shown. Without a size, it takes its own at 96 pixels to
    // the inch, one unit to the pixel. Empty if the bytes are no drawing.
    static Sprite fromSvg(std::string name, const std::string& bytes, Vec2 size = {});
    // From pixels already in memory, one unit to the pixel. Empty for no pixels.
    static Sprite fromBitmap(std::string name, SharedBitmap bitmap);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    // An empty sprite has an empty name and no size.
    const std::string& name() const;
    Vec2 size() const;
    bool sliced() const;
    const std::shared_ptr<const Picture>& picture() const;

private:
    struct Data;
    const Data& data() const;

    std::shared_ptr<const Data> _data;
};

}  // namespace engine
