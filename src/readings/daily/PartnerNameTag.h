#pragma once

#include <string>

#include "engine/scene/Component.h"

// The partner's name on the wine tag of a balloon, kept up with a partner change; the tag grows or shrinks with the
// name and keeps its left end.
class PartnerNameTag : public engine::Component {
public:
    // The tag's room beside the words.
    float padding = 96;

protected:
    void Start() override;
    void Update() override;

private:
    void Write();

    int _shown = -1;
    float _left = 0;
};
