#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

// One decimal place of the user's points as a digit picture "num_0" to "num_9" from a folder of the built-in
// pictures. A leading zero is hidden unless `zero` is set.
class PointImage : public engine::Component {
public:
    enum class DigitType { DIGIT_1 = 0, DIGIT_10 = 1, DIGIT_100 = 2, DIGIT_1000 = 3, DIGIT_10000 = 4 };

    DigitType digit = DigitType::DIGIT_1;
    bool zero = false;
    // The folder as the scene names it: {"path": "Assets/Resources/<folder>"}.
    std::string imagesFolder;
    engine::Ref<engine::Image> numImage;  // the image of the same object
    int startPoint = 0;                   // the points drawn last

    void ChangePointImage();

protected:
    void Start() override;
    void Update() override;
};
