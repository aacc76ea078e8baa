#pragma once
// A component of which the run has one instance, found in the loaded scenes on
// first use and initialised once. Missing or duplicated instances are logged.
#include <string>

#include "app/scene/MonoEx.h"
#include "platform/log/Log.h"

namespace Ember {

class InitOnceComponent : public Platform::Component {
public:
    virtual void Init() {}
    void InitIfNeeded() {
        if (_isInitialized) return;
        Init();
        _isInitialized = true;
    }

private:
    bool _isInitialized = false;
};

// T names itself through a static FullTypeName() ("Ember.ReviewManager" style names
// are the content's; ours is the class name).
template <class T> class SingletonComponent : public InitOnceComponent {
public:
    static T* Instance() {
        if (_instance && !Alive()) _instance = nullptr;
        if (!_instance) {
            auto all = MonoEx<T>::FindAll();
            if (all.empty()) {
                Platform::Log::Error(std::string(T::FullTypeName()) + " is nothing");
                return nullptr;
            }
            _instance = all.front();
            token_ = _instance->GetObject()->LifeToken();
            _instance->InitIfNeeded();
        }
        return _instance;
    }

    void Awake() override {
        if (Instance() != this) Platform::Log::Error(std::string(T::FullTypeName()) + " is duplicated");
    }

private:
    static bool Alive() { return !token_.expired(); }
    static inline T* _instance = nullptr;
    static inline std::weak_ptr<void> token_;
};

}  // namespace Ember
