#pragma once

#include "engine/scene/Component.h"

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
