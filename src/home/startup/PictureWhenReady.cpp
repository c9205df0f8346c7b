/*
 * Changes only the draw state passed in, so the picture appears by itself once a sprite is there.
 */
#include "home/startup/PictureWhenReady.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

void PictureWhenReady::Adjust(engine::DrawState& state) const {
    auto* image = object().get<engine::Image>();
    if (image && !image->shownSprite()) state.opacity = 0;
}
