#pragma once

#include <string>

#include "readings/visit/OneLineTalkList.h"
#include "readings/visit/ReadingVisit.h"

// The controller of the monthly reading's screen, on "Main": the cat guide's word, the partner's line table and
// the music.
class FortuneMonthMain : public ReadingVisitMain {
public:
    FortuneMonthMain() : ReadingVisitMain(CatMessageLocation::MonthFortune) {}

    static inline FortuneMonthTalkListAsset::FortuneMonthTalkList taklList;

    // The local month, 1 to 12.
    static int Month();
    // Whether the monthly reading was played in the current month: its flag is set and its history stamp lies in
    // this month.
    static bool PlayedThisMonth();

protected:
    void Start() override;
};

// The monthly reading's way back to the scene the screen names; the sound goes with the scene.
class FortuneMonthBackButton : public ReadingBackButton {
public:
    FortuneMonthBackButton() : ReadingBackButton(false) {}
};

// The month's pictures, each set once when it starts, by the local month m: the background "bg_" + m, the
// medallion "month_image_" + m and the reading "monthly_future_" + m of the bundle "FortuneMonth", and the
// partner's icon "prof_char_icon_" + his id of "CharacterData".
class MonthBgChange : public engine::Component {
protected:
    void Start() override;
};
class MonthIconChange : public engine::Component {
protected:
    void Start() override;
};
class MonthImageChange : public engine::Component {
protected:
    void Start() override;
};
class MonthCharIconChange : public engine::Component {
protected:
    void Start() override;
};

namespace engine {
class VideoPlayer;
}

// Gives the video player the month's film "fortune_month_" + m of the bundle "Video".
class MonthMovieChange : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> videoPlayer;

protected:
    void Start() override;
};

namespace engine {
class Image;
}

// The hub's badge of the monthly reading. It is open on days 1 to 3 of the month unless the reading was played in
// this month: its closed picture gives way to the month's open badge "uranai_month_" + m (two digits) of "TopMenu".
class MonthTime : public engine::Component {
public:
    engine::Ref<engine::Object> monthOpenImage;
    // The closed picture, hidden while open; without one, the badge's own image turns transparent.
    engine::Ref<engine::Object> closedImage;
    int _startTime = 1;
    int _endTime = 3;

    static bool IsOpen(int dayOfMonth, int startDay, int endDay, bool playedThisMonth);
    bool open() const { return _open; }
    // For development: opens the badge until today, or closes it. No scene places it.
    void OnClickTestUnlock();

protected:
    void Start() override;

private:
    void Show(bool open);
    bool _open = false;
};
