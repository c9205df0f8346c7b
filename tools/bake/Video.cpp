/*
 * Renders a timeline of still pictures into a silent H.264 video. A TOML file is read and checked
 * into shots, each shot's picture is turned into a cairo surface once, and then every frame is
 * painted afresh on one canvas and handed to the encoder. The shots and their surfaces share an
 * index, and preparing a surface also settles the shot's size, so it has to come before the first
 * frame. The list of sources comes from the same reading of the timeline, so both entry points
 * refuse the same faulty files.
 */
#include "bake/Video.h"

#include <cairo.h>
#include <fmt/format.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <memory>

#include "bake/Files.h"
#include "bake/Picture.h"
#include "bake/TomlErrors.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Where a picture's centre lies in video pixels, with factors for size and opacity and a turn in
// degrees. With cairo's y axis pointing down, a positive turn is clockwise.
struct Pose {
    double x = 0, y = 0, scale = 1, opacity = 1, turn = 0;
};

// One picture's time on screen, in seconds. It is visible from `on` up to but not including `off`,
// and moves from one pose to the other over that whole span, fades included.
struct Shot {
    std::string file;  // from the content folder
    PixelSize size;    // at scale 1, in video pixels; 0: the file's own
    double on = 0, off = 0, fadeIn = 0, fadeOut = 0;
    Pose from, to;
    bool smooth = true;
};

// The defaults hold for keys that the file leaves out; `length` has no usable default and must be
// given. The background is kept as fractions from 0 to 1, as cairo takes them.
struct Timeline {
    PixelSize size{720, 1170};
    int fps = 30;
    double length = 0;
    double red = 0, green = 0, blue = 0;
    std::vector<Shot> shots;
};

// A reference counts from the timeline's own folder: "../art/b.png" in "video/a.toml" becomes
// "art/b.png". One ".." more would leave "../b.png", which is refused, as is an absolute path. The
// path is worked out as text, without asking the disk.
std::string sourceOf(const std::string& name, const std::string& reference, const toml::node& node) {
    fs::path target = (fs::path(name).parent_path() / reference).lexically_normal();
    std::string result = target.generic_string();
    if (target.is_absolute() || startsWith(result, "..") || result.empty())
        throw BakeError(at(name, node, fmt::format("'{}' lies outside the content folder", reference)));
    return result;
}

// `pose` comes in holding the defaults, and the keys found overwrite them one by one. An unknown
// key is a fault, so a misspelt one cannot pass unnoticed.
Pose readPose(const std::string& name, const toml::node* node, Pose pose) {
    if (!node) return pose;
    const toml::table* table = node->as_table();
    if (!table) throw BakeError(at(name, *node, "a pose is a table such as { x = 360, y = 585, scale = 1 }"));
    for (auto [key, value] : *table) {
        double* field = key == "x"         ? &pose.x
                        : key == "y"       ? &pose.y
                        : key == "scale"   ? &pose.scale
                        : key == "opacity" ? &pose.opacity
                        : key == "turn"    ? &pose.turn
                                           : nullptr;
        if (!field)
            throw BakeError(at(name, value, fmt::format("'{}' is none of x, y, scale, opacity, turn", key.str())));
        if (!value.is_number()) throw BakeError(at(name, value, fmt::format("'{}' must be a number", key.str())));
        *field = *value.value<double>();
    }
    return pose;
}

Timeline readTimeline(const fs::path& root, const std::string& name) {
    toml::table table = parseToml(root / name, name);
    Timeline timeline;
    if (auto size = numberList(name, table, "size", 2)) {
        // Fractions are cut off before the check, so 720.9 counts as 720. Sides must be even
        // because the encoder's YUV 4:2:0 format stores colour at half the width and height.
        timeline.size = {static_cast<int>((*size)[0]), static_cast<int>((*size)[1])};
        if (timeline.size.width < 16 || timeline.size.height < 16 || timeline.size.width % 2 ||
            timeline.size.height % 2 || timeline.size.width > 4096 || timeline.size.height > 4096)
            throw BakeError(at(name, *table.get("size"), "a video's size is even, from 16 to 4096"));
    }
    if (auto fps = optionalNumber(name, table, "fps")) {
        if (*fps < 1 || *fps > 60) throw BakeError(at(name, *table.get("fps"), "'fps' lies between 1 and 60"));
        // A whole number of frames a second is kept: 29.97 becomes 29.
        timeline.fps = static_cast<int>(*fps);
    }
    auto length = optionalNumber(name, table, "length");
    if (!length || *length <= 0 || *length > 120)
        throw BakeError(at(name, table, "'length' gives the video's seconds, above 0 and at most 120"));
    timeline.length = *length;
    if (auto background = optionalString(name, table, "background")) {
        unsigned rgb = 0;
        if (background->size() != 7 || (*background)[0] != '#' ||
            std::sscanf(background->c_str() + 1, "%6x", &rgb) != 1)
            throw BakeError(at(name, *table.get("background"), "'background' is a colour such as \"#1a1030\""));
        // Each pair of hex digits becomes a fraction: in "#1a1030" red is 0x1a, 26 of 255, or
        // about 0.10.
        timeline.red = ((rgb >> 16) & 255) / 255.0;
        timeline.green = ((rgb >> 8) & 255) / 255.0;
        timeline.blue = (rgb & 255) / 255.0;
    }
    const toml::node* pictures = table.get("picture");
    // Without pictures the list stays null and the video shows just its background.
    const toml::array* list = pictures ? pictures->as_array() : nullptr;
    if (pictures && !list) throw BakeError(at(name, *pictures, "pictures are given as [[picture]] tables"));
    if (list) {
        for (const toml::node& item : *list) {
            const toml::table* entry = item.as_table();
            if (!entry) throw BakeError(at(name, item, "pictures are given as [[picture]] tables"));
            Shot shot;
            shot.file = sourceOf(name, requireString(name, *entry, "file"), *entry);
            // Lower case serves the comparison of endings; the shot keeps the name as written,
            // since a file system may tell cases apart.
            std::string lower = lowerCase(shot.file);
            if (!endsWith(lower, ".svg") && !endsWith(lower, ".png") && !endsWith(lower, ".webp"))
                throw BakeError(at(name, *entry, fmt::format("'{}' is no SVG, PNG or WebP picture", shot.file)));
            if (!fs::is_regular_file(root / shot.file))
                throw BakeError(at(name, *entry, fmt::format("'{}' does not exist", shot.file)));
            if (auto size = numberList(name, *entry, "size", 2))
                shot.size = {static_cast<int>((*size)[0]), static_cast<int>((*size)[1])};
            // A picture without 'show' stays for the whole video.
            shot.off = timeline.length;
            if (auto show = numberList(name, *entry, "show", 2)) shot.on = (*show)[0], shot.off = (*show)[1];
            if (auto fade = numberList(name, *entry, "fade", 2)) shot.fadeIn = (*fade)[0], shot.fadeOut = (*fade)[1];
            Pose centre{timeline.size.width / 2.0, timeline.size.height / 2.0};
            shot.from = readPose(name, entry->get("from"), centre);
            // The end pose starts out as a copy of the start pose, so what 'to' leaves out stands
            // still: with from = { scale = 2 } and to = { x = 100 }, the scale remains 2.
            shot.to = readPose(name, entry->get("to"), shot.from);
            if (auto ease = optionalString(name, *entry, "ease")) {
                if (*ease != "smooth" && *ease != "linear")
                    throw BakeError(at(name, *entry->get("ease"), "'ease' is \"smooth\" or \"linear\""));
                shot.smooth = *ease == "smooth";
            }
            // makeVideo divides by off - on, so an empty or reversed span must not get through.
            if (shot.off <= shot.on || shot.fadeIn < 0 || shot.fadeOut < 0)
                throw BakeError(at(name, *entry, "a picture shows from 'show[0]' to a later 'show[1]'"));
            timeline.shots.push_back(shot);
        }
    }
    return timeline;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// The picture drawn once at the largest size it takes on, premultiplied for cairo.
Surface prepare(const fs::path& root, Shot& shot, const std::string& name) {
    std::string lower = lowerCase(shot.file);
    // The scale moves between its two ends without passing them, so the larger one bounds what is
    // needed: a 100 pixel wide SVG going from 0.5 to 2 is drawn 200 wide and shrunk from there.
    // The absolute value lets a negative, mirroring scale count by its size.
    double scale = std::max(std::abs(shot.from.scale), std::abs(shot.to.scale));
    Raster raster;
    if (endsWith(lower, ".svg")) {
        std::string svg = inlineSvg(root, shot.file);
        // The size is written back into the caller's shot, because the frame loop needs it to work
        // out the scale.
        if (shot.size.width <= 0) shot.size = svgSize(svg, shot.file);
        if (shot.size.width <= 0)
            throw BakeError(fmt::format("{}: {} gives no size of its own: give 'size'", name, shot.file));
        // Rounding up and the floor of 1 keep the raster from having no pixels when the scale is
        // tiny or 0.
        PixelSize drawn{std::max(1, static_cast<int>(std::ceil(shot.size.width * scale))),
                        std::max(1, static_cast<int>(std::ceil(shot.size.height * scale)))};
        raster = renderSvg(svg, shot.file, drawn);
    } else {
        // Bitmaps keep their own pixel count; cairo resizes them as it paints.
        raster = decodePicture(readFile(root / shot.file, shot.file), shot.file);
        if (shot.size.width <= 0) shot.size = raster.size;
    }
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.size.width, raster.size.height));
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < raster.size.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        const std::uint8_t* in = raster.rgba.data() + static_cast<std::size_t>(y) * raster.size.width * 4;
        for (int x = 0; x < raster.size.width; ++x, in += 4) {
            unsigned a = in[3];
            // cairo's ARGB32 is one 32-bit word with alpha on top and colours already multiplied
            // by it. Red 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
            row[x] = (a << 24) | ((in[0] * a / 255) << 16) | ((in[1] * a / 255) << 8) | (in[2] * a / 255);
        }
    }
    // cairo has to be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

std::string avErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Writes one MP4 file: construct it, call add once per frame in order, then finish once. The
// destructor merely frees; without finish the held-back frames and the MP4 index are not written.
class Encoder {
public:
    Encoder(const fs::path& file, const Timeline& timeline, const std::string& name) : _name(name) {
        const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
        if (!codec) throw BakeError(fmt::format("{}: this FFmpeg has no H.264 encoder", name));
        check(avformat_alloc_output_context2(&_format, nullptr, "mp4", file.c_str()), "no MP4 writer");
        _context = avcodec_alloc_context3(codec);
        _context->width = timeline.size.width;
        _context->height = timeline.size.height;
        // Time is counted in frames, so a frame's number is its timestamp.
        _context->time_base = {1, timeline.fps};
        _context->framerate = {timeline.fps, 1};
        _context->pix_fmt = AV_PIX_FMT_YUV420P;
        // A key frame comes at least once a second, which keeps seeking short.
        _context->gop_size = timeline.fps;
        _context->max_b_frames = 2;
        _context->thread_count = 1;  // the bake runs many at once
        // MP4 keeps the codec's setup data in its header instead of in the stream. The flag must
        // be set before the encoder is opened.
        if (_format->oformat->flags & AVFMT_GLOBALHEADER) _context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(_context->priv_data, "preset", "veryfast", 0);
        av_opt_set(_context->priv_data, "crf", "21", 0);
        check(avcodec_open2(_context, codec, nullptr), "the encoder refuses");
        _stream = avformat_new_stream(_format, nullptr);
        _stream->time_base = _context->time_base;
        // Copied after opening, since that is when the encoder fills in its setup data.
        avcodec_parameters_from_context(_stream->codecpar, _context);
        check(avio_open(&_format->pb, file.c_str(), AVIO_FLAG_WRITE), "no file");
        AVDictionary* options = nullptr;
        // The index first, so that a player reading from memory starts at once.
        av_dict_set(&options, "movflags", "+faststart", 0);
        int code = avformat_write_header(_format, &options);
        // Freed before the check, which may throw.
        av_dict_free(&options);
        check(code, "no header");
        _frame = av_frame_alloc();
        _frame->format = AV_PIX_FMT_YUV420P;
        _frame->width = _context->width;
        _frame->height = _context->height;
        check(av_frame_get_buffer(_frame, 0), "no memory");
        _packet = av_packet_alloc();
        // BGRA is how cairo's 32-bit pixels lie in memory on a little-endian machine. Both sizes
        // are equal, so just the colour format changes.
        _scaler = sws_getContext(_context->width, _context->height, AV_PIX_FMT_BGRA, _context->width, _context->height,
                                 AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    }

    ~Encoder() {
        sws_freeContext(_scaler);
        av_packet_free(&_packet);
        av_frame_free(&_frame);
        avcodec_free_context(&_context);
        // The file handle hangs on the format context and must be closed before that is freed.
        if (_format && _format->pb) avio_closep(&_format->pb);
        avformat_free_context(_format);
    }

    void add(const unsigned char* bgra, int stride) {
        // The encoder may still hold the buffer of an earlier frame; this gives the frame a fresh
        // one in that case, so the pixels being encoded are not overwritten.
        check(av_frame_make_writable(_frame), "no memory");
        const std::uint8_t* planes[] = {bgra};
        const int strides[] = {stride};
        sws_scale(_scaler, planes, strides, 0, _context->height, _frame->data, _frame->linesize);
        _frame->pts = _next++;
        check(avcodec_send_frame(_context, _frame), "encoder fault");
        drain();
    }

    void finish() {
        // A null frame tells the encoder that no more will come, and it releases the frames it
        // kept back for B-frames. Their packets must be written before the trailer.
        check(avcodec_send_frame(_context, nullptr), "encoder fault");
        drain();
        check(av_write_trailer(_format), "cannot finish");
    }

private:
    void check(int code, const char* what) {
        if (code < 0) throw BakeError(fmt::format("{}: cannot be encoded: {} ({})", _name, what, avErrorText(code)));
    }
    // One frame in can mean no packet or several out, so this takes all that are ready. EAGAIN
    // (more frames wanted) and EOF (flushed) are the normal ways to end.
    void drain() {
        int code;
        while ((code = avcodec_receive_packet(_context, _packet)) == 0) {
            // Writing the header may have changed the stream's time base. If it is 1/15360 at 30
            // frames a second, frame 3 becomes 3 * 512 = 1536.
            av_packet_rescale_ts(_packet, _context->time_base, _stream->time_base);
            _packet->stream_index = _stream->index;
            // This call takes over the packet's data and leaves it blank, ready for the next
            // round.
            check(av_interleaved_write_frame(_format, _packet), "cannot write");
        }
        if (code != AVERROR(EAGAIN) && code != AVERROR_EOF) check(code, "encoder fault");
    }

    std::string _name;
    AVFormatContext* _format = nullptr;
    AVCodecContext* _context = nullptr;
    AVStream* _stream = nullptr;
    AVFrame* _frame = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _scaler = nullptr;
    std::int64_t _next = 0;
};

// The smooth curve has no speed at either end: a quarter of the way in time gives 0.0625 * 2.5,
// about 0.16 of the way in space.
double eased(double t, bool smooth) {
    t = std::clamp(t, 0.0, 1.0);
    return smooth ? t * t * (3 - 2 * t) : t;
}

}  // namespace

std::vector<std::string> videoSources(const fs::path& root, const std::string& name) {
    Timeline timeline = readTimeline(root, name);
    std::vector<std::string> sources;
    for (const Shot& shot : timeline.shots) {
        sources.push_back(shot.file);
        // An SVG can draw in further files, and a change in one of those changes the video too.
        if (endsWith(lowerCase(shot.file), ".svg"))
            for (std::string& reference : svgReferences(root, shot.file)) sources.push_back(std::move(reference));
    }
    // Sorted first because unique drops equal neighbours alone; a picture used in two shots is
    // then listed once.
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    return sources;
}

void makeVideo(const fs::path& root, const std::string& name, const fs::path& file) {
    Timeline timeline = readTimeline(root, name);
    std::vector<Surface> pictures;
    for (Shot& shot : timeline.shots) pictures.push_back(prepare(root, shot, name));

    Surface canvas(cairo_image_surface_create(CAIRO_FORMAT_RGB24, timeline.size.width, timeline.size.height));
    cairo_t* cr = cairo_create(canvas.get());
    Encoder encoder(file, timeline, name);
    // 2.5 seconds at 30 frames a second make 75 frames; a very short length still gives one.
    const int frames = std::max(1, static_cast<int>(std::lround(timeline.length * timeline.fps)));
    try {
        for (int f = 0; f < frames; ++f) {
            double t = static_cast<double>(f) / timeline.fps;
            cairo_identity_matrix(cr);
            cairo_set_source_rgb(cr, timeline.red, timeline.green, timeline.blue);
            cairo_paint(cr);
            // Shots are painted in file order, so a later one covers an earlier one.
            for (std::size_t i = 0; i < timeline.shots.size(); ++i) {
                const Shot& shot = timeline.shots[i];
                // With `off` left out, two shots that meet at 2 seconds do not both appear in the
                // frame at 2.
                if (t < shot.on || t >= shot.off) continue;
                double k = eased((t - shot.on) / (shot.off - shot.on), shot.smooth);
                auto mix = [k](double a, double b) { return a + (b - a) * k; };
                double opacity = mix(shot.from.opacity, shot.to.opacity);
                // Both fades multiply the pose's opacity. With on = 1 and fadeIn = 0.5, the frame
                // at 1.25 seconds has half of it.
                if (shot.fadeIn > 0) opacity *= std::clamp((t - shot.on) / shot.fadeIn, 0.0, 1.0);
                if (shot.fadeOut > 0) opacity *= std::clamp((shot.off - t) / shot.fadeOut, 0.0, 1.0);
                if (opacity <= 0) continue;
                cairo_surface_t* picture = pictures[i].get();
                double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
                double scale = mix(shot.from.scale, shot.to.scale);
                cairo_save(cr);
                // cairo applies these to the picture in reverse: it is centred on the origin,
                // scaled, turned about its centre and last moved into place.
                cairo_translate(cr, mix(shot.from.x, shot.to.x), mix(shot.from.y, shot.to.y));
                cairo_rotate(cr, mix(shot.from.turn, shot.to.turn) * M_PI / 180);
                // Goes from raster pixels to video pixels: a shot of size 100 with a raster 200
                // wide is painted at factor 0.5 when its scale is 1.
                cairo_scale(cr, shot.size.width * scale / w, shot.size.height * scale / h);
                cairo_set_source_surface(cr, picture, -w / 2, -h / 2);
                // The filter belongs to the pattern that setting the source has just created, so
                // it must follow that call.
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                cairo_paint_with_alpha(cr, std::min(opacity, 1.0));
                cairo_restore(cr);
            }
            // Pending drawing must reach the memory before the encoder reads it directly.
            cairo_surface_flush(canvas.get());
            encoder.add(cairo_image_surface_get_data(canvas.get()), cairo_image_surface_get_stride(canvas.get()));
        }
        encoder.finish();
    } catch (...) {
        // The context is a bare pointer, so it is released here before the fault travels on.
        cairo_destroy(cr);
        throw;
    }
    cairo_destroy(cr);
}

}  // namespace bake
