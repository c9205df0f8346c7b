#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <future>
#include <vector>

#include "engine/audio/AudioDecoding.h"
#include "engine/audio/MediaInput.h"

namespace engine {

namespace {

struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

// The widest that the scaler's vector code writes at once, in bytes.
constexpr int kScalerSpill = 64;

MediaSource sourceOf(const VideoClip& clip) {
    return {.name = clip.name(), .bytes = clip.bytes(), .path = clip.path()};
}

}  // namespace

// The decoding state of one video; only the worker thread touches it.
struct VideoDecoder::Work {
    std::unique_ptr<MediaInput> input;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int stream = -1;
    bool hasSound = false;
    double timeBase = 0;
    std::int64_t startPts = 0;
    Info info;
    Settings settings;
    bool drained = false;  // the demuxer reached its end and the decoder was told
    FramePtr pending;      // decoded and not yet due
    double pendingTime = 0;
    double shownTime = -1;  // the time of the last picture made; -1 before any
    std::vector<std::uint8_t> staging;
    std::vector<std::shared_ptr<Bitmap>> bitmaps;

    ~Work() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
    }

    bool open(const VideoClip& clip, std::string& error) {
        input = MediaInput::open(sourceOf(clip), error);
        if (!input) return false;
        AVFormatContext* format = input->format();
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) {
            error = stream == AVERROR_DECODER_NOT_FOUND ? "no decoder for its pictures" : "no pictures in it";
            return false;
        }
        AVStream* video = format->streams[stream];
        codec = avcodec_alloc_context3(decoder);
        packet = av_packet_alloc();
        if (!codec || !packet || avcodec_parameters_to_context(codec, video->codecpar) < 0) {
            error = "out of memory";
            return false;
        }
        codec->thread_count = 2;
        if (int code = avcodec_open2(codec, decoder, nullptr); code < 0) {
            error = "cannot open its picture decoder: " + mediaErrorText(code);
            return false;
        }
        hasSound = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
        timeBase = av_q2d(video->time_base);
        startPts = video->start_time != AV_NOPTS_VALUE ? video->start_time : 0;

        AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
        info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30;
        info.size = {codec->width, codec->height};
        if (video->duration > 0 && video->duration != AV_NOPTS_VALUE)
            info.length = static_cast<double>(video->duration) * timeBase;
        else if (format->duration > 0)
            info.length = static_cast<double>(format->duration) / AV_TIME_BASE;
        info.frameCount = video->nb_frames > 0 ? video->nb_frames : std::llround(info.length * info.frameRate);
        if (info.length <= 0 && !measure(error)) return false;
        if (info.size.width <= 0 || info.size.height <= 0) {
            error = "its pictures have no size";
            return false;
        }
        return true;
    }

    // Reads every packet for the length when the container does not tell it.
    bool measure(std::string& error) {
        AVFormatContext* format = input->format();
        std::int64_t end = 0, count = 0;
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream && packet->pts != AV_NOPTS_VALUE) {
                end = std::max(end, packet->pts - startPts + std::max<std::int64_t>(packet->duration, 0));
                ++count;
            }
            av_packet_unref(packet);
        }
        info.length = static_cast<double>(end) * timeBase;
        if (info.length <= 0 && count > 0) info.length = static_cast<double>(count) / info.frameRate;
        info.frameCount = count;
        if (info.length <= 0) {
            error = "it has no length";
            return false;
        }
        return rewind();
    }

    bool rewind(double time = 0) {
        auto ts = startPts + static_cast<std::int64_t>(time / timeBase);
        if (av_seek_frame(input->format(), stream, ts, AVSEEK_FLAG_BACKWARD) < 0 &&
            av_seek_frame(input->format(), stream, ts, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0)
            return false;
        avcodec_flush_buffers(codec);
        drained = false;
        pending.reset();
        shownTime = -1;
        return true;
    }

    // The next picture in decoding order; null at the end.
    FramePtr next() {
        FramePtr frame(av_frame_alloc());
        while (true) {
            int code = avcodec_receive_frame(codec, frame.get());
            if (code == 0) return frame;
            if (code != AVERROR(EAGAIN)) return nullptr;  // the end, or broken beyond use
            if (drained) return nullptr;
            int read = av_read_frame(input->format(), packet);
            if (read < 0) {
                avcodec_send_packet(codec, nullptr);
                drained = true;
                continue;
            }
            if (packet->stream_index == stream) avcodec_send_packet(codec, packet);  // a damaged packet is skipped
            av_packet_unref(packet);
        }
    }

    double timeOf(const AVFrame& frame) const {
        auto pts = frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
        return pts == AV_NOPTS_VALUE ? shownTime + 1 / info.frameRate : static_cast<double>(pts - startPts) * timeBase;
    }

    // Decodes up to the picture due at `time` and returns it converted, or null when the shown one still stands.
    SharedBitmap decodeTo(double time, const std::function<bool()>& cancelled) {
        const double frame = 1 / info.frameRate;
        // Back in time (a loop or a seek), or far ahead: start again from the key picture before it.
        if ((shownTime >= 0 && time < shownTime - frame / 2) || (shownTime < 0 && pending && time < pendingTime) ||
            time > std::max(shownTime, 0.0) + 3) {
            if (!rewind(std::max(0.0, time))) return nullptr;
        }
        FramePtr due;
        double dueTime = 0;
        while (!cancelled()) {
            if (!pending) {
                pending = next();
                if (!pending) break;
                pendingTime = timeOf(*pending);
            }
            // The first picture counts from 0 whatever its stamp, so that time 0 always shows something.
            if (pendingTime > time + 1e-4 && (shownTime >= 0 || due)) break;
            due = std::move(pending);
            dueTime = pendingTime;
        }
        if (!due) return nullptr;
        shownTime = std::max(0.0, dueTime);
        return convert(*due);
    }

    // Pictures of a large video are megabytes each, many times a second: one that nobody holds any more (not the
    // live picture, not a renderer) is filled again rather than made anew.
    std::shared_ptr<Bitmap> freeBitmap(PixelSize size) {
        for (auto& bitmap : bitmaps)
            if (bitmap.use_count() == 1 && bitmap->size == size) return bitmap;
        auto bitmap = std::make_shared<Bitmap>(size);
        // Room past the last row for what the scaler writes beyond it.
        bitmap->pixels.reserve(bitmap->pixels.size() + kScalerSpill / sizeof(std::uint32_t));
        if (bitmaps.size() >= 4) bitmaps.erase(bitmaps.begin());
        bitmaps.push_back(bitmap);
        return bitmap;
    }

    SharedBitmap convert(AVFrame& frame) {
        PixelSize out = settings.renderSize;
        if (out.width <= 0 || out.height <= 0) {
            out = {frame.width, frame.height};
            double shrink = std::min({1.0, static_cast<double>(kMaxPicture.width) / out.width,
                                      static_cast<double>(kMaxPicture.height) / out.height});
            out = {std::max(1, static_cast<int>(out.width * shrink)),
                   std::max(1, static_cast<int>(out.height * shrink))};
        } else if (settings.crop) {
            // Keeps the middle of the picture in the target's shape.
            double want = static_cast<double>(out.width) / out.height;
            double have = static_cast<double>(frame.width) / frame.height;
            if (have > want) {
                auto keep = static_cast<int>(frame.height * want);
                auto cut = static_cast<size_t>(frame.width - keep);
                frame.crop_left = cut / 2;
                frame.crop_right = cut - cut / 2;
            } else if (have < want) {
                auto keep = static_cast<int>(frame.width / want);
                auto cut = static_cast<size_t>(frame.height - keep);
                frame.crop_top = cut / 2;
                frame.crop_bottom = cut - cut / 2;
            }
            av_frame_apply_cropping(&frame, AV_FRAME_CROP_UNALIGNED);
        }
        scaler = sws_getCachedContext(scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                      out.width, out.height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return nullptr;
        auto bitmap = freeBitmap(out);
        // BGRA bytes are 0xAARRGGBB words on a little-endian machine, and a video has no translucent pixel.
        bitmap->opaque = true;
        // The scaler's vector code writes past the end of rows whose length is not a multiple of its width. Rows
        // that are (the videos' own width among them) are written straight into the bitmap; others get padded rows
        // of their own, copied out after.
        if (bitmap->bytesPerRow() % kScalerSpill == 0) {
            std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(bitmap->pixels.data()), nullptr, nullptr,
                                       nullptr};
            int strides[4] = {bitmap->bytesPerRow(), 0, 0, 0};
            sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, planes, strides);
            staging = {};
            return bitmap;
        }
        int stride = (out.width * 4 + kScalerSpill - 1) / kScalerSpill * kScalerSpill;
        staging.resize(static_cast<std::size_t>(stride) * (out.height + 1) + kScalerSpill);
        auto* base = reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(staging.data()) + 63) &
                                                     ~std::uintptr_t{63});
        std::uint8_t* planes[4] = {base, nullptr, nullptr, nullptr};
        int strides[4] = {stride, 0, 0, 0};
        sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, planes, strides);
        for (int y = 0; y < out.height; ++y)
            std::memcpy(bitmap->row(y), base + static_cast<std::ptrdiff_t>(y) * stride, bitmap->bytesPerRow());
        return bitmap;
    }
};

VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(_mutex);
        _quit = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void VideoDecoder::open(SharedVideoClip clip, Settings settings) {
    {
        std::lock_guard lock(_mutex);
        ++_generation;
        _clip = std::move(clip);
        _settings = settings;
        _report = {};
        _preparing = _clip != nullptr;
        _requestSerial = _servedSerial = 0;
        if (!_thread.joinable() && _clip) _thread = std::thread([this] { run(); });
    }
    _wake.notify_all();
}

void VideoDecoder::close() {
    open(nullptr, {});
}

void VideoDecoder::request(double time) {
    {
        std::lock_guard lock(_mutex);
        if (!_clip) return;
        _target = time;
        ++_requestSerial;
    }
    _wake.notify_all();
}

bool VideoDecoder::waitPrepared(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    return _served.wait_for(lock, limit, [&] { return !_preparing; });
}

bool VideoDecoder::waitServed(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    return _served.wait_for(lock, limit,
                            [&] { return !_preparing && (_report.failed || _servedSerial == _requestSerial); });
}

VideoDecoder::Report VideoDecoder::take() {
    std::lock_guard lock(_mutex);
    Report copy = _report;
    _report.picture.reset();
    return copy;
}

void VideoDecoder::run() {
    std::unique_ptr<Work> work;
    std::uint64_t seen = 0;
    // A new video or the end of the player makes the current work pointless.
    std::function<bool()> cancelled = [&] { return _quit.load() || _generation.load() != seen; };
    std::unique_lock lock(_mutex);
    while (!_quit) {
        if (seen != _generation) {
            seen = _generation;
            auto clip = _clip;
            auto settings = _settings;
            lock.unlock();
            work.reset();
            Report report;
            if (clip) {
                std::string error, soundError;
                try {
                    // The sound track is decoded from a reading of its own while the pictures' decoder opens.
                    std::future<SharedAudioClip> sound;
                    if (settings.sound)
                        sound = std::async(std::launch::async,
                                           [&] { return decodeSoundTrack(sourceOf(*clip), soundError, cancelled); });
                    work = std::make_unique<Work>();
                    work->settings = settings;
                    bool opened = work->open(*clip, error);
                    SharedAudioClip track = sound.valid() ? sound.get() : nullptr;
                    if (!opened) {
                        work.reset();
                    } else {
                        report.info = work->info;
                        if (settings.sound) {
                            report.sound = std::move(track);
                            if (!report.sound && work->hasSound) report.soundError = soundError;
                        }
                        if (settings.pictures) {
                            report.picture = work->decodeTo(0, cancelled);
                            report.pictureTime = work->shownTime;
                            if (!report.picture) {
                                error = "its first picture cannot be decoded";
                                work.reset();
                            }
                        }
                    }
                } catch (const std::exception& e) {
                    error = e.what();
                    work.reset();
                }
                report.prepared = work != nullptr;
                report.failed = !work;
                report.error = error;
            }
            lock.lock();
            if (seen == _generation) {
                _report = std::move(report);
                _preparing = false;
                _served.notify_all();
            }
            continue;
        }
        if (work && _servedSerial != _requestSerial) {
            auto serial = _requestSerial;
            double target = _target;
            lock.unlock();
            SharedBitmap picture;
            try {
                picture = work->decodeTo(target, cancelled);
            } catch (const std::exception&) {
                picture = nullptr;  // out of memory for one picture: the last one stays
            }
            lock.lock();
            if (seen == _generation) {
                if (picture) {
                    _report.picture = std::move(picture);
                    _report.pictureTime = work->shownTime;
                }
                _servedSerial = serial;
                _served.notify_all();
            }
            continue;
        }
        _wake.wait(lock);
    }
}

}  // namespace engine
