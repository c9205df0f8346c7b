/*
 * Runs the way into and out of the consolation step: the leading control hides itself where it
 * does not apply, a click shows the step, enabling the step queues its line and fades it in, and
 * the way back fades it out before it is hidden.
 */
#include "readings/result/FortuneBadStep.h"

#include "core/media/CanvasFader.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/scene/Engine.h"
#include "readings/result/ResultRecord.h"
#include "readings/result/ResultTalk.h"

void FortuneBadButtonOff::Start() {
    auto* active = engine().scenes().active();
    if (!active || (active->name() != "FortuneScene" && active->name() != "FortuneTomorrowScene")) return;
    const auto* record = SceneFortuneRecord(engine());
    // Having no valid record hides the control too.
    if (!record || record->result.levelId != 1) object().setActive(false);
}

void FortuneBadStep::OnClick() {
    // Cleared before the step is shown, since showing it queues the consolation line, which a
    // later clear could drop.
    if (talkPanel) talkPanel->TalkDataAllClear();
    if (badStep) badStep->setActive(true);
}

void FortuneBadStep::OnClickStepBack() {
    if (talkPanel) talkPanel->TalkDataAllClear();
}

void FortuneBadStep::OnEnable() {
    const auto* record = TellerFortuneRecord(engine());
    if (int teller = TellerOf(record); teller >= 0 && talkPanel) {
        ParseResultTalk(InTomorrowScene(engine()) ? jsonDataTomorrow : jsonData, taklList);
        TalkPanelData line = ResultTalkLine(taklList, teller, kConsolationSlot);
        line.startDelay = kStartDelay;
        line.closeDelay = kCloseDelay;
        talkPanel->talkData.push_back(std::move(line));
    }
    CanvasFader::Begin(object(), false, kFadeTime, true, {});
}

void FortuneBadStepBack::OnClick() {
    // Further clicks during the fade are ignored until this component is enabled again.
    if (_click) return;
    _click = true;
    if (!fader) return;
    engine::Ref<engine::Object> step = badStep;
    fader->Play(true, kFadeTime, true, [step] {
        if (step) step->setActive(false);
    });
}

void FortuneBadStepMove::OnClick() {
    if (badStep) badStep->setActive(true);
}
