#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class CanvasGroup;
class Object;
class Text;
class TextReveal;
}  // namespace engine

// The cat guide on its template: it fades in, walks to its place, says its lines one balloon at a time, dozing
// between them, says goodbye, fades out and removes itself.
class CatController : public engine::Component {
public:
    enum class CatAnimation { Walk = 0, Sleep = 1, Talk = 2, Last = 3 };

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Object> catObject;
    engine::Ref<engine::Object> talkPanelObj;
    engine::Ref<engine::Text> talkMessageText;
    engine::Ref<engine::TextReveal> reveal;

    std::vector<std::string> messageList;
    engine::Vec2 startPosition{0, 420};
    engine::Vec2 stayPosotion{-1100, 420};
    std::map<CatAnimation, std::string> catAnimData;

    CatController();

    void AddMessage(std::string message);
    void PlayCatAnimation();

private:
    void RegisterAnimations();
    void play(CatAnimation animation);
    bool stateEnded(CatAnimation animation) const;

    engine::Routine Appear();
    engine::Routine FadeIn();
    engine::Routine Walk();
    engine::Routine Talk();
    engine::Routine Finish();
    engine::Routine FadeOut();
};
