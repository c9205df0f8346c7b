#pragma once

#include "engine/gfx/Sprite.h"

// The pictures behind a screen, drawn in code for the whole canvas; the content bundles bring the finer ones.
enum class Backdrop {
    Night,  // a starry night blue behind high windows
    Hall,   // the night framed by wine curtains, as in the home hub
    Felt,   // the green of the card table
    None,   // nothing: a scene that shows a picture of its own
};

engine::Sprite backdropSprite(Backdrop backdrop);
