#pragma once

#include <string>

#include "portraits/Affine.h"
#include "portraits/Model.h"
#include "portraits/Svg.h"

namespace portraits {

// The layers of a standing picture, bottom first.
enum class Layer {
    CostumeBack,
    HairBack,
    Body,
    Costume,
    Head,
    Blush,
    Eyes,
    Mouth,
    Brows,
    HairFront,
    BrowsOverHair,
    Accessory,
    Over,
};

// A man in a costume, in the frame his data is drawn in: the face centre near (479, 363) before the head's turn,
// the neck on x 512, the waist near y 1340.
class Figure {
public:
    // A small figure keeps his head but gives it larger eyes set a little lower.
    enum class Proportions { Standing, Small };

    Figure(const Atelier& atelier, const Man& man, const Costume& costume,
           Proportions proportions = Proportions::Standing);

    // One layer in the man's frame. `mood` gives eyes, brows, mouth and blush.
    std::string draw(Canvas& canvas, Layer layer, const Mood& mood, Faults& faults) const;
    // Every layer from `from` to `to`.
    std::string drawRange(Canvas& canvas, Layer from, Layer to, const Mood& mood, Faults& faults) const;

    Affine headTransform() const;
    Affine bodyTransform() const;
    // The point between the eyes, the mouth and each eye, after the head's turn.
    Point faceCentre() const;
    Point mouthCentre() const;
    Point eyeCentre(bool far) const;
    // From his frame to a document where his face centre lands on `target`, at `scale`.
    Affine placement(Point target, double scale = 1) const;

    // Every colour of the picture.
    Palette palette() const;
    const Man& man() const { return _man; }
    const Costume& costume() const { return _costume; }
    const FaceShape& face() const { return *_face; }

private:
    std::string hairFront(Canvas& canvas) const;
    std::string fringeShape(Canvas& canvas) const;
    DrawContext context(Faults& faults, const std::string& where) const;

    const Atelier& _atelier;
    const Man& _man;
    const Costume& _costume;
    const FaceShape* _face;
    FaceShape _ownFace;
};

// An SVG document in the man's colours and the costume's, with the shared gradients, the canvas's definitions and
// the given body.
std::string svgDocument(const Figure& figure, const Canvas& canvas, const std::string& body, double width,
                        double height, const std::string& viewBox, const std::string& extraDefs = {});

}  // namespace portraits
