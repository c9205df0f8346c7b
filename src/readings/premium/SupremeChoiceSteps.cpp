/*
 * Leads the premium reading from its opening dialog through the partner's greeting to the choice
 * of a topic and the request for its result. Step 3 is a small state machine on _step: a press
 * starts both a spoken line and the request, Update goes on only when both are done, and a failure
 * returns it to 0. The topic is handed on in FortuneSupremeMain::selectMenuNumber, and the partner
 * comes from AppSetting::mainCharId.
 */
#include "readings/premium/SupremeChoiceSteps.h"

#include "core/media/CanvasFader.h"
#include "core/net/FortuneWebRequestUtil.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "readings/premium/FortuneSupremeMain.h"
#include "readings/premium/SupremeMenu.h"
#include "readings/premium/SupremePortrait.h"
#include "readings/visit/ReadingVisit.h"

using SupremePortrait::Offsets;
using WebRequestUtil::FortuneWebRequestUtil;

namespace {
constexpr int kBeforeCostume = 2;  // "Character_before_"
constexpr int kCloakCostume = 4;   // "Character_cloak_"
}  // namespace

// ----- Step 1

void SupremeStep1::Start() {
    _time = _fadeTime = 0;
    _dialog = _fadeOut = false;
}

void SupremeStep1::Update() {
    float dt = time().deltaTime;
    _time += dt;
    // _time stays past kDialogAt, so _dialog keeps the dialog to one.
    if (_time >= kDialogAt && !_dialog) {
        _dialog = true;
        engine::Ref<SupremeStep1> self(this);
        DialogMain::showDialog(
            DataDialog("DialogSupreme"),
            [self] {
                if (self) self->OnClickDialogOk();
            },
            [self] {
                if (self) self->OnClickDialogCancel();
            });
    }
    if (!_fadeOut) return;
    _fadeTime += dt;
    // The next panel is already showing by now; this one stays for kHideAfter longer so that the
    // two overlap without a gap.
    if (_fadeTime >= kHideAfter && nowStep) nowStep->setActive(false);
}

void SupremeStep1::OnClickDialogOk() {
    _fadeOut = true;
    if (nextStep) nextStep->setActive(true);
}

void SupremeStep1::OnClickDialogCancel() {
    // Captures the scene list and not the step, since the load runs at the end of the fade.
    // Without a canvas there is no fade and the scene loads at once.
    auto load = [&scenes = engine().scenes()] { scenes.load("TopMenuScene", engine::LoadMode::Single); };
    auto* canvas = engine().scenes().find("Canvas");
    if (!canvas) return load();
    CanvasFader::Begin(*canvas, true, 1, true, load);
}

// ----- Step 2

void SupremeStep2::Start() {
    // Read before the first Place and passed to it at each greeting, so that a new partner is
    // placed from the original position and not from where the last one was put.
    if (charImage) basePos = charImage->object().transform.position;
    Greet(2);
}

void SupremeStep2::Greet(float startDelay) {
    if (charImage) SupremePortrait::Place(*charImage, kBeforeCostume, Offsets::Face, {.y = true}, basePos);
    if (!talkPanel) return;
    int slot = engine().random().range(1, 4);
    int partner = AppSetting::mainCharId;
    const auto& table = FortuneSupremeMain::taklList;
    talkPanel->talkData.push_back(SupremeLine(table.GetTalkText(partner, slot), table.GetVoiceName(partner, slot),
                                              startDelay, 3, kBeforeCostume));
}

void SupremeStep2::Update() {
    if (!AppSetting::characterChange) return;
    // The former partner's lines go before the new greeting is queued, or he would still speak
    // under the new picture.
    if (talkPanel) talkPanel->TalkDataAllClear();
    Greet(2);
    AppSetting::characterChange = false;
}

void SupremeStep2::OnClick() {
    engine::Ref<SupremeStep2> self(this);
    DialogMain::showDialog(DataDialog("DialogSupremeConfirm", {{"Text1", "本当に彼に\n占ってもらう？"}}),
                           [self] {
                               if (self) self->OnClickDialogOk();
                           },
                           {});
}

void SupremeStep2::OnClickDialogOk() {
    NextStep();
}

void SupremeStep2::NextStep() {
    ShowNextStep();
}

void SupremeStep2::OnClickCharChange() {
    if (talkPanel) talkPanel->TalkDataAllClear();
    AppSetting::characterChangeSceneName = "FortuneSupremeScene";
    // Loaded on top, so this scene stays alive and Update can pick up characterChange afterwards.
    engine().scenes().load("CharacterSelectScene", engine::LoadMode::Additive);
}

// ----- Step 3

void SupremeStep3::Start() {
    _time = 0;
    _step = 0;
    if (charImage) SupremePortrait::Place(*charImage, kCloakCostume, Offsets::Face, {.y = true});
}

void SupremeStep3::OnClick() {
    // A press counts only in state 0 with no request under way, so a double press cannot send two
    // requests.
    if (_step != 0 || _requesting) return;
    _step = 1;
    // The component is added only to turn the picked name into its number, and is removed straight
    // after.
    auto& menu = object().add<SupremeMenu>();
    std::string name = pickerMenu ? pickerMenu->SelectedName() : std::string();
    int number = menu.MenuName2Number(name);
    menu.destroy();
    engine::logInfo("{}:{}", number, name);
    // Must be set before GetSupremeFortuneData(), because Fetch() reads the topic from here.
    FortuneSupremeMain::selectMenuNumber = number;

    if (talkPanel) {
        int partner = AppSetting::mainCharId;
        int slot = SupremeMenu::CheckLoveMenu(number) ? 4 : engine().random().range(1, 4);
        const auto& table = FortuneSupremeMain::taklList;
        talkPanel->talkData.push_back(
            SupremeLine(table.GetTalkText(partner, slot), table.GetVoiceName(partner, slot), 1, 3, kCloakCostume));
    }
    // Hidden while the request runs, so the user cannot leave by it; Failed() brings it back.
    if (backButtonPanel) backButtonPanel->setActive(false);
    GetSupremeFortuneData();
}

void SupremeStep3::GetSupremeFortuneData() {
    startRoutine(Fetch());
}

engine::Routine SupremeStep3::Fetch() {
    _requesting = true;
    auto& client = FreshWebClient(object(), _fwru);
    // The step may be destroyed during the wait, so self is tested before a member is touched
    // again. The partner is sent one higher than the app's own id: id 0 goes out as 1.
    engine::Ref<SupremeStep3> self(this);
    // Named first: g++ 12 mishandles a temporary task made inside a co_await expression.
    engine::Task<bool> request =
        client.GetSupremeFortune(FortuneSupremeMain::selectMenuNumber, AppSetting::mainCharId + 1);
    // The task yields true on failure, not on success.
    bool failed = co_await request;
    if (!self) co_return;
    // Cleared on both outcomes; if it stayed set after a failure, OnClick would refuse the next
    // choice.
    _requesting = false;
    if (failed) {
        engine::logWarning("FortuneSupreme WebRequest ERROR");
        Failed();
        co_return;
    }
    engine::logInfo("_webRequestSuccess");
    // Only raises the flag. Update changes the panel, once the partner has finished speaking too.
    _webRequestSuccess = true;
}

void SupremeStep3::Failed() {
    PushWebError();
    // Nothing was charged: the user may go home, or choose again.
    if (backButtonPanel) backButtonPanel->setActive(true);
    if (maskPanel) maskPanel->setActive(false);
    if (talkPanel) talkPanel->TalkDataAllClear();
    // State 0 lets OnClick take a new choice, which queues a new line and sends a new request.
    _step = 0;
}

void SupremeStep3::NextStep() {
    if (maskPanel) maskPanel->setActive(true);
    _step = 2;
}

void SupremeStep3::TalkEnd() {
    if (backButtonPanel) backButtonPanel->setActive(false);
}

void SupremeStep3::Update() {
    switch (_step) {
        case 1:
            // Whichever ends last, the request or the line, decides the moment; a missing talk
            // panel counts as finished.
            if (_webRequestSuccess && (!talkPanel || !talkPanel->IsPlaying())) NextStep();
            break;
        case 2:
            _time += time().deltaTime;
            if (_time >= kMaskAt) {
                if (nextStep) nextStep->setActive(true);
                _step = 3;
            }
            break;
        case 3:
            // _time runs on from state 2 without a reset, so kMaskAt and kHideAt are both measured
            // from NextStep(). State 4 has no case, and the step then rests.
            _time += time().deltaTime;
            if (_time >= kHideAt && nowStep) {
                nowStep->setActive(false);
                _step = 4;
            }
            break;
        default: break;
    }
}
