#pragma once
// A named tree of objects built from a scene file. A scene is "live" once it is
// activated: only then do its components get their life-cycle calls.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Platform {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLive() const { return live_; }

    SceneObject* AddRoot(std::unique_ptr<SceneObject> object, int index = -1);
    SceneObject* CreateRoot(std::string name);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject* object);
    std::vector<SceneObject*> Roots() const;
    int RootIndex(const SceneObject* object) const;
    // "A/B/C" from the root objects.
    SceneObject* FindPath(std::string_view path) const;

    // Every component of type T in hierarchy order (inactive objects included when asked).
    template <class T> std::vector<T*> FindComponents(bool includeInactive = true) const {
        std::vector<T*> found;
        for (const auto& root : roots_) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    }

    // Turns the scene live: Awake and OnEnable for every active object, in hierarchy order.
    void Activate();

private:
    friend class SceneObject;
    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

// The life-cycle rules shared by objects, components and scenes.
class SceneLifecycle {
public:
    // Calls Awake/OnEnable on the subtree's components where due (object active in hierarchy).
    static void Activate(SceneObject* object);
    // Calls OnDisable on the subtree's enabled components.
    static void Deactivate(SceneObject* object);
    static void AwakeAndEnable(Component* component);
    static void Disable(Component* component);
    // Runs OnDestroy on the subtree's components (children first) and marks it destroyed.
    static void DestroyNow(SceneObject* object);

    // Deferred destruction: the object is removed at the end of the frame.
    static void Destroy(SceneObject* object);
    static void FlushDestroyed();

    // Start before the first update of every live, enabled component not started yet.
    static void StartPending(SceneObject* object);
    static bool IsLive(const SceneObject* object);
};

}  // namespace Platform
