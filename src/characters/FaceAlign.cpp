/*
 * Keeps an object at its starting position plus the face offset of the character that CharacterFor
 * names. Start records that position, and from then on Update asks each frame whether the
 * character or the zoom costume has changed. ShiftFor computes the offset and place() applies it.
 */
#include "characters/FaceAlign.h"

#include <string>

#include "characters/CharaPictures.h"
#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "engine/scene/Object.h"

namespace {

float cut(int offset, float scale) {
    return static_cast<float>(static_cast<int>(static_cast<float>(offset) * scale));
}

}  // namespace

engine::Vec2 FaceAlign::ShiftFor(int id) const {
    // An id outside the range, such as the -1 of an empty tile, gives no shift and puts the object
    // back at its starting position.
    if (id < 0 || id >= Constants::CharacterCount) return {};
    CharUtilAsset::CharUtil util;
    CharUtilAsset::CharUtil::Offset offset{0, 0};
    bool onX = true, onY = true;
    switch (costume) {
        case Costume::Current: offset = util.GetCharFaceOffset(id); break;
        case Costume::Top: offset = util.GetCharFaceOffsetTop(id); break;
        case Costume::Zoom: offset = util.GetCharFaceOffset(id, CharaZoomImageSet::clothesNumber); break;
        case Costume::CallerCopy: {
            const std::string& caller = AppSetting::characterChangeSceneName;
            // DummyCharaChange has already moved its picture along x for this caller and along y
            // for FortuneSupremeScene, so only the remaining axis is applied here.
            if (caller == "TopMenuScene") {
                offset = util.GetCharFaceOffsetTop(id);
                onX = false;
            } else if (caller == "FortuneSupremeScene") {
                offset = util.GetCharFaceOffset(id, static_cast<int>(Constants::CLOTHES::FORTUNE_POSE));
                onY = false;
            } else if (caller == "FortuneMiniScene") {
                return {};
            } else if (caller == "FortuneScene" || caller == "FortuneTomorrowScene") {
                offset = util.GetCharFaceOffset(id, static_cast<int>(Constants::CLOTHES::NORMAL));
            } else {
                offset = util.GetCharFaceOffset(id);
            }
            break;
        }
    }
    return {onX ? cut(offset[0], scale) : 0.f, onY ? cut(offset[1], scale) : 0.f};
}

void FaceAlign::Start() {
    // Must be taken before the first place(): each shift is added to this position, not to the
    // last one, so shifts do not pile up.
    _home = object().transform.position;
    _started = true;
    place();
}

void FaceAlign::OnEnable() {
    // -2 is neither a character nor the -1 for none, so the next place() cannot skip its work.
    _drawn = -2;
    if (_started) place();
}

void FaceAlign::Update() {
    place();
}

void FaceAlign::place() {
    int id = CharacterFor(object(), source);
    // The zoom can change costume while the character stays the same, so its number is compared
    // too.
    int costumeNow = costume == Costume::Zoom ? CharaZoomImageSet::clothesNumber : 0;
    if (id == _drawn && costumeNow == _costume) return;
    _drawn = id;
    _costume = costumeNow;
    object().transform.position = _home + ShiftFor(id);
}
