#pragma once

#include <optional>
#include <string_view>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"

// The lucky colour's jewel: a cut stone in a gold setting, in the colour that the reading names.

// The colour a lucky-colour name stands for; none for a name the table does not know.
std::optional<unsigned> LuckyColourRgb(std::string_view name);
// The jewel in that colour (0xRRGGBB); one picture for each colour, made once.
engine::Sprite LuckyJewel(unsigned rgb);
// The jewel shown while no colour is known: lavender.
engine::Sprite LuckyJewel();

// Gives its object's image the jewel of the scene's reading's lucky colour; the image keeps its picture when the
// colour is not one of the table's.
class SetFortuneColorJewel : public engine::Component {
protected:
    void Start() override;
};
