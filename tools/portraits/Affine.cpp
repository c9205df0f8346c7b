/*
 * Rotates, composes and prints plane transforms, where x becomes a*x + c*y + e and y becomes b*x +
 * d*y + f.
 */
#include "portraits/Affine.h"

#include <fmt/format.h>

#include <cmath>

namespace portraits {

Affine Affine::rotate(double degrees) {
    double r = degrees * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

// The argument acts first: translate(10, 0).then(scale(2, 2)) takes (1, 0) to (2, 0) and then to
// (12, 0).
Affine Affine::then(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
}

std::string Affine::attribute() const {
    return fmt::format("transform=\"matrix({:.5g} {:.5g} {:.5g} {:.5g} {:.5g} {:.5g})\"", a, b, c, d, e, f);
}

}  // namespace portraits
