#pragma once

#include <cstdint>

namespace portraits {

// A small generator with a fixed sequence per seed, so a drawing comes out the same on every run and machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    double uniform(double low, double high) {
        _state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = _state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return low + (high - low) * static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
    }

private:
    std::uint64_t _state;
};

}  // namespace portraits
