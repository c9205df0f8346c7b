#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The widgets of the premium reading's result. Each reads the stored reading and the chosen topic once, before
// its first frame, that is when its panel is first shown.

// Lays the reading's cards in the spread of the chosen topic: of its children "Tpl (n)", one per topic, the
// chosen one shows, and its slots "CardImage (i)" take the cards in the reading's order, a reversed card upside
// down. A missing template, slot or reading stops the layout there with a log line; the cards laid stay.
class SupremeResultCard : public engine::Component {
protected:
    void Start() override;
};

// The close view of one card of the spread: its picture the right way up or reversed, its names, and its position.
class SupremeResultCardDetail : public engine::Component {
public:
    engine::Ref<engine::Object> detailPanel;
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::Text> text1, text2, text3;

    // no is the card's place in the spread.
    void OnClick(int no);
};

// One of the reading's four texts.
class SupremeResultText : public engine::Component {
public:
    enum class TextNumber { TEXT_1 = 0, TEXT_2 = 1, TEXT_3 = 2, TEXT_4 = 3 };
    TextNumber textNumber = TextNumber::TEXT_1;

    explicit SupremeResultText(TextNumber number = TextNumber::TEXT_1) : textNumber(number) {}

protected:
    void Start() override;
};

// The chosen topic's name.
class SupremeResultTitle : public engine::Component {
protected:
    void Start() override;
};

// The chosen topic's first and second pictures, "Illust<n>_1" and "Illust<n>_2" of the bundle "FortuneSupreme".
class FortuneSupremeSetIllust : public engine::Component {
public:
    void OnClick() {}

protected:
    void Start() override;
};

class FortuneSupremeSetIllust2 : public engine::Component {
public:
    void OnClick() {}

protected:
    void Start() override;
};

// The card picture of the bundle "FortuneCard" for a card of the web API (1 to 22): "Card_00" to "Card_21".
void SetSupremeCardSprite(engine::Image& image, int cardId);
// The picture of a topic: part 1 or 2.
void SetSupremeIllust(engine::Image& image, int topic, int part);
