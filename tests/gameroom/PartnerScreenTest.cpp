/*
 * Drives the partner screen through taps and frames, and judges it by the panels it opens, the
 * texts it shows and the save record it leaves in the store. Tests begin with run, then storeUser,
 * then withTickets where tickets or advertisement views matter, and visit comes last, because the
 * screen has to find the finished record when it loads. From there the start button leads to
 * spending a ticket, to an advertisement that earns one, or to a refusal. The last two tests cover
 * the partner's greeting and the return from the card table.
 */
#include "GameRoomTest.h"
#include "cardgame/unit/GameContoller.h"
#include "core/state/GameTicket.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/ui/Button.h"

namespace gameroomtest {
namespace {

// The panels openPanel looks for; a panel missing from this list would go unnoticed by it.
const char* const kPanels[] = {"UseTicketDialog", "NoTicketShowAdDialog", "GameAdViewMaxDialog", "GetTicketDialog"};

class PartnerScreenTest : public GameRoomTest {
protected:
    // Replaces both the ticket list and the day's view count in the stored record. It rewrites a
    // record that is already there, so storeUser has to run first, and views left out means zero.
    void withTickets(std::vector<GameTicket> tickets, int views = 0) {
        changeStored([&](AppDataAsset::AppData& r) {
            r.ticketManager.tickets = std::move(tickets);
            r.gameAdViewCount = views;
        });
    }
    // The one panel open, or none.
    std::string openPanel() const {
        // Names are joined without a separator, so two panels open at once give a string that
        // matches no single name and the comparison fails.
        std::string open;
        for (const char* panel : kPanels)
            if (shown(panel)) open += panel;
        return open;
    }
    // False for a button that is not shown as well as for one that is greyed out. The name must
    // belong to an object with a Button, as that is not checked.
    bool usable(std::string_view button) const {
        auto* object = find(button);
        return object && object->get<engine::Button>()->interactable;
    }
};

// The last second of the week that holds the 12th, a Friday.
const DateTime kThisSunday = DateUtil::Make(2027, 3, 14, 23, 59, 59);
const DateTime kLastSunday = DateUtil::Make(2027, 3, 7, 23, 59, 59);

// The start button opens exactly one of its three panels.
TEST_F(PartnerScreenTest, StartOpensOnePanel) {
    struct Case {
        const char* what;
        std::vector<GameTicket> tickets;
        int views;
        const char* panel;
    };
    // Tickets are looked at before views: with six views used, a valid ticket of either kind still
    // opens the use panel. Without one, five views still bring the offer and six bring the
    // refusal. A ticket that ran out on the 7th counts as none on the 12th.
    const Case cases[] = {
        {"a normal ticket", {GameTicket(TicketType::Normal, kThisSunday)}, 6, "UseTicketDialog"},
        {"premium tickets only",
         {GameTicket(TicketType::Premium, DateUtil::Make(2027, 5, 1)),
          GameTicket(TicketType::Premium, DateUtil::Make(2027, 6, 1))},
         6,
         "UseTicketDialog"},
        {"views used up", {}, 6, "GameAdViewMaxDialog"},
        {"a view left", {}, 5, "NoTicketShowAdDialog"},
        {"only last week's ticket", {GameTicket(TicketType::Normal, kLastSunday)}, 0, "NoTicketShowAdDialog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(day(12));
        storeUser({});
        withTickets(c.tickets, c.views);
        visit("GameCharacterSelectScene");
        seconds(1);
        // Nothing may be open on arrival, or the check after the tap would prove nothing about the
        // button.
        EXPECT_EQ(openPanel(), "");
        tap("StartButton");
        EXPECT_EQ(openPanel(), c.panel);
    }
}

// Counts and days left of each kind; a kind without tickets cannot be used.
TEST_F(PartnerScreenTest, TicketUseDialogTellsCountsAndDaysLeft) {
    struct Case {
        DateTime now;
        const char* limit;
    };
    // Only whole days count. From noon on the 12th to 23:59:59 on the 14th is two days and almost
    // twelve hours, shown as 2; from 08:00 on the 14th it is under one day, shown as 0, and the
    // ticket can still be used.
    for (auto [now, limit] : {Case{day(12, 12), "使用期限:あと2日"}, Case{day(14, 8), "使用期限:あと0日"}}) {
        run(now);
        storeUser({});
        withTickets({GameTicket(TicketType::Normal, kThisSunday)});
        visit("GameCharacterSelectScene");
        tap("StartButton");
        EXPECT_EQ(text("UseTicketDialog/Window/Normal/NumText"), "プレイチケットx1");
        EXPECT_EQ(text("UseTicketDialog/Window/Normal/LimitText"), limit);
        EXPECT_EQ(text("UseTicketDialog/Window/Premium/NumText"), "プレミアムチケットx0");
        EXPECT_EQ(text("UseTicketDialog/Window/Premium/LimitText"), "使用期限:----");
        EXPECT_TRUE(usable("UseTicketDialog/Window/Normal/NormalUseButton"));
        EXPECT_FALSE(usable("UseTicketDialog/Window/Premium/PremiumUseButton"));
        tap("UseTicketDialog/Window/CancelButton");
        EXPECT_EQ(openPanel(), "");
        // Cancelling spends nothing.
        EXPECT_EQ(stored().ticketManager.tickets.size(), 1u);
    }
}

// The oldest ticket's days are shown; the newest is spent, saved before the table loads.
TEST_F(PartnerScreenTest, UsingATicketStartsTheTable) {
    run(day(12));
    storeUser({});
    withTickets({GameTicket(TicketType::Premium, DateUtil::Make(2027, 6, 1)),
                 GameTicket(TicketType::Premium, DateUtil::Make(2027, 7, 1))});
    visit("GameCharacterSelectScene");
    tap("StartButton");
    EXPECT_EQ(text("UseTicketDialog/Window/Premium/NumText"), "プレミアムチケットx2");
    // Noon on 12 March to midnight at the start of 1 June is 80 and a half days, shown as 80. The
    // July ticket would give 110.
    EXPECT_EQ(text("UseTicketDialog/Window/Premium/LimitText"), "使用期限:あと80日");
    EXPECT_FALSE(usable("UseTicketDialog/Window/Normal/NormalUseButton"));
    tap("UseTicketDialog/Window/Premium/PremiumUseButton");
    // Read before the frames that bring up the table, so the spent ticket must already be gone
    // from the store by then.
    auto tickets = stored().ticketManager.tickets;
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0].dateLimitStr, "2027/06/01 00:00:00");
    frames(2);
    EXPECT_EQ(active(), "CardGameScene");
}

// A watched advertisement grants one ticket, whatever it says it is worth, and counts the day's view; the sixth of
// the day is the last.
TEST_F(PartnerScreenTest, AnAdvertisementEarnsOneTicketUpToTheDailyLimit) {
    run(day(12));
    storeUser({});
    // Five views leave exactly one, so this single advertisement reaches the limit of six.
    withTickets({}, 5);
    visit("GameCharacterSelectScene");
    adEvents();
    tap("StartButton");
    tap("NoTicketShowAdDialog/Window/ButtonRow/OkButton");
    adEvents();
    EXPECT_TRUE(ads->showing());
    EXPECT_EQ(openPanel(), "");
    // Long enough for the reward to be earned; the test of an early close waits only one second
    // before the same tap.
    seconds(5.5);
    adEvents();
    tapWords("閉じる");
    adEvents();
    EXPECT_FALSE(ads->showing());
    EXPECT_EQ(openPanel(), "GetTicketDialog");
    auto saved = stored();
    ASSERT_EQ(saved.ticketManager.tickets.size(), 1u);
    EXPECT_EQ(saved.ticketManager.tickets[0].ticketType, TicketType::Normal);
    EXPECT_EQ(saved.ticketManager.tickets[0].dateLimitStr, "2027/03/14 23:59:59");
    EXPECT_EQ(saved.gameAdViewCount, 6);
    tap("GetTicketDialog/Window/CloseButton");

    tap("StartButton");
    EXPECT_EQ(openPanel(), "UseTicketDialog");
    tap("UseTicketDialog/Window/Normal/NormalUseButton");
    frames(2);
    EXPECT_EQ(active(), "CardGameScene");

    visit("GameCharacterSelectScene");
    tap("StartButton");
    // The earned ticket is spent and the sixth view is counted, so neither a ticket nor an offer
    // is left.
    EXPECT_EQ(openPanel(), "GameAdViewMaxDialog");
    tap("GameAdViewMaxDialog/Window/CloseButton");
    EXPECT_EQ(openPanel(), "");
}

// An advertisement closed early earns nothing; the offer then has the next one ready.
TEST_F(PartnerScreenTest, AnAdvertisementClosedEarlyEarnsNothing) {
    run(day(12));
    storeUser({});
    withTickets({}, 0);
    visit("GameCharacterSelectScene");
    adEvents();
    // The second round shows that closing early neither uses up the offer nor leaves the screen
    // without an advertisement.
    for (int watch = 0; watch < 2; ++watch) {
        tap("StartButton");
        tap("NoTicketShowAdDialog/Window/ButtonRow/OkButton");
        adEvents();
        ASSERT_TRUE(ads->showing()) << "showing " << watch;
        seconds(1);
        tapWords("閉じる");
        adEvents();
        EXPECT_FALSE(ads->showing());
    }
    EXPECT_EQ(openPanel(), "");
    EXPECT_TRUE(stored().ticketManager.tickets.empty());
    EXPECT_EQ(stored().gameAdViewCount, 0);
}

// With no advertisement to be had the user is told so and nothing is granted; once there is one, the same OK shows it.
TEST_F(PartnerScreenTest, AFailedAdvertisementTellsAndTheNextOneShows) {
    run(day(12));
    storeUser({});
    withTickets({}, 0);
    ads->settings().available = false;
    visit("GameCharacterSelectScene");
    adEvents();
    tap("StartButton");
    tap("NoTicketShowAdDialog/Window/ButtonRow/OkButton");
    adEvents();
    seconds(1);
    EXPECT_FALSE(ads->showing());
    EXPECT_EQ(openDialog(), "DialogInfo(Clone)");
    EXPECT_EQ(dialogText("Text1"), "動画を再生できませんでした");
    EXPECT_TRUE(stored().ticketManager.tickets.empty());
    EXPECT_EQ(stored().gameAdViewCount, 0);
    // The offer panel has an OkButton too; the bare name is meant for the one in the notice, which
    // must be closed before the start button can be tapped again.
    tap("OkButton");
    seconds(1);

    ads->settings().available = true;
    tap("StartButton");
    EXPECT_EQ(openPanel(), "NoTicketShowAdDialog");
    tap("NoTicketShowAdDialog/Window/ButtonRow/OkButton");
    // No advertisement could be had until just before this OK, so it gets two rounds of events
    // where the other tests give one.
    adEvents();
    adEvents();
    EXPECT_TRUE(ads->showing());
}

// The partner greets on arrival, and once more after a change, in the new partner's words and picture.
TEST_F(PartnerScreenTest, AChangeOfPartnerGreetsOnce) {
    run(day(12));
    storeUser({.partner = 1});
    visit("GameCharacterSelectScene");
    auto& talk = *find("TalkPanel")->get<TalkPanelPlayer>();
    // Kept as raw text, so that any write of the partner record during the change would show up
    // below.
    std::string partners = store->getString("charData");
    ASSERT_EQ(talk.talkData.size(), 1u);
    EXPECT_EQ(talk.talkData.front().message, "カード勝負なら、僕の独壇場さ。\nさあ、お手並み拝見といこう");

    AppSetting::mainCharId = 3;
    AppSetting::characterChange = true;
    frames(2);
    // The screen clears the flag once it has greeted; left set, it would ask for another greeting.
    EXPECT_FALSE(AppSetting::characterChange);
    ASSERT_EQ(talk.talkData.size(), 2u);
    EXPECT_EQ(talk.talkData.back().message, GameCharSelectMain::taklList.GetTalkText(3, 1));
    EXPECT_NE(talk.talkData.back().message, talk.talkData.front().message);
    EXPECT_EQ(store->getString("charData"), partners) << "a change is saved with the next save";
}

// The table hands back with its reward queued and not yet saved: the screen keeps it, shows it and greets again.
TEST_F(PartnerScreenTest, BackFromTheTableWithTheReward) {
    run(day(12));
    storeUser({.points = 100});
    visit("GameCharacterSelectScene");
    // Queued before the table loads, yet the dialog must wait for the scene named here: it stays
    // closed for a second at the table.
    CardGame::CardGameUnitManager::SetGetPointDialog(1, 20, "GameCharacterSelectScene");
    engine->scenes().load("CardGameScene");
    seconds(1);
    EXPECT_EQ(openDialog(), "");
    visit("GameCharacterSelectScene");
    seconds(1);
    EXPECT_EQ(openDialog(), "DialogGetPoint(Clone)");
    EXPECT_EQ(dialogText("Text3"), "<color=#BC981F>20</color>");
    // 100 stored plus the reward of 20; reading the store again on arrival would bring back 100.
    EXPECT_EQ(AppSetting::appData->userPoint, 120) << "the reward, not saved yet, stays";
    EXPECT_EQ(find("TalkPanel")->get<TalkPanelPlayer>()->talkData.size(), 1u);
}

}  // namespace
}  // namespace gameroomtest
