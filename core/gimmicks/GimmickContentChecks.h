#pragma once
// The content checks of the gimmicks, for the content checker tool: attach places whose
// usable items lack their respond child, and gimmicks that trigger one another in a
// loop through preGimmicks, postGimmicks, abortGimmicks, swaps and movies. They log nothing; a
// scene passed in need not be live.
#include <vector>

#include "app/check/ContentFinding.h"

namespace Platform {
class Scene;
}

namespace EG {

class GimmickContentChecks {
public:
    // Every usable item of an AttachItemGimmick has a direct child whose RemoveGimmick
    // gives that item back; a place without usable items is an error too.
    static std::vector<Ember::ContentFinding> AttachResponds(const Platform::Scene& scene);
    // Loops of triggers between gimmick objects, each reported once.
    static std::vector<Ember::ContentFinding> TriggerCycles(const Platform::Scene& scene);
    // All of the above for one scene.
    static std::vector<Ember::ContentFinding> All(const Platform::Scene& scene);
};

}  // namespace EG
