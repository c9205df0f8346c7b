/*
 * Start sets the volume before it calls Play, so no sound begins at another loudness, and each
 * subclass only picks which of the user's volumes applies.
 */
#include "core/media/SoundPlayers.h"

#include "core/media/Volumes.h"
#include "engine/audio/AudioSource.h"

void SoundPlayer::Start() {
    if (!audioSource) return;
    audioSource->setVolume(volume());
    if (_audio) {
        audioSource->setClip(_audio);
        audioSource->Play();
    }
}

void SePlay::OnClickPlay() {
    if (audioSource) audioSource->Play();
}

float SePlay::volume() const {
    return EffectsVolume();
}

float SoundPlay::volume() const {
    return MusicVolume();
}

float VoicePlay::volume() const {
    return VoiceVolume();
}
