#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVFormatContext;

namespace engine {

// Where encoded sound or video comes from: bytes held in memory (a bundle's asset) or a file.
struct MediaSource {
    std::string name;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::string path;  // read when there are no bytes

    bool empty() const { return !bytes && path.empty(); }
};

// An opened container with its stream information read. For the engine's decoders only.
class MediaInput {
public:
    // Null, with the reason in `error`, when the source cannot be opened or understood.
    static std::unique_ptr<MediaInput> open(const MediaSource& source, std::string& error);
    ~MediaInput();
    MediaInput(const MediaInput&) = delete;
    MediaInput& operator=(const MediaInput&) = delete;

    AVFormatContext* format() const { return _format; }

private:
    struct Memory;
    MediaInput() = default;

    AVFormatContext* _format = nullptr;
    std::unique_ptr<Memory> _memory;
};

// FFmpeg's text for an error code.
std::string mediaErrorText(int code);

}  // namespace engine
