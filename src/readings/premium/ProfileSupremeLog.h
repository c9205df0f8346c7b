#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

// The last premium reading on the profile page, from the save record: its topic's name, its first picture and its
// four texts. The page opens them only while a good reading is stored.

class ProfileSupremeLogTitle : public engine::Component {
protected:
    void Start() override;
};

class ProfileSupremeLogIllust : public engine::Component {
protected:
    void Start() override;
};

// Every text in order, each followed by a line break.
class ProfileSupremeLogText : public engine::Component {
protected:
    void Start() override;
};

// The last reading where a premium screen recalls it: `plate` shows only while a good reading is stored, and
// `day` gives the day of that reading.
class SupremeLastReading : public engine::Component {
public:
    engine::Ref<engine::Object> plate;
    engine::Ref<engine::Text> day;

protected:
    void Update() override;
};
