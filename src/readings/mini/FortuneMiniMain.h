#pragma once

#include "readings/visit/OneLineTalkList.h"
#include "readings/visit/ReadingVisit.h"

// The controller of the mini reading's screen, on "Main". A good reading of today's date is shown again at once,
// with no talk, no request and no reward; otherwise the partner's line table is read for the fetch step.
class FortuneMiniMain : public ReadingVisitMain {
public:
    FortuneMiniMain() : ReadingVisitMain(CatMessageLocation::MiniFortune) {}

    static inline FortuneMiniTalkListAsset::FortuneMiniTalkList taklList;

    // Today's mini reading is stored and good.
    static bool HasTodaysReading();

protected:
    void Start() override;
};

// The hub's developer button that forgets the mini reading, in memory only. No scene places it.
class MiniButton : public engine::Component {
public:
    void MiniClear();
};

// The mini reading's way back to the scene the screen names, with the sound fading out.
class FortuneMiniBackButton : public ReadingBackButton {
public:
    FortuneMiniBackButton() : ReadingBackButton(true) {}
};
