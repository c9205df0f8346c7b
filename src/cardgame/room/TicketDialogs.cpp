/*
 * Fills, shows and hides the ticket panels, and spends a ticket when a use button is pressed.
 * UseTicketDialog takes its figures and its three actions at each ShowDialog, and a button press
 * then runs the stored action. The figures are those of the moment of opening and are not
 * refreshed while the panel stays open.
 */
#include "cardgame/room/TicketDialogs.h"

#include <chrono>
#include <string>
#include <utility>

#include "core/state/AppSetting.h"
#include "core/state/GameTicket.h"
#include "core/ui/DialogMain.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using DateUtility::DateTime;
using DateUtility::DateUtil;

namespace {

// The count and the days left of one kind of ticket; the use button takes presses only while there is one.
void showKind(GameTicketManager& tickets, TicketType type, const char* name, DateTime now, engine::Button* use,
              engine::Text* count, engine::Text* limit) {
    auto kind = tickets.GetTickets(type);
    if (count) count->setText(name + std::to_string(kind.size()));
    if (use) use->interactable = !kind.empty();
    if (!limit) return;
    // front() below needs at least one ticket, so an empty kind gets dashes for its limit.
    if (kind.empty()) {
        limit->setText("使用期限:----");
        return;
    }
    // Whole days to the limit of the oldest ticket, the part of a day dropped.
    auto left = std::chrono::floor<std::chrono::days>(kind.front().GetDateTime() - now).count();
    // With 53 hours left this reads 2日, and with 20 hours left 0日.
    limit->setText("使用期限:あと" + std::to_string(left) + "日");
}

}  // namespace

void GamePanel::Open() {
    object().setActive(true);
    DialogMain::PlayOpenSound();
}

void GamePanel::Close() {
    object().setActive(false);
}

void UseTicketDialog::ShowDialog(GameTicketManager& ticketManager, std::function<void()> normalUse,
                                 std::function<void()> premiumUse, std::function<void()> cancel) {
    // Read once, so that both kinds count their days from the same moment.
    DateTime now = DateUtil::Now();
    showKind(ticketManager, TicketType::Normal, "プレイチケットx", now, normalTicketUseButton.get(),
             normalTicketNumText.get(), normalTicketLimitText.get());
    showKind(ticketManager, TicketType::Premium, "プレミアムチケットx", now, premiumTicketUseButton.get(),
             premiumTicketNumText.get(), premiumTicketLimitText.get());
    // Replaces the actions of the previous opening; an empty one is allowed, as the handlers test
    // before calling.
    normalUseAction = std::move(normalUse);
    premiumUseAction = std::move(premiumUse);
    cancelAction = std::move(cancel);
    Open();
}

void UseTicketDialog::OnClickNormalTicketUseButton() {
    // The action runs before the ticket is spent, so code in it that counts the tickets still
    // finds this one.
    if (normalUseAction) normalUseAction();
    if (AppSetting::appData) AppSetting::appData->UseUserTicket();
    AppSetting::SaveAppData(true);
    Close();
}

void UseTicketDialog::OnClickPremiumTicketUseButton() {
    // Same order as for the normal ticket: action, spending, save, then hiding the panel.
    if (premiumUseAction) premiumUseAction();
    if (AppSetting::appData) AppSetting::appData->UseUserPremiumTicket();
    AppSetting::SaveAppData(true);
    Close();
}

void UseTicketDialog::OnClickCancelButton() {
    if (cancelAction) cancelAction();
    Close();
}

void GetTicketDialog::ShowDialog() {
    Open();
}

void GetTicketDialog::OnClickCloseButton() {
    Close();
}

// ShowDialog sets neither picture nor number, so the panel shows whatever these two setters were
// last given.
void GetTicketDialog::SetTicketImage(const engine::Sprite& sprite) {
    if (ticketImage) ticketImage->sprite = sprite;
}

void GetTicketDialog::SetTicketNum(int num) {
    // The colour tag encloses only the number: 3 gives a coloured "x3" followed by 獲得 in the
    // text's own colour.
    if (getTicketNumText) getTicketNumText->setText("<color=#754622>x" + std::to_string(num) + "</color>獲得");
}

void GameAdViewMaxDialog::ShowDialog() {
    Open();
}

void GameAdViewMaxDialog::OnClickCloseButton() {
    Close();
}
