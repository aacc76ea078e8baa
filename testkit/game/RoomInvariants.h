#pragma once
// What must hold at any frame of play: in every loaded room one shown current view and
// an inventory and selection that agree; in every scene, room or not, no touch left
// blocked once the sequences have ended.
#include <string>
#include <vector>

#include "core/items/BaseItemListUI.h"

namespace Platform {
class Engine;
}  // namespace Platform
namespace EG {
class GameToucher;
}  // namespace EG
namespace Ember {
class SceneToucher;
}  // namespace Ember

namespace Quince {

class RoomInvariants {
public:
    // Empty when everything holds; otherwise what is wrong, naming the scene (and room).
    // settled: no tween runs except endless loops (touch and hidden views are checked then).
    static std::string Check(Platform::Engine& engine, bool settled);

    // The inventory part: every listed item once, with an amount of 1 or more, nothing
    // held that is not listed, and the selection (when not empty) names a listed item.
    static std::string CheckInventory(const std::vector<EG::ItemUnit*>& list, const EG::ItemUnitAmounts& amounts,
                                      const std::string& selected);

    // The touch part for one room or scene: empty when taps get through, otherwise what
    // blocks them.
    static std::string CheckTouch(const EG::GameToucher& toucher);
    static std::string CheckTouch(const Ember::SceneToucher& toucher);
};

}  // namespace Quince
