#pragma once

#include "engine/gfx/Sprite.h"

// The home screens' own drawings, made in code so that the hub looks finished before the content's pictures arrive.
namespace hubart {

enum class Tab { Home, Game, Lounge, Living, Museum, Settings };

// A tab's emblem, bright when selected.
engine::Sprite tabIcon(Tab tab, bool selected);
// The premium reading's door, closed with its lock or open on a warm light.
engine::Sprite door(bool open);
// A soft round light, ivory at its heart.
engine::Sprite glow();
// A ring of gold with the hours of a star chart, for the opening.
engine::Sprite starRing();

}  // namespace hubart
