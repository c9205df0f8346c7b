#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class ScrollView;
class TextReveal;
}  // namespace engine

// The result page's scrolling detail view. Its texts are typed out one after another as the reader scrolls down:
// the whole reading below 0.8 of the way from the bottom, love below 0.6, the key below 0.4 and the lucky colour
// below 0.2, each two seconds after the one before at the soonest; at the bottom, once the colour is out, the lucky
// items come in. Nothing goes back while the page lives. The first time ever, the guide cat says a word about it.
class FortuneResultDetailCanvas : public engine::Component {
public:
    static constexpr double kRevealTime = 2.0;

    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::TextReveal> allText;
    engine::Ref<engine::TextReveal> loveText;
    engine::Ref<engine::TextReveal> keyText;
    engine::Ref<engine::TextReveal> colorText;
    std::vector<engine::Ref<engine::Animator>> lukyItemAnimators;
    engine::Template catPref;

    bool isTextAnimation = false;
    bool allTextCompleted = false;
    bool loveTextCompleted = false;
    bool keyTextCompleted = false;
    bool colorTextCompleted = false;

    void AnimationCompleted();

    // The lucky items have come in.
    bool luckyItemsShown() const { return _luckyItemsShown; }

protected:
    void Start() override;
    void Update() override;

private:
    void Reveal(engine::TextReveal* text);
    engine::Routine CompleteLater();

    bool _luckyItemsShown = false;
};
