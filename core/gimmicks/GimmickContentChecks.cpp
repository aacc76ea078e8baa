/*
 * Finds content mistakes in a scene without running it and returns them as findings; nothing is
 * logged or changed. All joins two independent checks. One asks each attach place for the child
 * that answers each usable item, with the same lookup the place itself offers. The other walks
 * from object to object along the triggers of their companions, depth first, and reports a path
 * that comes back to itself. At play time such a loop is only cut off by the depth limit of
 * BaseGimmick::Trigger.
 */
#include "core/gimmicks/GimmickContentChecks.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "core/flags/BaseDefaultFlag.h"
#include "core/flags/FlagMain.h"
#include "core/gimmicks/AttachItemGimmick.h"
#include "core/gimmicks/BaseMovieGimmick.h"
#include "core/gimmicks/FlagActiveGimmick.h"
#include "core/gimmicks/FlagInputGimmick.h"
#include "core/gimmicks/GimmickLock.h"
#include "core/gimmicks/GimmickPost.h"
#include "core/gimmicks/GimmickPre.h"
#include "core/gimmicks/ItemObtainGimmick.h"
#include "core/gimmicks/PagerGimmick.h"
#include "core/gimmicks/PushActionGimmick.h"
#include "core/gimmicks/QueueInputGimmick.h"
#include "core/gimmicks/RemoveGimmick.h"
#include "core/gimmicks/SwapGimmick.h"
#include "core/gimmicks/TimeLagGimmick.h"
#include "core/gimmicks/UnlockerGimmick.h"
#include "core/main/EscGameMain.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace EG {

namespace {

using Ember::ContentFinding;
using Platform::Component;
using Platform::SceneObject;

// Builds the path an author searches by, such as Room/Box#AttachItemGimmick.usableItems; a
// component without a type name shows as "component".
std::string Where(const Component* component, const std::string& field) {
    std::string type = component->TypeName().empty() ? std::string("component") : component->TypeName();
    return component->GetObject()->Path() + "#" + type + "." + field;
}

// The objects whose gimmick an object's companions trigger.
std::vector<const SceneObject*> TriggeredBy(const SceneObject* object) {
    // May hold the same object twice, when two lists name it; CycleFinder copes with that.
    std::vector<const SceneObject*> next;
    auto add = [&next](const std::vector<BaseGimmick*>& list) {
        for (const BaseGimmick* g : list)
            if (g && g->GetObject()) next.push_back(g->GetObject());
    };
    // The gimmick lists count whether or not doGimmick is set; swap and movie below count only
    // with their switch on.
    if (auto* pre = object->GetComponent<GimmickPre>()) add(pre->preGimmicks);
    if (auto* post = object->GetComponent<GimmickPost>()) {
        add(post->postGimmicks);
        // A swap or a movie runs its own object's effects in turn.
        if (post->swap && post->swapGimmick) add({post->swapGimmick});
        if (post->playMovie && post->movie) add({post->movie});
    }
    if (auto* lock = object->GetComponent<GimmickLock>()) add(lock->abortGimmicks);
    return next;
}

// Visibility follows flags only: triggering it runs no companions, so a chain ends there.
bool EndsChain(const SceneObject* object) {
    const BaseGimmick* gimmick = object->GetComponent<BaseGimmick>();
    // An object without a gimmick has nothing that would run its companions, so it ends the chain
    // too.
    return !gimmick || dynamic_cast<const FlagActiveGimmick*>(gimmick);
}

// Depth-first search: path_ is the chain being followed, done_ the objects whose triggers have
// been followed to the end.
class CycleFinder {
public:
    void Visit(const SceneObject* object) {
        if (done_.count(object)) return;
        // Meeting an object still on the path closes a loop, which starts at that object and not
        // at the start of the path: with A, B, C on the path and C triggering B, the loop is B ->
        // C -> B.
        auto onPath = std::find(path_.begin(), path_.end(), object);
        if (onPath != path_.end()) {
            Report(onPath);
            return;
        }
        path_.push_back(object);
        if (!EndsChain(object))
            for (const SceneObject* next : TriggeredBy(object)) Visit(next);
        path_.pop_back();
        // Marked only after its triggers are followed; marked earlier, the test at the top would
        // hide every loop through it.
        done_.insert(object);
    }
    std::vector<ContentFinding> findings;

private:
    void Report(std::vector<const SceneObject*>::iterator from) {
        std::vector<const SceneObject*> loop(from, path_.end());
        // The same loop found from another member is reported once.
        std::set<const SceneObject*> members(loop.begin(), loop.end());
        // Needed when B names A in both postGimmicks and abortGimmicks: the loop A, B is then met
        // twice. Sets ignore order, so two loops over the same members count as one.
        if (!reported_.insert(members).second) return;
        std::string text;
        for (const SceneObject* o : loop) text += o->Name() + " -> ";
        text += loop.front()->Name();
        findings.push_back({loop.front()->Path(), "gimmicks trigger one another in a loop: " + text, true, loop.front()});
    }

    std::vector<const SceneObject*> path_;
    std::set<const SceneObject*> done_;
    std::set<std::set<const SceneObject*>> reported_;
};

}  // namespace

std::vector<ContentFinding> GimmickContentChecks::AttachResponds(const Platform::Scene& scene) {
    std::vector<ContentFinding> findings;
    for (const AttachItemGimmick* place : scene.FindComponents<AttachItemGimmick>(true)) {
        if (!place->usableItems.HasGroup())
            findings.push_back({Where(place, "usableItems"), "the attach place has no usable items", true, place});
        // An empty list skips this loop, so such a place gets the one finding above, pinned to the
        // place; a missing child is pinned to the usableItems field.
        for (const ItemUseGroup& use : place->usableItems.groups)
            if (!place->GetRespondObject(use.GetItemID().GetID()))
                findings.push_back({Where(place, "usableItems"), "usable item '" + use.GetItemID().GetID() +
                                                                     "' has no child with a RemoveGimmick giving it back",
                                    true, &place->usableItems});
    }
    return findings;
}

std::vector<ContentFinding> GimmickContentChecks::TriggerCycles(const Platform::Scene& scene) {
    // One finder serves all gimmicks, so objects already followed are not walked again.
    CycleFinder finder;
    for (const BaseGimmick* gimmick : scene.FindComponents<BaseGimmick>(true)) finder.Visit(gimmick->GetObject());
    return finder.findings;
}

std::vector<ContentFinding> GimmickContentChecks::All(const Platform::Scene& scene) {
    std::vector<ContentFinding> all = AttachResponds(scene);
    for (auto part : {TriggerCycles(scene)}) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace EG
