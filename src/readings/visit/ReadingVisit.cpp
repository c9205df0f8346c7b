/*
 * Holds the steps the reading screens share: starting cat and music, judging whether a stored
 * reading still counts, building the partner's line, preparing the web client and leaving the
 * screen. Most are free functions that take the component or engine they work on, so a screen need
 * not derive from ReadingVisitMain to use them. Sound fades run as routines on the calling
 * component, alongside the canvas fade.
 */
#include "readings/visit/ReadingVisit.h"

#include "core/media/BundleAssets.h"
#include "core/media/CanvasFader.h"
#include "core/media/SoundFade.h"
#include "core/media/Volumes.h"
#include "core/net/FortuneWebRequestUtil.h"
#include "core/net/ServiceHosts.h"
#include "core/state/AppSetting.h"
#include "core/state/DateUtility.h"
#include "core/ui/DialogMain.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "readings/result/ReadingAssets.h"
#include "readings/visit/OneLineTalkList.h"

namespace {

constexpr float kCanvasFadeTime = 1.0f;

}  // namespace

void LeaveReading(engine::Component& from, const std::string& sceneName, bool fadeSound) {
    if (fadeSound) from.startRoutine(FadeOutSoundCoroutine(ReadingVisitMain::kSoundFadeTime));
    auto& engine = from.engine();
    auto* canvas = engine.scenes().find("Canvas");
    // With no canvas there is no fade whose end could load the scene, so it is loaded right here
    // and the user is not left stuck.
    if (!canvas) {
        engine::engineError("{}: no object \"Canvas\" to fade", from.object().name());
        engine.scenes().load(sceneName, engine::LoadMode::Single);
        return;
    }
    // The scene is loaded from the fade's callback, after this function has returned; hence the
    // name is captured by copy, while the engine is captured by reference.
    CanvasFader::Begin(*canvas, true, kCanvasFadeTime, true,
                       [&engine, sceneName] { engine.scenes().load(sceneName, engine::LoadMode::Single); });
}

void ReadingVisitMain::Start() {
    TransitionFadeIn();
    AppSetting::CatAnimation(_place, catPref);
    StartMusic();
}

void OpenPartnerChange(engine::Component& from, TalkPanelPlayer* talk) {
    if (talk) talk->TalkDataAllClear();
    auto& scenes = from.engine().scenes();
    auto* active = scenes.active();
    // Taken before the overlay is loaded, so that it names the calling screen. The additive load
    // keeps that screen underneath.
    AppSetting::characterChangeSceneName = active ? active->name() : std::string();
    scenes.load("CharacterSelectScene", engine::LoadMode::Additive);
    from.startRoutine(FadeOutVoiceCoroutine(ReadingVisitMain::kSoundFadeTime));
}

void ReadingVisitMain::StartMusic() {
    StartReadingMusic(engine());
}

void StartReadingMusic(engine::Engine& engine) {
    auto* sound = engine.scenes().find("Sound");
    auto* source = sound ? sound->get<engine::AudioSource>() : nullptr;
    if (!source) return;
    source->setClip(ReadingAudioClip("bgm_M3"));
    source->setVolume(MusicVolume());
    source->Play();
}

// Both sides are cut to the day, so the hour plays no part. A reading dated tomorrow passes with
// `afterDay` and fails without it; one dated today does the reverse. A false status or a date that
// cannot be parsed gives false.
bool StoredReadingOf(bool status, const std::string& date, bool afterDay) {
    using DateUtility::DateUtil;
    if (!status) return false;
    auto day = DateUtil::Parse(date, DateUtility::DateForm::Compact);
    if (!day) return false;
    auto stored = DateUtil::Date(*day), today = DateUtil::Date(DateUtil::Now());
    return afterDay ? stored > today : stored == today;
}

// The face is left unset, and slot 1 is the only one these tables have.
TalkPanelData PartnerLine(const OneLineTalkList& table, int partner, float startDelay, float closeDelay) {
    return TalkPanelData{.startDelay = startDelay,
                         .message = table.GetTalkText(partner, 1),
                         .closeDelay = closeDelay,
                         .audioClip = ReadingAudioClip(table.GetVoiceName(partner, 1))};
}

void LoadBundlePicture(engine::Component& widget, std::string_view bundle, const std::string& name) {
    auto* image = widget.object().get<engine::Image>();
    auto* bundles = BundleAssets::Find();
    if (image && bundles) bundles->LoadBundleSprite(bundle, *image, name);
}

void ReadingVisitMain::FadeOutSound(float time) {
    startRoutine(FadeOutSoundCoroutine(time));
}

void ReadingBackButton::OnClick() {
    if (_click) return;
    // A fixed target wins over the scene's own setting.
    const std::string& target = _fixedTarget.empty() ? sceneName : _fixedTarget;
    if (target.empty()) return;
    // Set only once a target is known, so a press without one does not use up the button.
    _click = true;
    LeaveReading(*this, target, _fadeSound);
}

WebRequestUtil::FortuneWebRequestUtil& FreshWebClient(engine::Object& owner,
                                                      engine::Ref<WebRequestUtil::FortuneWebRequestUtil>& held) {
    using WebRequestUtil::FortuneWebRequestUtil;
    // A client already on the owner is taken over before a new one is added.
    if (!held) held = owner.get<FortuneWebRequestUtil>();
    if (!held || held->GetError()) {
        // The failed client is removed before its successor is added, and `held` then points to
        // the new one for the next call.
        if (held) held->destroy();
        held = &owner.add<FortuneWebRequestUtil>();
    }
    // Set on every call, so a client found on the owner is pointed at the current host as well.
    held->SetDomain(ServiceHosts::active.api, true);
    return *held;
}

void PushWebError() {
    DialogMain::pushDialogStatus(
        DataDialog("DialogWebError",
                   {{"Text1", "ネットワークエラー"},
                    {"Text2", "ネットワークアクセスでエラーが発生しました。\nネットワーク状態をご確認ください。"}}));
}
