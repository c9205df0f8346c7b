#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The facts that the profile overlays and the level lists show of the viewed character. Those that follow him redraw
// on the first frame that finds another viewed character than they drew.

class ViewedCharacterWidget : public engine::Component {
protected:
    virtual void Redraw(int id) = 0;
    void Update() override;

    int _historyCharId = -9999;
};

// His round icon.
class CharaProfIconChange : public ViewedCharacterWidget {
public:
    engine::Ref<engine::Image> icon;

protected:
    void Redraw(int id) override;
};

// "【" + his job + "】".
class CharaProfJobChange : public ViewedCharacterWidget {
public:
    engine::Ref<engine::Text> textValue;  // may be absent

protected:
    void Redraw(int id) override;
};

// "Lv." + his level, 50 at the top.
class CharaProfLevelChange : public ViewedCharacterWidget {
public:
    engine::Ref<engine::Text> textValue;  // may be absent

protected:
    void Redraw(int id) override;
};

// "×" + his heart points, in the text of its own object.
class CharaProfPointChange : public ViewedCharacterWidget {
protected:
    void Redraw(int id) override;
};

// His square icon, in the image of its own object, once before its first frame.
class CharaLvListIconChange : public engine::Component {
protected:
    void Start() override;
};

// His name.
class CharaLvListNameChange : public ViewedCharacterWidget {
public:
    engine::Ref<engine::Text> textValue;  // may be absent

protected:
    void Redraw(int id) override;
};
