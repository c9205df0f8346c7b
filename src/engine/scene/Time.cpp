/*
 * Draws uniform numbers; an empty or reversed range gives low without using up a draw.
 */
#include "engine/scene/Time.h"

namespace engine {

int Random::range(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(_engine);
}

float Random::range(float low, float high) {
    if (high <= low) return low;
    // The distribution excludes its upper bound, so the next float above high is passed to let
    // high itself come up.
    return std::uniform_real_distribution<float>(low, std::nextafter(high, high + 1))(_engine);
}

}  // namespace engine
