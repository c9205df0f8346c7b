#pragma once

#include "engine/base/Math.h"
#include "engine/gfx/Sprite.h"

// Small emblems drawn in code, gold on the night blues unless they say otherwise. Each is square and sharp at any
// size it is shown at.
enum class Icon { Back, Close, Play, Share, Settings, Heart, HeartEmpty, Coin, Lock, Sparkle, Ticket };

engine::Sprite iconSprite(Icon icon);
