#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}

// A sliding message's box: its text.
class CharacterMessage : public engine::Component {
public:
    engine::Ref<engine::Text> message;
    void SetText(const std::string& text);
};

// The table's announcements: a banner across the table for a while, then the game goes on through a callback; and
// small boxes that slide in, stay and slide back.
class SystemMessage : public engine::Component {
public:
    engine::Ref<engine::Object> bgPanel;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Object> characterMessageBaseObj;
    engine::Template characterMessagePref;
    bool isMessageShow = false;

    void ShowMessage(const std::string& message, float showTime, std::function<void()> finishAction);
    bool IsMessageShow() const { return isMessageShow; }
    // Positions are local to `characterMessageBaseObj`.
    void ShowCharacterMessage(engine::Vec2 startPos, engine::Vec2 endPos, float time, const std::string& message);

private:
    engine::Routine Banner(float showTime, std::function<void()> finishAction);
    engine::Routine Slide(engine::Ref<engine::Object> box, engine::Vec2 startPos, engine::Vec2 endPos, float time);
};
