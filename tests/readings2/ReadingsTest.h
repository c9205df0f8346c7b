#pragma once

#include <string>
#include <string_view>

#include "daily/DailyTest.h"

namespace readings2 {

// A reading's screen, or the hub, in the app with its own service, for the daily fixture's user, at a local time
// that each test chooses.
class ReadingsTest : public daily::DailyTest {
protected:
    explicit ReadingsTest(bool pictures = false) : DailyTest(pictures) {}

    // Starts over with a new app and an empty data folder, its clock at that local time.
    void At(int year, int month, int day, int hour, int minute = 0, int second = 0);
    // Loads the scene with bundles that answer every picture by its name, and lets its fade go.
    void Open(const std::string& scene);
    // Loads the content's own bundles from the service, as the app does at start-up, and goes to the scene.
    void OpenWithContent(const std::string& scene);
    bool InScene(std::string_view scene);
    // The name of the picture an image of that path shows; empty for none.
    std::string Picture(std::string_view path);
    std::string Words(std::string_view path);
    std::string StoredAppData();
};

}  // namespace readings2
