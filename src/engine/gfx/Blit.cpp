#include "engine/gfx/Blit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// x * y / 255, rounded, for channels.
inline std::uint32_t mul255(std::uint32_t x, std::uint32_t y) {
    std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Every channel of `p` times `f` / 255.
inline std::uint32_t scaled(std::uint32_t p, std::uint32_t f) {
    std::uint32_t rb = (p & 0x00ff00ffu) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t ag = ((p >> 8) & 0x00ff00ffu) * f + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

inline std::uint32_t tinted(std::uint32_t p, std::uint32_t ta, std::uint32_t tr, std::uint32_t tg, std::uint32_t tb) {
    return mul255(p >> 24, ta) << 24 | mul255(p >> 16 & 0xff, tr) << 16 | mul255(p >> 8 & 0xff, tg) << 8 |
           mul255(p & 0xff, tb);
}

inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    std::uint32_t a = s >> 24;
    if (a == 255) return s;
    if (a == 0) return d;
    return (s + scaled(d, 255 - a)) | 0xff000000u;
}

inline std::uint32_t added(std::uint32_t s, std::uint32_t d) {
    auto channel = [&](int shift) { return std::min<std::uint32_t>(255, (s >> shift & 0xff) + (d >> shift & 0xff)); };
    return 0xff000000u | channel(16) << 16 | channel(8) << 8 | channel(0);
}

enum class Mode { Copy, Over, OverFaded, OverTinted, Add };

template <Mode mode>
void row(std::uint32_t* d, const std::uint32_t* s, const int* xs, int n, bool contiguous, std::uint32_t tint) {
    std::uint32_t ta = tint >> 24, tr = tint >> 16 & 0xff, tg = tint >> 8 & 0xff, tb = tint & 0xff;
    if constexpr (mode == Mode::Copy) {
        if (contiguous) {
            std::memcpy(d, s + xs[0], static_cast<std::size_t>(n) * sizeof *d);
            return;
        }
        for (int k = 0; k < n; ++k) d[k] = s[xs[k]];
    } else if constexpr (mode == Mode::Over) {
        if (contiguous) {
            s += xs[0];
            for (int k = 0; k < n; ++k) d[k] = over(s[k], d[k]);
            return;
        }
        for (int k = 0; k < n; ++k) d[k] = over(s[xs[k]], d[k]);
    } else if constexpr (mode == Mode::OverFaded) {
        // A white tint that only fades: every channel scales alike.
        for (int k = 0; k < n; ++k) {
            std::uint32_t p = s[xs[k]];
            if (p >> 24) d[k] = over(scaled(p, ta), d[k]);
        }
    } else if constexpr (mode == Mode::OverTinted) {
        for (int k = 0; k < n; ++k) {
            std::uint32_t p = s[xs[k]];
            if (p >> 24) d[k] = over(tinted(p, ta, tr, tg, tb), d[k]);
        }
    } else {
        for (int k = 0; k < n; ++k) {
            std::uint32_t p = s[xs[k]];
            if (p) d[k] = added(tinted(p, ta, tr, tg, tb), d[k]);
        }
    }
}

// The first pixel whose centre lies at or past `edge`.
int firstCentre(float edge) {
    return static_cast<int>(std::ceil(edge - 0.5f));
}

}  // namespace

void blit(const BlitTarget& target, const Bitmap& source, PixelRect from, float toX, float toY, float toWidth,
          float toHeight, PixelRect clip, const BlitOptions& options) {
    from.width = std::min(from.width, source.size.width - from.x);
    from.height = std::min(from.height, source.size.height - from.y);
    if (from.x < 0 || from.y < 0 || from.empty() || !(toWidth > 0) || !(toHeight > 0)) return;
    if (source.pixels.size() < static_cast<std::size_t>(source.size.width) * source.size.height) return;
    if (options.tint >> 24 == 0 && !options.additive) return;

    int x0 = std::max({firstCentre(toX), clip.x, 0});
    int x1 = std::min({firstCentre(toX + toWidth), clip.right(), target.size.width});
    int y0 = std::max({firstCentre(toY), clip.y, 0});
    int y1 = std::min({firstCentre(toY + toHeight), clip.bottom(), target.size.height});
    if (x0 >= x1 || y0 >= y1) return;

    // The source column of each target column, sampled at the pixels' centres.
    thread_local std::vector<int> columns;
    int n = x1 - x0;
    columns.resize(static_cast<std::size_t>(n));
    double stepX = double(from.width) / toWidth;
    for (int k = 0; k < n; ++k) {
        int u = std::clamp(static_cast<int>((x0 + k + 0.5 - toX) * stepX), 0, from.width - 1);
        columns[static_cast<std::size_t>(k)] = from.x + (options.mirrored ? from.width - 1 - u : u);
    }
    bool contiguous = !options.mirrored && columns.back() - columns.front() == n - 1;

    std::uint32_t fade = options.tint >> 24;
    Mode mode = options.additive                     ? Mode::Add
                : options.tint == 0xffffffffu        ? (source.opaque ? Mode::Copy : Mode::Over)
                : options.tint == fade * 0x01010101u ? Mode::OverFaded
                                                     : Mode::OverTinted;
    auto draw = mode == Mode::Copy         ? &row<Mode::Copy>
                : mode == Mode::Over       ? &row<Mode::Over>
                : mode == Mode::OverFaded  ? &row<Mode::OverFaded>
                : mode == Mode::OverTinted ? &row<Mode::OverTinted>
                                           : &row<Mode::Add>;
    double stepY = double(from.height) / toHeight;
    for (int y = y0; y < y1; ++y) {
        int v = std::clamp(static_cast<int>((y + 0.5 - toY) * stepY), 0, from.height - 1);
        int sy = from.y + (options.upsideDown ? from.height - 1 - v : v);
        std::uint32_t* d = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + x0;
        draw(d, source.row(sy), columns.data(), n, contiguous, options.tint);
    }
}

}  // namespace engine
