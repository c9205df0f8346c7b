/*
 * Works out a widget's character id at the moment of the call: the tile and cell sources search
 * the object's parents, the other two read the app-wide ids.
 */
#include "characters/CharacterSource.h"

#include "characters/CharacterIcon.h"
#include "characters/CharacterProfileScroll.h"
#include "core/state/AppSetting.h"
#include "engine/scene/Object.h"

int CharacterFor(const engine::Object& object, CharacterSource source) {
    switch (source) {
        case CharacterSource::Tile: {
            auto* tile = object.getInParent<CharacterIcon>();
            return tile ? tile->charId() : -1;
        }
        case CharacterSource::Cell: {
            auto* cell = object.getInParent<CharacterProfileCell>();
            return cell ? cell->Index : -1;
        }
        case CharacterSource::Partner: return AppSetting::mainCharId;
        // Viewed leaves the switch for the return below.
        case CharacterSource::Viewed: break;
    }
    return AppSetting::selectCharId;
}
