#pragma once

#include <vector>

#include "engine/gfx/Damage.h"
#include "engine/gfx/Painter.h"

namespace engine {

// Tells whether a recorded frame would look any different from the one shown last, so that a still screen is not
// drawn again.
class FrameChange {
public:
    // True when `frame` differs from the frame last passed here (or when nothing was passed yet); it then becomes the
    // frame to compare with.
    bool update(const Painter& frame);
    // The next frame counts as changed, as after the window was resized or uncovered.
    void invalidate() { _valid = false; }

private:
    std::vector<ShownCommand> _last;
    bool _valid = false;
};

}  // namespace engine
