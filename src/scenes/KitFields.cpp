/*
 * Builds the box a user types into: a framed image with the engine's input component on the same
 * object, set up from the caller's FieldLook.
 */
#include <utility>

#include "engine/text/InputField.h"
#include "engine/ui/Image.h"
#include "scenes/Kit.h"

namespace kit {

engine::InputField& inputField(Node parent, std::string placeholder, FieldLook look) {
    Vec2 size = look.box.size.x > 0 ? look.box.size : theme::size::field;
    Node made = place(parent, "InputField", size, look.box.at);
    // Borrows the ivory panel's look, then replaces its corners with plain rounded ones and clears
    // its sparkles.
    auto frame = engine::looks::panel(Tone::Ivory);
    frame.kind = engine::ShapeKind::RoundedRect;
    frame.radius = 18;
    frame.sparkle = engine::kClear;
    made.add<engine::Image>(shapeSprite(frame, size));
    engine::TextStyle style = theme::textStyle({.size = 42, .color = theme::color::headingText, .weight = 600});
    // Typed words stay on one line instead of breaking inside the box.
    style.wrap = false;
    // What a user typed is shown as typed.
    style.richText = false;
    auto& field = made.add<engine::InputField>(style, std::move(placeholder));
    field.password = look.password;
    field.characterLimit = look.characterLimit;
    field.padding = 36;
    return field;
}

}  // namespace kit
