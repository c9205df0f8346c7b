/*
 * Holds what the rooms have in common: the choice between opening and main panel, the way to the
 * user's page, sound and video from the bundles, and the points badge. Music and short sounds
 * share the one source on the scene object "Sound". Missing objects or clips are passed over, so a
 * room still runs without them.
 */
#include "characters/rooms/RoomMain.h"

#include <string>

#include "core/content/AssetBundleUtil.h"
#include "core/media/BundleAssets.h"
#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/text/Text.h"
#include "home/hub/HubAssets.h"
#include "home/hub/HubStatus.h"

namespace {

engine::AudioSource* musicSource() {
    auto* sound = engine::Engine::current().scenes().find("Sound");
    return sound ? sound->get<engine::AudioSource>() : nullptr;
}

}  // namespace

void RoomMain::OnClickMypageButton() {
    // A press during a fade is ignored, so a second transition cannot start over the first.
    if (fading()) return;
    if (auto* active = engine().scenes().active()) AppSetting::returnSceneName = active->name();
    // The user's page reads the records afresh: what the room changed goes with the user.
    AppSetting::SaveAppData(true);
    TransitionFadeOut("ProfileScene");
}

bool RoomMain::openRoom(engine::Object* opening, engine::Object* main, std::size_t flag) {
    engine().setTargetFrameRate(30);
    // Without a save record the visit counts as a first one. The flag is only read here; the
    // caller has to set it, as MuseumMain::Start does.
    bool visited = AppSetting::appData && AppSetting::appData->roomFirstAccess[flag];
    ShowObject(opening, !visited);
    ShowObject(main, visited);
    if (visited) TransitionFadeIn();
    return visited;
}

void PlayRoomMusic(std::string_view clip) {
    auto* source = musicSource();
    auto audio = hub::AudioClip("Audio", clip);
    // Checked before the source is touched, so a missing clip leaves the current music playing.
    if (!source || !audio) return;
    source->setVolume(MusicVolume());
    source->setClip(audio);
    source->Play();
}

engine::SharedVideoClip RoomVideoClip(const std::string& name) {
    auto* manager = engine::Engine::current().scenes().findWithTag(BundleAssets::kManagerTag);
    auto* bundles = manager ? manager->get<BundleUtil::AssetBundleUtil>() : nullptr;
    return bundles && !name.empty() ? bundles->GetBundleVideoClip("Video", name) : nullptr;
}

void PlayRoomSound(std::string_view clip) {
    auto* source = musicSource();
    auto audio = hub::AudioClip("Audio", clip);
    // PlayOneShot leaves the source's own clip in place, so the music goes on.
    if (source && audio) source->PlayOneShot(audio);
}

void RoomPointChange::Update() {
    if (!AppSetting::appData) return;
    int points = AppSetting::appData->userPoint;
    // The text is rebuilt only when the total changes; _shown starts at -1, so a total of 0 is
    // written too.
    if (points == _shown) return;
    if (auto* text = object().get<engine::Text>()) text->setText(groupedDigits(points) + "<size=26>pt</size>");
    _shown = points;
}
