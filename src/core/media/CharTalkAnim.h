#pragma once

#include "engine/scene/Component.h"

// Moves a character's picture while his words are revealed, and freezes it where it is when they stop. The text
// reveal's start and stop events call it.
class CharTalkAnim : public engine::Component {
public:
    static constexpr const char* kTalkState = "CharAnimTalkText";

    void OnTextStart();
    void OnTextStop();
};
