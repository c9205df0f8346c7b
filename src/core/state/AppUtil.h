#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {
class Camera;
}

// The touch helper that the story, registration and reading screens poll every frame. Positions are canvas points:
// origin at the centre, y up.
class AppUtil {
public:
    enum class TouchInfo : int { None = 99, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

    // The last position that GetTouchPosition reported.
    static inline engine::Vec3 TouchPosition{};

    // The phase of the primary pointer (the mouse or the first finger) in this frame: pressed Began, held Moved,
    // let go Ended, else None. A tap that begins and ends within one frame is Began, then Ended in the next frame.
    static TouchInfo GetTouch();
    // Where the primary pointer is while GetTouch is not None; zero otherwise.
    static engine::Vec3 GetTouchPosition();
    static engine::Vec3 GetTouchWorldPosition(const engine::Camera& camera);

private:
    static inline std::int64_t _lateEndFrame = -1;
};
