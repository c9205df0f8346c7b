#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Bitmap.h"
#include "engine/video/VideoClip.h"

namespace engine {

// Decodes one video at a time on a thread of its own: first its facts and sound track, then, on request, the
// picture of a given time. The app thread asks and takes results; it never decodes. For the video player.
class VideoDecoder {
public:
    struct Info {
        double length = 0;  // seconds
        double frameRate = 0;
        std::int64_t frameCount = 0;
        PixelSize size;  // as encoded
    };
    struct Settings {
        bool pictures = true;  // decode the first picture while preparing
        PixelSize renderSize;  // empty: the video's own size, within kMaxPicture
        bool crop = false;     // fill renderSize, cutting off what lies outside, rather than stretching
        bool sound = true;
    };
    // What the app thread takes.
    struct Report {
        bool prepared = false;
        bool failed = false;
        std::string error;
        Info info;
        SharedAudioClip sound;
        std::string soundError;  // the video has sound that cannot be decoded
        SharedBitmap picture;    // only when a new one is there
        double pictureTime = -1;
    };

    // Pictures larger than this are scaled down to fit, keeping their shape.
    static constexpr PixelSize kMaxPicture{1440, 2560};

    VideoDecoder() = default;
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Forgets the current video and prepares this one.
    void open(SharedVideoClip clip, Settings settings);
    void close();
    // Asks for the picture of this time, in seconds.
    void request(double time);
    // Waits at most `limit` for the preparation to end, or for the last request to be served; false on time-out.
    bool waitPrepared(std::chrono::milliseconds limit);
    bool waitServed(std::chrono::milliseconds limit);
    Report take();

private:
    struct Work;
    void run();

    std::mutex _mutex;
    std::condition_variable _wake;    // for the worker
    std::condition_variable _served;  // for the app thread
    std::thread _thread;
    std::atomic<std::uint64_t> _generation{0};
    std::atomic<bool> _quit{false};

    // Guarded by _mutex.
    SharedVideoClip _clip;
    Settings _settings;
    std::uint64_t _requestSerial = 0;
    std::uint64_t _servedSerial = 0;
    double _target = 0;
    bool _preparing = false;
    Report _report;
};

}  // namespace engine
