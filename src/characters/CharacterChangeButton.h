#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class TalkPlayerBase;

// The change-partner button of a full screen: it cuts the screen's talk short, remembers which screen asked, and
// opens the select overlay over it. Every press opens one.
class CharacterChangeButton : public engine::Component {
public:
    engine::Ref<TalkPlayerBase> talkPanel;  // the screen's talk player, found at start

    void OnClick();
    // From the game room's partner screen.
    void OnClickGame();
    void OnClickButtonOff();

protected:
    void Start() override;

private:
    void open(const char* overlay);
};
