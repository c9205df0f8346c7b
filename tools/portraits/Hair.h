#pragma once

#include <optional>
#include <string>
#include <vector>

#include "portraits/Curve.h"
#include "portraits/Svg.h"

namespace portraits {

// One lock: a C or S curve from the whorl to a needle tip, widest at `peak`.
struct Lock {
    Curve curve;
    double width = 30;
    double peak = 0.48;
};

// The light's band round the skull, y = top + ((x - centre) / spread)^2 * drop: each lock gets its highlight
// where it crosses it.
struct LightRing {
    double top = 208;
    double centre = 485;
    double spread = 170;
    double drop = 44;
    double y(double x) const { return top + (x - centre) / spread * ((x - centre) / spread) * drop; }
};

struct HairStyle {
    std::string id;     // stem of the ids it defines; unique in the document
    std::string mass;   // the solid shape under the locks: the cap, or the back hair's mass
    bool back = false;  // behind the head: one deep gradient, deep shading, no highlight
    double root = 0.3;  // width at the root, as a share of the full width
    unsigned seed = 1;
    std::optional<LightRing> light;
    bool rootShadow = true;  // dark where the locks leave the scalp; off for hair combed back from the brow
};

// Defines the hair's silhouette (every lock and the mass) as `<id>-shape` without drawing it, so that another
// layer can cast the fringe's shadow with it. Returns the id.
std::string defineHairShape(Canvas& canvas, const std::vector<Lock>& locks, const HairStyle& style);

// The locks over their mass: each with its cast shadow, shaded side, root shadow, two strand lines, highlight
// slivers and an outline that fades toward the root, all cut to the silhouette and ringed by one outline.
std::string drawHair(Canvas& canvas, const std::vector<Lock>& locks, const HairStyle& style);

// Loose single hairs over the mass.
std::string drawStrays(Canvas& canvas, const std::vector<Curve>& strays);

}  // namespace portraits

namespace portraits {

// A plait along a curve: short locks crossing alternately from side to side, shaded as any other hair.
std::vector<Lock> braidLocks(const Curve& along, double width);

}  // namespace portraits
