/*
 * Inspects a loaded scene for gimmick content that would fail in play and returns findings instead
 * of logging. FlagKeys gathers the flag references of each gimmick part and compares them with the
 * default table of its room. AttachResponds looks for usable items without a child to show, and
 * TriggerCycles walks the trigger lists depth first for loops. All joins the three results. A
 * field that play starts to read has to be added to FlagRefsOf, and a new trigger list to
 * TriggeredBy, or these checks pass over it.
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

// Points into the component that owns the flag, so it must not outlive the scene; field is the
// text shown in a finding.
struct FlagRef {
    const FlagID* flag;
    std::string field;
};

// Adds the flag on the left of each condition and, when the comparison is with another flag, the
// one on the right. The third entry of flagLists gives "flagLists[2]" and perhaps
// "flagLists[2].flagBoolR".
void AddGroup(std::vector<FlagRef>& refs, const FlagEqualListGroup& list, const std::string& field) {
    for (size_t i = 0; i < list.groups.size(); ++i) {
        const FlagEqualGroup& group = list.groups[i];
        std::string where = field + "[" + std::to_string(i) + "]";
        refs.push_back({&group.GetID(), where});
        // The right-hand flags are taken only for the type that compares with them; in other
        // conditions they may hold leftover ids that would give false findings.
        if (group.type == FlagInputType::FlagB) refs.push_back({&group.flagBoolR, where + ".flagBoolR"});
        if (group.type == FlagInputType::FlagS) refs.push_back({&group.flagStringR, where + ".flagStringR"});
    }
}

// The flag references of one component that play reads, with the field that holds each.
std::vector<FlagRef> FlagRefsOf(const Component* component) {
    // The tests below are separate ifs, not a chain, because dynamic_cast also matches derived
    // classes: a component that is several of these kinds contributes the fields of each.
    std::vector<FlagRef> refs;
    if (auto* c = dynamic_cast<const GimmickLock*>(component)) AddGroup(refs, c->abortFlagEqualGroup, "abortFlagEqualGroup");
    if (auto* c = dynamic_cast<const GimmickPre*>(component)) AddGroup(refs, c->flagLists, "flagLists");
    if (auto* c = dynamic_cast<const GimmickPost*>(component)) {
        AddGroup(refs, c->flagLists, "flagLists");
        refs.push_back({&c->messageFlag, "messageFlag"});
    }
    if (auto* c = dynamic_cast<const ItemObtainGimmick*>(component)) {
        // The field name follows useCustomFlag so that the finding names the field the author has
        // to edit.
        refs.push_back({&c->GetObtainedFlag(), c->useCustomFlag ? "customFlag" : "obtainFlag"});
        if (c->useObtainAgainFlag) refs.push_back({&c->obtainAgainFlag, "obtainAgainFlag"});
    }
    if (auto* c = dynamic_cast<const AttachItemGimmick*>(component)) {
        refs.push_back({&c->attachFlag, "attachFlag"});
        // Same condition as in AttachItemGimmick, which neither reads nor writes this flag for a
        // single usable item.
        if (c->IsMultipleAttachable()) refs.push_back({&c->multipleAttachFlag, "multipleAttachFlag"});
    }
    if (auto* c = dynamic_cast<const RemoveGimmick*>(component)) {
        refs.push_back({&c->attachFlag, "attachFlag"});
        if (c->obtainItem) refs.push_back({&c->itemObtainFlag, "itemObtainFlag"});
    }
    if (auto* c = dynamic_cast<const UnlockerGimmick*>(component)) {
        refs.push_back({&c->unlockFlag, "unlockFlag"});
        AddGroup(refs, c->flagEquals, "flagEquals");
    }
    if (auto* c = dynamic_cast<const QueueInputGimmick*>(component)) refs.push_back({&c->inputFlag, "inputFlag"});
    if (auto* c = dynamic_cast<const FlagInputGimmick*>(component)) {
        refs.push_back({&c->refFlag, "refFlag"});
        refs.push_back({&c->inputFlag, "inputFlag"});
    }
    if (auto* c = dynamic_cast<const PagerGimmick*>(component)) refs.push_back({&c->pagerFlag, "pagerFlag"});
    if (auto* c = dynamic_cast<const SwapGimmick*>(component)) refs.push_back({&c->priorityFlag, "priorityFlag"});
    if (auto* c = dynamic_cast<const FlagActiveGimmick*>(component)) AddGroup(refs, c->factorFlags, "factorFlags");
    if (auto* c = dynamic_cast<const PushActionGimmick*>(component)) refs.push_back({&c->triggerFlag, "triggerFlag"});
    if (auto* c = dynamic_cast<const TimeLagGimmick*>(component)) refs.push_back({&c->completeFlag, "completeFlag"});
    return refs;
}

bool IsGimmickPart(const Component* component) {
    return dynamic_cast<const BaseGimmick*>(component) || dynamic_cast<const GimmickLock*>(component) ||
           dynamic_cast<const GimmickPre*>(component) || dynamic_cast<const GimmickPost*>(component);
}

// A path P, a type name T and the field "flagLists[0]" give "P#T.flagLists[0]"; a component
// without a type name is called "component".
std::string Where(const Component* component, const std::string& field) {
    std::string type = component->TypeName().empty() ? std::string("component") : component->TypeName();
    return component->GetObject()->Path() + "#" + type + "." + field;
}

void CheckFlag(const FlagRef& ref, const Component* owner, const Ember::FlagDictionary& table,
               std::vector<ContentFinding>& findings) {
    const FlagID& flag = *ref.flag;
    // An empty id or the type X is passed over without a finding.
    if (flag.GetID().empty() || flag.GetIDType() == FlagIDType::X) return;
    const Ember::FlagValue* value = table.Find(flag.GetID());
    if (!value) {
        findings.push_back({Where(owner, ref.field), "flag key '" + flag.GetID() + "' is not in the default table"});
        return;
    }
    bool wantsBool = flag.GetIDType() == FlagIDType::BR || flag.GetIDType() == FlagIDType::BN;
    // Types BR and BN expect a boolean, and the rest reaching this line expect a text. A BR flag
    // whose default is a text compares true with false and is reported; equal sides mean the kinds
    // agree.
    if (wantsBool != std::holds_alternative<bool>(*value))
        findings.push_back({Where(owner, ref.field), "flag key '" + flag.GetID() + "' holds " +
                                                         (wantsBool ? "a text" : "a boolean") + " in the default table, " +
                                                         (wantsBool ? "a boolean" : "a text") + " is read here"});
}

// The objects whose gimmick an object's companions trigger.
std::vector<const SceneObject*> TriggeredBy(const SceneObject* object) {
    // Collects the edges of the trigger graph, from object to object. Null entries are skipped and
    // duplicates kept, which costs little because the finder expands an object once.
    std::vector<const SceneObject*> next;
    auto add = [&next](const std::vector<BaseGimmick*>& list) {
        for (const BaseGimmick* g : list)
            if (g && g->GetObject()) next.push_back(g->GetObject());
    };
    if (auto* pre = object->GetComponent<GimmickPre>()) add(pre->preGimmicks);
    if (auto* post = object->GetComponent<GimmickPost>()) add(post->postGimmicks);
    if (auto* lock = object->GetComponent<GimmickLock>()) add(lock->abortGimmicks);
    return next;
}

// Visibility follows flags only: triggering it runs no companions, so a chain ends there.
bool EndsChain(const SceneObject* object) {
    const BaseGimmick* gimmick = object->GetComponent<BaseGimmick>();
    // An object without a gimmick has nothing to trigger, so it ends the chain as well.
    return !gimmick || dynamic_cast<const FlagActiveGimmick*>(gimmick);
}

// Depth-first search over the trigger graph. path_ is the chain from the start to the current
// object, done_ holds the objects whose triggers have been followed, and reported_ holds the
// member sets of loops already in findings.
class CycleFinder {
public:
    void Visit(const SceneObject* object) {
        if (done_.count(object)) return;
        // Meeting an object that is still on the path closes a loop. For A -> B -> C -> B the path
        // is A, B, C and the search stops at B, so the loop is B, C and the lead-in A is left out.
        auto onPath = std::find(path_.begin(), path_.end(), object);
        if (onPath != path_.end()) {
            Report(onPath);
            return;
        }
        path_.push_back(object);
        if (!EndsChain(object))
            for (const SceneObject* next : TriggeredBy(object)) Visit(next);
        path_.pop_back();
        // Marked only on the way out: if it were marked on entry, the test at the top would return
        // before the path is searched, and no loop would be found.
        done_.insert(object);
    }
    std::vector<ContentFinding> findings;

private:
    void Report(std::vector<const SceneObject*>::iterator from) {
        std::vector<const SceneObject*> loop(from, path_.end());
        // The same loop found from another member is reported once.
        std::set<const SceneObject*> members(loop.begin(), loop.end());
        if (!reported_.insert(members).second) return;
        std::string text;
        for (const SceneObject* o : loop) text += o->Name() + " -> ";
        // Repeats the first member to close the loop in the text, as in "B -> C -> B".
        text += loop.front()->Name();
        findings.push_back({loop.front()->Path(), "gimmicks trigger one another in a loop: " + text});
    }

    std::vector<const SceneObject*> path_;
    std::set<const SceneObject*> done_;
    std::set<std::set<const SceneObject*>> reported_;
};

}  // namespace

std::vector<ContentFinding> GimmickContentChecks::FlagKeys(const Platform::Scene& scene) {
    std::vector<ContentFinding> findings;
    // The default table is fetched once per flag store and reused for its other components, since
    // a scene can hold more than one room.
    std::map<const FlagMain*, Ember::FlagDictionary> tables;
    for (Component* component : scene.FindComponents<Component>(true)) {
        if (!IsGimmickPart(component)) continue;
        EscGameMain* room = component->GetObject()->GetComponentInParent<EscGameMain>();
        const FlagMain* flags = room ? room->GetFlagMain() : nullptr;
        // Without a room, a store or default flags there is no table to compare with, so the
        // component is skipped, not reported.
        if (!flags || !flags->GetDefaultFlag()) continue;
        auto table = tables.find(flags);
        if (table == tables.end()) table = tables.emplace(flags, flags->GetDefaultFlag()->GetDictionary()).first;
        for (const FlagRef& ref : FlagRefsOf(component)) CheckFlag(ref, component, table->second, findings);
    }
    return findings;
}

std::vector<ContentFinding> GimmickContentChecks::AttachResponds(const Platform::Scene& scene) {
    std::vector<ContentFinding> findings;
    for (const AttachItemGimmick* place : scene.FindComponents<AttachItemGimmick>(true)) {
        // A place without usable items gets this one finding, as the loop below then has nothing
        // to visit.
        if (!place->usableItems.HasGroup())
            findings.push_back({Where(place, "usableItems"), "the attach place has no usable items"});
        for (const ItemUseGroup& use : place->usableItems.groups)
            if (!place->GetRespondObject(use.GetItemID().GetID()))
                findings.push_back({Where(place, "usableItems"), "usable item '" + use.GetItemID().GetID() +
                                                                     "' has no child with a RemoveGimmick giving it back"});
    }
    return findings;
}

std::vector<ContentFinding> GimmickContentChecks::TriggerCycles(const Platform::Scene& scene) {
    // One finder serves every start, so its done_ and reported_ sets carry over and an object
    // reached from an earlier gimmick is not walked again.
    CycleFinder finder;
    for (const BaseGimmick* gimmick : scene.FindComponents<BaseGimmick>(true)) finder.Visit(gimmick->GetObject());
    return finder.findings;
}

std::vector<ContentFinding> GimmickContentChecks::All(const Platform::Scene& scene) {
    std::vector<ContentFinding> all = FlagKeys(scene);
    // Findings come out in a fixed order by check: flag keys, attach places, trigger loops.
    for (auto part : {AttachResponds(scene), TriggerCycles(scene)}) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace EG
