/*
 * Tests the user's points at intervals of at least a second and, once they suffice, swaps the door
 * images and calls the cat guide.
 */
#include "home/hub/SupremePointCheck.h"

#include "core/state/AppSetting.h"
#include "core/state/Constants.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

void SupremePointCheck::Start() {
    _time = 0;
}

void SupremePointCheck::Update() {
    _time += time().deltaTime;
    // The open door's visibility serves as the state, so no separate flag is kept.
    bool closed = !openDoorImage || !openDoorImage->activeSelf();
    if (_time < 1 || !closed) return;
    _time = 0;
    if (!AppSetting::appData || AppSetting::appData->userPoint < Constants::UserSupremePoint) return;
    if (closeDoorImage) closeDoorImage->setActive(false);
    if (openDoorImage) openDoorImage->setActive(true);
    AppSetting::CatAnimation(CatMessageLocation::Supreme, catPref);
}

void SupremePointCheck::OnClickClear() {
    if (AppSetting::appData) AppSetting::appData->FortuneSupremeResult = {};
}
