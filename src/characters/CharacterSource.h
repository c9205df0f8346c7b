#pragma once

namespace engine {
class Object;
}

// Which character a widget of a template shows: the one of the tile or carousel cell it sits in, the viewed one or
// the partner.
enum class CharacterSource { Tile, Cell, Viewed, Partner };

// The character for a widget on `object`; -1 while its tile or cell has none.
int CharacterFor(const engine::Object& object, CharacterSource source);
