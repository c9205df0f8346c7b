#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace CardGame {

class CardGameMainIkemenUi;
class CardGameSoundManager;

// The kinds of the partner's lines at the card table.
enum class TalkId {
    None = 0,
    Happy_1 = 1,
    Happy_2 = 2,
    Short = 3,
    Tactics = 4,
    Worry = 5,
    Action = 6,
    Thinking = 7,
    Agitate = 8,
    FreeWord = 9,
    Turne = 10,
    Win = 11,
    Lose = 12,
    Draw = 13,
    FreeTalk_1 = 14,
    FreeTalk_2 = 15,
    pageOne = 16,
    DeclarePageOne_S = 17,
    DeclarePageOne_M = 18,
    DeclarePageOne_L = 19,
    Wind = 20,
    Reverse = 21,
};

inline constexpr int kTalkKinds = 21;

enum class FaceId { None = 0, Normal, Happy, Surprise, Expressionless, Shy, Kindness, Sad };

struct CardGameTalkData {
    std::string message;
    std::string voicePath;  // a clip of the bundle "Audio", or empty
    FaceId faceId = FaceId::None;
};

// The voice clip of a line kind that has one ("voice_chr00_33"), else empty.
std::string TalkVoiceName(int characterId, TalkId id);

// Every character's lines at the table, built in code when the component is created, and the partner's voice.
class CardGameTalkManager : public engine::Component {
public:
    engine::Ref<CardGameMainIkemenUi> ikemenUi;
    engine::Ref<CardGameSoundManager> soundManager;
    std::vector<std::map<TalkId, CardGameTalkData>> talkList;
    int characterId = 0;

    static constexpr float kShowTime = 2.5f;

    void SetIkemeId(int id) { characterId = id; }
    // An empty line for a kind or character outside the table.
    CardGameTalkData GetTlakData(TalkId id) const;
    void Talk(TalkId id, bool priority);
    void RegisterTalk();

protected:
    void Awake() override;
};

}  // namespace CardGame
