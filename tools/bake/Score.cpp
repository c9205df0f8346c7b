/*
 * Turns the text of a score into stereo samples in two steps. Score::parse reads it line by line
 * into parts and a flat list of notes timed in beats. renderScore converts beats to frames by the
 * score's tempo, sorts note starts and ends onto one timeline and plays them through FluidSynth in
 * small blocks. A note refers to its part by index, so the order of `parts` ties the two steps
 * together and also decides the channels. Bad text or a sound font that does not load ends in a
 * BakeError that begins with `shown`.
 */
#include "bake/Score.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>

#include "bake/Files.h"

namespace bake {

namespace {

// Splits at runs of white space, the carriage return of a CRLF line included; a blank line gives
// an empty list.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> list;
    for (std::string word; in >> word;) list.push_back(word);
    return list;
}

// The check on `end` refuses "12x", though `value` already holds 12 by then, so callers must test
// the result before using it.
bool wholeNumber(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// stod throws when there is no number or it is out of range, hence the catch. It also reads "inf"
// and "nan", which isfinite turns away.
bool number(const std::string& text, double& value) {
    try {
        std::size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && std::isfinite(value);
    } catch (...) {
        return false;
    }
}

// "c4" is middle C, 60; "f#3", "bb2"; "n36" is a key number as it is.
bool pitch(std::string_view text, int& key) {
    if (text.size() >= 2 && text[0] == 'n') return wholeNumber(text.substr(1), key) && key >= 0 && key <= 127;
    // Semitones above c, because octave numbers change at c and not at a: a4 is (4 + 1) * 12 + 9 =
    // 69, while b3 is 59, just below c4.
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.empty() || text[0] < 'a' || text[0] > 'g') return false;
    int semitone = steps[text[0] - 'a'];
    std::size_t at = 1;
    // The sign comes before the octave. In "bb2" the second b is a flat, so the key is 3 * 12 + 11
    // - 1 = 46. A sign may cross the octave's edge: "cb4" is 59, the same key as b3.
    if (at < text.size() && text[at] == '#')
        semitone++, at++;
    else if (at < text.size() && text[at] == 'b' && at + 1 < text.size())
        semitone--, at++;
    int octave = 0;
    if (!wholeNumber(text.substr(at), octave) || octave < -1 || octave > 9) return false;
    key = (octave + 1) * 12 + semitone;
    // The octave check alone is not enough: "g9" is 127, but "g#9" would be 128.
    return key >= 0 && key <= 127;
}

}  // namespace

// Looks through the whole list because notes stand in the order of the text, so the last one
// written need not end last. Rests leave no note and so add nothing at the end.
double Score::length() const {
    double end = 0;
    for (const Note& note : notes) end = std::max(end, note.start + note.length);
    return end;
}

Score Score::parse(const std::string& text, const std::string& shown) {
    Score score;
    std::map<std::string, int> partIndex;
    // Both are indexed like score.parts and count beats: where the part's next note starts, and
    // the length it last used. They outlive the line, so a part can go on over several lines while
    // the others keep their own time.
    std::vector<double> partTime, partLength;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string::npos) {
            // A sharp sign follows a note letter; a comment starts a word.
            for (std::size_t i = 0; i < line.size(); ++i)
                if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
                    line.resize(i);
                    break;
                }
        }
        // Only builds the error, so the caller writes the `throw`; it takes lineNumber by
        // reference and thus names the current line.
        auto fail = [&](const std::string& what) {
            return BakeError(fmt::format("{}:{}: {}", shown, lineNumber, what));
        };
        auto list = words(line);
        if (list.empty()) continue;
        const std::string& head = list[0];
        // A tempo of at least 1 keeps Score::seconds from dividing by zero; a tail of 0 is
        // allowed. A later line replaces an earlier one, and the tempo holds for the whole score
        // since notes stay in beats until they are rendered.
        if (head == "tempo" || head == "tail") {
            double value = 0;
            if (list.size() != 2 || !number(list[1], value) || value < 0 || (head == "tempo" && value < 1))
                throw fail(fmt::format("'{}' takes one number", head));
            (head == "tempo" ? score.tempo : score.tail) = value;
        } else if (head == "instrument") {
            if (list.size() < 3) throw fail("'instrument NAME PROGRAM' names a part and its General MIDI program");
            Part part{list[1]};
            if (list[2] == "drums")
                part.drums = true;
            else if (!wholeNumber(list[2], part.program) || part.program < 0 || part.program > 127)
                throw fail(fmt::format("'{}' is not a program from 0 to 127 or 'drums'", list[2]));
            // Options come in pairs, and a last word without a partner still enters the loop so
            // that it is reported.
            for (std::size_t i = 3; i + 1 < list.size() + 1; i += 2) {
                if (i + 1 >= list.size()) throw fail(fmt::format("'{}' needs a value", list[i]));
                int value = 0;
                if (!wholeNumber(list[i + 1], value) || value < 0 || value > 127)
                    throw fail(fmt::format("'{}' takes a whole number from 0 to 127", list[i]));
                if (list[i] == "volume")
                    part.volume = value;
                else if (list[i] == "pan")
                    part.pan = value;
                else
                    throw fail(fmt::format("'{}' is neither 'volume' nor 'pan'", list[i]));
            }
            if (partIndex.count(part.name)) throw fail(fmt::format("the part '{}' is named twice", part.name));
            // MIDI has 16 channels and one is kept for drums, which leaves 15 for the other parts.
            if (score.parts.size() >= 15) throw fail("a score has at most 15 parts");
            partIndex[part.name] = static_cast<int>(score.parts.size());
            score.parts.push_back(part);
            partTime.push_back(0);
            partLength.push_back(1);
        } else if (head.back() == ':') {
            auto found = partIndex.find(head.substr(0, head.size() - 1));
            if (found == partIndex.end())
                throw fail(fmt::format("'{}' is no part named by an 'instrument' line above", head));
            int part = found->second;
            for (std::size_t i = 1; i < list.size(); ++i) {
                const std::string& token = list[i];
                // Bar lines take no time and are not checked against a metre.
                if (token == "|") continue;
                std::string_view keys = token, duration;
                if (auto slash = token.find('/'); slash != std::string::npos) {
                    keys = std::string_view(token).substr(0, slash);
                    duration = std::string_view(token).substr(slash + 1);
                }
                // A given length stays in force for the part: "c4/8 d4 e4" is three eighths. Until
                // one is given, notes last one beat.
                if (!duration.empty()) {
                    bool dotted = duration.back() == '.';
                    if (dotted) duration.remove_suffix(1);
                    int division = 0;
                    if (!wholeNumber(duration, division) || division < 1 || division > 64)
                        throw fail(fmt::format("'{}': a length is /1, /2, /4, /8, /16 … with an optional dot", token));
                    // A beat is a quarter note, so /8 is 0.5 and /4. is 1 * 1.5 = 1.5 beats.
                    partLength[part] = 4.0 / division * (dotted ? 1.5 : 1.0);
                }
                if (keys != "r") {
                    std::size_t from = 0;
                    // With `<=`, a plus sign at the end leaves an empty last name for pitch to
                    // refuse, so "c4+" is an error and not a plain c4.
                    while (from <= keys.size()) {
                        std::size_t plus = keys.find('+', from);
                        std::string_view one =
                            keys.substr(from, plus == std::string_view::npos ? keys.npos : plus - from);
                        int key = 0;
                        if (!pitch(one, key))
                            throw fail(
                                fmt::format("'{}' is not a note such as c4, f#3/8, c4+e4+g4/2, n36 or r/4", token));
                        score.notes.push_back({partTime[part], partLength[part], key, part});
                        if (plus == std::string_view::npos) break;
                        from = plus + 1;
                    }
                }
                // Moves on once per token, after the whole chord, so the notes of a chord share a
                // start; a rest does nothing but this.
                partTime[part] += partLength[part];
            }
        } else {
            throw fail(fmt::format("'{}' starts no line of a score: tempo, tail, instrument or PART:", head));
        }
    }
    if (score.notes.empty()) throw BakeError(fmt::format("{}: the score has no notes", shown));
    return score;
}

Sound renderScore(const Score& score, const std::filesystem::path& soundFont, const std::string& shown) {
    // FluidSynth's log handlers belong to the process and not to a synth, so one call silences
    // them for later renders too.
    static std::once_flag quiet;
    std::call_once(quiet, [] {
        for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
    });
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", 0.4);
    fluid_settings_setint(settings, "synth.polyphony", 256);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    auto cleanup = [&] {
        // The synth goes first because it uses the settings while it lives.
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    };
    if (!synth || fluid_synth_sfload(synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        cleanup();
        throw BakeError(fmt::format("{}: the sound font {} cannot be loaded", shown, soundFont.string()));
    }

    // Channel 10 (9 from 0) is the drum kit's; the other parts take the rest in order.
    std::vector<int> channels;
    for (int next = 0; const Score::Part& part : score.parts) {
        if (part.drums) {
            channels.push_back(9);
            continue;
        }
        // Steps over the drum channel: the tenth melodic part gets 10, and the fifteenth gets 15,
        // the last there is.
        if (next == 9) ++next;
        int channel = next++;
        channels.push_back(channel);
        fluid_synth_program_change(synth, channel, part.program);
    }
    // Controllers 7 and 10 are MIDI's channel volume and pan.
    for (std::size_t i = 0; i < score.parts.size(); ++i) {
        fluid_synth_cc(synth, channels[i], 7, score.parts[i].volume);
        fluid_synth_cc(synth, channels[i], 10, score.parts[i].pan);
    }

    struct Event {
        std::int64_t frame;
        bool on;
        int channel, key, velocity;
    };
    std::vector<Event> events;
    for (const Score::Note& note : score.notes) {
        auto frameAt = [&](double beats) {
            return static_cast<std::int64_t>(std::llround(score.seconds(beats) * kSampleRate));
        };
        int channel = channels[note.part];
        // A short breath between notes of one part keeps repeated keys apart.
        events.push_back({frameAt(note.start), true, channel, note.key, 96});
        // At tempo 100 a quarter note lasts 0.6 s or 28800 frames and is released after 27072.
        events.push_back({frameAt(note.start + note.length * 0.94), false, channel, note.key, 0});
    }
    // At the same frame, releases go before starts; otherwise the end of one note could silence
    // the same key just struck again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });

    // One quarter note at tempo 100 with a tail of 1.5 gives 2.1 s, about 100800 frames.
    const std::int64_t total =
        static_cast<std::int64_t>(std::ceil((score.seconds(score.length()) + score.tail) * kSampleRate));
    constexpr int kBlock = 64;
    std::vector<float> left(kBlock), right(kBlock);
    Sound sound{2, {}};
    sound.samples.reserve(static_cast<std::size_t>(total) * 2);
    std::size_t next = 0;
    for (std::int64_t at = 0; at < total; at += kBlock) {
        // Events take effect at block starts, so one at frame 100 sounds from 128. The delay stays
        // under 64 frames, about 1.3 ms.
        while (next < events.size() && events[next].frame <= at) {
            const Event& e = events[next++];
            if (e.on)
                fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
            else
                fluid_synth_noteoff(synth, e.channel, e.key);
        }
        int count = static_cast<int>(std::min<std::int64_t>(kBlock, total - at));
        std::fill(left.begin(), left.end(), 0.0f);
        std::fill(right.begin(), right.end(), 0.0f);
        fluid_synth_write_float(synth, count, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < count; ++i) {
            sound.samples.push_back(left[i]);
            sound.samples.push_back(right[i]);
        }
    }
    cleanup();

    // Loud scores are scaled down to a peak of 0.95 and quiet ones are left alone. One factor for
    // both channels keeps the balance: a peak of 1.9 halves every sample.
    float peak = 0;
    for (float s : sound.samples) peak = std::max(peak, std::abs(s));
    if (peak > 0.95f)
        for (float& s : sound.samples) s *= 0.95f / peak;
    return sound;
}

}  // namespace bake
