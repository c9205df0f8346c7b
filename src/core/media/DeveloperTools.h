#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Dropdown;
class Object;
class Text;
class VideoPlayer;
}  // namespace engine

// Tools for laying out the character pictures and checking the video size on a device. No screen of the app
// carries them; a layout under work does.

// Shows one of several picture groups, chosen in a drop-down list, and writes where its pictures lie: one line
// "{x,y},{x,y},..." in whole units, in the form of the rows of the picture offset tables, to
// "imageOffset_<group>.txt" in the app's data folder.
class OffsetSave : public engine::Component {
public:
    engine::Ref<engine::Dropdown> dropdown;
    std::vector<engine::Ref<engine::Object>> imageGroup;

    // Shows only the group chosen in the list, and saves its offsets.
    void OnClick();
    void SaveOffset();

    // The line written for a group.
    static std::string OffsetLine(const engine::Object& group);

private:
    engine::Object* chosen() const;
};

// Sizes a video picture to cover the screen at 9:16, at least 1080 x 1920, plays the video, and writes the
// screen's numbers and the resulting size into a text.
class MovieTestStep1 : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Object> videoImage;
    engine::Ref<engine::Text> debugText;
    float _time = 0;
    float _alpha = 0;
    int _step = 0;
    bool _videoEnd = false;

    static engine::Vec2 MovieSize(engine::Vec2 screen);

protected:
    void Start() override;
};
