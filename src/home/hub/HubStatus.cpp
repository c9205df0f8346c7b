/*
 * Compares the saved points, partner and hearts with the values last shown, and rewrites the texts
 * and the bar when one differs. The remembered values start at -1, so the first frame with a
 * loaded record fills in a fresh hub. A change of partner also forces the hearts to be redrawn.
 */
#include "home/hub/HubStatus.h"

#include <algorithm>
#include <string>

#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "engine/base/Format.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Image.h"

namespace {

// The first heart point of a level.
int levelStart(const CharUtilAsset::CharUtil& table, int level) {
    // Searches upwards from 0, so the result is the smallest point that reaches the level; a level
    // beyond the table gives the highest point.
    for (int point = 0; point <= table.GetMaxPoint(); ++point)
        if (table.Point2Level(point) >= level) return point;
    return table.GetMaxPoint();
}

}  // namespace

std::string groupedDigits(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right so that earlier commas do not shift later places: 1234567 becomes
    // 1234,567 and then 1,234,567. The sign is put back last, so -1280 gives -1,280.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return value < 0 ? "-" + digits : digits;
}

void HubStatus::Update() {
    if (!AppSetting::appData || !AppSetting::charList) return;
    int points = AppSetting::appData->userPoint;
    if (points != _points && pointsText) pointsText->setText(groupedDigits(points) + "<size=26>pt</size>");
    _points = points;

    const auto& partner = AppSetting::charList->GetCharData(AppSetting::mainCharId);
    if (AppSetting::mainCharId != _partner) {
        if (nameText) nameText->setText(partner.name);
        if (tagText) {
            tagText->setText(partner.name);
            if (nameTag) {
                // The tag keeps its left end and grows to the right with the name.
                float width = engine::TextLayout::measure(partner.name, tagText->style()).x + 96;
                auto& tag = nameTag->transform;
                // With centre 200 and width 100 the left end is 150; a new width of 196 moves the
                // centre to 248 and the left end stays.
                float left = tag.position.x - tag.size.x / 2;
                tag.size.x = width;
                tag.position.x = left + width / 2;
                tagText->object().transform.size.x = width - 50;
            }
        }
        // The new partner may have as many hearts as the old one, and the check below would then
        // skip the redraw.
        _hearts = -1;
    }
    _partner = AppSetting::mainCharId;

    if (partner.heartPoint == _hearts) return;
    _hearts = partner.heartPoint;
    CharUtilAsset::CharUtil table;
    int level = table.Point2Level(partner.heartPoint);
    bool top = level >= table.GetMaxLevel();
    int from = levelStart(table, level), to = top ? table.GetMaxPoint() : levelStart(table, level + 1);
    if (levelText) levelText->setText(engine::format("Lv.{}", level));
    if (heartText)
        heartText->setText(top ? engine::format("{} MAX", partner.heartPoint)
                               : engine::format("{}<size=24> / {}</size>", partner.heartPoint, to));
    // Hearts of 150 on a level running from 100 to 200 fill half the bar. The divisor is at least
    // 1, so a level without width cannot divide by zero.
    if (heartBar)
        heartBar->fillAmount =
            top ? 1.f : static_cast<float>(partner.heartPoint - from) / static_cast<float>(std::max(1, to - from));
}
