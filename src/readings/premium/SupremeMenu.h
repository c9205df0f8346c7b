#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Shine;
class WheelPicker;
}  // namespace engine

// The ten topics of the premium reading. The number is what the web API receives and what its reply echoes; 9 and
// 10 are not topics. Callers add a fresh table to their own object whenever they need it.
class SupremeMenu : public engine::Component {
public:
    struct Topic {
        int number;
        std::string_view name;
    };
    static constexpr std::array<Topic, 10> kTopics{{
        {1, "好きな人との相性結婚 (両想い)"},
        {2, "好きな人との相性 (片おもい)"},
        {3, "好きな人との相性 (禁断の恋)"},
        {4, "あなたの恋愛・結婚運"},
        {5, "あの人との相性"},
        {6, "あの人とあの人の相性"},
        {7, "勉強運"},
        {8, "あなたの金運"},
        {11, "美容運"},
        {12, "この1年の総合運"},
    }};

    SupremeMenu();

    std::map<int, std::string> menuName;

    // The empty text for a number that is not a topic.
    std::string MenuNumber2Name(int no) const;
    // 0 for a name that is not a topic.
    int MenuName2Number(std::string_view name) const;
    // The love topics, 1 to 4.
    static bool CheckLoveMenu(int no) { return no >= 1 && no <= 4; }
    int GetListLength() const { return static_cast<int>(kTopics.size()); }
};

// Fills the wheel that offers the topics, in the order of their numbers, and makes it shine when it settles.
class SupremeMenuPicker : public engine::Component {
public:
    engine::Ref<engine::WheelPicker> pickerMenu;
    engine::Ref<engine::Shine> shiny;

    void SelectMenu();
    // The topic at the wheel's centre; the empty text while it has none.
    std::string SelectedName() const;

protected:
    void Start() override;
};
