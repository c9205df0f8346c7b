/*
 * Builds the gallery page of interactive controls: buttons, a slider, dropdowns, a scroll view, a
 * wheel picker, a carousel and text inputs. One function works down the page, placing each section
 * at fixed coordinates on the node it is given and keeping no state of its own. Containers are
 * filled before their starting position is set, and settings that the creating call does not take
 * are applied afterwards through the returned component.
 */
#include <string>
#include <vector>

#include "engine/text/InputField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WheelPicker.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

using engine::Vec2;
using kit::Node;
using kit::Tone;

}  // namespace

void buildControls(Node page) {
    section(page, "ボタン：通常・押下・使用不可", {0, 750});
    kit::button(page, kit::primary("決定").named("Gold"), {.at = Vec2{-250, 640}});
    kit::button(page, kit::secondary("戻る").named("Navy"), {.at = Vec2{250, 640}});
    kit::button(page, {.label = "名前", .tone = Tone::Wine, .name = "Wine"}, {.at = Vec2{-250, 490}});
    Node off = kit::button(page, kit::secondary("使えない").named("Disabled"), {.at = Vec2{250, 490}});
    // The look is the same secondary style as the button above it; being unusable is a flag on the
    // Button component, set once the kit has built the node.
    off.get<engine::Button>()->interactable = false;

    section(page, "スライダーとドロップダウン", {0, 380});
    kit::place(page, "Slider", {880, 70}, Vec2{0, 300}).add<engine::Slider>(0.f, 1.f, 0.6f);
    Node year = kit::place(page, "Year", {430, 96}, Vec2{-250, 190});
    year.add<engine::Dropdown>(std::vector<std::string>{"2000年", "2001年", "2002年", "2003年"}, 2);
    Node month = kit::place(page, "Month", {430, 96}, Vec2{250, 190});
    auto& months = month.add<engine::Dropdown>(std::vector<std::string>{"1月", "2月", "3月", "4月", "5月", "6月"}, 3);
    // Six months against four rows, so the open list has more entries than it shows at once.
    months.visibleRows = 4;

    section(page, "スクロール・ホイール", {0, 90});
    Node view = kit::place(page, "Scroll", {430, 360}, Vec2{-250, -110});
    view.add<engine::Image>(kit::shapeSprite(engine::looks::panel(Tone::Navy), {430, 360}));
    Node viewport = kit::place(view, "Viewport", {390, 310}, Vec2{});
    auto& scroll = viewport.add<engine::ScrollView>();
    Node content = kit::place(viewport, "Content", {390, 0}, Vec2{});
    auto& rows = content.add<engine::StackLayout>(engine::StackLayout::Direction::Vertical, 12.f);
    // The content node is placed with height 0 and takes its height from the rows: 12 rows of 84,
    // 11 gaps of 12 and 24 of padding make 1164, against a viewport of 310.
    rows.sizeToContent = true;
    rows.padding = {.top = 12, .bottom = 12};
    for (int i = 1; i <= 12; ++i) {
        auto look = engine::looks::panel(Tone::Ivory);
        look.sparkle = engine::kClear;
        Node row = kit::place(content, "Row", {360, 84});
        row.add<engine::Image>(kit::shapeSprite(look, {360, 84}));
        kit::label(row, "項目 " + std::to_string(i), theme::look::panelHeading, {.at = Vec2{}, .size = {330, 70}});
    }
    // Set after the rows are added, because a normalized position means nothing until there is
    // content to scroll.
    scroll.setNormalizedPosition({0, 0.7f});

    Node wheel = kit::place(page, "Wheel", {430, 360}, Vec2{250, -110});
    wheel.add<engine::Image>(kit::shapeSprite(engine::looks::panel(Tone::Navy), {430, 360}));
    auto& picker = wheel.add<engine::WheelPicker>();
    // This year is an int that hides the dropdown node of the same name for the length of the
    // loop.
    for (int year = 1990; year <= 2010; ++year) picker.addItem(std::to_string(year) + "年", year);
    // Counting from 0 at 1990, index 10 is the year 2000, the middle of the 21 items.
    picker.scrollToIndex(10, false);

    section(page, "カルーセル", {0, -320});
    Node carousel = kit::place(page, "Carousel", {900, 190}, Vec2{0, -430});
    auto& pages = carousel.add<engine::Carousel>();
    for (int i = 1; i <= 5; ++i) {
        Node card = kit::place(carousel, "Card", {900, 190});
        // Odd pages are ivory and even ones navy; the label's look below repeats the same test, so
        // change both together to keep the text readable on its panel.
        Tone tone = i % 2 ? Tone::Ivory : Tone::Navy;
        card.add<engine::Image>(kit::shapeSprite(engine::looks::panel(tone), {840, 170}));
        theme::Look look = i % 2 ? theme::look::panelHeading : theme::look::onNavy;
        kit::label(card, "ページ " + std::to_string(i), look, {.at = Vec2{0, 10}, .size = {600, 80}});
    }
    // Comes after the loop, so that the pages to scroll between already exist.
    pages.scrollTo(1, 0);

    section(page, "入力欄：ふつう・伏せ字", {0, -570});
    kit::inputField(page, "ニックネーム", {.box = {.at = Vec2{0, -650}, .size = {880, 104}}, .characterLimit = 10})
        .setText("みらの");
    auto& secret =
        kit::inputField(page, "パスワード", {.box = {.at = Vec2{0, -770}, .size = {880, 104}}, .password = true});
    secret.setText("hoshi2024");
    secret.object().setName("Password");
}

}  // namespace gallery
