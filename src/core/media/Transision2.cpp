/*
 * Each reading's click method passes begin() a group, pictures and a scene name; begin() shows the
 * group, requests the pictures, raises fadeStatus and starts the sound fade. From then on Update
 * polls the group's animator, hides the hub's canvas partway and loads nextScene at the end. The
 * scene change waits for the animation, not for the fade or the pictures.
 */
#include "core/media/Transision2.h"

#include <ctime>

#include "core/media/BundleAssets.h"
#include "core/media/SoundFade.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"

namespace {

// The hub's canvas goes once this much of the animation has played.
constexpr float kCanvasOff = 0.3f;

int currentMonth() {
    std::time_t now = std::chrono::system_clock::to_time_t(engine::Engine::current().now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0, so January's 0 becomes 1, as MonthBackground and MonthCard expect.
    return local.tm_mon + 1;
}

void loadInto(const char* objectName, const char* bundle, const std::string& sprite) {
    auto* object = engine::Engine::current().scenes().find(objectName);
    auto* image = object ? object->get<engine::Image>() : nullptr;
    auto* bundles = BundleAssets::Find();
    if (!image || !bundles) {
        // Only the picture is given up: begin() goes on, and the scene still loads.
        engine::engineError("transition: no image \"{}\" or no bundle manager", objectName);
        return;
    }
    bundles->LoadBundleSprite(bundle, *image, sprite);
}

}  // namespace

std::string Transision2::MonthBackground(int month) {
    return engine::format("bg_{}", month);
}

// The month is padded to two digits here but not in MonthBackground: March gives "uranai_month_03"
// and "bg_3".
std::string Transision2::MonthCard(int month) {
    return engine::format("uranai_month_{:02}", month);
}

void Transision2::OnClickToday() {
    begin("Group1", "Fortune", "bg", "uranai_today", "FortuneScene");
}

void Transision2::OnClickTomorrow() {
    begin("Group1", "FortuneTomorrow", "bg", "uranai_tomorrow_1", "FortuneTomorrowScene");
}

void Transision2::OnClickMini() {
    begin("Group2", "FortuneMini", "bg", "uranai_mini", "FortuneMiniScene");
}

void Transision2::OnClickGuest() {
    begin("Group2", "Start", "bg", "uranai_guest", "FortuneGuestScene");
}

void Transision2::OnClickMonth() {
    int month = currentMonth();
    begin("Group2", "FortuneMonth", MonthBackground(month), MonthCard(month), "FortuneMonthScene");
}

void Transision2::begin(const char* group, const char* bundle, const std::string& background, const std::string& card,
                        const char* scene) {
    auto* canvas = engine().scenes().find("TransitionCanvas_New");
    auto* groupObject = canvas ? canvas->find(group) : nullptr;
    // Returning before fadeStatus is set leaves Update idle, so the hub stays as it was.
    if (!groupObject) {
        engine::engineError("transition: no group \"TransitionCanvas_New/{}\"", group);
        return;
    }
    groupObject->setActive(true);
    loadInto("Bg", bundle, background);
    loadInto("Card", "TopMenu", card);
    nextScene = scene;
    anm = groupObject->get<engine::Animator>();
    fadeStatus = true;
    startRoutine(FadeOutSoundCoroutine(1.0f));
}

void Transision2::Update() {
    if (!fadeStatus) return;
    // Without an animator the passage counts as fully played, so the next scene loads at the first
    // Update instead of never.
    float played = anm ? anm->currentState(0).normalizedTime : 1.f;
    if (played >= 1) {
        engine().scenes().load(nextScene, engine::LoadMode::Single);
        return;
    }
    // canvasOff keeps this to one time, so later frames skip the search.
    if (played >= kCanvasOff && !canvasOff) {
        if (auto* canvas = engine().scenes().find("Canvas")) canvas->setActive(false);
        canvasOff = true;
    }
}

engine::Routine Transision2::FadeOutSoundCoroutine(float time) {
    // The leading :: reaches the free function; without it this method would call itself.
    return ::FadeOutSoundCoroutine(time);
}

engine::Routine Transision2::FadeOutVoiceCoroutine(float time) {
    return ::FadeOutVoiceCoroutine(time);
}
