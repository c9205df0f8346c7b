/*
 * Gives the graphics tests their shared tools: reading and comparing colours, building banded
 * bitmaps, turning a bitmap into PNG bytes and capturing the log. Tests typically take a pixel
 * from a captured frame, pass it through rgbOf() and compare it with near(), which prints both
 * colours when they differ.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Renderer.h"

namespace engine::testing {

struct Rgb {
    // Plain ints, so that near() can subtract them without wrapping below zero.
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Drops alpha, so a translucent pixel gives its premultiplied channels.
inline Rgb rgbOf(std::uint32_t pixel) {
    return {static_cast<int>(pixel >> 16 & 0xff), static_cast<int>(pixel >> 8 & 0xff), static_cast<int>(pixel & 0xff)};
}

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// True when every channel is within `tolerance`.
inline ::testing::AssertionResult near(Rgb actual, Rgb expected, int tolerance = 6) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// A bitmap made of vertical bands of opaque colours, left to right.
inline SharedBitmap bands(PixelSize size, std::vector<std::uint32_t> colours) {
    auto bitmap = std::make_shared<Bitmap>(size);
    // x * count / width picks the band: with 4 colours on 40 pixels, x = 9 gives band 0 and x = 10
    // band 1. There must be at least one colour.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            bitmap->row(y)[x] = colours[static_cast<std::size_t>(x) * colours.size() / size.width];
    bitmap->opaque = true;
    // A single translucent colour makes the whole bitmap count as not opaque.
    for (auto c : colours) bitmap->opaque = bitmap->opaque && (c >> 24) == 0xff;
    return bitmap;
}

// The bytes of a PNG file of `bitmap`.
inline std::string pngBytes(const Bitmap& bitmap) {
    // The process id keeps test processes running side by side from overwriting each other's file.
    auto path = std::filesystem::temp_directory_path() / ("pixels-" + std::to_string(::getpid()) + ".png");
    if (!writePng(bitmap, path.string())) return {};
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::filesystem::remove(path);
    return bytes.str();
}

// Collects what is logged while it lives.
class LogRecorder {
public:
    // The sink holds `this`, so the recorder must stay at its address. Lines are not passed on to
    // the previous sink, which the destructor puts back; nested recorders have to end in reverse
    // order.
    LogRecorder() {
        _previous = Log::setSink([this](LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogRecorder() { Log::setSink(std::move(_previous)); }

    int count(LogLevel level) const {
        int n = 0;
        for (auto& line : lines) n += line.level == level;
        return n;
    }
    bool mentions(std::string_view text) const {
        for (auto& line : lines)
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

private:
    Log::Sink _previous;
};

}  // namespace engine::testing
