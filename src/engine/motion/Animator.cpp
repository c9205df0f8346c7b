/*
 * Runs a state machine per layer and writes the clips of the current states onto the object tree.
 * The controller holds the shared, constant description, while each animator keeps its own playing
 * positions, flags and pending triggers. `reset` fills these from the controller and has to run
 * before layers are indexed, which is why several methods call it when `_started` is false. Each
 * frame `Animate` calls `advance`, which moves time on, takes at most one transition per layer and
 * then writes the pose. Playing positions point into the controller's states, so a change of
 * controller must rebuild them.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

// Grows the list up to `index`: asking for layer 2 of an empty controller creates 0, 1 and 2.
// Negative indices mean layer 0. A later call that grows the list invalidates the returned
// reference.
AnimatorLayer& AnimatorController::layer(int index) {
    if (index < 0) index = 0;
    if (static_cast<std::size_t>(index) >= _layers.size()) _layers.resize(index + 1);
    return _layers[index];
}

AnimatorController& AnimatorController::state(AnimatorState state, int layerIndex) {
    layer(layerIndex).states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::transition(AnimatorTransition transition, int layerIndex) {
    layer(layerIndex).transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::trigger(std::string name) {
    if (!hasTrigger(name)) _triggers.push_back(std::move(name));
    return *this;
}

AnimatorController& AnimatorController::flag(std::string name, bool initial) {
    _flags[std::move(name)] = initial;
    return *this;
}

// State names are not checked for duplicates when added; the first match in the layer is returned.
const AnimatorState* AnimatorController::find(std::string_view state, int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return nullptr;
    for (auto& s : _layers[layer].states)
        if (s.name == state) return &s;
    return nullptr;
}

bool AnimatorController::hasTrigger(std::string_view name) const {
    return std::find(_triggers.begin(), _triggers.end(), name) != _triggers.end();
}

std::shared_ptr<const AnimatorController> AnimatorController::single(std::shared_ptr<const AnimationClip> clip,
                                                                     bool loop) {
    auto controller = std::make_shared<AnimatorController>();
    // The name is taken before `clip` is moved into the state. Without a clip the state has an
    // empty name.
    std::string name = clip ? clip->name() : std::string();
    controller->state({.name = std::move(name), .clip = std::move(clip), .loop = loop});
    return controller;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : _controller(std::move(controller)) {}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Both caches are keyed by track addresses inside the old controller's clips, which mean
    // nothing for the new one.
    _targets.clear();
    _missing.clear();
    _started = false;
    reset();
}

void Animator::reset() {
    _layers.clear();
    _flags.clear();
    _triggers.clear();
    // Set even without a controller, so the animator then counts as started with no layers.
    _started = true;
    if (!_controller) return;
    _flags = _controller->flags();
    // Layers keep the controller's indices. One without states gets a null state, which `advance`
    // and `writePose` skip.
    for (auto& layer : _controller->layers())
        _layers.push_back({layer.states.empty() ? nullptr : &layer.states.front(), 0});
}

void Animator::OnEnable() {
    // Starts over unless the animator has run before and is either set to keep its state or had a
    // `Play` while disabled. That second permission is used up here, so it covers one enabling
    // only.
    if (!_started || !(_resumeAsIs || keepStateOnDisable)) reset();
    _resumeAsIs = false;
    _live = true;
    // The frame that shows the object already shows it in its pose, not as it was left before the motion began.
    writePose();
}

void Animator::OnDisable() {
    _live = false;
}

void Animator::Animate() {
    const FrameTime& t = time();
    advance(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void Animator::enter(std::size_t layer, const AnimatorState& state, float seconds) {
    _layers[layer] = {&state, seconds};
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // Creates the layers that `enter` indexes; a reset later on would throw the requested state
    // away.
    if (!_started) reset();
    const AnimatorState* s = _controller ? _controller->find(state, layer) : nullptr;
    if (!s) {
        engineError("the animator of '{}' has no state '{}' in layer {}", object().name(), state, layer);
        return;
    }
    float length = s->clip ? s->clip->length() : 0;
    // Turns the normalised time into seconds: 0.5 of a 2 second clip starts at 1. The pose itself
    // is not written until the next `advance` or enabling.
    enter(static_cast<std::size_t>(layer), *s, normalizedTime * length);
    // A play asked while disabled is what the animator shows once it runs again.
    if (!_live) _resumeAsIs = true;
}

void Animator::SetTrigger(std::string_view name) {
    if (!_controller || !_controller->hasTrigger(name)) {
        logWarning("the animator of '{}' has no trigger '{}'", object().name(), name);
        return;
    }
    // A trigger is pending or not, never counted: setting it twice before it is used allows one
    // transition.
    if (std::find(_triggers.begin(), _triggers.end(), name) == _triggers.end()) _triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(_triggers, [&](const std::string& t) { return t == name; });
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!_started) reset();
    auto it = _flags.find(name);
    if (it == _flags.end()) {
        logWarning("the animator of '{}' has no flag '{}'", object().name(), name);
        return;
    }
    it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
    // Being const, this cannot reset, so before the start it answers with the controller's initial
    // value. Unknown flags read as false.
    if (!_started) {
        if (!_controller) return false;
        auto it = _controller->flags().find(name);
        return it != _controller->flags().end() && it->second;
    }
    auto it = _flags.find(name);
    return it != _flags.end() && it->second;
}

float Animator::normalized(const Playing& p) const {
    float length = p.state && p.state->clip ? p.state->clip->length() : 0;
    // A state without length has played through as soon as it is entered.
    return length > 0 ? p.time / length : 1;
}

AnimatorStateInfo Animator::currentState(int layer) const {
    Playing p;
    if (_started) {
        if (layer >= 0 && static_cast<std::size_t>(layer) < _layers.size()) p = _layers[layer];
    } else if (_controller && layer >= 0 && static_cast<std::size_t>(layer) < _controller->layers().size()) {
        auto& states = _controller->layers()[layer].states;
        if (!states.empty()) p.state = &states.front();
    }
    if (!p.state) return {};
    return {.name = p.state->name,
            .normalizedTime = normalized(p),
            .length = p.state->clip ? p.state->clip->length() : 0,
            .speed = p.state->speed,
            .loop = p.state->loop};
}

bool Animator::hasState(std::string_view state, int layer) const {
    return _controller && _controller->find(state, layer);
}

// Checks the cheap conditions first and changes nothing; the caller uses up the trigger. `p.state`
// must not be null. `previous` is the normalised time before this step.
bool Animator::transitionReady(const AnimatorTransition& t, const Playing& p, float previous) const {
    // A named source must match the current state. An empty one matches any state but the target,
    // which keeps such a transition from restarting its own target.
    if (!t.from.empty() ? t.from != p.state->name : t.to == p.state->name) return false;
    if (!t.trigger.empty() && std::find(_triggers.begin(), _triggers.end(), t.trigger) == _triggers.end()) return false;
    for (auto& [name, wanted] : t.flags) {
        auto it = _flags.find(name);
        if ((it != _flags.end() && it->second) != wanted) return false;
    }
    if (t.exitTime) {
        float now = normalized(p), exit = *t.exitTime;
        if (p.state->loop && exit < 1) {
            // True only when this step crossed the exit point of some loop. With exit 0.75, going
            // from 1.7 to 1.8 lifts the floor from 0 to 1 and passes; going on to 1.9 does not.
            if (std::floor(now - exit) <= std::floor(previous - exit)) return false;
        } else if (now < exit) {
            return false;
        }
    }
    return true;
}

void Animator::advance(float seconds) {
    if (!_started) reset();
    if (!_controller) return;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        Playing& p = _layers[i];
        if (!p.state) continue;
        // Has to be taken before the time moves, as the exit test compares both sides of the step.
        float previous = normalized(p);
        p.time += seconds * speed * p.state->speed;
        // Transitions are tried in the order added and the first that is ready wins. The new state
        // starts at 0, without the time left over from the old one.
        for (auto& t : _controller->layers()[i].transitions) {
            if (!transitionReady(t, p, previous)) continue;
            const AnimatorState* next = _controller->find(t.to, static_cast<int>(i));
            if (!next) {
                engineError("the animator of '{}' has no state '{}' to go to", object().name(), t.to);
                continue;
            }
            // Used up only once the target state is known to exist. Layers run in order, so a
            // later layer no longer sees this trigger in the same step.
            if (!t.trigger.empty()) ResetTrigger(t.trigger);
            enter(i, *next, 0);
            break;
        }
    }
    writePose();
}

Object* Animator::target(const AnimationTrack& track) {
    if (track.path.empty()) return &object();
    auto& ref = _targets[&track];
    // A failed lookup leaves the ref empty, so it is tried again next time and finds an object
    // added later. `_missing` limits the warning to one per track.
    if (!ref) {
        ref = object().find(track.path);
        if (!ref && std::find(_missing.begin(), _missing.end(), &track) == _missing.end()) {
            _missing.push_back(&track);
            logWarning("the animator of '{}' finds no object '{}'", object().name(), track.path);
        }
    }
    return ref.get();
}

void Animator::writePose() {
    // Later layers write after earlier ones and override them on shared properties.
    for (auto& p : _layers) {
        if (!p.state || !p.state->clip) continue;
        const AnimationClip& clip = *p.state->clip;
        float length = clip.length();
        float t = p.time;
        if (length <= 0)
            t = 0;
        else if (p.state->loop)
            t = std::fmod(t, length) + (t < 0 ? length : 0);
        else
            t = std::clamp(t, 0.f, length);
        for (auto& track : clip.tracks())
            if (Object* o = target(track)) applyTrack(track, *o, t);
    }
}

}  // namespace engine
