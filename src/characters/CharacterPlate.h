#pragma once

#include "characters/CharacterSource.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Stands in for a character's picture while the content holds none: his arcanum's numeral, and its name, on his
// colour. It draws nothing once the picture has a sprite.
class CharacterPlate : public engine::Component {
public:
    CharacterSource source = CharacterSource::Viewed;
    engine::Ref<engine::Image> picture;  // the picture it stands in for
    engine::Ref<engine::Image> ground;   // tinted with his colour
    engine::Ref<engine::Text> numeral;
    engine::Ref<engine::Text> title;  // may be absent

    // His colour, from the cast's table; the night blue for an id outside it.
    static engine::Color ColourOf(int id);
    // "0", "I" … "XXI"; empty outside.
    static const char* NumeralOf(int id);

    void Adjust(engine::DrawState& state) const override;

protected:
    void Update() override;

private:
    int _drawn = -1;
};
