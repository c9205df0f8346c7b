/*
 * Turns the scroll position into a fixed sequence of reveals. Update starts the next text when its
 * mark is passed and none is running, a routine waits out the reveal time, and AnimationCompleted
 * then sets the flag that opens the next stage.
 */
#include "readings/result/FortuneResultDetailCanvas.h"

#include <chrono>

#include "core/state/AppSetting.h"
#include "engine/motion/Animator.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/ScrollView.h"

void FortuneResultDetailCanvas::Start() {
    AppSetting::CatAnimation(CatMessageLocation::FortuneReslut, catPref);
}

void FortuneResultDetailCanvas::Update() {
    if (!scrollRect) return;
    // The bottom itself (0) counts as scrolled past every mark, so that a reader who stops at the end sees it all.
    float y = scrollRect->verticalNormalizedPosition();
    // One reveal at a time: a reader who jumps straight to the bottom gets the texts at about 0,
    // 2, 4 and 6 seconds and the lucky items at about 8.
    if (!isTextAnimation) {
        if (y < 0.8f && !allTextCompleted)
            Reveal(allText.get());
        else if (y < 0.6f && allTextCompleted && !loveTextCompleted)
            Reveal(loveText.get());
        else if (y < 0.4f && loveTextCompleted && !keyTextCompleted)
            Reveal(keyText.get());
        else if (y < 0.2f && keyTextCompleted && !colorTextCompleted)
            Reveal(colorText.get());
    }
    if (y <= 0 && !isTextAnimation && colorTextCompleted && !_luckyItemsShown) {
        for (auto& animator : lukyItemAnimators)
            if (animator) animator->setEnabled(true);
        _luckyItemsShown = true;
    }
}

void FortuneResultDetailCanvas::Reveal(engine::TextReveal* text) {
    isTextAnimation = true;
    // A missing text still takes its turn, so the later stages are not blocked.
    if (text) text->play();
    startRoutine(CompleteLater());
}

engine::Routine FortuneResultDetailCanvas::CompleteLater() {
    co_await std::chrono::duration<double>(kRevealTime);
    AnimationCompleted();
}

// Marks the first unfinished stage, which is the one just revealed because Update starts them in
// this same order.
void FortuneResultDetailCanvas::AnimationCompleted() {
    isTextAnimation = false;
    if (!allTextCompleted)
        allTextCompleted = true;
    else if (!loveTextCompleted)
        loveTextCompleted = true;
    else if (!keyTextCompleted)
        keyTextCompleted = true;
    else if (!colorTextCompleted)
        colorTextCompleted = true;
}
