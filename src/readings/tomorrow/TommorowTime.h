#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

// The hub's word on the tomorrow reading: from 21:00 to 23:59 its open picture shows and the entry takes a press;
// at any other hour a countdown to 21:00 stands over the entry, which stays shut. The hour is read every frame, so
// the entry also shuts when midnight passes while the hub is on screen.
class TommorowTime : public engine::Component {
public:
    engine::Ref<engine::Object> tommorowOpenImage;
    engine::Ref<engine::Text> timeText;
    // What the countdown is written on, shown and hidden with it; may be unset.
    engine::Ref<engine::Object> timePanel;
    // The entry's press, taken only while the reading is open.
    engine::Ref<engine::Button> entryButton;

    float _time = 0;
    int _startTime = 21;
    int _endTime = 23;

    // The countdown from `hour`:`minute`:`second`.`millisecond` to 21:00:00 of the same day, on two lines; what is
    // left of a second is cut off.
    static std::string Countdown(int hour, int minute, int second, int millisecond = 0);
    // For development: opens the entry from this hour on. No scene places it.
    void OnClickTestUnlock();
    // For development: forgets the stored reading, in memory only.
    void OnClickTestClear();

protected:
    void Start() override;
    void Update() override;

private:
    bool Open() const;
    void Show(bool open);
    void WriteCountdown();
};
