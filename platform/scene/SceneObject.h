#pragma once
// A node of a scene: name, active switch, parent and ordered children, a transform
// (and, for interface objects, a rect with size and pivot) and an ordered list of
// components. Objects own their children and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace Platform {

class Scene;

class SceneObject {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Active switch of this object alone, and whether it and all its parents are active.
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    Scene* GetScene() const;
    SceneObject* Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject* Child(int index) const;
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Adds a child at the end (or at index); returns it.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child, int index = -1);
    SceneObject* CreateChild(std::string name);
    // Moves this object under another parent (keeps local values); null parent is not allowed
    // for objects in a scene (use Scene::AddRoot).
    void SetParent(SceneObject* parent, int index = -1);
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);

    // A direct child by name; a path of names separated by '/' below this object.
    SceneObject* FindChild(std::string_view name) const;
    SceneObject* FindPath(std::string_view path) const;
    // Path from the scene root, "root/child/..." (without the scene name).
    std::string Path() const;

    // Transform. Positions are in parent space, y up; rotation is euler degrees.
    Vec3 localPosition;
    Vec3 localEuler;
    Vec3 localScale{1, 1, 1};
    // Interface rect: size and pivot (0..1 within the rect).
    bool hasRect = false;
    Vec2 rectSize{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    // Rect corners relative to the pivot, in local units: (left, bottom) and (right, top).
    Vec2 RectMin() const { return {-pivot.x * rectSize.x, -pivot.y * rectSize.y}; }
    Vec2 RectMax() const { return {(1 - pivot.x) * rectSize.x, (1 - pivot.y) * rectSize.y}; }

    // Components.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component, std::string typeName = {});
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* ComponentAt(int index) const { return components_[index].get(); }
    void RemoveComponent(Component* component);  // destroys it at once (OnDestroy first)

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // On this object or the nearest parent that has one.
    template <class T> T* GetComponentInParent() const;
    // This object and all descendants, inactive ones included when asked, in hierarchy
    // order: an object before its children, siblings in order, components in order.
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = true) const;

    // Walks this object and its descendants in hierarchy order.
    template <class F> void Walk(F&& visit, bool includeInactive = true);

    // A token that expires when the object is destroyed; tweens and routines bind to it.
    std::weak_ptr<void> LifeToken() const { return alive_; }
    bool IsDestroyed() const { return destroyed_; }

    // How the content loader built this object, so that it can be built again as a
    // copy (template instantiation); null for objects made in code.
    std::shared_ptr<const void> blueprint;

private:
    friend class Scene;
    friend class SceneLifecycle;
    void OnHierarchyActiveChanged(bool wasActive);

    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on root objects; children ask their root
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ---- templates ----

template <class T, class... Args> T* SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AddComponent(std::move(component));
    return raw;
}

template <class T> T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

template <class T> T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class F> void SceneObject::Walk(F&& visit, bool includeInactive) {
    if (!includeInactive && !active_) return;
    visit(this);
    // Children may change while visiting; walk a snapshot.
    std::vector<SceneObject*> snapshot = Children();
    for (SceneObject* child : snapshot) child->Walk(visit, includeInactive);
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<SceneObject*>(this)->Walk(
        [&](SceneObject* o) {
            for (const auto& c : o->components_)
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        },
        includeInactive);
    return found;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T> T* Component::GetComponent() const {
    return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace Platform
