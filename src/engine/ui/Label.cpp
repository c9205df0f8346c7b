/*
 * Writes a widget's words through a Text component, turning a LabelLook into a text style when it
 * has to add one.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"

namespace engine {
namespace {

TextStyle styleOf(const LabelLook& look) {
    TextStyle style;
    style.size = look.size;
    style.color = look.color;
    style.weight = look.weight;
    style.align = look.align == LabelLook::Align::Left    ? HAlign::Left
                  : look.align == LabelLook::Align::Right ? HAlign::Right
                                                          : HAlign::Centre;
    style.verticalAlign = VAlign::Middle;
    style.wrap = false;
    // A widget's words stay inside it, smaller if need be.
    style.overflow = Overflow::Shrink;
    return style;
}

}  // namespace

void writeLabel(Object& label, const std::string& text, const LabelLook& look) {
    // An existing Text keeps its own style and takes just the new words; look matters solely when
    // the component is created here.
    if (auto* t = label.get<Text>()) {
        t->setText(text);
        return;
    }
    label.add<Text>(text, styleOf(look));
}

}  // namespace engine
