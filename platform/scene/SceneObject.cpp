/*
 * Implements the object tree: ownership of children and components, the active switch, moves
 * between parents, path look-up and 2D placement. Changes to the tree or to a switch are passed to
 * SceneLifecycle, which decides whether hooks are due. Only a root stores its scene, so liveness
 * and GetScene are found by climbing the parents. Matrices and active states are worked out on
 * each call from the local values, with no cache to refresh.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace Platform {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Does nothing if the object was already destroyed through the scene or the flush; otherwise
    // the hooks run here, before anything is freed.
    SceneLifecycle::DestroyNow(this);
    // Children go before components, so a child's OnDestroy can still see its parent whole.
    children_.clear();
    components_.clear();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    // Taken before the switch changes, so the two hierarchy states can be compared. Switching a
    // child under an inactive parent gives false both times, and no hook runs.
    bool wasActive = ActiveInHierarchy();
    active_ = active;
    OnHierarchyActiveChanged(wasActive);
}

void SceneObject::OnHierarchyActiveChanged(bool wasActive) {
    bool isActive = ActiveInHierarchy();
    if (wasActive == isActive || !SceneLifecycle::IsLive(this)) return;
    if (isActive) {
        SceneLifecycle::Activate(this);
    } else {
        SceneLifecycle::Deactivate(this);
    }
}

// Null for a tree that is not attached to a scene.
Scene* SceneObject::GetScene() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

SceneObject* SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[index].get();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

// A root asks its scene for the position; a root without a scene counts as 0.
int SceneObject::SiblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
        return -1;
    }
    return scene_ ? scene_->RootIndex(this) : 0;
}

// Reorders without running hooks. Roots are left as they are.
void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    // Clamped after the removal, so the largest index is the last place: with 4 siblings, 9
    // becomes 3. A negative index means first here, while AddChild takes it as last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
}

// Takes ownership. In a live, active tree the child's Awake and OnEnable run before this returns.
SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child, int index) {
    SceneObject* raw = child.get();
    raw->parent_ = this;
    raw->scene_ = nullptr;
    if (index < 0 || index > ChildCount()) index = ChildCount();
    children_.insert(children_.begin() + index, std::move(child));
    SceneLifecycle::Activate(raw);
    return raw;
}

SceneObject* SceneObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

// The new parent takes over ownership from the old parent or scene. Since local values stay, the
// world position may change. A null parent is ignored, and the current parent with an index of 0
// or more only reorders.
void SceneObject::SetParent(SceneObject* parent, int index) {
    if (!parent || parent == parent_) {
        if (parent == parent_ && parent && index >= 0) SetSiblingIndex(index);
        return;
    }
    // The climb starts at the new parent itself, so this also refuses to make an object its own
    // parent.
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    bool wasActive = ActiveInHierarchy();
    std::unique_ptr<SceneObject> self;
    if (parent_) {
        self = parent_->DetachChild(this);
    } else if (scene_) {
        self = scene_->DetachRoot(this);
    }
    // Neither a parent nor a scene owned this object, so there is no ownership to pass on and it
    // stays where it is.
    if (!self) return;
    if (index < 0 || index > parent->ChildCount()) index = parent->ChildCount();
    parent_ = parent;
    parent->children_.insert(parent->children_.begin() + index, std::move(self));
    // Hooks run only after the object is in its new place. Activate can also be called when the
    // object was active before, since components already enabled are skipped.
    if (wasActive && !ActiveInHierarchy()) {
        SceneLifecycle::Deactivate(this);
    } else {
        SceneLifecycle::Activate(this);
    }
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// An empty path gives this object. Empty parts and "." are skipped and ".." climbs, so "../Icon"
// finds a sibling named Icon. Climbing above the root, or a missing name, gives null.
SceneObject* SceneObject::FindPath(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        if (head == "..") {
            current = current->parent_;
        } else if (!head.empty() && head != ".") {
            current = current->FindChild(head);
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
    if (!parent_) return name_;
    return parent_->Path() + "/" + name_;
}

Affine2 SceneObject::LocalMatrix() const {
    // Scale, then a turn about z, then the move. A half turn about y mirrors x.
    Vec2 scale{localScale.x, localScale.y};
    // The sign can be dropped because the mirrored range is symmetric: -180 and 540 both become
    // 180 and flip x. Other turns about y, such as 60, have no effect on the matrix.
    float yTurn = std::fmod(std::fabs(localEuler.y), 360.0f);
    if (yTurn > 90.0f && yTurn < 270.0f) scale.x = -scale.x;
    float xTurn = std::fmod(std::fabs(localEuler.x), 360.0f);
    if (xTurn > 90.0f && xTurn < 270.0f) scale.y = -scale.y;
    return Affine2::Scale(scale)
        .Then(Affine2::RotateDegrees(localEuler.z))
        .Then(Affine2::Translate({localPosition.x, localPosition.y}));
}

Affine2 SceneObject::WorldMatrix() const {
    Affine2 m = LocalMatrix();
    // Goes from the nearest parent outwards, since Then applies its argument last.
    for (const SceneObject* p = parent_; p; p = p->parent_) m = m.Then(p->LocalMatrix());
    return m;
}

// Uses the parent's matrix because the position is in parent space. With a parent at x 10 and
// scale 2, a local x of 3 gives 16. Depth is a plain sum, without scale or rotation.
Vec3 SceneObject::WorldPosition() const {
    Vec2 p = parent_ ? parent_->WorldMatrix().Apply({localPosition.x, localPosition.y})
                     : Vec2{localPosition.x, localPosition.y};
    float z = localPosition.z;
    for (const SceneObject* o = parent_; o; o = o->parent_) z += o->localPosition.z;
    return {p.x, p.y, z};
}

void SceneObject::SetWorldPosition(Vec3 position) {
    if (!parent_) {
        localPosition = position;
        return;
    }
    // Undoes WorldPosition: with that same parent, 16 becomes (16 - 10) / 2 = 3. If a parent is
    // scaled to zero, Inverse gives the identity and x and y are stored as passed.
    Vec2 local = parent_->WorldMatrix().Inverse().Apply({position.x, position.y});
    float z = position.z;
    for (const SceneObject* o = parent_; o; o = o->parent_) z -= o->localPosition.z;
    localPosition = {local.x, local.y, z};
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component, std::string typeName) {
    Component* raw = component.get();
    // Must be set before AwakeAndEnable, which asks the object whether it is active. On a live,
    // active object Awake runs inside this call, so values the caller sets afterwards come too
    // late for it.
    raw->object_ = this;
    if (!typeName.empty()) raw->typeName_ = std::move(typeName);
    components_.push_back(std::move(component));
    if (SceneLifecycle::IsLive(this) && ActiveInHierarchy()) SceneLifecycle::AwakeAndEnable(raw);
    return raw;
}

void SceneObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    SceneLifecycle::Disable(component);
    if (component->awoken_ && !component->destroyed_) component->OnDestroy();
    component->destroyed_ = true;
    components_.erase(it);
}

// ---- Component ----

Scene* Component::GetScene() const { return object_ ? object_->GetScene() : nullptr; }

bool Component::IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Outside a live scene only the flag changes; activation reads it later.
    if (!object_ || !SceneLifecycle::IsLive(object_)) return;
    if (enabled) {
        SceneLifecycle::AwakeAndEnable(this);
    } else {
        SceneLifecycle::Disable(this);
    }
}

}  // namespace Platform
