#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Text;

// Types out the Text of its object character by character. Until it plays, nothing of the text shows; once all of it
// has shown, a new text shows whole too, until the progress is set back.
class TextReveal : public Component {
public:
    float charactersPerSecond = 30;
    // Seconds between `play` and the first character.
    float delay = 0;

    // Called when a reveal begins, and when it ends: by showing the last character, by `skip` or by `stop`.
    std::vector<std::function<void()>> onStart;
    std::vector<std::function<void()>> onStop;

    // Goes on from the present progress.
    void play();
    // Holds the reveal where it is.
    void stop();
    // Shows everything at once.
    void skip();
    bool isRevealing() const { return _revealing; }

    // 0 to 1: the share of characters shown; 1 for a text without characters.
    float progress() const;
    void setProgress(float progress);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Text* text() const;
    std::size_t total() const;
    void show();

    bool _revealing = false;
    float _shown = 0;     // characters, with the fraction of the next one
    bool _whole = false;  // all is shown, and stays shown when the text changes
    float _wait = 0;
};

}  // namespace engine
