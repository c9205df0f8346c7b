#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/motion/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state then only takes time
    float speed = 1;
    bool loop = false;
};

// A change from one state to another. It happens in the first frame in which all its conditions hold: its
// trigger is set (and is then used up), its flags have the values asked, and the state has played to `exitTime`.
struct AnimatorTransition {
    std::string from;  // empty: from any state other than `to`
    std::string to;
    std::string trigger;
    std::vector<std::pair<std::string, bool>> flags;
    // In the source state's normalised time. A looping state passes it once in every loop when it lies below 1.
    std::optional<float> exitTime;
};

struct AnimatorLayer {
    std::vector<AnimatorState> states;  // the first is where the layer starts
    std::vector<AnimatorTransition> transitions;
};

// States, transitions and parameters that any number of animators may share.
class AnimatorController {
public:
    AnimatorController& state(AnimatorState state, int layer = 0);
    AnimatorController& transition(AnimatorTransition transition, int layer = 0);
    AnimatorController& trigger(std::string name);
    AnimatorController& flag(std::string name, bool initial = false);

    const std::vector<AnimatorLayer>& layers() const { return _layers; }
    const AnimatorState* find(std::string_view state, int layer = 0) const;
    const std::map<std::string, bool, std::less<>>& flags() const { return _flags; }
    bool hasTrigger(std::string_view name) const;

    // One looping or playing-once state named after the clip.
    static std::shared_ptr<const AnimatorController> single(std::shared_ptr<const AnimationClip> clip,
                                                            bool loop = false);

private:
    AnimatorLayer& layer(int index);

    std::vector<AnimatorLayer> _layers;
    std::vector<std::string> _triggers;
    std::map<std::string, bool, std::less<>> _flags;
};

// Where a layer of an animator stands.
struct AnimatorStateInfo {
    std::string name;
    // Plays from 0 to 1 over the clip and goes on counting after that: 2.5 is half way through the third loop.
    float normalizedTime = 0;
    float length = 0;  // seconds of the clip
    float speed = 1;
    bool loop = false;

    bool isName(std::string_view state) const { return name == state; }
};

// Plays clips on its object and the objects below it through the controller's states. It runs in the animation
// step of each frame while enabled; disabling it freezes what it last wrote. Becoming enabled again, or the object
// being shown again, starts over from the first state with the parameters as the controller sets them, unless
// `keepStateOnDisable`.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = {});

    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    float speed = 1;
    bool unscaledTime = false;
    bool keepStateOnDisable = false;

    // Goes to a state at once, at that point of it. An unknown state is an engine error.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    AnimatorStateInfo currentState(int layer = 0) const;
    bool hasState(std::string_view state, int layer = 0) const;

    // Moves the animation on by `seconds` as a frame would, and writes the pose.
    void advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

private:
    struct Playing {
        const AnimatorState* state = nullptr;
        float time = 0;  // seconds into the state, scaled by its speed
    };

    void reset();
    void enter(std::size_t layer, const AnimatorState& state, float time);
    bool transitionReady(const AnimatorTransition& t, const Playing& p, float previousNormalized) const;
    float normalized(const Playing& p) const;
    void writePose();
    Object* target(const AnimationTrack& track);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Playing> _layers;
    std::map<std::string, bool, std::less<>> _flags;
    std::vector<std::string> _triggers;  // set and not yet used
    bool _started = false;
    bool _resumeAsIs = false;
    bool _live = false;  // between OnEnable and OnDisable
    std::map<const AnimationTrack*, Ref<Object>> _targets;
    std::vector<const AnimationTrack*> _missing;
};

}  // namespace engine
