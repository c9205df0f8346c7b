/*
 * Draws bitmaps and plain colours onto a target of 32-bit premultiplied pixels, upright or as a
 * parallelogram. A call first cuts its area down to the target pixels whose centres it covers,
 * then works row by row: bitmaps are sampled at the nearest pixel through a table of source
 * indices and handed to a row function picked once per call, while colours go through fillSpan.
 * The vector code does whole groups of pixels and reports how many, and plain loops finish the row
 * with the same arithmetic. Blended pixels are written with full alpha, so the target is treated
 * as opaque.
 */
#include "engine/gfx/Blit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// Eight pixels at a time where the processor can, chosen as the program runs.
#define MIRANOWA_WIDE_BLITS 1
// Compiles just the marked functions for AVX2, so the rest still runs on processors without it;
// they may be called only after wideBlits has said yes.
#define MIRANOWA_WIDE __attribute__((target("avx2")))
#endif

namespace engine {
namespace {

// x * y / 255, rounded, for channels.
inline std::uint32_t mul255(std::uint32_t x, std::uint32_t y) {
    // Exact without a division: 255 * 255 + 128 is 65153, adding its upper byte 254 makes 65407,
    // and the shift leaves 255.
    std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Every channel of `p` times `f` / 255.
inline std::uint32_t scaled(std::uint32_t p, std::uint32_t f) {
    // Two channels share one word, each with eight empty bits above it. A product with its
    // rounding is at most 65153 and so cannot carry into the neighbour, as long as `f` is at most
    // 255.
    std::uint32_t rb = (p & 0x00ff00ffu) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    std::uint32_t ag = ((p >> 8) & 0x00ff00ffu) * f + 0x00800080u;
    // Alpha and green already stand where they belong, so masking replaces the last shift.
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

inline std::uint32_t tinted(std::uint32_t p, std::uint32_t ta, std::uint32_t tr, std::uint32_t tg, std::uint32_t tb) {
    return mul255(p >> 24, ta) << 24 | mul255(p >> 16 & 0xff, tr) << 16 | mul255(p >> 8 & 0xff, tg) << 8 |
           mul255(p & 0xff, tb);
}

// Source over an opaque destination. For 0x80800000 on 0xff0000ff, `a` is 128, the blue below
// keeps 127, and the result is 0xff80007f. The sum needs no clamping because a premultiplied
// channel is at most `a` and the scaled one at most 255 - a.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    std::uint32_t a = s >> 24;
    if (a == 255) return s;
    if (a == 0) return d;
    return (s + scaled(d, 255 - a)) | 0xff000000u;
}

// Adds light: alpha is ignored, and each colour channel stops at 255 instead of running over into
// the next.
inline std::uint32_t added(std::uint32_t s, std::uint32_t d) {
    auto channel = [&](int shift) { return std::min<std::uint32_t>(255, (s >> shift & 0xff) + (d >> shift & 0xff)); };
    return 0xff000000u | channel(16) << 16 | channel(8) << 8 | channel(0);
}

enum class Mode { Copy, Over, OverFaded, OverTinted, Add };

#if defined(__SSE2__)

// x / 255, rounded, in each 16-bit lane; x at most 255 * 255.
inline __m128i div255(__m128i x) {
    // The largest sum, 65153 + 254 = 65407, still fits an unsigned lane; the shifts must be
    // logical, since such a lane is negative when read as signed.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Four pixels over four, the source's channels first scaled by the 16-bit lanes of `fade` (blue, green, red, alpha,
// twice) when `faded`; as `over` does.
template <bool faded>
inline void over4(std::uint32_t* d, __m128i s, __m128i fade) {
    const __m128i zero = _mm_setzero_si128();
    if constexpr (faded) {
        __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), fade));
        __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), fade));
        s = _mm_packus_epi16(lo, hi);
    }
    __m128i alpha = _mm_srli_epi32(s, 24);
    // Four clear pixels leave the target unwritten, and four solid ones below replace it unread.
    // Mixed groups need no special case: a rest of 255 keeps the pixel below exactly and a rest of
    // 0 drops it.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) return;
    auto* at = reinterpret_cast<__m128i*>(d);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xffff) {
        _mm_storeu_si128(at, s);
        return;
    }
    // 255 - alpha is copied into both halves of its 32-bit lane, and the unpacking below doubles
    // it again, giving one factor per channel: alpha 0x40 becomes 0x00bf00bf.
    __m128i rest = _mm_sub_epi32(_mm_set1_epi32(255), alpha);
    rest = _mm_or_si128(rest, _mm_slli_epi32(rest, 16));
    __m128i under = _mm_loadu_si128(at);
    __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(under, zero), _mm_unpacklo_epi32(rest, rest)));
    __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(under, zero), _mm_unpackhi_epi32(rest, rest)));
    // This addition wraps, so it relies on premultiplied input, whose channels do not exceed their
    // alpha.
    __m128i out = _mm_add_epi8(s, _mm_packus_epi16(lo, hi));
    _mm_storeu_si128(at, _mm_or_si128(out, _mm_set1_epi32(static_cast<int>(0xff000000u))));
}

// The lanes that scale a pixel's channels, unpacked to 16 bits, by those of a tint.
inline __m128i tintLanes(std::uint32_t tint) {
    auto lane = [&](int shift) { return static_cast<short>(tint >> shift & 0xff); };
    // Arguments run from the highest lane down, which puts blue in lane 0, where unpacking a
    // little-endian pixel puts it.
    return _mm_set_epi16(lane(24), lane(16), lane(8), lane(0), lane(24), lane(16), lane(8), lane(0));
}

#if defined(MIRANOWA_WIDE_BLITS)

// Loading it relaxed is enough: it guards no other data, and both widths yield the same pixels, so
// a change in the middle of a drawing does not show.
std::atomic<bool> wideAllowed{true};

bool wideBlits() {
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported && wideAllowed.load(std::memory_order_relaxed);
}

// As the four-pixel forms, eight at a time: the same sums in twice the lanes, so the same pixels.
MIRANOWA_WIDE inline __m256i div255(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

template <bool faded>
MIRANOWA_WIDE inline void over8(std::uint32_t* d, __m256i s, __m256i fade) {
    const __m256i zero = _mm256_setzero_si256();
    if constexpr (faded) {
        // The 256-bit unpack and pack work within each 128-bit half. Both split along the same
        // halves, so the pixels end in their old order.
        __m256i lo = div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), fade));
        __m256i hi = div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), fade));
        s = _mm256_packus_epi16(lo, hi);
    }
    __m256i alpha = _mm256_srli_epi32(s, 24);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) return;
    auto* at = reinterpret_cast<__m256i*>(d);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255))) == -1) {
        _mm256_storeu_si256(at, s);
        return;
    }
    __m256i rest = _mm256_sub_epi32(_mm256_set1_epi32(255), alpha);
    rest = _mm256_or_si256(rest, _mm256_slli_epi32(rest, 16));
    __m256i under = _mm256_loadu_si256(at);
    __m256i lo = div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(under, zero), _mm256_unpacklo_epi32(rest, rest)));
    __m256i hi = div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(under, zero), _mm256_unpackhi_epi32(rest, rest)));
    __m256i out = _mm256_add_epi8(s, _mm256_packus_epi16(lo, hi));
    _mm256_storeu_si256(at, _mm256_or_si256(out, _mm256_set1_epi32(static_cast<int>(0xff000000u))));
}

template <bool faded>
MIRANOWA_WIDE int overRowWide(std::uint32_t* d, const std::uint32_t* s, const int* xs, int n, bool contiguous,
                              __m128i fades) {
    const __m256i wide = _mm256_broadcastsi128_si256(fades);
    int k = 0;
    if (contiguous) {
        const std::uint32_t* from = s + xs[0];
        for (; k + 8 <= n; k += 8)
            over8<faded>(d + k, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + k)), wide);
        return k;
    }
    for (; k + 8 <= n; k += 8) {
        __m256i columns = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(xs + k));
        over8<faded>(d + k, _mm256_i32gather_epi32(reinterpret_cast<const int*>(s), columns, 4), wide);
    }
    return k;
}

// One colour has one alpha, so a single `rest` serves all lanes and need not be taken per pixel as
// in over8.
MIRANOWA_WIDE int fillOverRowWide(std::uint32_t* d, int n, std::uint32_t colour, std::uint32_t rest) {
    const __m256i zero = _mm256_setzero_si256(), paint = _mm256_set1_epi32(static_cast<int>(colour));
    const __m256i rests = _mm256_set1_epi16(static_cast<short>(rest));
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        auto* at = reinterpret_cast<__m256i*>(d + k);
        __m256i under = _mm256_loadu_si256(at);
        __m256i lo = div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(under, zero), rests));
        __m256i hi = div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(under, zero), rests));
        _mm256_storeu_si256(at, _mm256_or_si256(_mm256_add_epi8(paint, _mm256_packus_epi16(lo, hi)), opaque));
    }
    return k;
}

#endif

// Pixels over a row, eight or four at a time, the rest one by one; returns how many were done.
template <bool faded>
int overRow(std::uint32_t* d, const std::uint32_t* s, const int* xs, int n, bool contiguous, std::uint32_t tint) {
    __m128i fades = tintLanes(tint);
    int k = 0;
#if defined(MIRANOWA_WIDE_BLITS)
    // The narrower loops take up where this stops: of 15 pixels, eight go here, four below, and
    // three are left to the caller.
    if (wideBlits()) k = overRowWide<faded>(d, s, xs, n, contiguous, fades);
#endif
    if (contiguous) {
        const std::uint32_t* from = s + xs[0];
        for (; k + 4 <= n; k += 4)
            over4<faded>(d + k, _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)), fades);
        return k;
    }
    for (; k + 4 <= n; k += 4) {
        __m128i four = _mm_set_epi32(static_cast<int>(s[xs[k + 3]]), static_cast<int>(s[xs[k + 2]]),
                                     static_cast<int>(s[xs[k + 1]]), static_cast<int>(s[xs[k]]));
        over4<faded>(d + k, four, fades);
    }
    return k;
}

// A translucent colour over a row, eight or four pixels at a time; returns how many were done.
int fillOverRow(std::uint32_t* d, int n, std::uint32_t colour, std::uint32_t rest) {
    const __m128i zero = _mm_setzero_si128(), paint = _mm_set1_epi32(static_cast<int>(colour));
    const __m128i rests = _mm_set1_epi16(static_cast<short>(rest));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    int k = 0;
#if defined(MIRANOWA_WIDE_BLITS)
    if (wideBlits()) k = fillOverRowWide(d, n, colour, rest);
#endif
    for (; k + 4 <= n; k += 4) {
        auto* at = reinterpret_cast<__m128i*>(d + k);
        __m128i under = _mm_loadu_si128(at);
        __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(under, zero), rests));
        __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(under, zero), rests));
        _mm_storeu_si128(at, _mm_or_si128(_mm_add_epi8(paint, _mm_packus_epi16(lo, hi)), opaque));
    }
    return k;
}

#else

// Without SSE2 no pixel is done here, and the callers' own loops start at 0 and draw the whole
// row.
template <bool faded>
int overRow(std::uint32_t*, const std::uint32_t*, const int*, int, bool, std::uint32_t) {
    return 0;
}

int fillOverRow(std::uint32_t*, int, std::uint32_t, std::uint32_t) {
    return 0;
}

#endif

// Draws `n` pixels, the k-th from s[xs[k]]. `s` may be one row or a whole bitmap, as long as the
// indices are meant for it. `contiguous` promises that they rise by one; the copy and the vector
// loops then read only xs[0], so `n` must be at least 1.
template <Mode mode>
void row(std::uint32_t* d, const std::uint32_t* s, const int* xs, int n, bool contiguous, std::uint32_t tint) {
    std::uint32_t ta = tint >> 24, tr = tint >> 16 & 0xff, tg = tint >> 8 & 0xff, tb = tint & 0xff;
    if constexpr (mode == Mode::Copy) {
        if (contiguous) {
            // Alpha goes over unexamined, which is why this mode is picked only for bitmaps marked
            // opaque.
            std::memcpy(d, s + xs[0], static_cast<std::size_t>(n) * sizeof *d);
            return;
        }
        for (int k = 0; k < n; ++k) d[k] = s[xs[k]];
    } else if constexpr (mode == Mode::Over) {
        for (int k = overRow<false>(d, s, xs, n, contiguous, tint); k < n; ++k) d[k] = over(s[xs[k]], d[k]);
    } else if constexpr (mode == Mode::OverFaded) {
        // A white tint that only fades: every channel scales alike.
        for (int k = overRow<true>(d, s, xs, n, contiguous, tint); k < n; ++k) {
            std::uint32_t p = s[xs[k]];
            if (p >> 24) d[k] = over(scaled(p, ta), d[k]);
        }
    } else if constexpr (mode == Mode::OverTinted) {
        for (int k = overRow<true>(d, s, xs, n, contiguous, tint); k < n; ++k) {
            std::uint32_t p = s[xs[k]];
            if (p >> 24) d[k] = over(tinted(p, ta, tr, tg, tb), d[k]);
        }
    } else {
        for (int k = 0; k < n; ++k) {
            std::uint32_t p = s[xs[k]];
            // Tests the whole pixel, not its alpha: a pixel with zero alpha may still carry colour
            // to add.
            if (p) d[k] = added(tinted(p, ta, tr, tg, tb), d[k]);
        }
    }
}

// The first pixel whose centre lies at or past `edge`, kept within `lo` and `hi`.
int firstCentreWithin(double edge, int lo, int hi) {
    // A pixel's centre is at its index plus a half, so edge 2.5 gives 2 and 2.6 gives 3. Areas
    // that share an edge therefore neither overlap nor leave a gap.
    double at = std::ceil(edge - 0.5);
    // Written so that NaN ends at `lo`; comparing as double before the cast keeps huge values from
    // overflowing int.
    if (!(at > lo)) return lo;
    return at < hi ? static_cast<int>(at) : hi;
}

// What of the clip lies on the target.
PixelRect onTarget(const BlitTarget& target, PixelRect clip) {
    return clip.intersect({0, 0, target.size.width, target.size.height});
}

// The pixels whose centres lie in a rectangle (fractional pixels), within the clip and the target.
PixelRect centresWithin(const BlitTarget& target, float x, float y, float width, float height, PixelRect clip) {
    PixelRect room = onTarget(target, clip);
    int x0 = firstCentreWithin(x, room.x, room.right()), x1 = firstCentreWithin(x + width, room.x, room.right());
    int y0 = firstCentreWithin(y, room.y, room.bottom()), y1 = firstCentreWithin(y + height, room.y, room.bottom());
    return {x0, y0, x1 - x0, y1 - y0};
}

using RowFunction = void (*)(std::uint32_t*, const std::uint32_t*, const int*, int, bool, std::uint32_t);

// How the rows of a source are drawn with these options.
RowFunction rowFor(const Bitmap& source, const BlitOptions& options) {
    std::uint32_t fade = options.tint >> 24;
    // The order matters, as 0xffffffff would also pass the fade test. That test holds when all
    // four channels are equal, as in 0x80808080, a premultiplied white at about half strength;
    // 0x80800000 counts as tinted.
    Mode mode = options.additive                     ? Mode::Add
                : options.tint == 0xffffffffu        ? (source.opaque ? Mode::Copy : Mode::Over)
                : options.tint == fade * 0x01010101u ? Mode::OverFaded
                                                     : Mode::OverTinted;
    return mode == Mode::Copy         ? &row<Mode::Copy>
           : mode == Mode::Over       ? &row<Mode::Over>
           : mode == Mode::OverFaded  ? &row<Mode::OverFaded>
           : mode == Mode::OverTinted ? &row<Mode::OverTinted>
                                      : &row<Mode::Add>;
}

// Clear paint changes nothing, and neither does adding black.
bool paintsNothing(std::uint32_t colour, bool additive) {
    // Adding ignores alpha, so only the colour channels decide there.
    return additive ? (colour & 0xffffffu) == 0 : colour == 0;
}

// Fills pixels `x0` to `x1` of a row with a colour whose alpha leaves `rest` of what is under it.
void fillSpan(std::uint32_t* d, int x0, int x1, std::uint32_t colour, bool additive, std::uint32_t rest) {
    if (additive) {
        for (int x = x0; x < x1; ++x) d[x] = added(colour, d[x]);
    } else if (rest == 0) {
        std::fill(d + x0, d + x1, colour);
    } else {
        for (int x = x0 + fillOverRow(d + x0, x1 - x0, colour, rest); x < x1; ++x)
            d[x] = (colour + scaled(d[x], rest)) | 0xff000000u;
    }
}

// Walks the rows of the pixels whose centres lie inside a parallelogram, within the clip and the target, giving
// `span` each row's first and last pixel with where the first one's centre and a step to the right fall in the
// parallelogram, 0 to 1 along its top edge (s) and down its left edge (t).
template <typename Span>
void forEachTurnedSpan(const BlitTarget& target, const TurnedPlace& to, PixelRect clip, Span&& span) {
    const double px = to.topLeft.x, py = to.topLeft.y;
    const double ax = to.topRight.x - px, ay = to.topRight.y - py;
    const double bx = to.bottomLeft.x - px, by = to.bottomLeft.y - py;
    const double det = ax * by - ay * bx;
    // `det` is the signed area: negative for a mirrored place, which works alike, and near zero
    // for a flattened one, which has no inside to draw. The negated comparison turns NaN away too.
    if (!(std::abs(det) > 1e-9) || !std::isfinite(det)) return;
    const double corners[4] = {py, py + ay, py + by, py + ay + by};
    const PixelRect room = onTarget(target, clip);
    if (room.empty()) return;
    const int left = room.x, right = room.right(), top = room.y, bottom = room.bottom();
    int y0 = firstCentreWithin(*std::min_element(corners, corners + 4), top, bottom);
    int y1 = firstCentreWithin(*std::max_element(corners, corners + 4), top, bottom);
    // s and t of a point (x, y): s = ((x - px) by - (y - py) bx) / det, t = ((y - py) ax - (x - px) ay) / det.
    const double sx = by / det, tx = -ay / det;
    for (int y = y0; y < y1; ++y) {
        double dy = y + 0.5 - py;
        double s0 = (-px * by - dy * bx) / det, t0 = (dy * ax + px * ay) / det;  // at x = 0
        double lo = left, hi = right;
        // Where 0 <= s0 + x sx < 1, and the same for t.
        auto within = [&](double at0, double step) {
            if (step == 0) {
                // The value does not change along the row, so it either leaves the row
                // unrestricted or empties it.
                if (!(at0 >= 0 && at0 < 1)) hi = lo;
                return;
            }
            // Where the value reaches 0 and 1. Starting at -0.5 with step 0.25, that is x = 2 and
            // x = 6; a negative step swaps the two, hence the min and max.
            double a = -at0 / step, b = (1 - at0) / step;
            lo = std::max(lo, std::min(a, b));
            hi = std::min(hi, std::max(a, b));
        };
        within(s0, sx);
        within(t0, tx);
        // Crossed bounds, from a row that misses the shape, give x0 >= x1 and are skipped.
        int x0 = firstCentreWithin(lo, left, right), x1 = firstCentreWithin(hi, left, right);
        if (x0 >= x1) continue;
        span(y, x0, x1, s0 + (x0 + 0.5) * sx, t0 + (x0 + 0.5) * tx, sx, tx);
    }
}

}  // namespace

// Applies to all threads, for rows begun afterwards; where the wide code is not built in, it does
// nothing.
void allowWideBlits(bool allowed) {
#if defined(MIRANOWA_WIDE_BLITS)
    wideAllowed = allowed;
#else
    (void)allowed;
#endif
}

PixelRect PixelRect::intersect(const PixelRect& o) const {
    int l = std::max(x, o.x), t = std::max(y, o.y), r = std::min(right(), o.right()),
        b = std::min(bottom(), o.bottom());
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

PixelRect PixelRect::unite(const PixelRect& o) const {
    // An empty rectangle has no say, or its position would stretch the result.
    if (o.empty()) return *this;
    if (empty()) return o;
    int l = std::min(x, o.x), t = std::min(y, o.y), r = std::max(right(), o.right()),
        b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

void blit(const BlitTarget& target, const Bitmap& source, PixelRect from, float toX, float toY, float toWidth,
          float toHeight, PixelRect clip, const BlitOptions& options) {
    // Parts past the right and bottom are cut off before the steps are derived, so what remains is
    // stretched over the whole destination; a negative origin draws nothing.
    from.width = std::min(from.width, source.size.width - from.x);
    from.height = std::min(from.height, source.size.height - from.y);
    if (from.x < 0 || from.y < 0 || from.empty() || !(toWidth > 0) || !(toHeight > 0)) return;
    // Size and pixels are separate public fields, so a bitmap with too few pixels for its size is
    // turned away before it is read.
    if (source.pixels.size() < static_cast<std::size_t>(source.size.width) * source.size.height) return;
    if (options.tint >> 24 == 0 && !options.additive) return;

    PixelRect covered = centresWithin(target, toX, toY, toWidth, toHeight, clip);
    if (covered.empty()) return;
    const int x0 = covered.x, x1 = covered.right(), y0 = covered.y, y1 = covered.bottom();

    // The source column of each target column, sampled at the pixels' centres.
    thread_local std::vector<int> columns;
    int n = x1 - x0;
    columns.resize(static_cast<std::size_t>(n));
    double stepX = double(from.width) / toWidth;
    for (int k = 0; k < n; ++k) {
        // Four columns drawn 8 wide from toX 0 have a step of 0.5: x = 0 and 1 sample 0.25 and
        // 0.75, both column 0, and x = 2 samples column 1. The clamp catches rounding at the ends.
        int u = std::clamp(static_cast<int>((x0 + k + 0.5 - toX) * stepX), 0, from.width - 1);
        columns[static_cast<std::size_t>(k)] = from.x + (options.mirrored ? from.width - 1 - u : u);
    }
    // Even steps that gain n - 1 over `n` columns must gain one each time, as 10 to 14 does for n
    // = 5; such rows can be copied or loaded straight.
    bool contiguous = !options.mirrored && columns.back() - columns.front() == n - 1;

    auto draw = rowFor(source, options);
    double stepY = double(from.height) / toHeight;
    for (int y = y0; y < y1; ++y) {
        int v = std::clamp(static_cast<int>((y + 0.5 - toY) * stepY), 0, from.height - 1);
        int sy = from.y + (options.upsideDown ? from.height - 1 - v : v);
        // `pitch` counts pixels, not bytes, as the pointer is to 32-bit words.
        std::uint32_t* d = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + x0;
        draw(d, source.row(sy), columns.data(), n, contiguous, options.tint);
    }
}

void fill(const BlitTarget& target, std::uint32_t colour, bool additive, float toX, float toY, float toWidth,
          float toHeight, PixelRect clip) {
    if (!(toWidth > 0) || !(toHeight > 0) || paintsNothing(colour, additive)) return;
    PixelRect covered = centresWithin(target, toX, toY, toWidth, toHeight, clip);
    if (covered.empty()) return;
    const int x0 = covered.x, x1 = covered.right(), y0 = covered.y, y1 = covered.bottom();
    std::uint32_t rest = 255 - (colour >> 24);
    for (int y = y0; y < y1; ++y)
        fillSpan(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, x0, x1, colour, additive, rest);
}

// Draws into a parallelogram given by three corners. The mirrored and upsideDown options are not
// read here; the order of the corners sets the direction in which the source runs.
void blitTurned(const BlitTarget& target, const Bitmap& source, PixelRect from, const TurnedPlace& to, PixelRect clip,
                const BlitOptions& options) {
    from.width = std::min(from.width, source.size.width - from.x);
    from.height = std::min(from.height, source.size.height - from.y);
    if (from.x < 0 || from.y < 0 || from.empty()) return;
    if (source.pixels.size() < static_cast<std::size_t>(source.size.width) * source.size.height) return;
    if (options.tint >> 24 == 0 && !options.additive) return;
    auto draw = rowFor(source, options);
    // Each target pixel's source pixel, as an index into the whole bitmap.
    thread_local std::vector<int> samples;
    forEachTurnedSpan(target, to, clip, [&](int y, int x0, int x1, double s, double t, double sx, double tx) {
        int n = x1 - x0;
        samples.resize(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            // Worked out from the span's start for each pixel rather than summed, so rounding does
            // not build up; the clamp catches values that land just outside 0 to 1.
            int u = std::clamp(static_cast<int>(std::floor((s + k * sx) * from.width)), 0, from.width - 1);
            int v = std::clamp(static_cast<int>(std::floor((t + k * tx) * from.height)), 0, from.height - 1);
            samples[static_cast<std::size_t>(k)] = (from.y + v) * source.size.width + from.x + u;
        }
        std::uint32_t* d = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + x0;
        // Neighbouring samples may lie on different source rows, so the run is not passed as
        // contiguous and the base is the whole bitmap.
        draw(d, source.pixels.data(), samples.data(), n, false, options.tint);
    });
}

// Uses the same spans as blitTurned, so a colour and a bitmap put in the same place cover the same
// pixels.
void fillTurned(const BlitTarget& target, std::uint32_t colour, bool additive, const TurnedPlace& to, PixelRect clip) {
    if (paintsNothing(colour, additive)) return;
    std::uint32_t rest = 255 - (colour >> 24);
    forEachTurnedSpan(target, to, clip, [&](int y, int x0, int x1, double, double, double, double) {
        fillSpan(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, x0, x1, colour, additive, rest);
    });
}

}  // namespace engine
