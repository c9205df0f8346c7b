#pragma once

#include <string>

#include "cardgame/room/GameTalkList.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class TalkPanelPlayer;
class UseTicketDialog;
class NoTicketShowAdDialog;
class GameAdViewMaxDialog;

// The partner screen's controller: the partner greets the user on every arrival, and again after each change of
// partner; the screen's "CanvasPanel" fades in.
class GameCharSelectMain : public engine::Component {
public:
    static constexpr float kGreetingStartDelay = 2;
    static constexpr float kGreetingCloseDelay = 3;
    static constexpr float kFadeTime = 1;

    engine::Ref<TalkPanelPlayer> talkPanel;
    // The greeting table, a GameTalkList.
    std::string jsonData;

    // Parsed anew at each entry.
    static inline GameTalkListAsset::GameTalkList taklList;

protected:
    void Start() override;
    void Update() override;

private:
    void QueueGreeting();
};

// The start button: a set of games costs a ticket. With one, the ticket-use dialog opens; without, an advertisement
// is offered while today's views last.
class GameCharacterSelectController : public engine::Component {
public:
    engine::Ref<UseTicketDialog> useTicketDialog;
    engine::Ref<NoTicketShowAdDialog> noTicketShowAdDialog;
    engine::Ref<GameAdViewMaxDialog> gameAdViewMaxDialog;

    void OnClickStartButton();
};
