#include "engine/gfx/Blit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace engine {
namespace {

// Premultiplied pixels of every kind: clear, opaque and in between.
Bitmap randomPixels(PixelSize size, std::uint32_t seed) {
    std::mt19937 random(seed);
    Bitmap bitmap(size);
    for (auto& pixel : bitmap.pixels) {
        int kind = static_cast<int>(random() % 4);
        std::uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
        auto c = [&] { return a ? random() % (a + 1) : 0; };
        pixel = a << 24 | c() << 16 | c() << 8 | c();
    }
    return bitmap;
}

int channelOf(std::uint32_t pixel, int shift) {
    return static_cast<int>(pixel >> shift & 0xff);
}

// What a pixel should become, worked out in floating point.
std::uint32_t expected(std::uint32_t source, std::uint32_t under, std::uint32_t tint, bool additive) {
    double a = channelOf(source, 24) / 255.0 * channelOf(tint, 24) / 255.0;
    std::uint32_t out = 0xff000000u;
    for (int shift : {16, 8, 0}) {
        double s = channelOf(source, shift) * channelOf(tint, shift) / 255.0, d = channelOf(under, shift);
        double v = additive ? std::min(255.0, s + d) : s + d * (1 - a);
        out |= static_cast<std::uint32_t>(std::lround(v)) << shift;
    }
    return out;
}

struct BlitCase {
    const char* name;
    std::uint32_t tint;
    bool additive;
    bool mirrored;
    int toWidth;  // of a source 37 pixels wide
};

void PrintTo(const BlitCase& c, std::ostream* out) {
    *out << c.name;
}

class Blits : public ::testing::TestWithParam<BlitCase> {};

TEST_P(Blits, EveryPixelBlendsAsThePremultipliedFormulaSays) {
    const BlitCase& c = GetParam();
    Bitmap source = randomPixels({37, 5}, 1);
    Bitmap target = randomPixels({64, 5}, 2);
    for (auto& pixel : target.pixels) pixel |= 0xff000000u;
    Bitmap before = target;
    blit({target.pixels.data(), target.size.width, target.size}, source, {0, 0, 37, 5}, 3, 0,
         static_cast<float>(c.toWidth), 5, {0, 0, 64, 5},
         {.tint = c.tint, .additive = c.additive, .mirrored = c.mirrored});
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::uint32_t under = before.row(y)[x], want = under;
            if (x >= 3 && x < 3 + c.toWidth) {
                int u = static_cast<int>((x - 3 + 0.5) * 37 / c.toWidth);
                want = expected(source.row(y)[c.mirrored ? 36 - u : u], under, c.tint, c.additive);
            }
            std::uint32_t got = target.row(y)[x];
            for (int shift : {24, 16, 8, 0})
                ASSERT_LE(std::abs(channelOf(got, shift) - channelOf(want, shift)), 1)
                    << "at " << x << ", " << y << std::hex << ": " << got << " is not " << want;
        }
    }
    // Drawn as a parallelogram that happens to stand upright, its corners swapped where it is mirrored, and as a
    // fill of the same place: the same pixels as the upright forms.
    Bitmap turned = before, filled = before, filledTurned = before;
    float left = 3, right = 3.0f + static_cast<float>(c.toWidth);
    TurnedPlace place =
        c.mirrored ? TurnedPlace{{right, 0}, {left, 0}, {right, 5}} : TurnedPlace{{left, 0}, {right, 0}, {left, 5}};
    blitTurned({turned.pixels.data(), 64, turned.size}, source, {0, 0, 37, 5}, place, {0, 0, 64, 5},
               {.tint = c.tint, .additive = c.additive});
    EXPECT_EQ(turned.pixels, target.pixels);
    fill({filled.pixels.data(), 64, filled.size}, c.tint, c.additive, left, 0, right - left, 5, {0, 0, 64, 5});
    fillTurned({filledTurned.pixels.data(), 64, filledTurned.size}, c.tint, c.additive, place, {0, 0, 64, 5});
    EXPECT_EQ(filledTurned.pixels, filled.pixels);
}

const BlitCase kBlitCases[] = {
    {"asItIs", 0xffffffffu, false, false, 37},
    {"stretched", 0xffffffffu, false, false, 50},
    {"shrunkAndMirrored", 0xffffffffu, false, true, 29},
    {"faded", 0x80808080u, false, false, 37},
    {"fadedAndStretched", 0x40404040u, false, false, 45},
    {"tinted", 0xc0206080u, false, false, 37},
    {"added", 0xff80ff40u, true, false, 41},
};

// Drawn in pieces, each cut to a clip that starts at another column, a row comes out as drawn at once: the
// pixels done four at a time and those done one by one blend alike.
TEST_P(Blits, PiecesCutByClipsMakeTheSamePixelsAsTheWhole) {
    const BlitCase& c = GetParam();
    Bitmap source = randomPixels({37, 5}, 3);
    Bitmap whole = randomPixels({64, 5}, 4);
    for (auto& pixel : whole.pixels) pixel |= 0xff000000u;
    const Bitmap before = whole;
    Bitmap pieces = whole;
    auto draw = [&](Bitmap& target, PixelRect clip) {
        BlitTarget to{target.pixels.data(), target.size.width, target.size};
        blit(to, source, {0, 0, 37, 5}, 3, 0, static_cast<float>(c.toWidth), 5, clip,
             {.tint = c.tint, .additive = c.additive, .mirrored = c.mirrored});
        fill(to, c.tint, c.additive, 1.5f, 1, 60, 3, clip);
    };
    draw(whole, {0, 0, 64, 5});
    for (int x = 0; x < 64;) {
        int width = 1 + x % 7;
        draw(pieces, {x, 0, width, 5});
        x += width;
    }
    EXPECT_EQ(pieces.pixels, whole.pixels);
    // Four pixels at a time in place of eight, where the processor has them: the same again.
    allowWideBlits(false);
    Bitmap narrow = before;
    draw(narrow, {0, 0, 64, 5});
    allowWideBlits(true);
    EXPECT_EQ(narrow.pixels, whole.pixels);
}

INSTANTIATE_TEST_SUITE_P(Modes, Blits, ::testing::ValuesIn(kBlitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Blit, TouchesNothingOutsideTheClipOrTheTarget) {
    Bitmap source({8, 8}, 0xff112233u);
    source.opaque = true;
    Bitmap target({16, 16}, 0xff000000u);
    // Half of it hangs over the left and top edges; the clip keeps the right half of what is left.
    blit({target.pixels.data(), 16, target.size}, source, {0, 0, 8, 8}, -4, -4, 16, 16, {6, 0, 10, 16}, {});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(target.row(y)[x], x >= 6 && x < 12 && y < 12 ? 0xff112233u : 0xff000000u) << x << ", " << y;
}

TEST(Blit, WhatLiesWhollyOutsideTheClipOrTheTargetChangesNothing) {
    Bitmap source({8, 8}, 0xff112233u);
    source.opaque = true;
    Bitmap target({16, 16}, 0xff000000u);
    BlitTarget to{target.pixels.data(), 16, target.size};
    struct Place {
        float x, y;
        PixelRect clip;
    };
    // Right of the clip, below it, past the target's right and left edges, and far beyond both.
    for (Place p : {Place{10, 2, {0, 0, 6, 16}}, Place{2, 10, {0, 0, 16, 6}}, Place{20, 2, {0, 0, 16, 16}},
                    Place{-12, 2, {0, 0, 16, 16}}, Place{3e9f, -3e9f, {0, 0, 16, 16}}}) {
        blit(to, source, {0, 0, 8, 8}, p.x, p.y, 4, 4, p.clip, {});
        fill(to, 0xffffffffu, false, p.x, p.y, 4, 4, p.clip);
        fill(to, 0x80808080u, false, p.x, p.y, 4, 4, p.clip);
    }
    for (std::uint32_t pixel : target.pixels) ASSERT_EQ(pixel, 0xff000000u);
}

TEST(BlitTurned, AQuarterTurnMovesEveryPixelWhereItBelongs) {
    Bitmap source = randomPixels({7, 5}, 5);
    Bitmap target = randomPixels({16, 12}, 6);
    for (auto& pixel : target.pixels) pixel |= 0xff000000u;
    const Bitmap before = target;
    // Turned a quarter to the right: the top edge runs down from (10, 2), the left edge leftwards to (5, 2).
    blitTurned({target.pixels.data(), 16, target.size}, source, {0, 0, 7, 5}, {{10, 2}, {10, 9}, {5, 2}},
               {0, 0, 16, 12}, {});
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint32_t under = before.row(y)[x];
            bool inside = x >= 5 && x < 10 && y >= 2 && y < 9;
            std::uint32_t want = inside ? expected(source.row(9 - x)[y - 2], under, 0xffffffffu, false) : under;
            for (int shift : {24, 16, 8, 0})
                ASSERT_LE(std::abs(channelOf(target.row(y)[x], shift) - channelOf(want, shift)), 1)
                    << "at " << x << ", " << y;
        }
}

TEST(BlitTurned, ADiamondStaysInsideItsCornersAndTheClip) {
    Bitmap source({8, 8}, 0xff112233u);
    source.opaque = true;
    Bitmap target({32, 32}, 0xff000000u);
    BlitTarget to{target.pixels.data(), 32, target.size};
    // A square turned an eighth, centred on (16, 16) with corners 10 pixels out; the clip cuts off its top.
    TurnedPlace diamond{{16, 6}, {26, 16}, {6, 16}};
    blitTurned(to, source, {0, 0, 8, 8}, diamond, {0, 10, 32, 22}, {});
    int drawn = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            bool inside = std::abs(x + 0.5 - 16) + std::abs(y + 0.5 - 16) < 10 && y >= 10;
            bool onEdge = std::abs(std::abs(x + 0.5 - 16) + std::abs(y + 0.5 - 16) - 10) < 1e-6;
            std::uint32_t pixel = target.row(y)[x];
            if (!onEdge) {
                EXPECT_EQ(pixel, inside ? 0xff112233u : 0xff000000u) << x << ", " << y;
            }
            drawn += pixel != 0xff000000u;
        }
    EXPECT_GT(drawn, 150);
    // Beyond the target, flattened to a line, or far out: nothing changes.
    Bitmap untouched({32, 32}, 0xff000000u);
    BlitTarget other{untouched.pixels.data(), 32, untouched.size};
    for (TurnedPlace p : {TurnedPlace{{50, 6}, {60, 16}, {40, 16}}, TurnedPlace{{2, 2}, {20, 20}, {11, 11}},
                          TurnedPlace{{3e9f, -3e9f}, {3.1e9f, -2.9e9f}, {2.9e9f, -2.9e9f}},
                          TurnedPlace{{-3e9f, -3e9f}, {3e9f, -3e9f}, {-3e9f, 3e9f}}}) {
        blitTurned(other, source, {0, 0, 8, 8}, p, {0, 0, 0, 0}, {});
        fillTurned(other, 0x80808080u, false, p, {40, 0, 8, 8});
    }
    blitTurned(other, source, {0, 0, 8, 8}, {{50, 6}, {60, 16}, {40, 16}}, {0, 0, 32, 32}, {});
    blitTurned(other, source, {0, 0, 8, 8}, {{2, 2}, {20, 20}, {11, 11}}, {0, 0, 32, 32}, {});
    for (std::uint32_t pixel : untouched.pixels) ASSERT_EQ(pixel, 0xff000000u);
    // One that covers far more than the target fills all of it.
    blitTurned(other, source, {0, 0, 8, 8}, {{-3e9f, -3e9f}, {3e9f, -3e9f}, {-3e9f, 3e9f}}, {0, 0, 32, 32}, {});
    for (std::uint32_t pixel : untouched.pixels) ASSERT_EQ(pixel, 0xff112233u);
}

}  // namespace
}  // namespace engine
