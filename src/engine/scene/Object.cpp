/*
 * Keeps the object tree: each parent owns its children and components, and a child points back to
 * its parent. Activation depends on the whole chain of ancestors, so changes to a flag or a parent
 * compare the effective state before and after and tell the engine only when it differs.
 * Destruction has two stages: a subtree is marked at once and handed to the engine to delete
 * later, and searches skip marked objects meanwhile.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

// Scales first, then rotates, then moves: with scale 2, rotation 90 and position (10, 0), the
// point (1, 0) becomes (2, 0), (0, 2) and finally (10, 2).
Affine Transform::matrix() const {
    Affine m = Affine::translate(position);
    if (rotation != 0) m = m * Affine::rotate(rotation);
    if (scale.x != 1 || scale.y != 1) m = m * Affine::scale(scale);
    return m;
}

Object::Object(std::string name, Scene& scene, Object* parent)
    : _name(std::move(name)), _scene(&scene), _parent(parent) {}

Object::~Object() {
    cutLifeline();
    // Children go before this object's components; the order of the members alone would destroy
    // the components first.
    _children.clear();
    _components.clear();
}

Engine& Object::engine() const {
    return _scene->engine();
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->_parent)
        if (!o->_active) return false;
    return true;
}

void Object::setActive(bool active) {
    if (_active == active) return;
    bool before = activeInHierarchy();
    _active = active;
    bool after = activeInHierarchy();
    if (before != after && !_destroyed) propagateActivation(after);
}

void Object::propagateActivation(bool nowActive) {
    engine().objectActivated(*this, nowActive);
    // Children may be added or removed by the hooks; walk a snapshot of live ones.
    std::vector<Ref<Object>> children;
    for (auto& c : _children) children.emplace_back(c.get());
    // Checked again here, because a hook of an earlier sibling may have destroyed or deactivated
    // this child.
    for (auto& c : children)
        if (c && !c->_destroyed && c->_active) c->propagateActivation(nowActive);  // others stay inactive anyway
}

Object& Object::addChild(std::string name) {
    _children.push_back(std::make_unique<Object>(std::move(name), *_scene, this));
    return *_children.back();
}

namespace {
// `_scene` is private, so the caller, a member of Object, passes in the function that sets it.
void setSceneRecursive(Object& o, Scene& scene, void (*assign)(Object&, Scene&)) {
    assign(o, scene);
    for (auto& c : o.children()) setSceneRecursive(*c, scene, assign);
}
}  // namespace

void Object::setParent(Object& parent) {
    if (&parent == _parent || !_parent) return;
    // Starting at the new parent itself also catches an object being put below itself. Either case
    // would cut a loop out of the tree.
    for (const Object* p = &parent; p; p = p->_parent)
        if (p == this) {
            engineError("An object cannot become a child of its own descendant: {}", _name);
            return;
        }
    bool before = activeInHierarchy();
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // Takes ownership before the erase, which would otherwise delete this very object.
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    _parent = &parent;
    if (_scene != parent._scene) setSceneRecursive(*this, *parent._scene, [](Object& o, Scene& s) { o._scene = &s; });
    parent._children.push_back(std::move(self));
    bool after = activeInHierarchy();
    if (before != after && !_destroyed) propagateActivation(after);
}

int Object::siblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::setSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    int from = siblingIndex();
    // The index is the final position, counted after removal: moving A to 2 in A, B, C, D gives B,
    // C, A, D.
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    auto self = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(self));
}

void Object::setAsLastSibling() {
    if (_parent) setSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        auto step = path.substr(0, slash);
        const Object* next = nullptr;
        // Takes the first live child with the name and never goes back to try a sibling of the
        // same name. An empty path gives null.
        for (auto& c : at->_children)
            if (!c->_destroyed && c->_name == step) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at == this ? nullptr : at);
}

Object* Object::findDeep(std::string_view name) const {
    for (auto& c : _children) {
        if (c->_destroyed) continue;
        if (c->_name == name) return c.get();
        if (auto* found = c->findDeep(name)) return found;
    }
    return nullptr;
}

void Object::attach(std::unique_ptr<Component> component) {
    component->_object = this;
    // The reference is taken before the move empties `component`; the object it refers to stays
    // where it is.
    Component& c = *component;
    _components.push_back(std::move(component));
    engine().componentCreated(c);
}

void Object::destroy() {
    if (_destroyed) return;
    markDestroyed();
    engine().destroyLater(*this);
}

// Marks descendants too, so a later `destroy` on one of them returns early and is not queued
// again.
void Object::markDestroyed() {
    _destroyed = true;
    for (auto& c : _children) c->markDestroyed();
}

Affine Object::localToCanvas() const {
    Affine m = transform.matrix();
    // Each parent's matrix goes on the left: a child at (5, 0) in a parent at (10, 0) with scale 2
    // has its origin at (20, 0).
    for (const Object* p = _parent; p; p = p->_parent) m = p->transform.matrix() * m;
    return m;
}

void Object::visit(const std::function<bool(const Object&)>& visitor) const {
    if (_destroyed || !visitor(*this)) return;
    // Goes by index and reads the size each time, so children that the visitor appends do not
    // invalidate the loop.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->visit(visitor);
}

Object& instantiate(const Template& pattern, Object& parent) {
    auto& engine = parent.engine();
    // Opened before the object is made and finished after `build`, so the scope spans the whole
    // construction.
    Engine::BuildScope scope(engine);
    Object& made = parent.addChild(pattern.name + "(Clone)");
    if (pattern.build) pattern.build(made);
    scope.finish(made);
    return made;
}

}  // namespace engine
