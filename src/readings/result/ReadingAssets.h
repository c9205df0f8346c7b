#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/video/VideoClip.h"

// The readings' sounds and videos from the content bundles: voices, music and result sounds from "Audio", the
// reading videos from "Video". None while the bundles are not there, or for an empty name.
engine::SharedAudioClip ReadingAudioClip(const std::string& name);
engine::SharedVideoClip ReadingVideoClip(const std::string& name);
