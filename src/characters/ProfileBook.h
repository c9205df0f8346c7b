#pragma once

#include <map>
#include <string>

#include "characters/ProfileHeader.h"
#include "core/state/ProfileRecords.h"
#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

// What the profile overlays show of the viewed character beyond his name: the daily reading's items his level has
// opened, his album and his profile texts; and, in the lounge's overlay, the profile book whose entries open as his
// level rises. Each follows the carousel.

// One of the three items of the daily reading: shown while the viewed character's level opens it (総 always, 金 from
// level 3, 鍵 from level 5). It shows and hides `target`, so that it keeps looking while the label is away.
class CharaProfFortuneTypeChange : public ViewedCharacterWidget {
public:
    enum class DataType { 総 = 0, 金 = 1, 鍵 = 2 };
    DataType dataType = DataType::総;
    engine::Ref<engine::Object> target;

    static bool Opened(DataType type, int level);

protected:
    void Redraw(int id) override;
};

// An album picture of the viewed character, bright and pressable once its album flag is set, else dark.
class CharaProfileAlbumChange : public ViewedCharacterWidget {
public:
    int albumNumber = 0;

protected:
    void Start() override;
    void Redraw(int id) override;

private:
    engine::Ref<engine::Image> _img;
    engine::Ref<engine::Button> _btn;
};

// One profile text of the viewed character, whatever his level.
class CharaProfileChangeText : public ViewedCharacterWidget {
public:
    int profileNo = 0;
    engine::Ref<engine::Text> textValue;

    CharaProfileChangeText() { _historyCharId = -99; }
    void SetProfDetail(int id);

protected:
    void Redraw(int id) override { SetProfDetail(id); }
};

class CharacterSelectLoungeMain;

// One entry of the lounge's profile book. Locked below its level, with a closed key; opened since the last visit,
// with an open key, until a tap unfolds it; read, unfolded and without a key. Entry 0 only ever shows its text.
class CharaProfileLoungeChangeText : public ViewedCharacterWidget {
public:
    static constexpr engine::Vec2 kFolded{510, 90};
    static constexpr engine::Vec2 kUnfolded{510, 180};

    int profileNo = 0;
    engine::Ref<engine::Text> textTitle;  // may be absent
    engine::Ref<engine::Text> textValue;
    engine::Ref<engine::Image> lockImage;

    CharaProfileLoungeChangeText() { _historyCharId = -99; }
    void SetProfDetail(int id);
    void OnClick();
    void OnClickPopup();

    enum class State { Locked, New, Read };
    State state() const { return _state; }

protected:
    void Start() override;
    void Redraw(int id) override { SetProfDetail(id); }

private:
    const ProfileNameDataAsset::ProfileNameData* title() const;
    std::string text(int id) const;
    void fold(bool unfolded);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<CharacterSelectLoungeMain> _cslm;
    State _state = State::Locked;
};

// The lounge profile overlay's book keeper: the characters whose new entries were opened in this visit count them
// as read from the next visit on, once the overlay closes; the close then saves.
class CharacterSelectLoungeMain : public engine::Component {
public:
    void SetDetailOpenState(int id, int lv);
    const std::map<int, int>& opened() const { return _dicDetailOpenId; }

protected:
    void OnDestroy() override;

private:
    std::map<int, int> _dicDetailOpenId;
};

// One comment of another character on the viewed one, in the lounge's book tab, which makes a panel for each. A
// panel belongs to the character it was made for and goes when the carousel moves on.
class CharaProfileCommentPanel : public engine::Component {
public:
    engine::Ref<engine::Image> charaImage;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Text> charaNameText;
    engine::Ref<engine::Text> commentText;

    void SetComment(int id, const std::string& name, const std::string& comment, engine::Sprite icon);
    void CommentDisable();
    // 1: the closed key; 2: the open key; 3: no key.
    void LockImage(int no);
    int charId() const { return _charId; }

protected:
    void Start() override;
    void Update() override;

private:
    int _charId = -1;
    int _historyCharId = -1;
};

// The key pictures of the book.
engine::Sprite closedKey();
engine::Sprite openKey();
