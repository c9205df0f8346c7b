#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace engine

class GameTicketManager;

// The panels of the partner screen that answer its start button. Each is hidden until shown, and every button hides
// it again at once; its opacity is left as it is, so that a panel shown again is fully visible.
class GamePanel : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> dialog;

protected:
    void Open();
    void Close();
};

// Spends a play ticket, normal or premium, with the count and the days left of each kind.
class UseTicketDialog : public GamePanel {
public:
    engine::Ref<engine::Button> normalTicketUseButton;
    engine::Ref<engine::Text> normalTicketNumText;
    engine::Ref<engine::Text> normalTicketLimitText;
    engine::Ref<engine::Button> premiumTicketUseButton;
    engine::Ref<engine::Text> premiumTicketNumText;
    engine::Ref<engine::Text> premiumTicketLimitText;

    // Each use action starts the set; the ticket is spent and saved just after it.
    void ShowDialog(GameTicketManager& ticketManager, std::function<void()> normalUseAction,
                    std::function<void()> premiumUseAction, std::function<void()> cancelAction);
    void OnClickNormalTicketUseButton();
    void OnClickPremiumTicketUseButton();
    void OnClickCancelButton();

private:
    std::function<void()> normalUseAction;
    std::function<void()> premiumUseAction;
    std::function<void()> cancelAction;
};

// Tells of the ticket that an advertisement earned.
class GetTicketDialog : public GamePanel {
public:
    engine::Ref<engine::Image> ticketImage;
    engine::Ref<engine::Text> getTicketNumText;

    void ShowDialog();
    void OnClickCloseButton();
    void SetTicketImage(const engine::Sprite& sprite);
    void SetTicketNum(int num);
};

// Tells that today's advertisements have all been watched.
class GameAdViewMaxDialog : public GamePanel {
public:
    void ShowDialog();
    void OnClickCloseButton();
};
