/*
 * Compares the saved points with `_shown` each frame and rewrites the badge when they differ; the
 * start value of -1 makes a balance of 0 appear too.
 */
#include "readings/daily/FortunePointChange.h"

#include <string>

#include "core/state/AppSetting.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"

namespace {

// "1,280": thousands apart, as the badge shows them.
std::string Grouped(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so the positions still to come stay valid: 1234567 gets its commas at
    // 4 and then at 1.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

void FortunePointChange::Update() {
    if (!AppSetting::appData) return;
    int points = AppSetting::appData->userPoint;
    if (points == _shown) return;
    auto* text = object().get<engine::Text>();
    if (!text) return;
    text->setText(Grouped(points) + "<size=26>pt</size>");
    // Set last, so a missing text component is tried again on the next frame.
    _shown = points;
}
