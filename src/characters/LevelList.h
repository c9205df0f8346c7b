#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The 50 levels of the viewed character: the heart points at which each begins, what it opens, and whether he has
// reached it. The list is built once, when the overlay opens.
class CharaLvScrollView : public engine::Component {
public:
    engine::Template listItem;
    engine::Ref<engine::Object> parent;
    std::vector<std::map<std::string, std::string>> dataList;

    void RegisterList(int level, int heart, std::string description);
    void CreateProfLvData();

protected:
    void Start() override;
};

// One row of the level list, drawn as reached or as still ahead.
class CharacterLvItem : public engine::Component {
public:
    engine::Ref<engine::Image> lvHeaderImage;
    engine::Ref<engine::Text> lvHeaderText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> heartImage;
    engine::Ref<engine::Text> heartText;
    std::string colorCodeOn;
    std::string colorCodeOff;
    engine::Sprite headerBgSpriteOn;
    engine::Sprite headerBgSpriteOff;
    engine::Sprite heartIconSpriteOn;
    engine::Sprite heartIconSpriteOff;

    void SetItemInfo(const std::string& level, const std::string& description, const std::string& heart, bool status);
};

// Developer buttons: heart points for the viewed character, unsaved and not redrawn.
class TestHaertUp : public engine::Component {
public:
    void OnClick();
    void OnClickMax();
};
