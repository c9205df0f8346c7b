#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class AudioSource;
class Object;
class RawImage;
class VideoPlayer;
}  // namespace engine

namespace WebRequestUtil {
class FortuneWebRequestUtil;
}

// The reading itself, on the reading object "FortuneObject" of the daily and tomorrow screens: it asks the web API
// for the reading, pays the reward once, plays the reading video and turns the drawn card. Its children "Canvas"
// (the reading page, with "VideoImage" and the card panel "CardImagePanel_on") and "Canvas2" (the turned card)
// take turns.
//
// A press of the start control while a request runs, or once a reading has been paid for, does nothing. After a
// failure the press asks again, with a fresh web client, since a client that failed once stays failed.
class FortuneScript : public engine::Component {
public:
    // Seconds of video after which the reading page's panels make way for it.
    static constexpr double kHidePanelsAt = 1.0;
    // Seconds that the face-down card stays up before it turns.
    static constexpr float kCardWait = 4.0f;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::RawImage> videoImage;
    std::vector<engine::Ref<engine::Object>> afterHidePanels;
    engine::Ref<engine::Object> backButton;
    // The reading video of the bundle "Video", for a player that the scene gave no clip.
    std::string videoName;

    bool charOff = false;
    bool panelOn = false;
    bool cardOn = false;
    bool videoEnd = false;
    float waitTime = 0;
    engine::Ref<WebRequestUtil::FortuneWebRequestUtil> fwru;
    // The result sounds of the bundle "Audio", by result level - 1.
    std::array<std::string, 5> seAudio{"result_very_bad", "result_bad", "result_normal", "result_good",
                                       "result_very_good"};

    // Bound to the start control of the daily screen, and of the tomorrow screen.
    void GetFortuneData();
    void GetFortuneTomorrowData();
    void SetBackButton(bool on);
    // The video player's end.
    void FinishPlayingVideo(engine::VideoPlayer& video);
    void VideoFinished();

    // The protocol of the service's functions host.
    static std::string GetProtocol() { return "https"; }

    // A request is under way.
    bool requesting() const { return _requesting; }
    // This visit's reading has been paid for.
    bool paid() const { return _paid; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Fetch(bool tomorrow);
    void Failed();
    void PlayVideo();
    void HidePanels();
    void Reveal();
    void SetShown(const char* path, bool shown);

    bool _requesting = false;
    bool _paid = false;
};
