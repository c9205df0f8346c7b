#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

// A one-line box that a user types into. A tap focuses it; the IME's text under composition shows underlined at the
// caret and becomes part of the value only when committed. What was typed is always shown literally.
class InputField : public Component, public PointerClickHandler, public TextInputHandler {
public:
    using Handler = std::function<void(const std::string&)>;

    explicit InputField(TextStyle style = {}, std::string placeholder = {});

    const std::string& text() const { return _value; }
    // Replaces the value and puts the caret at its end, without calling onValueChanged.
    void setText(std::string text);
    const std::string& placeholder() const { return _placeholder; }
    void setPlaceholder(std::string placeholder) { _placeholder = std::move(placeholder); }
    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);

    // At most this many characters (code points, not bytes); 0 for no limit.
    int characterLimit = 0;
    // Shows a dot for each character.
    bool password = false;
    Color placeholderColor = Color::rgb(0x7F4444, 0.45f);
    Color background = kClear;
    float padding = 20;  // between the box's sides and the text

    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);

    // Each edit by the user; the end of editing (focus lost or Enter); Enter.
    std::vector<Handler> onValueChanged;
    std::vector<Handler> onEndEdit;
    std::vector<Handler> onSubmit;

    void focus();
    void blur();
    bool isFocused() const;
    // The caret, in code points of the value.
    std::size_t caret() const;
    const std::string& composition() const { return _composition; }
    // Where the caret is drawn, in local units, so that the IME's window can sit beside it.
    Rect caretRect() const;

    bool HitTest(Vec2 local) const override;
    void Draw(Painter& painter) const override;

    void OnPointerClick(PointerEvent& event) override;
    void OnText(const std::string& committed) override;
    void OnComposition(const std::string& text, int cursor) override;
    void OnKey(int key, bool shift) override;
    void OnFocusLost() override;

protected:
    void OnDisable() override;

private:
    struct View {
        const TextLayout* layout;
        Vec2 offset;        // from the layout's coordinates to the object's
        std::size_t caret;  // code points of the shown text
    };

    void edited();
    std::string shownText() const;
    View view() const;

    TextStyle _style;
    std::string _placeholder;
    std::string _value;
    std::size_t _caret = 0;  // bytes into the value, on a character boundary
    std::string _composition;
    std::size_t _compositionCursor = 0;  // bytes into the composition
    bool _interactable = true;
    bool _editing = false;

    mutable std::optional<TextLayout> _layout;
    mutable std::shared_ptr<TextPicture> _picture;
    mutable std::string _layoutText;
    mutable float _layoutHeight = -1;
    mutable bool _layoutIsPlaceholder = false;
};

}  // namespace engine
