#pragma once

#include <cstdint>

namespace cards {

// A small generator of its own, so that a seed scatters the same motes on every machine and library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    std::uint64_t next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high).
    double uniform(double low, double high) { return low + (high - low) * double(next() >> 11) / double(1ull << 53); }

private:
    std::uint64_t _state;
};

}  // namespace cards
