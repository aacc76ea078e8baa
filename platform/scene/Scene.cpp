/*
 * Keeps the root objects of a scene and drives the life cycle of everything below them. No hook
 * runs until Scene::Activate sets live_; from then on AddRoot activates newcomers itself. Flags on
 * each component record which hooks have run, so activation can pass over the same subtree again
 * without repeating them. Deferred destruction takes two steps: Destroy switches the object off
 * and queues it in process-wide lists, and FlushDestroyed later runs OnDestroy and frees it.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Platform {

// Runs the destroy hooks while roots_ is still whole, so a hook can still reach the scene. The
// object destructors that follow find destroyed_ set and run no hook again.
Scene::~Scene() {
    for (auto& root : roots_) SceneLifecycle::DestroyNow(root.get());
}

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> object, int index) {
    SceneObject* raw = object.get();
    raw->parent_ = nullptr;
    raw->scene_ = this;
    // With 3 roots, an index of -1 or 7 becomes 3, which appends.
    if (index < 0 || index > static_cast<int>(roots_.size())) index = static_cast<int>(roots_.size());
    roots_.insert(roots_.begin() + index, std::move(object));
    if (live_) SceneLifecycle::Activate(raw);
    return raw;
}

SceneObject* Scene::CreateRoot(std::string name) {
    return AddRoot(std::make_unique<SceneObject>(std::move(name)));
}

// Passes ownership to the caller and runs no hook itself; dropping the result deletes the object.
// Null when the object is not a root of this scene.
std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    roots_.erase(it);
    owned->scene_ = nullptr;
    return owned;
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

int Scene::RootIndex(const SceneObject* object) const {
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == object) return static_cast<int>(i);
    return -1;
}

SceneObject* Scene::FindPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    // Roots may share a name: for "A/B", a first A without a B is passed over and a second A is
    // tried.
    for (auto& root : roots_) {
        if (root->Name() != head) continue;
        if (slash == std::string_view::npos) return root.get();
        if (SceneObject* found = root->FindPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::Activate() {
    if (live_) return;
    // Must come before the loop, because SceneLifecycle::Activate ignores objects of a scene that
    // is not live. Roots() is a copy, so an Awake may add roots; AddRoot activates those.
    live_ = true;
    for (SceneObject* root : Roots()) SceneLifecycle::Activate(root);
}

// ---- life cycle ----

bool SceneLifecycle::IsLive(const SceneObject* object) {
    Scene* scene = object->GetScene();
    return scene && scene->IsLive();
}

void SceneLifecycle::AwakeAndEnable(Component* component) {
    if (component->destroyed_) return;
    if (!component->awoken_) {
        component->awoken_ = true;
        component->Awake();
    }
    // Checked after Awake, which may have switched the component or its object off. A disabled
    // component still gets Awake, but no OnEnable.
    if (component->enabled_ && !component->enabledCalled_ && component->object_->ActiveInHierarchy()) {
        component->enabledCalled_ = true;
        component->OnEnable();
    }
}

void SceneLifecycle::Disable(Component* component) {
    if (!component->enabledCalled_) return;
    component->enabledCalled_ = false;
    component->OnDisable();
}

void SceneLifecycle::Activate(SceneObject* object) {
    if (!IsLive(object) || !object->ActiveInHierarchy()) return;
    object->Walk(
        [](SceneObject* o) {
            if (o->destroyed_) return;
            // Components may add components while awaking; index loop sees them too.
            for (size_t i = 0; i < o->components_.size(); ++i) AwakeAndEnable(o->components_[i].get());
        },
        /*includeInactive=*/false);
}

void SceneLifecycle::Deactivate(SceneObject* object) {
    // Inactive objects are included because SetActive has already cleared active_ by now; a walk
    // of active objects would stop at the first one.
    object->Walk(
        [](SceneObject* o) {
            for (size_t i = 0; i < o->components_.size(); ++i) Disable(o->components_[i].get());
        },
        /*includeInactive=*/true);
}

void SceneLifecycle::DestroyNow(SceneObject* object) {
    if (object->destroyed_) return;
    // Set first, so a hook that leads back here returns at once.
    object->destroyed_ = true;
    for (auto& child : object->children_) DestroyNow(child.get());
    for (auto& c : object->components_) {
        if (c->destroyed_) continue;
        Disable(c.get());
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
    }
    *object->alive_ = false;
    object->alive_.reset();
}

namespace {
std::vector<std::weak_ptr<void>>& PendingTokens() {
    static std::vector<std::weak_ptr<void>> tokens;
    return tokens;
}
std::vector<SceneObject*>& PendingObjects() {
    static std::vector<SceneObject*> objects;
    return objects;
}
}  // namespace

void SceneLifecycle::Destroy(SceneObject* object) {
    if (!object || object->destroyed_) return;
    // Disable now so it stops taking part in the frame; remove at the end of it.
    if (object->active_) {
        Deactivate(object);
        object->active_ = false;
    }
    // A second Destroy before the flush queues the object again; the flush then finds that entry's
    // token expired and skips it.
    PendingTokens().push_back(object->LifeToken());
    PendingObjects().push_back(object);
}

void SceneLifecycle::FlushDestroyed() {
    // The lists are emptied before any hook runs, so an object queued by an OnDestroy waits for
    // the next flush.
    auto tokens = std::move(PendingTokens());
    auto objects = std::move(PendingObjects());
    PendingTokens().clear();
    PendingObjects().clear();
    for (size_t i = 0; i < objects.size(); ++i) {
        if (tokens[i].expired()) continue;  // went with an earlier parent
        SceneObject* object = objects[i];
        DestroyNow(object);
        if (SceneObject* parent = object->Parent()) {
            parent->DetachChild(object);  // unique_ptr released here
        } else if (Scene* scene = object->scene_) {
            scene->DetachRoot(object);
        }
    }
}

void SceneLifecycle::StartPending(SceneObject* object) {
    object->Walk(
        [](SceneObject* o) {
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                // enabledCalled_ limits this to components whose OnEnable has run; the others stay
                // pending for a later call.
                if (c->started_ || !c->enabledCalled_ || c->destroyed_) continue;
                c->started_ = true;
                c->Start();
            }
        },
        /*includeInactive=*/false);
}

}  // namespace Platform
