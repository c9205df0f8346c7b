#pragma once

#include <string>

#include "core/media/SceneMain.h"
#include "core/state/CatMessageLocation.h"
#include "engine/scene/Object.h"

// What the guest, mini and monthly readings share: a controller on "Main" that lets the cat speak for the reading
// and starts the scene's music, and the way out of the screen.

struct TalkPanelData;
class OneLineTalkList;
class TalkPanelPlayer;

// Opens the partner change over the screen: the talk stops, the overlay learns which screen called it, and the
// voice fades out. The overlay raises AppSetting::characterChange when another partner was chosen.
void OpenPartnerChange(engine::Component& from, TalkPanelPlayer* talk);

// The scene's music "bgm_M3" of the bundle "Audio", on "Sound" at the user's volume.
void StartReadingMusic(engine::Engine& engine);
// Whether a stored reading is good and of `day`'s date ("yyyyMMdd"), or with `afterDay` of a later one.
bool StoredReadingOf(bool status, const std::string& date, bool afterDay = false);
// The partner's line of a one-line talk table, with his voice.
TalkPanelData PartnerLine(const OneLineTalkList& table, int partner, float startDelay, float closeDelay);
// Puts the picture of a bundle into the image of the component's object, once the bundle is ready.
void LoadBundlePicture(engine::Component& widget, std::string_view bundle, const std::string& name);

// Leaves a reading's screen for `sceneName`: the music and the voice fade out over half a second when `fadeSound`
// says so, and the scene's "Canvas" fades out over a second, whatever the time scale, before the scene is replaced.
void LeaveReading(engine::Component& from, const std::string& sceneName, bool fadeSound);

// The controller of a reading screen, on "Main". When it starts, the cat guide speaks for the reading's place and
// "bgm_M3" plays on "Sound"; the full-screen fades are SceneMain's.
class ReadingVisitMain : public SceneMain {
public:
    static constexpr float kSoundFadeTime = 0.5f;

    // The cat guide's template.
    engine::Template catPref;
    // The talk table's text asset, for the screens that have one.
    std::string jsonData;

    // The music and the voice fade out over `time` seconds.
    void FadeOutSound(float time);

    // Starts after the app-wide state and before the steps it serves, whose first lines read its table.
    int executionOrder() const override { return -1; }

protected:
    explicit ReadingVisitMain(CatMessageLocation place) : _place(place) {}
    void Start() override;
    void StartMusic();

private:
    CatMessageLocation _place;
};

// A reading's back button: acts on its first press only and leaves for `sceneName` (a screen may fix the target),
// fading the sound as its screen asks.
class ReadingBackButton : public engine::Component {
public:
    std::string sceneName;
    bool _click = false;

    void OnClick();

protected:
    ReadingBackButton(bool fadeSound, std::string fixedTarget = {})
        : _fadeSound(fadeSound), _fixedTarget(std::move(fixedTarget)) {}

private:
    bool _fadeSound;
    std::string _fixedTarget;
};

namespace WebRequestUtil {
class FortuneWebRequestUtil;
}

// The web client on `owner` for the next request, pointed at the service's functions host over HTTPS: the one
// held, or a new one when that one has failed before, since a failed client stays failed.
WebRequestUtil::FortuneWebRequestUtil& FreshWebClient(engine::Object& owner,
                                                      engine::Ref<WebRequestUtil::FortuneWebRequestUtil>& held);

// The network-error dialog, shown in whichever screen is up.
void PushWebError();
