/*
 * Builds the character tiles once at start from the global character list, so that list must be
 * loaded by then; later changes to it do not reach the tiles.
 */
#include "characters/CharaSelectScrollView.h"

#include <string>

#include "characters/CharacterAssets.h"
#include "characters/CharacterIcon.h"
#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "engine/base/Log.h"

void CharaSelectScrollView::Start() {
    if (!parent || !listItem || !AppSetting::charList) {
        engine::engineError("{}: no tile template, container or character list", object().name());
        return;
    }
    CharUtilAsset::CharUtil levels;
    for (const auto& data : AppSetting::charList->charData) {
        engine::Object& tile = engine::instantiate(listItem, *parent);
        tile.transform.scale = {1, 1};
        tile.transform.position = {};
        auto* icon = tile.getInChildren<CharacterIcon>(true);
        // All tiles come from the same template, so one without an icon means the rest would lack
        // it too, and filling stops.
        if (!icon) {
            engine::engineError("{}: the tile template has no CharacterIcon", object().name());
            return;
        }
        std::string id = std::to_string(data.id);
        // The level shown is computed from the heart points, not stored.
        icon->SetIconInfo(CharacterAssets::sprite(CharacterAssets::kPictures, "CharacterSelectIcon_" + id),
                          std::to_string(levels.Point2Level(data.heartPoint)), data.name, data.id, data.favorite);
    }
}
