#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/services/Overlay.h"

namespace engine {

class Engine;
class Sketch;

struct ShareContent {
    std::string subject;
    std::string text;
    std::string url;

    bool operator==(const ShareContent&) const = default;
};

// The sheet through which the user passes a text and an address on. A desktop has no apps to share with, so the sheet
// shows what would be shared and offers to copy it. It slides over everything and takes all input while it shows;
// the back key and a tap beside it close it.
class ShareSheet final : public Overlay {
public:
    explicit ShareSheet(Engine& engine);
    ~ShareSheet() override;
    ShareSheet(const ShareSheet&) = delete;
    ShareSheet& operator=(const ShareSheet&) = delete;

    void share(ShareContent content);
    void close();
    bool showing() const;
    // What was shared last, whether or not the sheet still shows.
    const std::optional<ShareContent>& lastShare() const { return _last; }

    // Puts the text and the address on the clipboard, as the sheet's copy button does.
    bool copy();

    // The buttons, in canvas units.
    Rect copyButton() const { return _copyArea; }
    Rect closeButton() const { return _closeArea; }

    void drawOverlay(Painter& painter) const override;
    bool takeInput(const InputEvent& event) override;

private:
    enum class Button { None, Copy, Close, Outside };

    void layout();
    Button buttonAt(Vec2 point) const;

    std::shared_ptr<OverlayStack> _stack;
    Vec2 _canvas;
    std::optional<ShareContent> _last;
    std::shared_ptr<Sketch> _sketch;
    Rect _sheetArea, _copyArea, _closeArea, _titleArea, _subjectArea, _textArea, _urlArea;
    Button _pressed = Button::None;
    bool _copied = false;
};

}  // namespace engine
