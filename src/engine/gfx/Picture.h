#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/gfx/Bitmap.h"

namespace engine {

class BitmapCache;

struct RasterRequest {
    Vec2 units;        // the size of the rectangle that the picture is drawn into
    PixelSize pixels;  // what that comes to on the screen
    BitmapCache& cache;
    // The pixels to a unit that `pixels` was worked out from, rounded up to whole pixels on each side; 0 when
    // unknown.
    float density = 0;
};

// Anything that can turn itself into pixels. It is asked only when a renderer shows it, so a run without a window
// never pays for decoding.
class Picture {
public:
    struct Traits {
        bool parallel = false;   // `rasterise` may run on another thread while the app thread waits; unless the
                                 // picture is `transient` or `exact`, also while it goes on, so nothing changes it
        bool reshapes = false;   // the pixels depend on `RasterRequest::units`, as those of a sliced frame do
        bool transient = false;  // changes so often that there is no point in keeping more than one bitmap
        bool exact = false;      // made at the very density of the screen, as words are: a bitmap shrunk to fit
                                 // would lose their thinnest strokes between its pixels
    };

    explicit Picture(Traits traits);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture() = default;

    // A bitmap of another size than requested is stretched; null draws nothing. Throws if the data is broken.
    virtual SharedBitmap rasterise(const RasterRequest& request) const = 0;

    const Traits& traits() const { return _traits; }
    std::uint64_t id() const { return _id; }
    std::uint64_t version() const { return _version; }

protected:
    // Makes the renderers ask again.
    void changed() { ++_version; }

private:
    Traits _traits;
    std::uint64_t _id;
    std::uint64_t _version = 0;
};

// A picture whose pixels are replaced from outside, such as the frames of a video.
class LivePicture final : public Picture {
public:
    LivePicture() : Picture({.transient = true}) {}

    void show(SharedBitmap frame) {
        _frame = std::move(frame);
        changed();
    }

    SharedBitmap rasterise(const RasterRequest&) const override { return _frame; }

private:
    SharedBitmap _frame;
};

}  // namespace engine
