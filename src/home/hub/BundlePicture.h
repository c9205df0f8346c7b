#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// An image whose picture comes from a content bundle. Until a picture is there the image draws nothing and the
// drawing that stands in for it shows, so the screen looks finished either way.
class BundlePicture : public engine::Component {
public:
    // Loaded before the first frame when named; others set the picture themselves.
    std::string bundle;
    std::string name;
    engine::Ref<engine::Object> standIn;

protected:
    void Start() override;
    void Update() override;
};

// Keeps a standing picture's face where the scene put it: lifts its object by the part of the partner's face
// offset that the portrait's own placing leaves out.
class FaceLift : public engine::Component {
public:
    float scale = 1;

protected:
    void Start() override;
    void Update() override;

private:
    float _baseY = 0;
};

// The closed door's note: how many points are still missing.
class SupremeDoorNote : public engine::Component {
public:
    void OnClick();
};
