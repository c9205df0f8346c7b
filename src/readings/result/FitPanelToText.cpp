/*
 * Measures the text at its current width on each update and lays the panel out again only when the
 * height that results has changed.
 */
#include "readings/result/FitPanelToText.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/text/Text.h"

void FitPanelToText::Update() {
    auto* words = text ? text->get<engine::Text>() : nullptr;
    if (!words) return;
    float textHeight = words->text().empty() ? 0 : words->preferredSize(text->transform.size.x).y + 8;
    float height = std::max(minHeight, textHeight + extra);
    if (height == _height) return;

    // Everything but the text keeps its distance from the upper edge.
    auto& panel = object().transform;
    // Half the growth: from 200 to 260 the upper edge rises by 30 from the centre, so the other
    // parts rise by 30.
    float shift = (height - panel.size.y) / 2;
    for (auto& child : object().children())
        if (child.get() != text.get()) child->transform.position.y += shift;
    panel.size.y = height;
    text->transform.size.y = std::max(textHeight, 1.f);
    text->transform.position.y = height / 2 - textTop - text->transform.size.y / 2;
    _height = height;
}
