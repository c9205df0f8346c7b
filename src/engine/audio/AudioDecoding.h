#pragma once

#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MediaInput.h"

namespace engine {

// Decodes the best sound stream of a source into a clip; null with the reason in `error` when there is none or it
// cannot be read, or when `cancelled` says so partway. For the engine's own decoders: clips and the sound tracks of
// videos.
SharedAudioClip decodeSoundTrack(const MediaSource& source, std::string& error,
                                 const std::function<bool()>& cancelled = {});

}  // namespace engine
