// Content check of the drawer cabinet: its doors list names the closed side of each
// of the 25 drawers, each once, in row order.
#include <set>

#include "core/gimmicks/SwapGimmick.h"
#include "game/gimmicks/GridDrawerGimmick.h"
#include "platform/content/ContentCheck.h"
#include "platform/scene/Scene.h"

namespace Quince {
namespace {

void CheckCabinets(const Platform::Scene& scene, Platform::LoadContext& problems) {
    for (const GridDrawerGimmick* cabinet : scene.FindComponents<GridDrawerGimmick>(true)) {
        const Platform::SourceLocation at = problems.Place({&cabinet->doors, cabinet});
        const auto& doors = cabinet->doors;
        if (static_cast<int>(doors.size()) != GridDrawerGimmick::kDoorCount)
            problems.Add(at, "GridDrawerGimmick: doors names " + std::to_string(doors.size()) + " drawers, the cabinet has " +
                                 std::to_string(GridDrawerGimmick::kDoorCount));
        std::set<const EG::SwapGimmick*> seen;
        for (size_t i = 0; i < doors.size(); ++i)
            if (doors[i] && !seen.insert(doors[i]).second)
                problems.Add(at, "GridDrawerGimmick: drawer " + doors[i]->GetObject()->Path() + " is named twice");
    }
}

const Platform::ContentCheckRule kCabinets(CheckCabinets);

}  // namespace
}  // namespace Quince
