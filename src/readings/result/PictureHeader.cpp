#include "readings/result/PictureHeader.h"

#include <cstdint>

namespace {

std::uint32_t Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    return Byte(bytes, at) << 24 | Byte(bytes, at + 1) << 16 | Byte(bytes, at + 2) << 8 | Byte(bytes, at + 3);
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | Byte(bytes, at + i);
    return value;
}

std::optional<engine::PixelSize> Size(std::uint64_t width, std::uint64_t height) {
    constexpr std::uint64_t kLargest = 1u << 30;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
    return engine::PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

std::optional<engine::PixelSize> PictureHeaderSize(std::string_view bytes) {
    // PNG: the signature, then the IHDR chunk with the width and height.
    if (bytes.size() >= 24 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) &&
        bytes.substr(12, 4) == "IHDR")
        return Size(BigEndian32(bytes, 16), BigEndian32(bytes, 20));

    // WebP: a RIFF file whose first chunk is the simple lossy, the lossless or the extended form.
    if (bytes.size() < 30 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WEBP") return std::nullopt;
    std::string_view chunk = bytes.substr(12, 4);
    if (chunk == "VP8 ") {
        // The key frame's start code, then two 14-bit sizes.
        if (bytes.substr(23, 3) != std::string_view("\x9d\x01\x2a", 3)) return std::nullopt;
        return Size(LittleEndian(bytes, 26, 2) & 0x3FFF, LittleEndian(bytes, 28, 2) & 0x3FFF);
    }
    if (chunk == "VP8L") {
        if (Byte(bytes, 20) != 0x2F) return std::nullopt;
        std::uint32_t bits = LittleEndian(bytes, 21, 4);
        return Size((bits & 0x3FFF) + 1, (bits >> 14 & 0x3FFF) + 1);
    }
    if (chunk == "VP8X") return Size(LittleEndian(bytes, 24, 3) + 1, LittleEndian(bytes, 27, 3) + 1);
    return std::nullopt;
}
