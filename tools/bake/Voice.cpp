/*
 * Makes a babbling voice for a line of Japanese text by adding up sine waves. The text is cut into
 * syllables with lengths and pauses, which fix the size of the sample buffer; each syllable is
 * then sounded as ten harmonics shaped by a vowel picked at random, and the whole is softened and
 * levelled. All chance comes from the seed, so a repeated call with the same line, pitch and seed
 * gives the same samples.
 */
#include "bake/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace bake {

namespace {

struct Syllable {
    double seconds = 0;  // sounding
    double pause = 0;    // silence after it
    bool rise = false;   // a question's last syllable
};

// Seconds that one full kana sounds; the other lengths are multiples of it.
constexpr double kMora = 0.115;

// Stray continuation bytes and a sequence cut off by the end of the text are skipped a byte at a
// time. The mask keeps the lead byte's payload: E3 81 82 gives 3, then 193, then 0x3042, which is
// あ.
std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + extra >= text.size()) {
            ++i;
            continue;
        }
        char32_t point = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += extra + 1;
    }
    return points;
}

bool smallKana(char32_t c) {
    static const std::u32string small = U"ぁぃぅぇぉゃゅょゎァィゥェォャュョヮ";
    return small.find(c) != std::u32string::npos;
}

std::vector<Syllable> syllables(const std::string& line) {
    // Markup is not spoken; a line break is a breath.
    std::string plain;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '<') {
            std::size_t close = line.find('>', i);
            if (close != std::string::npos) {
                if (line.compare(i, 4, "<br>") == 0) plain += "、";
                i = close;
                continue;
            }
        }
        plain += line[i];
    }
    std::vector<Syllable> list;
    // The longest pause wins instead of adding up, so "。。。" is 0.32 seconds. Before the first
    // syllable there is nothing to hang a pause on, and it is dropped.
    auto pause = [&](double seconds) {
        if (!list.empty()) list.back().pause = std::max(list.back().pause, seconds);
    };
    auto extend = [&](double morae) {
        if (!list.empty()) list.back().seconds += morae * kMora;
    };
    for (char32_t c : decodeUtf8(plain)) {
        // These and the small kana lie inside the kana range tested further down, so they must be
        // caught first or they would become syllables of their own.
        if (c == U'っ' || c == U'ッ') {
            pause(kMora * 0.6);
        } else if (smallKana(c)) {
            // きゃ is one syllable of 1.3 * 0.115, about 0.15 seconds.
            extend(0.3);
        } else if (c == U'ー' || c == U'〜' || c == U'～') {
            extend(1);
        } else if ((c >= 0x3041 && c <= 0x30FA)) {
            list.push_back({kMora});
        } else if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == U'々') {
            // The reading of a kanji is not known here, so it counts as two beats.
            list.push_back({kMora});
            list.push_back({kMora});
        } else if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
                   (c >= 0xFF10 && c <= 0xFF5A)) {
            list.push_back({kMora * 0.7});
        } else if (c == U'、' || c == U',' || c == U'，') {
            pause(0.18);
        } else if (c == U'。' || c == U'！' || c == U'!' || c == U'…' || c == U'.') {
            pause(0.32);
        } else if (c == U'？' || c == U'?') {
            if (!list.empty()) list.back().rise = true;
            pause(0.32);
        } else if (c == U' ' || c == U'　') {
            pause(0.08);
        }
    }
    // Nobody says forty seconds in one balloon.
    if (list.size() > 260) list.resize(260);
    return list;
}

// Two resonances that make each tone sound like a vowel.
constexpr std::array<std::array<double, 2>, 5> kVowels{
    {{800, 1200}, {300, 2300}, {350, 1300}, {500, 1900}, {500, 900}}};

}  // namespace

// 37 and 22 share no factor, so ids 0 to 21 get 22 different pitches from 96 to 152.7 Hz, with
// neighbours well apart: id 1 gives 136.5 and id 2 gives 117.6.
double defaultPitch(int characterId) {
    return 96.0 + (characterId * 37 % 22) * 2.7;
}

Sound speakLine(const std::string& line, double pitch, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> jitter(-1, 1);
    auto list = syllables(line);
    Sound sound{1, {}};
    const double lead = 0.05, trail = 0.15;
    double total = lead + trail;
    for (const Syllable& s : list) total += s.seconds + s.pause;
    // The buffer starts as silence because tones are added into it. A line without syllables
    // returns as 0.2 seconds of it.
    sound.samples.assign(static_cast<std::size_t>(total * kSampleRate), 0.0f);
    if (list.empty()) return sound;

    // Speech falls through a phrase, from one pause to the next.
    std::vector<double> position(list.size(), 0);
    // Pauses under 0.15 seconds, from a っ or a space, do not end a phrase; a comma does. Three
    // syllables get the positions 0, 0.5 and 1, a lone one 0.
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = start;
        while (end + 1 < list.size() && list[end].pause < 0.15) ++end;
        for (std::size_t k = start; k <= end; ++k)
            position[k] = end > start ? static_cast<double>(k - start) / static_cast<double>(end - start) : 0;
        start = end + 1;
    }

    double at = lead;
    // Carried across samples and syllables, so that vibrato and pitch changes do not make the wave
    // jump.
    double phase = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Over a phrase the pitch falls from 1.08 to 0.92 of its base, with up to 4 percent of
        // chance either way.
        const Syllable& s = list[i];
        // A question rises at its end.
        double f0 = pitch * (1.08 - 0.16 * position[i]) * (1 + 0.04 * jitter(random)) * (s.rise ? 1.18 : 1.0);
        const auto& vowel = kVowels[random() % kVowels.size()];
        std::array<double, 10> amplitude{};
        for (int k = 1; k <= 10; ++k) {
            double f = f0 * k;
            double g = std::exp(-std::pow((f - vowel[0]) / 220, 2)) +
                       0.6 * std::exp(-std::pow((f - vowel[1]) / 320, 2)) + 0.12;
            // With f0 = 100 and the vowel {300, 2300}, the third harmonic sits on the first
            // resonance: 1.12 / 3, about 0.37.
            amplitude[k - 1] = g / k;
        }
        std::size_t begin = static_cast<std::size_t>(at * kSampleRate);
        std::size_t count = static_cast<std::size_t>(s.seconds * kSampleRate);
        const double attack = 0.012 * kSampleRate, release = 0.035 * kSampleRate;
        for (std::size_t n = 0; n < count && begin + n < sound.samples.size(); ++n) {
            double t = static_cast<double>(n) / kSampleRate;
            double vibrato = 1 + 0.01 * std::sin(2 * M_PI * 5.2 * t);
            phase += 2 * M_PI * f0 * vibrato / kSampleRate;
            // The harmonics by the angle-addition recurrence, one sine and one cosine a sample.
            double s1 = std::sin(phase), c1 = std::cos(phase);
            double previous = 0, current = s1, value = amplitude[0] * s1;
            for (int k = 1; k < 10; ++k) {
                // sin((k+1)p) = 2 cos(p) sin(kp) - sin((k-1)p), so after this step `current` is
                // the harmonic that amplitude[k] belongs to.
                double next = 2 * c1 * current - previous;
                previous = current;
                current = next;
                value += amplitude[k] * current;
            }
            double envelope = 1;
            // Fading in over 12 ms and out over 35 ms avoids clicks at the edges.
            if (n < attack) envelope = 0.5 - 0.5 * std::cos(M_PI * n / attack);
            if (count - n < release) envelope *= 0.5 - 0.5 * std::cos(M_PI * (count - n) / release);
            sound.samples[begin + n] += static_cast<float>(value * envelope);
        }
        at += s.seconds + s.pause;
    }

    // A gentle low-pass, then a soft level.
    float smoothed = 0, peak = 0;
    for (float& v : sound.samples) {
        smoothed += 0.35f * (v - smoothed);
        v = smoothed;
        peak = std::max(peak, std::abs(v));
    }
    // The peak is taken after the filter, so the loudest sample ends at 0.45; the test keeps
    // silence from dividing by zero.
    if (peak > 0)
        for (float& v : sound.samples) v *= 0.45f / peak;
    return sound;
}

}  // namespace bake
