#pragma once

#include <string>

#include "engine/scene/Component.h"

// Keeps the image of its object invisible while it has no picture, so that a picture that is late or missing from
// the content shows nothing rather than a blank; with a name, it also loads that picture from the bundle.
class BundleImage : public engine::Component {
public:
    BundleImage() = default;
    BundleImage(std::string bundle, std::string name) : bundleName(std::move(bundle)), assetFileName(std::move(name)) {}

    std::string bundleName;
    std::string assetFileName;

protected:
    // Runs as soon as the object shows, so that not even its first frame draws a blank.
    void Awake() override;
    void Start() override;
    void Update() override;
};
