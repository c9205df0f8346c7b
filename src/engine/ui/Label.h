#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"

namespace engine {

class Object;

// How a widget's own words look: rows of a list, the caption of a dropdown.
struct LabelLook {
    enum class Align { Left, Centre, Right };

    float size = 40;
    Color color = Color::rgb(0x740019);
    int weight = 700;
    Align align = Align::Centre;
};

// Writes the words that an object shows. Widgets take one of these so that scenes may show their words their own
// way; without one they use `writeLabel`.
using LabelWriter = std::function<void(Object& label, const std::string& text)>;

// Shows `text` on the object with the engine's text component, adding one with this look if it has none.
void writeLabel(Object& label, const std::string& text, const LabelLook& look);

}  // namespace engine
