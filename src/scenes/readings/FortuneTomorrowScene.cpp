#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/hub/BundlePicture.h"
#include "readings/tomorrow/TommorowTime.h"
#include "scenes/Kit.h"
#include "scenes/readings/ReadingScenes.h"

namespace {

using engine::Vec2;
using kit::Node;
namespace color = theme::color;

}  // namespace

// The open picture lies over the closed one; the countdown sits on a dark pill over the closed picture's motto, below
// its title.
void tomorrowHours(Node entry) {
    Vec2 size = entry->transform.size;
    Node open = kit::place(entry, "TomorrowOpen", size, Vec2{});
    auto& face = open.add<engine::Image>();
    face.preserveAspect = true;
    face.raycastTarget = false;
    auto& loader = open.add<BundlePicture>();
    loader.bundle = "TopMenu";
    loader.name = "uranai_tomorrow_1";
    open.hidden();

    // The countdown and its "OPEN!" take two lines: the plate is tall enough for both to breathe.
    Vec2 pillSize{300, 104};
    Node pill = kit::place(entry, "TimePill", pillSize, Vec2{size.x * 0.17f, -size.y * 0.26f});
    pill.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(kit::Tone::Navy), pillSize)).raycastTarget = false;
    // Figures of even height, so that the seconds do not jump as they count.
    theme::Look digits{.size = 27, .color = color::goldLight, .weight = 800, .letterSpacing = 1};
    Node words = kit::label(pill, "", digits, {.at = Vec2{0, 1}, .size = {220, 96}});
    words->setName("TimeText");
    auto* text = words.get<engine::Text>();
    auto style = text->style();
    style.lineSpacing = 1.05f;
    text->setStyle(style);

    auto& hours = entry.add<TommorowTime>();
    hours.tommorowOpenImage = &open.object();
    hours.timeText = text;
    hours.timePanel = &pill.object();
    hours.entryButton = entry.get<engine::Button>();
}
