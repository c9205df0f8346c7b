/*
 * Keeps the topics in a map from number to name, answers lookups both ways, and fills the wheel
 * from that map when the picker starts.
 */
#include "readings/premium/SupremeMenu.h"

#include "engine/motion/Shine.h"
#include "engine/scene/Object.h"
#include "engine/ui/WheelPicker.h"

SupremeMenu::SupremeMenu() {
    for (const auto& topic : kTopics) menuName.emplace(topic.number, std::string(topic.name));
}

std::string SupremeMenu::MenuNumber2Name(int no) const {
    auto found = menuName.find(no);
    return found == menuName.end() ? std::string() : found->second;
}

int SupremeMenu::MenuName2Number(std::string_view name) const {
    // The map is keyed by number, so a name is found by walking it; the text has to match exactly.
    for (const auto& [number, text] : menuName)
        if (text == name) return number;
    return 0;
}

void SupremeMenuPicker::Start() {
    auto& menu = object().add<SupremeMenu>();
    if (!pickerMenu) return;
    pickerMenu->clearItems();
    // The empty name filters out numbers without a topic: 9 and 10 add nothing, so 8 is followed
    // by 11 on the wheel.
    for (int number = 1; number <= 12; ++number)
        if (auto name = menu.MenuNumber2Name(number); !name.empty()) pickerMenu->addItem(name, number);
    pickerMenu->relayout();
}

void SupremeMenuPicker::SelectMenu() {
    if (shiny) shiny->Play();
}

std::string SupremeMenuPicker::SelectedName() const {
    return pickerMenu ? pickerMenu->selectedText() : std::string();
}
