/*
 * Puts the kind's prefix, then its custom name, into the object's name.
 */
#include "core/main/BasePrefixAtaccher.h"

#include "platform/scene/SceneObject.h"

namespace EG {

std::string BasePrefixAtaccher::GetCustomName() const { return GetObject() ? GetObject()->Name() : std::string{}; }

void BasePrefixAtaccher::RenamePrefix() {
    Platform::SceneObject* object = GetObject();
    if (!object) return;
    // The prefix counts as present anywhere in the name, not just at its start.
    if (object->Name().find(GetPrefix()) == std::string::npos) object->SetName(GetPrefix() + GetCustomName());
    // Read again after the rename: with prefix I__, Key1 has become I__Key1, and the default
    // custom name now equals it, so nothing more changes.
    std::string custom = GetCustomName();
    if (object->Name() != custom) object->SetName(custom);
}

}  // namespace EG
