/*
 * Draws a sprite or a free picture in its object's rectangle, whole or cut down to a part.
 * Image::Draw picks the sprite, tint and rectangle, mirrors the painter's transform if asked, and
 * then takes a radial, a straight or a plain path. The radial path hands its settings to a cached
 * picture, which rasterises the sprite's picture and scales its pixels by how far the wedge covers
 * them. The straight path leaves the pixels alone and passes the painter a smaller part rectangle.
 * RawImage has no fill and picks its part by uvRect.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Painter.h"
#include "engine/scene/Object.h"

namespace engine {

// A picture seen through a pie-shaped window that opens clockwise or counter-clockwise from one direction.
class RadialFillPicture final : public Picture {
public:
    // Not parallel: the picture inside may not allow that.
    RadialFillPicture() : Picture({.parallel = false, .reshapes = true}) {}

    void set(std::shared_ptr<const Picture> inner, float amount, Image::FillOrigin origin, bool clockwise) {
        // Image::Draw calls this on every radial draw, so equal settings return before changed()
        // is reached. The inner picture is compared by pointer, not by content.
        if (inner == _inner && amount == _amount && origin == _origin && clockwise == _clockwise) return;
        _inner = std::move(inner);
        _amount = amount;
        _origin = origin;
        _clockwise = clockwise;
        changed();
    }

    SharedBitmap rasterise(const RasterRequest& request) const override {
        SharedBitmap source;
        if (_inner) {
            source = _inner->rasterise(request);
        } else if (request.pixels.width > 0 && request.pixels.height > 0) {
            // With no inner picture the wedge is cut from solid white, which leaves the colour to
            // the tint that Draw passes.
            source = std::make_shared<Bitmap>(request.pixels, 0xffffffffu);
        }
        // A full wedge hands on the source bitmap itself, without a copy. A null source also
        // leaves here, so the code below can dereference it.
        if (!source || _amount >= 1) return source;

        // The cut is made in a copy, since the source may be held elsewhere. Its edges and its
        // cut-away part are see-through, hence opaque is cleared.
        auto out = std::make_shared<Bitmap>(*source);
        out->opaque = false;
        const int w = out->size.width, h = out->size.height;
        constexpr float kTurn = 6.2831853f;
        // The first ray as a unit vector with y up. Bitmap rows run downwards, which is why dy
        // below is flipped.
        const Vec2 start = _origin == Image::FillOrigin::Left    ? Vec2{-1, 0}
                           : _origin == Image::FillOrigin::Right ? Vec2{1, 0}
                           : _origin == Image::FillOrigin::Top   ? Vec2{0, 1}
                                                                 : Vec2{0, -1};
        const float limit = std::max(0.f, _amount) * kTurn;
        for (int y = 0; y < h; ++y) {
            std::uint32_t* row = out->row(y);
            for (int x = 0; x < w; ++x) {
                // Angles are measured in the rectangle's own proportions, so the sweep is even on a stretched image.
                float dx = (x + 0.5f) / w - 0.5f, dy = 0.5f - (y + 0.5f) / h;
                // The cross and dot products give the signed angle from the first ray,
                // counter-clockwise positive. From Top, a pixel straight to the right gives -1.57;
                // clockwise turns that into 1.57, the limit for an amount of 0.25.
                float ccw = std::atan2(start.x * dy - start.y * dx, start.x * dx + start.y * dy);
                float angle = _clockwise ? -ccw : ccw;
                // Brings the angle into 0 to a full turn, so a pixel just behind the first ray
                // counts as nearly a whole turn away and stays outside a small wedge.
                if (angle < 0) angle += kTurn;
                // Soften both straight edges over about one pixel.
                float radius = std::hypot(dx * w, dy * h);
                // Angle times radius is an arc length in pixels. A pixel centre right on the far
                // edge gets 0.5, one a quarter of a pixel inside gets 0.75, and half a pixel or
                // more inside gets 1.
                float cover =
                    std::clamp(0.5f + (limit - angle) * radius, 0.f, 1.f) * std::clamp(0.5f + angle * radius, 0.f, 1.f);
                if (cover >= 1) continue;
                std::uint32_t p = row[x];
                auto scale = [cover](std::uint32_t c) { return static_cast<std::uint32_t>(c * cover + 0.5f); };
                // Alpha and colour shrink together, as premultiplied pixels need. At a cover of
                // 0.5 a channel of 255 becomes 128.
                row[x] = scale(p >> 24) << 24 | scale((p >> 16) & 0xff) << 16 | scale((p >> 8) & 0xff) << 8 |
                         scale(p & 0xff);
            }
        }
        return out;
    }

private:
    std::shared_ptr<const Picture> _inner;
    float _amount = 1;
    Image::FillOrigin _origin = Image::FillOrigin::Bottom;
    bool _clockwise = true;
};

Image::~Image() = default;

Rect Image::drawnRect() const {
    Rect r = object().localRect();
    const Sprite& s = shownSprite();
    // Sprites without a positive size fall back to the full rectangle, which also keeps zero out
    // of the divisions below.
    if (!preserveAspect || !s || s.size().x <= 0 || s.size().y <= 0 || r.empty()) return r;
    float aspect = s.size().x / s.size().y;
    // The tighter side decides. A 200 by 100 sprite has an aspect of 2, so in a 100 by 100
    // rectangle the width limits it and it becomes 100 by 50.
    Vec2 size = r.width / r.height > aspect ? Vec2{r.height * aspect, r.height} : Vec2{r.width, r.width / aspect};
    return Rect::centred(r.centre(), size);
}

void Image::Draw(Painter& painter) const {
    const Sprite& s = shownSprite();
    Color c = color * stateTint;
    Rect r = drawnRect();
    if (c.a <= 0 || r.empty()) return;

    // The flip changes the painter's own state, so each path below must run on to the restore at
    // the end; an early return would leave later drawing mirrored.
    Painter::State saved = painter.state;
    if (flipX) painter.state.transform = painter.state.transform * Affine::scale({-1, 1});

    if (type == Type::Filled && fillMethod == FillMethod::Radial) {
        if (fillAmount > 0) {
            // Made at the first radial draw and kept, so that set() can compare with the previous
            // settings.
            if (!_radial) _radial = std::make_shared<RadialFillPicture>();
            _radial->set(s ? s.picture() : nullptr, fillAmount, fillOrigin, fillClockwise);
            painter.picture(_radial, r, {.tint = c});
        }
    } else if (type == Type::Filled) {
        float amount = clamp01(fillAmount);
        Rect part = r;
        // An origin that does not suit the method counts as the low end: Horizontal starts at the
        // left unless it is Right, Vertical at the bottom unless it is Top. A width of 200 at 0.25
        // from the right shows the last 50.
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * amount;
            if (fillOrigin == FillOrigin::Right) part.x = r.right() - part.width;
        } else {
            part.height = r.height * amount;
            if (fillOrigin == FillOrigin::Top) part.y = r.top() - part.height;
        }
        if (amount > 0) {
            // The sprite is still laid out over all of r and merely cut to the part, so it does
            // not squash as the amount falls.
            if (s)
                painter.sprite(s, r, {.tint = c, .part = part});
            else
                painter.fill(part, c);
        }
    } else if (s) {
        painter.sprite(s, r, {.tint = c});
    } else {
        painter.fill(r, c);
    }
    painter.state = saved;
}

bool Image::HitTest(Vec2 local) const {
    // Tests the whole rectangle, not drawnRect, so margins left by preserveAspect and the unfilled
    // part take pointers too.
    return raycastTarget && object().localRect().contains(local);
}

void RawImage::Draw(Painter& painter) const {
    Rect r = object().localRect();
    if (color.a <= 0 || r.empty()) return;
    if (!picture) {
        painter.fill(r, color);
        return;
    }
    // An empty uvRect counts as the whole picture, which also keeps the divisions below from
    // dividing by zero.
    if (uvRect == Rect{0, 0, 1, 1} || uvRect.empty()) {
        painter.picture(picture, r, {.tint = color});
        return;
    }
    // The whole picture is laid out so that the chosen part covers the rectangle, then cut to the rectangle.
    Rect whole{0, 0, r.width / uvRect.width, r.height / uvRect.height};
    // For the right half, uvRect {0.5, 0, 0.5, 1}, in a rectangle from 0 to 100, whole is 200 wide
    // and starts at -100, so that half lands on 0 to 100.
    whole.x = r.x - uvRect.x * whole.width;
    whole.y = r.y - uvRect.y * whole.height;
    painter.picture(picture, whole, {.tint = color, .part = r});
}

bool RawImage::HitTest(Vec2 local) const {
    return raycastTarget && object().localRect().contains(local);
}

}  // namespace engine
