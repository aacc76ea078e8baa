#pragma once
// Base of everything that can sit on a scene object: gets the life-cycle calls
// (awake once, enable/disable with its object, start before the first update,
// update every frame, destroy) from the scene it lives in.
#include <string>
#include <string_view>

namespace Platform {

class SceneObject;
class Scene;
class Engine;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject* GetObject() const { return object_; }
    Scene* GetScene() const;
    // The registered class name ("ViewUnit"), or the empty text for unregistered types.
    const std::string& TypeName() const { return typeName_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;

    // Life-cycle hooks. Awake runs once, the first time the object is active after
    // the component was built (fields and references are set by then).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void OnDestroy() {}
    // True while the component's Update changes what is shown as time passes (a count
    // down, a held press filling up, a drag). While no component says so and nothing
    // else moves, the window stops drawing and waits for input (Engine::IsSettled).
    virtual bool WantsFrames() const { return false; }

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class SceneLifecycle;
    SceneObject* object_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
};

}  // namespace Platform
