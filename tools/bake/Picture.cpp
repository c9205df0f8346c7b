/*
 * Turns SVG, PNG and WebP data into sizes, pixels and WebP bytes. For a drawing, inlineSvg folds
 * the files it refers to into the text, renderSvg draws that text through librsvg and cairo into a
 * Raster, and encodeWebp packs the Raster. svgReferences follows the same links through the same
 * two helpers but just lists the names, so both agree on what counts as a reference. Cairo works
 * with premultiplied pixels while a Raster holds straight alpha, so renderSvg and the PNG branch
 * of decodePicture both end in fromPremultiplied. No state is kept between calls.
 */
#include "bake/Picture.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <set>

#include "bake/Files.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// The offsets hold for the exact text that was searched; replacing a value shifts the offsets of
// those after it.
struct Reference {
    std::size_t begin = 0, end = 0;  // of the value between the quotes
    std::string value;
};

// Relative references to .svg and .png files; anything with a scheme or a fragment is left to the drawing.
std::vector<Reference> findReferences(const std::string& svg) {
    std::vector<Reference> found;
    std::size_t at = 0;
    // Searching for the bare letters also finds `xlink:href`. When no `=` and quote follow, the
    // search resumes just past the word, so a mention of href in running text does no harm.
    while ((at = svg.find("href", at)) != std::string::npos) {
        std::size_t i = at + 4;
        at = i;
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        if (i >= svg.size() || svg[i] != '=') continue;
        ++i;
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) continue;
        char quote = svg[i++];
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside it. Without a closing quote the whole search ends, and what was found so far is
        // kept.
        std::size_t close = svg.find(quote, i);
        if (close == std::string::npos) break;
        std::string value = svg.substr(i, close - i);
        at = close;
        if (value.find(':') != std::string::npos || value.find('#') != std::string::npos) continue;
        std::string lower = lowerCase(value);
        if (!endsWith(lower, ".svg") && !endsWith(lower, ".png")) continue;
        found.push_back({i, close, value});
    }
    return found;
}

// Turns a reference, written relative to the file it stands in, into a name from the content
// folder: `../parts/hat.svg` in `art/people/a.svg` becomes `art/parts/hat.svg`. Normalizing comes
// first, so that `..` steps inside the folder cancel out and one left at the front shows that the
// path leaves it.
std::string resolve(const fs::path& root, const std::string& from, const std::string& reference) {
    fs::path target = (fs::path(from).parent_path() / reference).lexically_normal();
    std::string name = target.generic_string();
    if (target.is_absolute() || startsWith(name, "..") || name.empty())
        throw BakeError(fmt::format("{}: '{}' lies outside the content folder", from, reference));
    if (!fs::is_regular_file(root / target)) throw BakeError(fmt::format("{}: '{}' does not exist", from, reference));
    return name;
}

// Packs three bytes into 24 bits and writes them as four digits of six bits. A short last group is
// filled with zero bits and padded: the two bytes of "Ma" give the digits 19, 22 and 4, so "TWE=".
// Empty input gives empty text.
std::string base64(std::string_view bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
        text += digits[(n >> 18) & 63];
        text += digits[(n >> 12) & 63];
        text += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return text;
}

// `chain` holds the files now being inlined, outermost first, and a name met again in it is a
// cycle: with a.svg taking in b.svg and b.svg taking in a.svg, the error names a.svg through
// b.svg. The name is popped on the way out, so two branches may both take in the same file; it is
// then read and embedded once for each.
std::string inlineFrom(const fs::path& root, const std::string& name, std::vector<std::string>& chain) {
    if (std::find(chain.begin(), chain.end(), name) != chain.end())
        throw BakeError(fmt::format("{}: takes itself in through {}", name, chain.back()));
    chain.push_back(name);
    std::string svg = readFile(root / name, name);
    auto references = findReferences(svg);
    // Back to front, because a data URI is longer than the name it replaces: the offsets of the
    // references still to come lie before the change and stay valid.
    for (auto it = references.rbegin(); it != references.rend(); ++it) {
        std::string target = resolve(root, name, it->value);
        std::string uri;
        if (endsWith(lowerCase(target), ".svg"))
            uri = "data:image/svg+xml;base64," + base64(inlineFrom(root, target, chain));
        else
            uri = "data:image/png;base64," + base64(readFile(root / target, target));
        svg.replace(it->begin, it->end - it->begin, uri);
    }
    chain.pop_back();
    return svg;
}

// Owns the error that a GLib-style call may set. It must start as null, since such calls expect an
// empty place, and the destructor frees it also when a BakeError is thrown.
struct GErrorText {
    GError* error = nullptr;
    ~GErrorText() {
        if (error) g_error_free(error);
    }
    std::string text() const { return error && error->message ? error->message : "unknown fault"; }
};

struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

Handle openSvg(const std::string& svg, const std::string& shown) {
    GErrorText error;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error.error));
    if (!handle) throw BakeError(fmt::format("{}: not a drawing that can be read: {}", shown, error.text()));
    // Set before any size is asked for or anything is drawn, so that lengths in inches or points
    // come out alike in svgSize and renderSvg.
    rsvg_handle_set_dpi(handle.get(), 96);
    return handle;
}

// Expects 32-bit cairo ARGB rows and fills `raster.rgba` from `raster.size`, which the caller must
// set first. Rows are found by `stride`, which may be larger than four bytes a pixel; the output
// has no such gaps.
void fromPremultiplied(const unsigned char* data, int stride, Raster& raster) {
    raster.rgba.resize(static_cast<std::size_t>(raster.size.width) * raster.size.height * 4);
    for (int y = 0; y < raster.size.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        std::uint8_t* out = raster.rgba.data() + static_cast<std::size_t>(y) * raster.size.width * 4;
        for (int x = 0; x < raster.size.width; ++x, out += 4) {
            // Cairo keeps a pixel as one native 32-bit number with alpha on top, so shifting reads
            // it properly in either byte order.
            std::uint32_t p = row[x];
            unsigned a = p >> 24;
            unsigned r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Divides the alpha back out, rounding to nearest: red 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. Alpha 0 is left out because it would divide by zero, and 255
            // because nothing would change.
            if (a && a < 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            out[0] = static_cast<std::uint8_t>(std::min(r, 255u));
            out[1] = static_cast<std::uint8_t>(std::min(g, 255u));
            out[2] = static_cast<std::uint8_t>(std::min(b, 255u));
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
}

}  // namespace

// Goes depth first, each file listed once, before the files it takes in. The starting name is in
// `seen` from the outset, so it is not listed itself and a cycle ends quietly here; inlineSvg is
// what reports one.
std::vector<std::string> svgReferences(const fs::path& root, const std::string& name) {
    std::vector<std::string> found;
    std::set<std::string> seen{name};
    std::function<void(const std::string&)> walk = [&](const std::string& from) {
        if (!endsWith(lowerCase(from), ".svg")) return;
        std::string svg = readFile(root / from, from);
        for (const Reference& reference : findReferences(svg)) {
            std::string target = resolve(root, from, reference.value);
            if (seen.insert(target).second) {
                found.push_back(target);
                walk(target);
            }
        }
    };
    walk(name);
    return found;
}

std::string inlineSvg(const fs::path& root, const std::string& name) {
    std::vector<std::string> chain;
    return inlineFrom(root, name, chain);
}

PixelSize svgSize(const std::string& svg, const std::string& shown) {
    Handle handle = openSvg(svg, shown);
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) return {};
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

Raster renderSvg(const std::string& svg, const std::string& shown, PixelSize size) {
    // Checked before the surface is made, so a missing size of 0 x 0 or a huge one ends in a clear
    // message and not in a failed allocation.
    if (size.width < 1 || size.height < 1 || size.width > 16384 || size.height > 16384)
        throw BakeError(fmt::format("{}: cannot be drawn at {} x {}", shown, size.width, size.height));
    Handle handle = openSvg(svg, shown);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
    cairo_t* cr = cairo_create(surface);
    // The drawing is fitted to this viewport, so `size` decides the pixels whatever size the SVG
    // gives itself.
    RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    GErrorText error;
    bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error.error);
    cairo_destroy(cr);
    // Drawing must be finished before the pixels are read straight from the surface's memory.
    cairo_surface_flush(surface);
    Raster raster{size, {}};
    if (drawn)
        fromPremultiplied(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), raster);
    cairo_surface_destroy(surface);
    // Thrown after the surface is destroyed, as the cairo objects are plain pointers that an
    // exception would leak.
    if (!drawn) throw BakeError(fmt::format("{}: cannot be drawn: {}", shown, error.text()));
    return raster;
}

std::string encodeWebp(const Raster& raster, const std::string& shown, float quality) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) throw BakeError("the WebP encoder cannot start");
    config.quality = quality;
    config.method = 2;  // a good picture at a fraction of the default's time
    config.alpha_quality = 100;
    // This and the size must be set before the import below, which reads them to lay out its
    // pixels.
    picture.use_argb = 1;
    picture.width = raster.size.width;
    picture.height = raster.size.height;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    bool ok =
        WebPPictureImportRGBA(&picture, raster.rgba.data(), raster.size.width * 4) && WebPEncode(&config, &picture);
    // The bytes and the error code are copied out before the picture and the writer are cleared,
    // and the throw comes after both.
    std::string bytes;
    if (ok) bytes.assign(reinterpret_cast<const char*>(writer.mem), writer.size);
    int code = picture.error_code;
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    if (!ok) throw BakeError(fmt::format("{}: cannot be encoded as WebP (error {})", shown, code));
    return bytes;
}

PixelSize pictureFileSize(std::string_view bytes, const std::string& shown) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG has its 8-byte signature, then a 4-byte length and a 4-byte chunk name, so the width
    // starts at byte 16 and the height at 20, both big-endian: 00 00 05 78 is 1400. Hence at least
    // 24 bytes.
    if (bytes.size() >= 24 && std::memcmp(bytes.data(), png, 8) == 0) {
        auto big = [&](std::size_t at) {
            return static_cast<int>(
                (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
                (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]));
        };
        return {big(16), big(20)};
    }
    int width = 0, height = 0;
    if (WebPGetInfo(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &width, &height))
        return {width, height};
    throw BakeError(fmt::format("{}: neither a PNG nor a WebP picture", shown));
}

// WebP is tried first and already gives straight alpha. Anything it refuses, a damaged WebP
// included, goes on to the PNG reader, whose failure raises the error.
Raster decodePicture(std::string_view bytes, const std::string& shown) {
    Raster raster;
    int width = 0, height = 0;
    if (uint8_t* pixels =
            WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &width, &height)) {
        raster.size = {width, height};
        raster.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
        WebPFree(pixels);
        return raster;
    }
    struct Reader {
        std::string_view bytes;
        std::size_t at = 0;
    } reader{bytes};
    auto read = [](void* closure, unsigned char* data, unsigned int length) -> cairo_status_t {
        auto* r = static_cast<Reader*>(closure);
        // Cairo wants exactly `length` bytes, so running out is an error, and a file cut short
        // fails instead of giving part of a picture.
        if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r->bytes.data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &reader);
    bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        cairo_surface_t* argb = surface;
        // A PNG without alpha may load in a format whose top byte is undefined or whose pixels are
        // not 32 bits wide. Painting it onto a fresh ARGB32 surface gives the layout that
        // fromPremultiplied reads.
        if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
            int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
            argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            cairo_t* cr = cairo_create(argb);
            cairo_set_source_surface(cr, surface, 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
        }
        cairo_surface_flush(argb);
        raster.size = {cairo_image_surface_get_width(argb), cairo_image_surface_get_height(argb)};
        fromPremultiplied(cairo_image_surface_get_data(argb), cairo_image_surface_get_stride(argb), raster);
        // When no conversion was needed, `argb` is the same surface as `surface`, which is
        // destroyed below; this test keeps it from being released twice.
        if (argb != surface) cairo_surface_destroy(argb);
    }
    cairo_surface_destroy(surface);
    if (!ok) throw BakeError(fmt::format("{}: neither a PNG nor a WebP picture that can be read", shown));
    return raster;
}

}  // namespace bake
