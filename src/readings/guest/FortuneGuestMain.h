#pragma once

#include <optional>
#include <string>

#include "core/state/FortuneReplies.h"
#include "readings/visit/ReadingVisit.h"

// The controller of the guest reading's screen, on "Main". The guest's nickname and birthday stay in memory for the
// run, and are offered again on the next visit; the reply lives only until the next visit starts.
class FortuneGuestMain : public ReadingVisitMain {
public:
    FortuneGuestMain() : ReadingVisitMain(CatMessageLocation::GuestFortune) {}

    static inline std::string guestNickName;
    static inline std::string guestBirthDay;  // "yyyy/MM/dd 00:00:00"
    static inline std::optional<FortuneTypeWebRequestDataAsset::FortuneTypeWebRequestData> guestTypeFortune;

protected:
    void Start() override;
};

// The guest reading's way back: always to the hub, with the sound fading out.
class FortuneGuestBackButton : public ReadingBackButton {
public:
    FortuneGuestBackButton() : ReadingBackButton(true, "TopMenuScene") {}
};
