#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/Sound.h"

namespace bake {

// A piece of music in the text form of .score files (see the content folder's README).
struct Score {
    struct Note {
        double start = 0;   // beats
        double length = 0;  // beats
        int key = 60;       // MIDI key number
        int part = 0;
    };
    struct Part {
        std::string name;
        int program = 0;  // General MIDI, 0 to 127
        bool drums = false;
        int volume = 100;  // 0 to 127
        int pan = 64;      // 0 left, 64 centre, 127 right
    };

    double tempo = 100;  // quarter notes a minute
    double tail = 1.5;   // seconds of ring after the last note
    std::vector<Part> parts;
    std::vector<Note> notes;

    double seconds(double beats) const { return beats * 60.0 / tempo; }
    double length() const;  // beats, to the end of the last note

    // Throws a BakeError with the line and the token at fault.
    static Score parse(const std::string& text, const std::string& shown);
};

// Plays the score with the General MIDI sound font: stereo, 48 kHz.
Sound renderScore(const Score& score, const std::filesystem::path& soundFont, const std::string& shown);

}  // namespace bake
