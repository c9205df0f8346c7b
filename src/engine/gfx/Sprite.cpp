/*
 * Builds sprites from layers, image bytes, SVG text or finished pixels, and answers questions
 * about them. Each way in ends in one shared, constant data block, with the picture wrapped for
 * slicing if any border is set. Copies of a sprite share that block, and the getters read through
 * one accessor that also serves empty sprites.
 */
#include "engine/gfx/Sprite.h"

#include "engine/base/Log.h"
#include "engine/gfx/ImageDecoder.h"
#include "engine/gfx/LayeredPicture.h"
#include "engine/gfx/SlicedPicture.h"
#include "engine/gfx/StillPicture.h"
#include "engine/gfx/SvgPicture.h"

namespace engine {

// Sprites compare by the address of this block, so two decoded from the same bytes are unequal
// while copies are equal.
struct Sprite::Data {
    std::string name;
    Vec2 size;
    Slice slice;
    std::shared_ptr<const Picture> picture;
};

namespace {

std::shared_ptr<const Picture> sliceIfNeeded(std::shared_ptr<const Picture> picture, Vec2 size, Slice slice) {
    // The null check must come first, since the slicing wrapper reads the inner picture's traits
    // as it is built.
    if (!picture || slice == Slice{}) return picture;
    return std::make_shared<SlicedPicture>(std::move(picture), size, slice);
}

}  // namespace

Sprite::Sprite(SpriteDescription description) {
    std::shared_ptr<const Picture> picture;
    // Without layers the picture stays null, yet the sprite still gets a data block and so counts
    // as not empty.
    if (!description.layers.empty())
        picture = std::make_shared<LayeredPicture>(description.size, std::move(description.layers));
    _data = std::make_shared<Data>(Data{std::move(description.name), description.size, description.slice,
                                        sliceIfNeeded(std::move(picture), description.size, description.slice)});
}

Sprite::Sprite(std::string name, Vec2 size, std::shared_ptr<const Picture> picture, Slice slice)
    : _data(
          std::make_shared<Data>(Data{std::move(name), size, slice, sliceIfNeeded(std::move(picture), size, slice)})) {}

Sprite Sprite::decode(std::string name, std::string bytes) {
    auto bitmap = std::make_shared<Bitmap>();
    std::string error;
    if (!decodeImage(bytes, *bitmap, error)) {
        logWarning("The picture {} cannot be shown: {}", name, error);
        return {};
    }
    // The size is read before the bitmap is moved into the picture.
    Vec2 size{static_cast<float>(bitmap->size.width), static_cast<float>(bitmap->size.height)};
    return Sprite(std::move(name), size, std::make_shared<StillPicture>(std::move(bitmap)));
}

Sprite Sprite::fromSvg(std::string name, const std::string& bytes, Vec2 size) {
    std::string error;
    auto picture = SvgPicture::parse(bytes, error);
    if (!picture) {
        logWarning("The drawing {} cannot be shown: {}", name, error);
        return {};
    }
    // One missing side replaces both: 200 by 0 becomes the drawing's own size, not 200 wide.
    if (size.x <= 0 || size.y <= 0) size = picture->size();
    return Sprite(std::move(name), size, std::move(picture));
}

Sprite Sprite::fromBitmap(std::string name, SharedBitmap bitmap) {
    if (!bitmap || bitmap->pixels.empty()) return {};
    Vec2 size{static_cast<float>(bitmap->size.width), static_cast<float>(bitmap->size.height)};
    return Sprite(std::move(name), size, std::make_shared<StillPicture>(std::move(bitmap)));
}

// The static block lets the getters return references even for an empty sprite. Otherwise a
// reference lasts only as long as some sprite holds the block.
const Sprite::Data& Sprite::data() const {
    static const Data empty;
    return _data ? *_data : empty;
}

const std::string& Sprite::name() const {
    return data().name;
}
Vec2 Sprite::size() const {
    return data().size;
}
bool Sprite::sliced() const {
    return data().slice != Slice{};
}
const std::shared_ptr<const Picture>& Sprite::picture() const {
    return data().picture;
}

}  // namespace engine
