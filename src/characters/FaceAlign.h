#pragma once

#include "characters/CharacterSource.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// Moves its object by a character's face offset at the scale of the standing picture below it, so that the face
// of any character's picture lands on the picture's anchor. It follows the character it shows, frame by frame.
class FaceAlign : public engine::Component {
public:
    // Which costume's offset: the current one, the home hub's, the zoom's, or the part that the copy of the
    // caller's partner leaves out (that copy moves its picture on one axis for some callers, on none for others).
    enum class Costume { Current, Top, Zoom, CallerCopy };

    CharacterSource source = CharacterSource::Viewed;
    Costume costume = Costume::Current;
    float scale = 1;  // of the picture below

    // The shift for a character, in the object's parent units.
    engine::Vec2 ShiftFor(int id) const;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void place();

    engine::Vec2 _home;
    bool _started = false;
    int _drawn = -2;
    int _costume = -1;
};
