#pragma once

#include "core/state/FortuneReplies.h"

namespace engine {
class Engine;
}

// Which stored reading the result page of the active scene shows.
using FortuneRecord = FortuneWebRequestDataAsset::FortuneWebRequestData;

// The daily reading in "FortuneScene", the tomorrow reading in "FortuneTomorrowScene"; null in any other scene, and
// when that reading is not a good one.
const FortuneRecord* SceneFortuneRecord(engine::Engine& engine);
// The reading whose teller the pictures and the consolation show: the tomorrow one in "FortuneTomorrowScene", the
// daily one anywhere else; null when it is not a good one.
const FortuneRecord* TellerFortuneRecord(engine::Engine& engine);
// The character id of the man who gave a reading, -1 for none.
int TellerOf(const FortuneRecord* record);
// Whether the active scene is the tomorrow reading's.
bool InTomorrowScene(engine::Engine& engine);
