#pragma once

#include <string>

#include "core/ui/DataDialog.h"

// How a reward's heart line ends: readings and games say "獲得！", the login bonuses " 獲得".
enum class RewardWording { Reading, Bonus };

// Gives the partner `heart` heart points and the user `point` points, in memory, and returns the texts of the
// reward dialog: "Text1" the hearts, "Text2" the partner's new level when it rose (else empty), "Text3" the points
// and "Text5" the points still missing for the premium reading.
DialogContent PayReward(int heart, int point, RewardWording wording = RewardWording::Reading);

// Pays the reward and pushes "DialogGetPoint" with its texts, to be shown in `showSceneName` (any scene if empty).
void PushRewardDialog(int heart, int point, std::string showSceneName);
