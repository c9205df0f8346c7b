/*
 * Hands Resources the assets that the code makes itself: the dialog templates, two synthesised
 * sounds and a heart picture. The sounds are summed from decaying sine notes into a stereo buffer
 * and kept in statics, so that a second call hands over the same clips.
 */
#include "scenes/BuiltIns.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/media/Resources.h"
#include "core/ui/DialogMain.h"
#include "engine/audio/AudioClip.h"
#include "scenes/DialogLayouts.h"
#include "scenes/Icons.h"

namespace {

struct Note {
    float frequency;  // hertz
    float start;      // seconds
    float length;
};

// A soft bell: each note a sine with a quiet octave above it, struck and dying away.
engine::SharedAudioClip chime(const char* name, std::initializer_list<Note> notes, float volume) {
    constexpr float kRate = engine::AudioClip::kSampleRate;
    constexpr float kTwoPi = 6.2831853f;
    float end = 0;
    for (const Note& note : notes) end = std::max(end, note.start + note.length);
    // Interleaved stereo, two floats per frame, long enough for the note that ends last: 0.07 +
    // 0.4 = 0.47 s for the opening sound.
    std::vector<float> samples(static_cast<std::size_t>(end * kRate) * 2, 0.f);
    for (const Note& note : notes) {
        auto first = static_cast<std::size_t>(note.start * kRate);
        auto count = static_cast<std::size_t>(note.length * kRate);
        // The second test keeps a note inside the buffer when rounding makes first + count pass
        // the end.
        for (std::size_t i = 0; i < count && first + i < samples.size() / 2; ++i) {
            float t = static_cast<float>(i) / kRate;
            float attack = std::min(1.f, t / 0.004f);
            // Scaled by the note's length: a note has fallen to exp(-9), about 0.0001, where it is
            // cut off, so its end makes no click. The 4 ms attack does the same for its start.
            float decay = std::exp(-t * 9.f / note.length);
            float wave = std::sin(kTwoPi * note.frequency * t) + 0.3f * std::sin(kTwoPi * note.frequency * 2 * t);
            float value = volume * attack * decay * wave;
            samples[(first + i) * 2] += value;
            samples[(first + i) * 2 + 1] += value;
        }
    }
    return std::make_shared<engine::AudioClip>(name, std::move(samples), 2);
}

}  // namespace

void registerBuiltIns() {
    registerDialogLayouts();
    // The same sounds at every start of the app in this process: made at the first.
    static const engine::SharedAudioClip openSound =
        chime("open_detail", {{1318.5f, 0, 0.35f}, {1975.5f, 0.07f, 0.4f}}, 0.22f);
    static const engine::SharedAudioClip closeSound =
        chime("close_modal", {{987.8f, 0, 0.25f}, {659.3f, 0.06f, 0.3f}}, 0.2f);
    Resources::AddAudioClip(std::string(DialogMain::kOpenSound), openSound);
    Resources::AddAudioClip(std::string(DialogMain::kCloseSound), closeSound);
    Resources::AddSprite("FortuneResult/kekka_heart2", iconSprite(Icon::Heart));
}
