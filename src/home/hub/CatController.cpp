/*
 * Plays the cat guide's whole appearance as a chain of routines. Lines have to be added before
 * PlayCatAnimation starts the chain, or at least before Talk is reached, because an empty list
 * skips the talking. Appear awaits each stage in turn and destroys the object at the end. Stages
 * whose parts are not set finish early, so the chain still reaches its end.
 */
#include "home/hub/CatController.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/text/Text.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float kFadeSpeed = 3;    // opacity a second
constexpr float kWalkSpeed = 150;  // units a second

}  // namespace

CatController::CatController() {
    RegisterAnimations();
}

void CatController::RegisterAnimations() {
    // These are the animator's state names; play and stateEnded both use them, so an animation
    // missing here could be neither started nor waited for.
    catAnimData = {{CatAnimation::Walk, "walk"},
                   {CatAnimation::Sleep, "sleep"},
                   {CatAnimation::Talk, "talk"},
                   {CatAnimation::Last, "last"}};
}

void CatController::AddMessage(std::string message) {
    messageList.push_back(std::move(message));
}

void CatController::PlayCatAnimation() {
    startRoutine(Appear());
}

void CatController::play(CatAnimation animation) {
    if (_animator) _animator->Play(catAnimData[animation]);
}

bool CatController::stateEnded(CatAnimation animation) const {
    // Without an animator each animation counts as ended, or the waits on it would never finish.
    if (!_animator) return true;
    auto state = _animator->currentState(0);
    // The name is compared as well, because the state before it may still be current and have run
    // past 1.
    return state.isName(catAnimData.at(animation)) && state.normalizedTime >= 1;
}

engine::Routine CatController::Appear() {
    co_await FadeIn();
    co_await Walk();
    co_await Talk();
    co_await Finish();
    co_await FadeOut();
    object().destroy();
}

engine::Routine CatController::FadeIn() {
    if (!canvasGroup) co_return;
    canvasGroup->alpha = 0;
    // The reference is tested again after each frame, since the group may have gone during the
    // wait.
    while (canvasGroup && canvasGroup->alpha < 1) {
        // At 3 a second the fade takes about a third of a second; min makes it end at exactly 1.
        canvasGroup->alpha = std::min(1.f, canvasGroup->alpha + kFadeSpeed * time().deltaTime);
        co_await engine::nextFrame;
    }
}

engine::Routine CatController::Walk() {
    if (!catObject) co_return;
    catObject->transform.position = startPosition;
    while (catObject) {
        engine::Vec2 to = stayPosotion - catObject->transform.position;
        // This compares the squared distance, so the walk ends within about 0.32 units. It also
        // keeps length above zero for the division below.
        if (to.x * to.x + to.y * to.y < 0.1f) break;
        float length = std::sqrt(to.x * to.x + to.y * to.y);
        // Limiting the step to the distance left keeps the cat from overshooting and swinging
        // around its goal. The default way of 1100 units takes a little over 7 seconds.
        float step = std::min(length, kWalkSpeed * time().deltaTime);
        catObject->transform.position = catObject->transform.position + to * (step / length);
        co_await engine::nextFrame;
    }
}

engine::Routine CatController::Talk() {
    if (messageList.empty()) {
        co_await engine::nextFrame;
        if (talkPanelObj) talkPanelObj->setActive(false);
        co_return;
    }
    play(CatAnimation::Talk);
    if (talkPanelObj) talkPanelObj->setActive(true);
    if (talkMessageText) talkMessageText->setText(messageList[0]);
    if (reveal) {
        reveal->setProgress(0);
        reveal->play();
    }
    // The line of this pass is already on the balloon; each pass waits for it and then sets up the
    // next one. With two lines, the first pass puts up the second line and the second pass leaves
    // at the break.
    for (std::size_t line = 0; line < messageList.size(); ++line) {
        auto revealed = [this] { return !reveal || reveal->progress() >= 1; };
        co_await engine::until(revealed);
        play(CatAnimation::Sleep);
        auto dozed = [this] { return stateEnded(CatAnimation::Sleep); };
        co_await engine::until(dozed);
        if (line + 1 == messageList.size()) break;
        if (talkMessageText) talkMessageText->setText(messageList[line + 1]);
        // Progress goes back to 0 before the next pass tests it; the old value of 1 would count
        // the new line as shown at once.
        if (reveal) reveal->setProgress(0);
        co_await engine::nextFrame;
        if (reveal) reveal->play();
        play(CatAnimation::Talk);
    }
    if (talkPanelObj) talkPanelObj->setActive(false);
}

engine::Routine CatController::Finish() {
    play(CatAnimation::Last);
    auto ended = [this] { return stateEnded(CatAnimation::Last); };
    co_await engine::until(ended);
}

engine::Routine CatController::FadeOut() {
    if (!canvasGroup) co_return;
    canvasGroup->alpha = 1;
    while (canvasGroup && canvasGroup->alpha > 0) {
        canvasGroup->alpha = std::max(0.f, canvasGroup->alpha - kFadeSpeed * time().deltaTime);
        co_await engine::nextFrame;
    }
}
