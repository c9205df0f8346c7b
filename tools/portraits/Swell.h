#pragma once

namespace portraits {

// How a band's width runs along it, from 0 at the root to 1 at the tip: it rises on a quarter sine from `root` to
// full width at `peak`, then falls on a quarter cosine, raised to `sharpness`, to `end`. Hair locks, lashes and fold
// lines all taper this way; only the numbers differ.
struct Swell {
    double peak = 0.5;
    double root = 0;
    double end = 0;
    double sharpness = 1;
};

double swell(double t, const Swell& shape = {});

}  // namespace portraits
