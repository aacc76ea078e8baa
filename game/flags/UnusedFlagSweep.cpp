/*
 * Gathers text values through repeated See calls and compares them with the flag table in Finish,
 * so Finish has to come after the last scene.
 */
#include "game/GameRegistration.h"
#include "game/flags/UnusedFlagSweep.h"

#include "game/flags/DefaultFlag.h"
#include "platform/content/SceneFile.h"

namespace Quince {

void UnusedFlagSweep::See(const Platform::Scene& scene) {
    for (Platform::SceneObject* root : scene.Roots()) SeeObject(*root);
}

void UnusedFlagSweep::SeeObject(const Platform::SceneObject& object) {
    if (object.GetComponent<DefaultFlag>()) sawRoom_ = true;
    for (const Platform::SceneFile::ComponentValue& value : Platform::SceneFile::ComponentValues(object))
        if (value.key != "itemID") named_.insert(value.value);
    for (const Platform::SceneObject* child : object.Children()) SeeObject(*child);
}

void UnusedFlagSweep::Finish(Platform::LoadContext& problems) {
    // Content without the game's rooms (a test folder) has nothing to use the table.
    if (!sawRoom_) return;
    // GetDictionary returns by value, so the loop keeps the dictionary alive after the temporary
    // DefaultFlag is gone.
    for (const auto& entry : DefaultFlag().GetDictionary())
        if (!named_.count(entry.first))
            problems.Error(0, "flag '" + entry.first + "' of the default table is read or written by no content");
}

void RegisterUnusedFlagSweep() {
    // Hands over a factory, so each sweep made starts with an empty named_ and sawRoom_ false.
    Platform::ContentCheck::AddSweep([] { return std::make_unique<UnusedFlagSweep>(); });
}

}  // namespace Quince
