/*
 * Plays visits to the living room in a run that starts at 10:00, one with a stamp old enough for a
 * visit and one whose stamp already covers the morning. The user, and where needed the saved
 * stamp, are stored before the scene is entered, because the room decides on the visit from that
 * record. The checks compare the record in memory with the stored one, which differ until the back
 * button saves.
 */
#include "rooms/RoomsTest.h"

#include "characters/rooms/Living.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/audio/AudioSource.h"

namespace {

using roomstest::RoomsTest;

class LivingTest : public RoomsTest {
protected:
    void SetUp() override { start(); }
    LivingStep1& visit() const { return *find("MainPanel")->get<LivingStep1>(); }
    // The line waiting on either figure's balloon; null when neither has one.
    const TalkPanelData* queued() const {
        // The pointer leads into the player's own queue, so read it before running further frames,
        // which may take the line off.
        for (auto* player : find("MainPanel")->getAllInChildren<TalkPanelPlayerSd>())
            if (!player->talkData.empty()) return &player->talkData.front();
        return nullptr;
    }
};

TEST_F(LivingTest, AVisitSpeaksItsLinesOneAfterAnotherAndTheBackButtonKeepsItsStamp) {
    storeUser({});
    enter("LivingScene");
    ASSERT_TRUE(visit().visiting());
    EXPECT_EQ(AppSetting::appData->livingLastAccess, "2027/03/10 10:00:00");
    EXPECT_EQ(stored().livingLastAccess, "2000/01/01 00:00:00") << "the stamp waits for a save";

    const TalkPanelData* first = queued();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->startDelay, 2.5f);
    EXPECT_FLOAT_EQ(first->closeDelay, 1.5f);
    EXPECT_EQ(visit().talkCount(), 1);
    // The next line waits for the first balloon to close, then half a second.
    bool closed = false;
    // The gap between two balloons is short, so closed remembers that the queue was once empty. If
    // no second line comes within 900 frames, the loop ends and the checks below fail.
    for (int frame = 0; frame < 30 * 30 && visit().talkCount() == 1; ++frame) {
        frames();
        closed = closed || !queued();
    }
    EXPECT_TRUE(closed) << "the lines never overlap";
    const TalkPanelData* second = queued();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(visit().talkCount(), 2);
    EXPECT_FLOAT_EQ(second->startDelay, 0.5f);

    tap("BackButton");
    EXPECT_EQ(stored().livingLastAccess, "2027/03/10 10:00:00");
    seconds(1);
    EXPECT_EQ(active(), "TopMenuScene");
}

TEST_F(LivingTest, OutsideANewWindowTheRoomIsEmptyAndSilent) {
    storeUser({});
    // 7:30 and the run's 10:00 lie in the same window of the day, so no visit is due and the stamp
    // stays as it was.
    changeSave([](auto& app) { app.livingLastAccess = "2027/03/10 07:30:00"; });
    enter("LivingScene");
    EXPECT_FALSE(visit().visiting());
    EXPECT_TRUE(shown("EmptyNote"));
    for (const char* figure : {"Char1", "Char2", "Char3"}) EXPECT_FALSE(shown(figure)) << figure;
    seconds(4);
    EXPECT_EQ(queued(), nullptr);
    EXPECT_FALSE(find("Sound")->get<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(AppSetting::appData->livingLastAccess, "2027/03/10 07:30:00");
}

}  // namespace
