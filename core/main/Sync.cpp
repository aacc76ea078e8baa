#include "core/main/Sync.h"

#include <vector>

#include "core/main/ISyncable.h"
#include "platform/scene/SceneObject.h"

namespace EG {

void Sync::EGSync(Platform::SceneObject* obj) {
    if (onSync || !obj) return;
    onSync = true;
    // Collected first: a Sync may create or destroy objects.
    std::vector<ISyncable*> targets = obj->GetComponentsInChildren<ISyncable>(true);
    for (ISyncable* target : targets) target->Sync();
    onSync = false;
}

}  // namespace EG
