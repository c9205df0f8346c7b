#pragma once

#include <functional>
#include <memory>

#include "characters/rooms/Museum.h"
#include "core/state/LocalSave.h"
#include "engine/services/RewardedAd.h"
#include "hub/HubTest.h"
#include "scenes/Scenes.h"

namespace roomstest {

// The rooms as the app builds them, over the hub's fixture, with the house advertisement of the engine.
class RoomsTest : public hubtest::HubTest {
protected:
    // A run at 10:00 with the rooms, the home area and stand-ins for the screens a room leads to.
    void start(engine::RewardedAdSettings settings = {}) {
        ads.reset();
        run(hubtest::day(10, 10), {"ProfileScene", "GameScene"});
        defineRoomScenes(engine->scenes());
        ads = std::make_shared<engine::RewardedAds>(*engine, settings);
        engine->provide(ads);
    }
    // Changes the stored save record before the room reads it.
    void changeSave(const std::function<void(AppDataAsset::AppData&)>& change) {
        AppDataAsset::AppData record = stored();
        change(record);
        ASSERT_TRUE(LocalSave(*store).Write(store->getString("charData"), engine::toJson(record)));
    }
    void enter(const char* room) {
        engine->scenes().load(room);
        seconds(1);
        settle();
    }
    // Lets the advertisements' events reach the app thread.
    void settle() {
        ads->flush();
        frames(2);
    }
    MuseumAd& slot(int number) const {
        return *engine->scenes().find("Slot" + std::to_string(number + 1))->get<MuseumAd>();
    }

    std::shared_ptr<engine::RewardedAds> ads;
};

}  // namespace roomstest
