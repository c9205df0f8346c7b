#include "readings/result/FitPanelToText.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/text/Text.h"

void FitPanelToText::Update() {
    auto* words = text ? text->get<engine::Text>() : nullptr;
    if (!words) return;
    float width = text->transform.size.x;
    if (width != _measuredWidth || words->text() != _measuredText || !(words->style() == _measuredStyle)) {
        _measuredHeight = words->text().empty() ? 0 : words->preferredSize(width).y + 8;
        _measuredText = words->text();
        _measuredStyle = words->style();
        _measuredWidth = width;
    }
    float textHeight = _measuredHeight;
    float height = std::max(minHeight, textHeight + extra);
    if (height == _height) return;

    // Everything but the text keeps its distance from the upper edge.
    auto& panel = object().transform;
    float shift = (height - panel.size.y) / 2;
    for (auto& child : object().children())
        if (child.get() != text.get()) child->transform.position.y += shift;
    panel.size.y = height;
    text->transform.size.y = std::max(textHeight, 1.f);
    text->transform.position.y = height / 2 - textTop - text->transform.size.y / 2;
    _height = height;
}
