#include "game/player/ItemDiscarder.h"

#include <vector>

#include "core/items/ItemMain.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"

namespace Quince {

namespace {
// Inactive objects too: the room that is not shown keeps its inventory under an inactive root.
std::vector<EG::ItemMain*> AllInventories() {
    std::vector<EG::ItemMain*> found;
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return found;
    for (Platform::Scene* scene : engine->Scenes().Scenes())
        for (EG::ItemMain* items : scene->FindComponents<EG::ItemMain>(/*includeInactive=*/true)) found.push_back(items);
    return found;
}
}  // namespace

void ItemDiscarder::DiscardItem() {
    const std::vector<EG::ItemMain*> inventories = AllInventories();
    for (const EG::ItemObtainGroup& entry : discardItems.groups)
        for (EG::ItemMain* items : inventories)
            if (items->HasUnit(entry.itemID.GetID())) items->Discard(entry.itemID.GetID(), 1);
}

}  // namespace Quince
