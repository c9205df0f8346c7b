#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// The hub's door to the premium reading: closed until the user holds the points the reading costs, tested once a
// second; it opens once per visit and stays open, and the cat guide speaks the first time it opens for a save.
class SupremePointCheck : public engine::Component {
public:
    engine::Ref<engine::Object> closeDoorImage;
    engine::Ref<engine::Object> openDoorImage;
    engine::Template catPref;

    void OnClick() {}
    // Forgets the last premium reading, in memory.
    void OnClickClear();

protected:
    void Start() override;
    void Update() override;

private:
    float _time = 0;
};
