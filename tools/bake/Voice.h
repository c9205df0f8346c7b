#pragma once

#include <cstdint>
#include <string>

#include "bake/Sound.h"

namespace bake {

// A soft run of sung syllables that follows a line's rhythm: one tone a kana, two a kanji, pauses at punctuation,
// around the speaker's own pitch. The same line, pitch and seed give the same sound.
Sound speakLine(const std::string& line, double pitch, std::uint64_t seed);

// The pitch of a character's voice when his cast file gives none, in hertz.
double defaultPitch(int characterId);

}  // namespace bake
