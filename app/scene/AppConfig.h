#pragma once
// Applies the application settings to the engine once per run.
#include <memory>

#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

struct ScriptableAppData;

class AppConfig : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<AppConfig>& type);

    static bool initOnce;  // once per run

    void Awake() override;
    void Init();

    bool initOnAwake = false;
    std::shared_ptr<const ScriptableAppData> appData;
};

}  // namespace Ember
