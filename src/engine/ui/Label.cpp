#include "engine/ui/Label.h"

#include "engine/gfx/Painter.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Stands in for the text component until it exists: the words are known to captions only.
class LabelText final : public Component {
public:
    std::string text;
    void Draw(Painter& painter) const override {
        if (!text.empty()) painter.caption(text, object().localRect());
    }
};

}  // namespace

void writeLabel(Object& label, const std::string& text, const LabelLook&) {
    auto* t = label.get<LabelText>();
    if (!t) t = &label.add<LabelText>();
    t->text = text;
}

}  // namespace engine
