/*
 * Reads the three volumes from the save record, or from a default-constructed one while
 * AppSetting::appData is null, so callers need no check.
 */
#include "core/media/Volumes.h"

#include "core/state/AppSetting.h"

namespace {

const AppDataAsset::AppData& record() {
    static const AppDataAsset::AppData fresh;
    return AppSetting::appData ? *AppSetting::appData : fresh;
}

}  // namespace

float MusicVolume() {
    return record().bgmVol;
}

float EffectsVolume() {
    return record().seVol;
}

float VoiceVolume() {
    return record().voiceVol;
}
