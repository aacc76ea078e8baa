/*
 * Draws one number per entry and stores it as decimal text in that entry's flag.
 */
#include "core/groups/FlagRandomListGroup.h"

#include <random>

#include "platform/engine/Engine.h"

namespace EG {

void FlagRandomListGroup::SetMain(FlagMain* main) {
    for (FlagRandomGroup& group : groups) group.SetMain(main);
}

void FlagRandomListGroup::SetRandomValue() const {
    Platform::Engine* engine = Platform::Engine::Get();
    // Static, so later calls continue the sequence instead of restarting it.
    static Platform::Random fallback;  // no engine (tools): still deterministic
    Platform::Random& random = engine ? engine->GetRandom() : fallback;
    // With minNum 1 and maxNum 4 the flag receives 1, 2 or 3.
    for (const FlagRandomGroup& group : groups)
        group.flag.Write(std::to_string(random.Range(group.minNum, group.maxNum)));
}

}  // namespace EG
