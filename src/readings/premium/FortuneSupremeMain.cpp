/*
 * Sets up the premium reading's screen: it forgets the last topic, parses three talk tables into
 * static members that the step panels read, and starts the looping music. SupremeLine turns a
 * table's words and voice name into a line for the talk panel. On leaving, the back button fades
 * the sound through the controller on "Main" and the screen through "Canvas", and then loads the
 * scene.
 */
#include "readings/premium/FortuneSupremeMain.h"

#include "core/media/CanvasFader.h"
#include "core/media/SoundFade.h"
#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "readings/result/ReadingAssets.h"

namespace {

template <class Table>
void Parse(const std::string& json, Table& table, const char* what) {
    table = {};
    std::string error;
    if (!engine::fromJson(json, table, &error)) engine::engineError("FortuneSupremeMain: the {} talk: {}", what, error);
}

}  // namespace

void FortuneSupremeMain::Start() {
    // The topic is static, so the last visit's choice would otherwise still stand.
    selectMenuNumber = kNoTopic;
    Parse(jsonData, taklList, "menu");
    Parse(jsonDataMovie, taklListMovie, "movie");
    Parse(jsonDataResult, taklListResult, "result");
    TransitionFadeIn();
    auto* sound = engine().scenes().find("Sound");
    auto* music = sound ? sound->get<engine::AudioSource>() : nullptr;
    // Without the "Sound" object or its source the screen simply runs without music.
    if (!music) return;
    music->setClip(ReadingAudioClip("bgm_M4"));
    music->setVolume(MusicVolume());
    music->setLoop(true);
    music->Play();
}

void FortuneSupremeMain::FadeOutSound(float seconds) {
    startRoutine(FadeOutSoundCoroutine(seconds));
}

TalkPanelData SupremeLine(std::string message, const std::string& voice, float startDelay, float closeDelay,
                          int costume) {
    TalkPanelData line{.startDelay = startDelay, .message = std::move(message), .closeDelay = closeDelay};
    if (!voice.empty()) line.audioClip = ReadingAudioClip(voice);
    // Partner and costume are fixed when the line is built, so lines already queued must be
    // cleared when the partner changes.
    line.mouthImageName = AppSetting::GetClothesName(AppSetting::mainCharId, costume, false) + "_mouth";
    return line;
}

void FortuneSupremeBackButton::OnClick() {
    if (_click) return;
    _click = true;
    if (sceneName.empty()) return;
    if (auto* main = engine().scenes().find("Main"))
        if (auto* controller = main->get<FortuneSupremeMain>()) controller->FadeOutSound(kSoundFade);
    auto* canvas = engine().scenes().find("Canvas");
    // Captures the scene list and a copy of the name, not the button, which may be gone when the
    // fade ends.
    auto load = [&scenes = engine().scenes(), scene = sceneName] { scenes.load(scene, engine::LoadMode::Single); };
    if (!canvas) {
        load();
        return;
    }
    CanvasFader::Begin(*canvas, true, kScreenFade, true, load);
}

void SupremeTouchMaskOn::OnClick() {
    if (mask) mask->setActive(true);
}
