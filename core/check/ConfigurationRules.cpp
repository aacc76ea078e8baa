// Content checks of gimmick settings that are wrong whatever the field types say: a
// lock in unlocker mode without its unlocker, an input that keeps no symbols, a move
// without a view, a detail without an item, and a swap pair with its gimmick on one
// side only.
#include <functional>

#include "app/pager/Swapper.h"
#include "core/gimmicks/FlagInputGimmick.h"
#include "core/gimmicks/GimmickLock.h"
#include "core/gimmicks/GimmickPost.h"
#include "core/gimmicks/QueueInputGimmick.h"
#include "core/gimmicks/SwapGimmick.h"
#include "platform/content/ContentCheck.h"
#include "platform/scene/Scene.h"

namespace EG {
namespace {

using Platform::LoadContext;
using Platform::Scene;

void CheckLocks(const Scene& scene, LoadContext& problems) {
    for (const GimmickLock* lock : scene.FindComponents<GimmickLock>(true))
        if (lock->useUnlock && !lock->abortUnlocker)
            problems.Add(problems.Place({&lock->useUnlock, lock}), "useUnlock is on but abortUnlocker names no UnlockerGimmick");
}

template <class Input> void CheckInputLengths(const Scene& scene, LoadContext& problems, const char* type) {
    for (const Input* input : scene.FindComponents<Input>(true))
        if (input->inputLength < 1)
            problems.Add(problems.Place({&input->inputLength, input}),
                         std::string(type) + ": inputLength " + std::to_string(input->inputLength) +
                             " keeps no symbol (1 or more)");
}

void CheckPostTargets(const Scene& scene, LoadContext& problems) {
    for (const GimmickPost* post : scene.FindComponents<GimmickPost>(true)) {
        if (post->moveView && post->viewID.GetID().empty())
            problems.Add(problems.Place({&post->moveView, post}), "moveView is on but viewID names no view");
        if (post->showDetail && post->showDetailItem.GetID().empty())
            problems.Add(problems.Place({&post->showDetail, post}), "showDetail is on but showDetailItem names no item");
        if (post->swap && !post->swapGimmick)
            problems.Add(problems.Place({&post->swap, post}), "swap is on but swapGimmick names no SwapGimmick");
        if (post->playMovie && !post->movie)
            problems.Add(problems.Place({&post->playMovie, post}), "playMovie is on but movie names no movie gimmick");
    }
}

// Both sides of a swap pair turn by their SwapGimmick; one without it cannot be
// turned back.
void CheckSwapSides(const Scene& scene, LoadContext& problems) {
    for (const Ember::Swapper* side : scene.FindComponents<Ember::Swapper>(true)) {
        const Ember::Swapper* pare = side->GetPare();
        if (!pare || pare == side || pare->GetPare() != side) continue;  // reported by the pair check
        const bool mine = side->GetObject()->GetComponent<SwapGimmick>() != nullptr;
        const bool theirs = pare->GetObject()->GetComponent<SwapGimmick>() != nullptr;
        if (mine && !theirs)
            problems.Add(problems.Place({pare, pare->GetObject()}),
                         "swap side " + pare->GetObject()->Path() + " has no SwapGimmick, its pare " +
                             side->GetObject()->Path() + " has one");
    }
}

const Platform::ContentCheckRule kLocks(CheckLocks);
const Platform::ContentCheckRule kQueueInputs([](const Scene& scene, LoadContext& problems) {
    CheckInputLengths<QueueInputGimmick>(scene, problems, "QueueInputGimmick");
});
const Platform::ContentCheckRule kFlagInputs([](const Scene& scene, LoadContext& problems) {
    CheckInputLengths<FlagInputGimmick>(scene, problems, "FlagInputGimmick");
});
const Platform::ContentCheckRule kPostTargets(CheckPostTargets);
const Platform::ContentCheckRule kSwapSides(CheckSwapSides);

}  // namespace
}  // namespace EG
