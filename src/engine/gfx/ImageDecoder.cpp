#include "engine/gfx/ImageDecoder.h"

#include <cairo.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "engine/base/Memory.h"

namespace engine {
namespace {

// Bitmaps are native-endian 0xAARRGGBB words, which is B, G, R, A in memory on a little-endian machine.
constexpr WEBP_CSP_MODE kPremultipliedMode = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;

bool fitsLimits(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0 || width > kMaxDecodedSide || height > kMaxDecodedSide) {
        error = fmt::format("a picture of {}x{} pixels is not accepted", width, height);
        return false;
    }
    return true;
}

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0);
}

bool isWebp(std::string_view bytes) {
    return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP";
}

// While it runs, decoding holds the pixels about twice over: the decoder's own buffers (a whole image of words for
// a lossless plane, the surface that PNGs are read into, an animation's canvas) and the bitmap they are copied or
// written to. A lossy WebP is written straight into the bitmap, a few rows of macroblocks at a time; its alpha plane,
// though, is held whole beside it, a byte a pixel, and when that plane is compressed it is first decoded as a
// lossless picture of its own, a word a pixel, unless its palette lets the decoder keep a byte.
std::size_t decodingBytesPerPixel(std::string_view bytes) {
    constexpr std::size_t kBitmap = 4, kAlphaPlane = 1, kAlphaDecoded = 4;
    WebPBitstreamFeatures features;
    if (!isWebp(bytes) ||
        WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &features) !=
            VP8_STATUS_OK ||
        features.format != 1 || features.has_animation)
        return 9;
    if (!features.has_alpha) return kBitmap;
    // The first byte of the alpha chunk says how its plane is stored: 0 as it is, 1 compressed.
    for (std::size_t at = 12; at + 8 < bytes.size();) {
        auto chunk = bytes.substr(at, 4);
        if (chunk == "ALPH") return kBitmap + kAlphaPlane + ((bytes[at + 8] & 3) == 0 ? 0 : kAlphaDecoded);
        if (chunk == "VP8 ") break;
        std::uint32_t length = littleEndian32(bytes, at + 4);
        at += 8 + std::size_t{length} + (length & 1);
    }
    return kBitmap + kAlphaPlane + kAlphaDecoded;
}

bool decodePng(std::string_view bytes, Bitmap& out, std::string& error) {
    // The header's size is checked before anything is allocated for it.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        error = "the PNG header is missing";
        return false;
    }
    if (!fitsLimits(static_cast<int>(std::min<std::uint32_t>(bigEndian32(bytes, 16), 1u << 30)),
                    static_cast<int>(std::min<std::uint32_t>(bigEndian32(bytes, 20), 1u << 30)), error))
        return false;

    struct Reader {
        std::string_view rest;
    } reader{bytes};
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto& r = *static_cast<Reader*>(closure);
        if (r.rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r.rest.data(), length);
        r.rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &reader);
    cairo_status_t status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = fmt::format("the PNG data is broken ({})", cairo_status_to_string(status));
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_surface_flush(surface);
    int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Pictures without alpha come as RGB24, whose unused top byte need not be 0xff.
    bool hasAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    out = Bitmap({width, height});
    for (int y = 0; y < height; ++y) {
        std::memcpy(out.row(y), data + static_cast<std::ptrdiff_t>(y) * stride, out.bytesPerRow());
        if (!hasAlpha)
            for (int x = 0; x < width; ++x) out.row(y)[x] |= 0xff000000u;
    }
    cairo_surface_destroy(surface);
    return true;
}

bool decodeWebpAnimation(std::string_view bytes, Bitmap& out, std::string& error) {
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = kPremultipliedMode;
    options.use_threads = 0;
    WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (!decoder) {
        error = "the WebP animation is broken";
        return false;
    }
    WebPAnimInfo info;
    std::uint8_t* frame = nullptr;
    int timestamp = 0;
    bool ok = WebPAnimDecoderGetInfo(decoder, &info) &&
              fitsLimits(static_cast<int>(info.canvas_width), static_cast<int>(info.canvas_height), error);
    if (ok && !WebPAnimDecoderGetNext(decoder, &frame, &timestamp)) {
        error = "the WebP animation has no sound frame";
        ok = false;
    }
    if (ok) {
        out = Bitmap({static_cast<int>(info.canvas_width), static_cast<int>(info.canvas_height)});
        std::memcpy(out.pixels.data(), frame, out.bytes());
    } else if (error.empty()) {
        error = "the WebP animation is broken";
    }
    WebPAnimDecoderDelete(decoder);
    return ok;
}

bool decodeWebp(std::string_view bytes, Bitmap& out, std::string& error) {
    auto data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(data, bytes.size(), &features) != VP8_STATUS_OK) {
        error = "the WebP header is broken";
        return false;
    }
    if (!fitsLimits(features.width, features.height, error)) return false;
    if (features.has_animation) return decodeWebpAnimation(bytes, out, error);

    Bitmap bitmap({features.width, features.height});
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.output.colorspace = kPremultipliedMode;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
    config.output.u.RGBA.stride = bitmap.bytesPerRow();
    config.output.u.RGBA.size = bitmap.bytes();
    // A second thread filters a lossy picture's rows while the first decodes the next ones; the pixels are the
    // same either way.
    config.options.use_threads = 1;
    VP8StatusCode status = WebPDecode(data, bytes.size(), &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) {
        error = fmt::format("the WebP data is broken (status {})", static_cast<int>(status));
        return false;
    }
    out = std::move(bitmap);
    return true;
}

}  // namespace

bool decodeImage(std::string_view bytes, Bitmap& out, std::string& error) {
    out = Bitmap();
    error.clear();
    DecodingTicket ticket(decodingRoomFor(bytes));
    bool ok = false;
    if (bytes.starts_with("\x89PNG\r\n\x1a\n"))
        ok = decodePng(bytes, out, error);
    else if (isWebp(bytes))
        ok = decodeWebp(bytes, out, error);
    else
        error = bytes.empty() ? "there are no bytes" : "the bytes are neither PNG nor WebP";
    if (!ok) {
        out = Bitmap();
        return false;
    }
    markOpaque(out);
    return true;
}

std::size_t decodingRoomFor(std::string_view bytes) {
    auto size = imageSize(bytes);
    return size ? static_cast<std::size_t>(size->width) * size->height * decodingBytesPerPixel(bytes) : 0;
}

std::optional<PixelSize> imageSize(std::string_view bytes) {
    PixelSize size;
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) {
        if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
        size = {static_cast<int>(std::min<std::uint32_t>(bigEndian32(bytes, 16), 1u << 30)),
                static_cast<int>(std::min<std::uint32_t>(bigEndian32(bytes, 20), 1u << 30))};
    } else if (isWebp(bytes)) {
        WebPBitstreamFeatures features;
        if (WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &features) !=
            VP8_STATUS_OK)
            return std::nullopt;
        size = {features.width, features.height};
    } else {
        return std::nullopt;
    }
    std::string ignored;
    if (!fitsLimits(size.width, size.height, ignored)) return std::nullopt;
    return size;
}

void markOpaque(Bitmap& bitmap) {
    bitmap.opaque = !bitmap.pixels.empty();
    for (std::uint32_t pixel : bitmap.pixels)
        if (pixel < 0xff000000u) {
            bitmap.opaque = false;
            return;
        }
}

}  // namespace engine
