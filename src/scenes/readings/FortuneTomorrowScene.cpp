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

// The open picture lies over the closed one; the countdown sits on a dark pill where the closed picture leaves room
// for it, below its title.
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

    Node pill = kit::place(entry, "TimePill", {250, 96}, Vec2{size.x / 2 - 172, -size.y / 2 + 4});
    pill.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(kit::Tone::Navy), {250, 96})).raycastTarget = false;
    theme::Look digits{.size = 30, .color = color::goldLight, .weight = 800, .font = theme::font::latin};
    Node words = kit::label(pill, "", digits, {.at = Vec2{0, 0}, .size = {220, 90}});
    words->setName("TimeText");
    auto* text = words.get<engine::Text>();
    auto style = text->style();
    style.lineSpacing = 0.9f;
    text->setStyle(style);

    auto& hours = entry.add<TommorowTime>();
    hours.tommorowOpenImage = &open.object();
    hours.timeText = text;
    hours.timePanel = &pill.object();
    hours.entryButton = entry.get<engine::Button>();
}
