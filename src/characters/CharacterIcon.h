#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

// One character's tile in the overlays' tile lists: his icon, level and name, the partner mark, the frame of the top
// level and the badge of a level not yet seen in the lounge. A press leads on by the overlay it sits in.
class CharacterIcon : public engine::Component {
public:
    static constexpr const char* kSound = "select_partner";

    engine::Ref<engine::Image> charaImage;
    engine::Ref<engine::Object> favoriteIcon;
    engine::Ref<engine::Object> frameImage;   // shown at the top level
    engine::Ref<engine::Object> frameImage2;  // the new-level badge
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> charaNameText;

    void SetIconInfo(engine::Sprite iconImage, std::string level, std::string name, int id, bool favorite);

    // The tiles of the select overlay over the hub or a reading, of the first run, of the lounge and of the game room.
    void OnClick();
    void OnClickStartScene();
    void OnClickLoungeScene();
    void OnClickGameScene();

    int charId() const { return _charId; }
    bool levelMax() const { return _levelMax; }

protected:
    void Start() override;
    void Update() override;

private:
    void playSound();
    void openProfile(const char* profile, const char* select);

    int _charId = 0;
    int _historyCharId = 0;
    bool _levelMax = false;
    bool _click = false;
};
