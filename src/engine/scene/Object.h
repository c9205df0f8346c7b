#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;
class Engine;

namespace detail {

// dynamic_cast<T*> of a component, remembered by the component's class: a failed dynamic_cast compares type names,
// and get<T> fails on most components it looks at. For one class the answer and the offset of T in it never change.
template <typename T>
T* componentAs(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        struct Known {
            const std::type_info* type;
            std::ptrdiff_t offset;  // kNone when the class is no T
        };
        constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
        constexpr std::size_t kSlots = 64;  // a power of two
        thread_local Known known[kSlots] = {};
        const std::type_info* type = &typeid(*component);
        std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1);
        for (std::size_t probe = 0; probe < kSlots; ++probe, slot = (slot + 1) & (kSlots - 1)) {
            const Known& k = known[slot];
            if (k.type == type)
                return k.offset == kNone ? nullptr
                                         : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + k.offset);
            if (!k.type) break;
        }
        T* cast = dynamic_cast<T*>(component);
        if (!known[slot].type)
            known[slot] = {type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kNone};
        return cast;
    }
}

}  // namespace detail

// Where an object lies in its parent: the origin is the parent's centre, y up, rotation counter-clockwise in degrees.
// `size` is the object's own rectangle, centred on its position. A smaller z lies in front under a camera.
struct Transform {
    Vec2 position;
    Vec2 size;
    Vec2 scale{1, 1};
    float rotation = 0;
    float z = 0;

    Affine matrix() const;
};

class Object final : public Tracked {
public:
    Object(std::string name, Scene& scene, Object* parent);
    ~Object() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }

    Transform transform;
    // Draws the children sorted by z, farthest first, instead of in sibling order.
    bool sortChildrenByDepth = false;

    bool activeSelf() const { return _active; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool destroyed() const { return _destroyed; }

    Scene& scene() const { return *_scene; }
    Engine& engine() const;
    Object* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Object>>& children() const { return _children; }
    Object* child(std::size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }

    Object& addChild(std::string name);
    // Moves this object below another parent, keeping its local transform, as the last child.
    void setParent(Object& parent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();

    // A descendant by path ("Panel/Button"), active or not; each step looks among the direct children.
    Object* find(std::string_view path) const;
    // The first descendant, depth first, with this name.
    Object* findDeep(std::string_view name) const;

    template <typename T, typename... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        attach(std::move(component));
        return result;
    }
    template <typename T>
    T* get() const {
        for (auto& c : _components)
            if (!c->destroyed())
                if (auto* t = detail::componentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getAll() const {
        std::vector<T*> result;
        for (auto& c : _components)
            if (!c->destroyed())
                if (auto* t = detail::componentAs<T>(c.get())) result.push_back(t);
        return result;
    }
    // This object first, then its descendants depth first.
    template <typename T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = get<T>()) return t;
        for (auto& child : _children)
            if (auto* t = child->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        visit([&](const Object& o) {
            if (!includeInactive && !o.activeSelf()) return false;
            for (auto* t : o.getAll<T>()) result.push_back(t);
            return true;
        });
        return result;
    }
    template <typename T>
    T* getInParent() const {
        for (const Object* o = this; o; o = o->_parent)
            if (auto* t = o->get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Marks this object and everything below it for destruction at the frame's end. Harmless twice.
    void destroy();

    // From local units to the canvas (or the world, below a camera).
    Affine localToCanvas() const;
    Vec2 canvasPosition() const { return localToCanvas().apply({0, 0}); }
    Rect localRect() const { return Rect::centred({0, 0}, transform.size); }

    // Depth first, parents before children; `visitor` returns false to skip an object's children.
    void visit(const std::function<bool(const Object&)>& visitor) const;

private:
    friend class Scene;
    friend class Engine;
    friend class Component;

    void attach(std::unique_ptr<Component> component);
    void propagateActivation(bool nowActive);
    void markDestroyed();

    std::string _name;
    std::string _tag;
    Scene* _scene;
    Object* _parent;
    bool _active = true;
    bool _destroyed = false;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// A piece of scene data that can be built again and again, such as a dialog layout. Instances are named after the
// template followed by "(Clone)".
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

Object& instantiate(const Template& pattern, Object& parent);

}  // namespace engine
