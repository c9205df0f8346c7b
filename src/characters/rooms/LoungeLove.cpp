/*
 * Runs the love mode as two steps: touching the partner, then hearing one line from him. The touch
 * counter finds the first step through the scene object "Love1" and calls its OnClick once enough
 * touches are in. The second step queues a single line when enabled and moves on when the talk
 * panel is no longer playing. Mark and line both depend on LoungeLoveTalkBand, so they change at
 * the same levels.
 */
#include "characters/rooms/LoungeLove.h"
#include <algorithm>

#include <string>

#include "characters/rooms/Lounge.h"
#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "home/hub/HubAssets.h"

namespace {

int partnerLevel() {
    return AppSetting::charList ? AppSetting::charList->GetNowLevel(AppSetting::mainCharId) : 0;
}

}  // namespace

void LoungeLove1::OnEnable() {
    if (AppSetting::charList && newVoiceImage) {
        const auto& data = AppSetting::charList->GetCharData(AppSetting::mainCharId);
        // Bands are compared, not levels: a stamp of 5 and a level of 6 give 1 < 2 and show the
        // mark, while 6 and 20 both give 2 and do not.
        if (LoungeLoveTalkBand(data.loungeLastAccessLevel) < LoungeLoveTalkBand(partnerLevel()))
            newVoiceImage->setActive(true);
    }
    opaque();
    if (_first && maskPanel) {
        maskPanel->setEnabled(true);
        if (auto* image = maskPanel->object().get<engine::Image>()) image->color = engine::kBlack;
        maskPanel->Play("mask_fade_in");
    }
    _first = false;
    _click = false;
}

void LoungeLove1::Start() {
    AppSetting::CatAnimation(CatMessageLocation::Lounge_Love, catPref);
}

void LoungeLove1::OnClickBack() {
    if (_click) return;
    // Leaving by Back rearms the mask fade, which OnEnable otherwise skips after the first
    // showing.
    _first = true;
    _click = true;
    fadeOut(kBackFade, [self = engine::Ref<LoungeLove1>(this)] {
        if (self) self->StepBack();
    });
}

void LoungeLove1_Touch::OnEnable() {
    // The sizes are taken once, since a later enabling may find the pictures still enlarged by
    // touches.
    if (_first) {
        if (bgImage) _bgScale = bgImage->transform.scale;
        if (charImage) _charScale = charImage->transform.scale;
        _first = false;
    }
    _touchCount = 0;
    _startTime = 0;
    if (bgImage) bgImage->transform.scale = _bgScale;
    if (charImage) charImage->transform.scale = _charScale;
}

void LoungeLove1_Touch::TouchChar() {
    ++_touchCount;
    _startTime = 0;
    // The factor applies to the stored size, so touches do not compound: three give 1.045, and
    // from the tenth on it stays at 1.15.
    float zoom = 1 + kTouchZoom * static_cast<float>(std::min(_touchCount, kTouches));
    if (bgImage) bgImage->transform.scale = _bgScale * zoom;
    if (charImage) charImage->transform.scale = _charScale * zoom;
}

void LoungeLove1_Touch::Update() {
    if (_touchCount >= kTouches) {
        auto* love1 = engine().scenes().find("Love1");
        if (auto* step = love1 ? love1->get<LoungeLove1>() : nullptr) step->OnClick();
    }
    _startTime += time().deltaTime;
    if (_startTime >= kHintWait && !_touchme) {
        if (touchmeImage) touchmeImage->setActive(true);
        _touchme = true;
    }
}

void LoungeLove2::OnEnable() {
    // Position and scale are overwritten below, so the originals must be read before the first
    // change and kept.
    if (_first && charImage) {
        _orgScale = charImage->transform.scale;
        _orgPos = charImage->transform.position;
    }
    _first = false;
    _next = false;
    _click = false;
    opaque();
    if (!AppSetting::charList) return;
    int id = AppSetting::mainCharId;

    auto o = CharUtilAsset::CharUtil().GetCharFaceOffset(id);
    if (bgImage)
        bgImage->transform.scale = engine::Vec2{BG_BASE_SCALE + LIMIT_SCALE / 10, BG_BASE_SCALE + LIMIT_SCALE / 10};
    if (charImage) {
        // The face offset is weighted by how much the picture grows: from scale 1 to 3, with an x
        // offset of 100 and a start at 20, x becomes 2 * 100 + 20 = 220.
        charImage->transform.position =
            engine::Vec2{(LIMIT_SCALE - _orgScale.x) * static_cast<float>(o[0]) + _orgPos.x,
                         (LIMIT_SCALE - _orgScale.y) * static_cast<float>(o[1]) + (LIMIT_POS_Y - _orgPos.y)};
        charImage->transform.scale = engine::Vec2{LIMIT_SCALE, LIMIT_SCALE};
    }

    int level = partnerLevel();
    int n = LoungeLoveTalkBand(level);
    engine::logInfo("LV={} talkNo={}", level, n);
    if (!talkPanel || !LoungeMain::taklListLove) return;
    const auto& table = *LoungeMain::taklListLove;
    TalkPanelData line;
    line.startDelay = 1;
    line.closeDelay = 3;
    line.blink = false;
    line.message = table.GetTalkText(id, n);
    line.faceImageName = AppSetting::GetClothesName(id, true) + AppSetting::GetFaceFileName(table.GetFaceName(id, n)) +
                         std::to_string(id);
    line.mouthImageName = line.faceImageName + "_mouth";
    line.audioClip = hub::AudioClip("Audio", table.GetVoiceName(id, n));
    talkPanel->talkData.push_back(std::move(line));
}

void LoungeLove2::Update() {
    if (!talkPanel || talkPanel->IsPlaying() || _next) return;
    _next = true;
    OnClickNext();
}

void LoungeLove2::OnClickNext() {
    // The next step is switched on first, so that it is already active while this one fades.
    ShowObject(nextStep.get(), true);
    fadeOut(kBackFade, [self = engine::Ref<LoungeLove2>(this)] {
        if (self) self->OnClick();
    });
}

void LoungeLove2::OnClickBack() {
    if (_click) return;
    _click = true;
    fadeOut(kBackFade, [self = engine::Ref<LoungeLove2>(this)] {
        if (self) self->StepBack();
    });
}

// Empties the panel's queue, as OnEnable adds a line at each showing and old ones would pile up.
void LoungeLove2::OnDisable() {
    if (talkPanel) talkPanel->TalkDataAllClear();
}

void LoungeLoveBgChange::OnEnable() {
    int id = AppSetting::mainCharId;
    // Ids 0 to 21 have an entry: id 9 loads "love_bg3". For an id outside, the image stays as it
    // is.
    if (id < 0 || id >= static_cast<int>(bgNumber.size())) return;
    if (auto* image = object().get<engine::Image>())
        hub::LoadSprite("Lounge", *image, "love_bg" + std::to_string(bgNumber[static_cast<std::size_t>(id)]));
}

int LoungeLoveCharaChange::character() const {
    return AppSetting::mainCharId;
}
