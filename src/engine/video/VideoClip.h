#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// An encoded video: bytes in memory (a bundle's asset) or a file. It is only read when a player prepares it, on the
// player's own thread.
class VideoClip {
public:
    static std::shared_ptr<const VideoClip> fromBytes(std::string name, std::vector<std::uint8_t> bytes);
    static std::shared_ptr<const VideoClip> fromBytes(std::string name,
                                                      std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    static std::shared_ptr<const VideoClip> fromFile(std::string path);

    const std::string& name() const { return _name; }
    // Empty when the clip comes from a file.
    const std::shared_ptr<const std::vector<std::uint8_t>>& bytes() const { return _bytes; }
    const std::string& path() const { return _path; }

private:
    VideoClip(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::string path)
        : _name(std::move(name)), _bytes(std::move(bytes)), _path(std::move(path)) {}

    std::string _name;
    std::shared_ptr<const std::vector<std::uint8_t>> _bytes;
    std::string _path;
};

using SharedVideoClip = std::shared_ptr<const VideoClip>;

}  // namespace engine
