/*
 * Builds a panel with a title, a picture and a text stacked from its top edge down. The three log
 * components are put on the empty nodes they serve, and FitPanelToText is given the text node and
 * the measures of the layout around it.
 */
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "readings/premium/ProfileSupremeLog.h"
#include "readings/result/FitPanelToText.h"
#include "scenes/readings/PremiumScene.h"

// The panel grows with the texts, which are known only once it is shown; `box.size.y` is its least height.
kit::Node premiumHistory(kit::Node parent, kit::Box box, std::string tag) {
    namespace color = theme::color;
    kit::Node panel = kit::panel(parent, {.box = box, .title = std::move(tag)});
    panel->setName("SupremeLog");
    float width = box.size.x - 2 * theme::size::panelPadding;
    float top = box.size.y / 2;
    theme::Look title{.size = 44, .color = color::headingText, .weight = 900};
    kit::label(panel, "", title, {.at = kit::Vec2{0, top - 110}, .size = {width, 70}}).add<ProfileSupremeLogTitle>();
    // The height follows a picture of 900 by 640, so a width of 900 gives 640.
    float pictureHeight = width * 640 / 900;
    kit::Node picture =
        kit::place(panel, "Illust", {width, pictureHeight}, kit::Vec2{0, top - 160 - pictureHeight / 2});
    auto& image = picture.add<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    picture.add<ProfileSupremeLogIllust>();

    // The picture ends at 160 + pictureHeight below the top edge, which leaves a gap of 30 above
    // the text.
    float textTop = 190 + pictureHeight;
    engine::TextStyle style = theme::textStyle(theme::look::body);
    style.lineSpacing = 1.4f;
    style.verticalAlign = engine::VAlign::Top;
    style.breakAtWords = true;
    kit::Node words = kit::place(panel, "Text", {width, 10}, kit::Vec2{0, top - textTop});
    words.add<engine::Text>("", style);
    words.add<ProfileSupremeLogText>();
    auto& fit = panel.add<FitPanelToText>();
    fit.text = words.object();
    fit.textTop = textTop;
    // Besides the space above the text, this counts 60 units below it.
    fit.extra = textTop + 60;
    fit.minHeight = box.size.y;
    return panel;
}
