/*
 * Plays queued talk lines one at a time, each as a coroutine that times voice, face, text and
 * balloon. Update starts the front line and sets _talk, which blocks the next one until done()
 * pops the line and clears the flag. TalkPlayerBase holds the shared steps, and the two players
 * differ in how they animate the character. Each play() works on a reference into talkData, so its
 * line has to stay at the front until the routine ends.
 */
#include "core/ui/TalkPanelPlayer.h"

#include <chrono>
#include <optional>

#include "core/media/BundleAssets.h"
#include "core/media/Volumes.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/Image.h"

namespace {

using Seconds = std::chrono::duration<double>;

void setShown(engine::Image* image, bool shown) {
    if (image) image->object().setActive(shown);
}

}  // namespace

void TalkPlayerBase::Start() {
    _talk = false;
    // References that are already set are kept; only missing ones are looked up by name.
    if (!audioSource) {
        auto* voice = engine().scenes().find("Voice");
        audioSource = voice ? voice->get<engine::AudioSource>() : nullptr;
    }
    if (!talkBg) {
        talkBg = object().find("TalkBg");
        if (talkBg && !talkText) talkText = talkBg->find("TalkText");
    }
    showBalloon(false);
    if (talkText) _tfa = talkText->get<engine::TextReveal>();
}

void TalkPlayerBase::Update() {
    if (_talk || talkData.empty()) return;
    // With no balloon to show, lines are dropped one a frame so that the queue cannot pile up.
    if (!talkBg || !talkText) {
        talkData.pop_front();
        return;
    }
    // A line without a voice of its own lets the previous voice play on.
    if (audioSource && talkData.front().audioClip) audioSource->Stop();
    _talk = true;
    _talkPlay = startRoutine(play(talkData.front()));
}

void TalkPlayerBase::TalkDataAllClear() {
    if (audioSource) audioSource->Stop();
    hideCover();
    if (!talkData.empty()) {
        // The routine must stop before the queue is cleared, because it holds a reference to the
        // front line.
        stopRoutine(_talkPlay);
        _talkPlay = 0;
        talkData.clear();
    }
    showBalloon(false);
    _talk = false;
}

// Gives an empty sprite when no bundles are found; callers test the result and keep the current
// picture.
engine::Sprite TalkPlayerBase::lookUp(std::string_view name) const {
    auto* bundles = BundleAssets::Find();
    return bundles ? bundles->BundleSprite(bundle(), name) : engine::Sprite();
}

// Returns whether a voice really started, which finish() needs to know. For a line that waits for
// its voice, it also overwrites closeDelay in the queued entry, so it must run before finish()
// reads that value.
bool TalkPlayerBase::startVoice(TalkPanelData& line) {
    if (!audioSource || !line.audioClip) return false;
    audioSource->setVolume(VoiceVolume());
    audioSource->PlayOneShot(line.audioClip);
    if (line.audioComplete) line.closeDelay = kVoicedCloseDelay;
    return true;
}

engine::Routine TalkPlayerBase::showText(const TalkPanelData& line) {
    if (auto* text = talkText->get<engine::Text>()) text->setText(line.message);
    if (_tfa) {
        // The reveal is wound back before the balloon appears, so the full text does not show for
        // a moment first.
        _tfa->setProgress(0);
        _tfa->delay = kRevealDelay;
    }
    showBalloon(true);
    co_await engine::nextFrame;
}

// Waits in turn for the text to be revealed, for the voice to end if the line asks for it, and for
// the closing delay. A reveal or audio source that has gone counts as finished, so the routine
// cannot hang on it.
engine::Routine TalkPlayerBase::finish(const TalkPanelData& line, bool voiced) {
    if (_tfa) {
        _tfa->play();
        // Named first: g++ 12 destroys a capturing lambda made inside co_await twice.
        auto revealed = [this] { return !_tfa || _tfa->progress() >= 1; };
        co_await engine::until(revealed);
    }
    if (line.audioComplete && voiced) {
        auto silent = [this] { return !audioSource || !audioSource->isPlaying(); };
        co_await engine::until(silent);
    }
    co_await Seconds(line.closeDelay);
}

// Only starts the closing animation. The balloon stays active for kCloseTime, until done() hides
// it.
void TalkPlayerBase::closeBalloon() {
    if (auto* animator = talkBg ? talkBg->get<engine::Animator>() : nullptr) animator->SetBool("finished", true);
}

void TalkPlayerBase::done() {
    // This destroys the line that play() refers to, so done() has to be the last step there.
    if (!talkData.empty()) talkData.pop_front();
    showBalloon(false);
    _talk = false;
}

void TalkPlayerBase::showBalloon(bool shown) {
    if (talkBg) talkBg->setActive(shown);
}

engine::Routine TalkPanelPlayer::play(TalkPanelData& line) {
    co_await Seconds(line.startDelay);

    if (line.blink && coverImage) {
        // A face sprite named "smile" looks for "smile_blink". If there is none, the blink and its
        // 0.7 s pause are both skipped.
        std::string name = (charImage ? charImage->sprite.name() : std::string()) + "_blink";
        engine::logInfo("{}", name);
        if (engine::Sprite blink = lookUp(name)) {
            if (auto* animator = coverImage->object().get<engine::Animator>()) animator->speed = 1;
            coverImage->sprite = blink;
            setShown(coverImage.get(), true);
            co_await Seconds(0.7);
            setShown(coverImage.get(), false);
            co_await engine::nextFrame;
        }
    }

    bool voiced = startVoice(line);

    // Stays empty unless the face was really replaced, so the restore below cannot overwrite a
    // picture this line never touched.
    std::optional<engine::Sprite> savedFace;
    if (!line.faceImageName.empty() && charImage) {
        engine::logInfo("{}", line.faceImageName);
        if (engine::Sprite face = lookUp(line.faceImageName)) {
            savedFace = charImage->sprite;
            charImage->sprite = face;
        }
    }
    if (!line.mouthImageName.empty() && coverImage) {
        engine::logInfo("{}", line.mouthImageName);
        if (engine::Sprite mouth = lookUp(line.mouthImageName)) {
            // The mouth uses the same cover image as the blink, so the blink must be over by now.
            // It stays visible until hideCover().
            coverImage->sprite = mouth;
            setShown(coverImage.get(), true);
        }
    }

    co_await showText(line);
    co_await finish(line, voiced);

    closeBalloon();
    // The face goes back and the cover is hidden as the balloon starts to close, before the wait
    // for its animation.
    if (savedFace && charImage) charImage->sprite = *savedFace;
    hideCover();
    co_await Seconds(kCloseTime);
    done();
}

void TalkPanelPlayer::hideCover() {
    setShown(coverImage.get(), false);
}

// Here the face is swapped on the image beside the animator, and a named animation may play; the
// line's blink and mouth settings are not used.
engine::Routine TalkPanelPlayerSd::play(TalkPanelData& line) {
    co_await Seconds(line.startDelay);
    bool voiced = startVoice(line);

    engine::Ref<engine::Image> figure;
    std::optional<engine::Sprite> saved;
    if (charAnimator && !line.faceImageName.empty()) {
        figure = charAnimator->object().get<engine::Image>();
        if (engine::Sprite face = figure ? lookUp(line.faceImageName) : engine::Sprite()) {
            saved = figure->sprite;
            figure->sprite = face;
        }
    }

    co_await showText(line);
    // Started after showText(), so the balloon is already up when the movement begins.
    if (charAnimator && !line.animName.empty()) charAnimator->Play(line.animName, 0);
    co_await finish(line, voiced);

    closeBalloon();
    // The image is tested again because it may have gone during the waits.
    if (saved && figure) figure->sprite = *saved;
    co_await Seconds(kCloseTime);
    done();
}
