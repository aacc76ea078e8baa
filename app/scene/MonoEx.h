#pragma once
// Lookups of components across all loaded scenes (active objects only). Meant for
// initialisation and occasional use, not for every frame.
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

template <class T> class MonoEx {
public:
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        Platform::Engine* engine = Platform::Engine::Get();
        if (!engine) return found;
        for (Platform::Scene* scene : engine->Scenes().Scenes()) {
            auto part = scene->FindComponents<T>(/*includeInactive=*/false);
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    }

    // The first T found; when there is none, a new object named after T carries a new one.
    static T* CreateGetComponent(const std::string& typeName) {
        auto all = FindAll();
        if (!all.empty()) return all.front();
        Platform::Engine* engine = Platform::Engine::Get();
        if (!engine || !engine->Scenes().ActiveScene()) return nullptr;
        Platform::SceneObject* object = engine->Scenes().ActiveScene()->CreateRoot(typeName);
        return object->AddComponent<T>();
    }

    // The only T; with several, the first in refObj's scene, else the first found.
    static T* GetOnlyOneComponent(const Platform::SceneObject* refObj = nullptr) {
        auto all = FindAll();
        if (all.empty()) return nullptr;
        if (all.size() > 1 && refObj) {
            for (T* t : all)
                if (t->GetObject()->GetScene() == refObj->GetScene()) return t;
        }
        return all.front();
    }

    static bool DoubleComponentsInScene() { return FindAll().size() > 1; }
};

class SceneObjectEx {
public:
    template <class T> static T* GetComponentInParents(const Platform::SceneObject* obj) {
        return obj ? obj->GetComponentInParent<T>() : nullptr;
    }
    static std::vector<Platform::SceneObject*> GetChildObjects(const Platform::SceneObject* obj) {
        return obj ? obj->Children() : std::vector<Platform::SceneObject*>{};
    }
};

}  // namespace Ember
