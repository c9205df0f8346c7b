/*
 * Draws the substitute for a missing picture from two tables indexed by character id. Update
 * refreshes colour and texts when the id changes, while Adjust decides separately whether the
 * plate is seen, so a hidden plate stays up to date.
 */
#include "characters/CharacterPlate.h"

#include <array>

#include "core/state/AppSetting.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace {

// Position is the character id, here and in the numerals, so the order must not change. A list
// that is too short would still compile and leave zero or null entries at its end.
constexpr std::array<std::uint32_t, Constants::CharacterCount> kColours{
    0x7FD8C4, 0x7A2E5C, 0x9FB8E0, 0xF28C78, 0xB3203A, 0x7A5230, 0xF2A6BE, 0x2F5BD0, 0xD98A2B, 0x2B6E66, 0x6A4FB0,
    0x6B7684, 0x33A6B8, 0x231F29, 0xB6A2E2, 0x9BD12E, 0xE8C22A, 0x222B6B, 0xF2E6A0, 0xE8862E, 0xD9482B, 0xD4AF37};

constexpr std::array<const char*, Constants::CharacterCount> kNumerals{
    "0",  "I",   "II",   "III", "IV", "V",   "VI",   "VII",   "VIII", "IX", "X",
    "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX",  "XX", "XXI"};

// Guards each table access; ids such as -1 or CharacterCount take the fallback instead of reading
// outside the arrays.
bool known(int id) {
    return id >= 0 && id < Constants::CharacterCount;
}

}  // namespace

engine::Color CharacterPlate::ColourOf(int id) {
    return known(id) ? engine::Color::rgb(kColours[id]) : engine::Color::rgb(0x1D2766);
}

const char* CharacterPlate::NumeralOf(int id) {
    return known(id) ? kNumerals[id] : "";
}

void CharacterPlate::Update() {
    int id = CharacterFor(object(), source);
    if (id == _drawn) return;
    _drawn = id;
    if (ground) ground->color = ColourOf(id);
    if (numeral) numeral->setText(NumeralOf(id));
    if (title) title->setText(known(id) ? AppSetting::GetTarotEngName(id) : std::string());
}

void CharacterPlate::Adjust(engine::DrawState& state) const {
    if (picture && picture->shownSprite()) state.opacity = 0;
}
