/*
 * Builds clips that hold either encoded bytes or a path, without opening or checking either.
 */
#include "engine/video/VideoClip.h"

namespace engine {

std::shared_ptr<const VideoClip> VideoClip::fromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    return fromBytes(std::move(name), std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)));
}

std::shared_ptr<const VideoClip> VideoClip::fromBytes(std::string name,
                                                      std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    // A null buffer becomes an empty one, so a clip made from bytes never returns null from
    // bytes().
    if (!bytes) bytes = std::make_shared<const std::vector<std::uint8_t>>();
    return std::shared_ptr<const VideoClip>(new VideoClip(std::move(name), std::move(bytes), {}));
}

std::shared_ptr<const VideoClip> VideoClip::fromFile(std::string path) {
    auto slash = path.find_last_of('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    // Cuts the last extension only: "a/b.tar.mp4" gives "b.tar", while ".intro" stays whole.
    if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    return std::shared_ptr<const VideoClip>(new VideoClip(std::move(name), nullptr, std::move(path)));
}

}  // namespace engine
