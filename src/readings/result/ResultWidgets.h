#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

// The small widgets of the reading's result page. Each fills its own image or text once, when its object is first
// shown, from the stored reading of the screen (daily or tomorrow), and shows nothing without a good one. Their
// OnClick does nothing.

// The card's picture, from the bundle "FortuneCard".
class SetFortuneCard : public engine::Component {
public:
    void OnClick() {}

protected:
    void Start() override;
};

// The card's Japanese name.
class SetFortuneTarotName : public engine::Component {
public:
    void OnClick() {}

protected:
    void Start() override;
};

// The card's English name.
class SetFortuneTarotEngName : public engine::Component {
public:
    void OnClick() {}

protected:
    void Start() override;
};

// "#" and the reading's number.
class SetFortuneIndex : public engine::Component {
public:
    void OnClick() {}

protected:
    void Start() override;
};

// The lucky item's name.
class SetFortuneItemName : public engine::Component {
public:
    void OnClick() {}

protected:
    void Start() override;
};

// One of the reading's texts, or its lucky colour. The second and third texts lie under a lock cover, which goes
// once the text is there: the reading keeps them only from partner levels 3 and 5 on.
class SetFortuneText : public engine::Component {
public:
    enum class TextType { TEXT1 = 0, TEXT2 = 1, TEXT3 = 2, COLOR = 3 };

    TextType textType = TextType::TEXT1;
    engine::Ref<engine::Object> textMask;

    void OnClick() {}

protected:
    void Start() override;
};

// One of the five hearts of a result level: filled when the level reaches it. It also serves the premium and mini
// readings, each with its own stored result.
class SetFortuneHeart : public engine::Component {
public:
    enum class HeartLevel { LEVEL1 = 0, LEVEL2, LEVEL3, LEVEL4, LEVEL5 };
    static constexpr const char* kFilled = "FortuneResult/kekka_heart2";

    HeartLevel heartLevel = HeartLevel::LEVEL1;

    void OnClick() {}

protected:
    void Start() override;
};

// Fades the page's "CanvasFade" in when the page first shows.
class FortuneResultMain : public engine::Component {
public:
    static constexpr float kFadeTime = 1.5f;

protected:
    void Start() override;
};

// Reads the touch state every frame, and does nothing with it.
class FortuneResultScript : public engine::Component {
protected:
    void Update() override;
};
