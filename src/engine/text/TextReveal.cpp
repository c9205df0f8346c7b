/*
 * Advances a count of characters with time and hands its whole part to the Text on the same
 * object. `play` starts the count and `Update` moves it on; reaching the end and `skip` both
 * finish through `stop`, which calls `onStop` only if a reveal was under way. Once `_whole` is
 * set, the count no longer limits what shows.
 */
#include "engine/text/TextReveal.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/text/Text.h"

namespace engine {
namespace {

void fire(const std::vector<std::function<void()>>& handlers) {
    // A handler may add handlers; those wait for the next time.
    auto copy = handlers;
    for (auto& handler : copy)
        if (handler) handler();
}

}  // namespace

void TextReveal::Awake() {
    if (!text()) engineError("{}: a text reveal needs a Text on its object", object().name());
}

void TextReveal::OnEnable() {
    show();
}

Text* TextReveal::text() const {
    return object().get<Text>();
}

std::size_t TextReveal::total() const {
    Text* t = text();
    return t ? t->characterCount() : 0;
}

void TextReveal::show() {
    if (Text* t = text()) t->setVisibleCharacters(_whole ? Text::kAll : static_cast<std::size_t>(std::floor(_shown)));
}

float TextReveal::progress() const {
    std::size_t count = total();
    if (_whole || count == 0) return 1;
    return std::clamp(_shown / static_cast<float>(count), 0.f, 1.f);
}

void TextReveal::setProgress(float progress) {
    _whole = progress >= 1;
    _shown = std::clamp(progress, 0.f, 1.f) * static_cast<float>(total());
    show();
}

// After a whole reveal this starts from the end, so typing the text again needs `setProgress(0)`
// first.
void TextReveal::play() {
    _shown = _whole ? static_cast<float>(total()) : std::min(_shown, static_cast<float>(total()));
    _wait = delay;
    _revealing = true;
    show();
    fire(onStart);
}

void TextReveal::stop() {
    if (!_revealing) return;
    _revealing = false;
    fire(onStop);
}

void TextReveal::skip() {
    _whole = true;
    _shown = static_cast<float>(total());
    show();
    stop();
}

void TextReveal::Update() {
    if (!_revealing) return;
    float dt = time().deltaTime;
    // A frame that outlasts the delay types with the rest: 0.01 s of waiting in a 0.03 s frame
    // leaves 0.02 s, or 0.6 characters at 30 per second.
    float waited = std::min(_wait, dt);
    _wait -= waited;
    dt -= waited;
    _shown += dt * std::max(0.f, charactersPerSecond);
    float count = static_cast<float>(total());
    // A text without characters ends here on the first update, even during the delay.
    if (_shown >= count) {
        _whole = true;
        _shown = count;
        show();
        stop();
        return;
    }
    show();
}

}  // namespace engine
