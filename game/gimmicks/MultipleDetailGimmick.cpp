/*
 * Turns the held amount of one item into a row of visible objects, by hiding the whole list and
 * then showing and placing its first few entries.
 */
#include "game/gimmicks/MultipleDetailGimmick.h"

#include <algorithm>

#include "core/items/ItemMain.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void MultipleDetailGimmick::Sync() {
    EG::ItemMain* items = itemID.GetMain();
    int held = items ? items->GetItemAmount(itemID.GetID()) : 0;
    int shown = std::clamp(held, 0, static_cast<int>(objs.size()));
    for (Platform::SceneObject* object : objs)
        if (object) object->SetActive(false);
    for (int i = 0; i < shown; ++i) {
        Platform::SceneObject* object = objs[i];
        if (!object) continue;
        object->SetActive(true);
        // At distance 120, three shown sit at x -120, 0 and 120, and two at -60 and 60. A null
        // entry keeps its slot, so it leaves a gap.
        object->localPosition = {distance * i - distance * (shown - 1) / 2, 0, 0};
    }
}

}  // namespace Quince
