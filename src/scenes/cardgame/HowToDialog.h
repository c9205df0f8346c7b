#pragma once

#include "engine/scene/Object.h"

// The rules of a card game, paged picture by picture over a dim, as the card table and the game room open them; made
// anew at each opening.
engine::Template gameHowToDialog();
