/*
 * Opens a container through FFmpeg, either from a file path or from bytes in memory, and reads its
 * stream information. For bytes, `open` puts a `Memory` behind a custom input whose callbacks copy
 * and seek within the shared vector. The input owns both the format context and that `Memory`, and
 * the context has to be closed first.
 */
#include "engine/audio/MediaInput.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>

namespace engine {

// A read position over bytes that the source keeps alive, for FFmpeg's custom input.
struct MediaInput::Memory {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::int64_t position = 0;
    // Owned here; the format context only borrows it.
    AVIOContext* io = nullptr;

    static int read(void* opaque, std::uint8_t* buffer, int size) {
        auto& self = *static_cast<Memory*>(opaque);
        auto total = static_cast<std::int64_t>(self.bytes->size());
        auto count = std::min<std::int64_t>(size, total - self.position);
        // The end must be reported as an error code, not as 0 bytes. With 100 bytes, position 90
        // and a request for 64, one read gives 10 and the next gives this.
        if (count <= 0) return AVERROR_EOF;
        std::memcpy(buffer, self.bytes->data() + self.position, static_cast<std::size_t>(count));
        self.position += count;
        return static_cast<int>(count);
    }

    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto& self = *static_cast<Memory*>(opaque);
        auto total = static_cast<std::int64_t>(self.bytes->size());
        std::int64_t target;
        // AVSEEK_FORCE is a flag that can be combined with the mode, so it is masked off before
        // the comparison.
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE: return total;
            case SEEK_SET: target = offset; break;
            case SEEK_CUR: target = self.position + offset; break;
            case SEEK_END: target = total + offset; break;
            default: return -1;
        }
        // The very end is a valid target, where the next read reports the end. A refused seek
        // leaves the position alone.
        if (target < 0 || target > total) return -1;
        self.position = target;
        return target;
    }

    ~Memory() {
        if (io) {
            // Freeing the context does not free its buffer, and FFmpeg may have replaced the one
            // it was given, so the current one is taken from the context.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
};

std::string mediaErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

std::unique_ptr<MediaInput> MediaInput::open(const MediaSource& source, std::string& error) {
    // Our callers report what went wrong in their own words; FFmpeg's own lines would only repeat it.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
    // Bytes win over a path: an empty vector is an error even when a path is set.
    if (source.empty() || (source.bytes && source.bytes->empty())) {
        error = "no data";
        return nullptr;
    }
    std::unique_ptr<MediaInput> input(new MediaInput);
    input->_format = avformat_alloc_context();
    if (!input->_format) {
        error = "out of memory";
        return nullptr;
    }
    const char* url = nullptr;
    if (source.bytes) {
        constexpr int kBufferSize = 64 * 1024;
        input->_memory = std::make_unique<Memory>();
        input->_memory->bytes = source.bytes;
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBufferSize));
        input->_memory->io =
            avio_alloc_context(buffer, kBufferSize, 0, input->_memory.get(), &Memory::read, nullptr, &Memory::seek);
        if (!input->_memory->io) {
            // `~Memory` frees the buffer only through `io`, which does not exist here.
            av_free(buffer);
            error = "out of memory";
            return nullptr;
        }
        input->_format->pb = input->_memory->io;
        // Tells FFmpeg to leave `pb` alone when it closes the context, since `Memory` frees it.
        input->_format->flags |= AVFMT_FLAG_CUSTOM_IO;
    } else {
        url = source.path.c_str();
    }
    // On failure avformat_open_input frees the context itself.
    if (int code = avformat_open_input(&input->_format, url, nullptr, nullptr); code < 0) {
        input->_format = nullptr;
        error = mediaErrorText(code);
        return nullptr;
    }
    if (int code = avformat_find_stream_info(input->_format, nullptr); code < 0) {
        error = mediaErrorText(code);
        return nullptr;
    }
    return input;
}

MediaInput::~MediaInput() {
    // Runs before the members are destroyed, so `_memory` still serves the context while it
    // closes.
    if (_format) avformat_close_input(&_format);
}

}  // namespace engine
