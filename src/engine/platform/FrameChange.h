#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/Painter.h"

namespace engine {

// Tells whether a recorded frame would look any different from the one shown last, so that a still screen is not
// drawn again. A picture counts as changed when its version moved, as a playing video's does.
class FrameChange {
public:
    // True when `frame` differs from the frame last passed here (or when nothing was passed yet); it then becomes the
    // frame to compare with.
    bool update(const Painter& frame);
    // The next frame counts as changed, as after the window was resized or uncovered.
    void invalidate() { _valid = false; }

private:
    struct Shown {
        std::uint64_t picture;  // its id: a new picture may take the address of one that is gone
        std::uint64_t version;
        Rect rect;
        Color tint;
        bool additive;
        bool hasPart;
        Rect part;
        Affine transform;
        Rect clip;

        bool operator==(const Shown&) const = default;
    };

    std::vector<Shown> _last;
    bool _valid = false;
};

}  // namespace engine
