#pragma once

#include "readings/daily/FortuneMain.h"

// The controller of the tomorrow reading's screen, on the object "Main": the daily screen's controller, with the
// reading for the next day and its own opening talk. A reading fetched this evening is shown again at once until
// midnight, when its day has come.
class FortuneTomorrowMain : public FortuneMain {
public:
    static inline FortuneTalkListAsset::FortuneTalkList taklList;

protected:
    bool HasStoredReading() const override;
    FortuneTalkListAsset::FortuneTalkList& OpeningTalk() override { return taklList; }
};
