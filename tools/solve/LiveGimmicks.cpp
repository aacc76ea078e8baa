/*
 * Indexes the gimmicks of the loaded scenes by the flags they write, read or name and by the items
 * they ask for or give, then judges from the present flags which of them can still change
 * anything. Gather builds the index first; the questions asked afterwards read the flags anew, so
 * their answers follow the game. Liveness and items lean on each other: a gimmick may be live only
 * because an item can still be held, and an item is spent only when nothing live asks for it.
 * Where the index cannot tell what a component's code does, what it names is taken as possibly
 * written, given or read. Depth counters cut long chains of such questions, and a cut chain counts
 * as live.
 */
#include "tools/solve/LiveGimmicks.h"

#include <cctype>
#include <typeinfo>

#include "core/flags/FlagMain.h"
#include "core/gimmicks/AttachItemGimmick.h"
#include "core/gimmicks/ButtonGimmick.h"
#include "core/gimmicks/FlagActiveGimmick.h"
#include "core/gimmicks/GimmickLock.h"
#include "core/gimmicks/GimmickPost.h"
#include "core/gimmicks/GimmickPre.h"
#include "core/gimmicks/ItemObtainGimmick.h"
#include "core/gimmicks/PagerGimmick.h"
#include "core/gimmicks/RemoveGimmick.h"
#include "core/gimmicks/UnlockerGimmick.h"
#include "core/hints/HintUnit.h"
#include "core/items/ItemDetailUnit.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/main/EscGameMain.h"
#include "game/gimmicks/ConnectionHoleGimmick.h"
#include "game/gimmicks/ExitDoor2Gimmick.h"
#include "game/gimmicks/FenceGimmick.h"
#include "game/gimmicks/SignBoardGimmick.h"
#include "game/gimmicks/VendingMachineGimmick.h"
#include "game/gimmicks/WallRackGimmick.h"
#include "game/player/Player.h"
#include "platform/content/TypeRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Solve {
namespace {

void AddComparers(const EG::FlagEqualListGroup& list, const EG::BaseGimmick* by,
                  std::map<std::string, std::vector<const EG::BaseGimmick*>>& comparers) {
    for (const EG::FlagEqualGroup& group : list.groups)
        if (group.UseValueString()) comparers[group.valueStringL.GetID()].push_back(by);
}

// Every flag a condition list reads.
void AddCompared(const EG::FlagEqualListGroup& list, std::set<std::string>& compared) {
    for (const EG::FlagEqualGroup& group : list.groups)
        for (const EG::FlagID* flag : {&group.valueBoolL, &group.flagBoolL, &group.valueStringL, &group.flagStringL,
                                       &group.lengthStringL, &group.flagBoolR, &group.flagStringR})
            if (flag->DefinedID()) compared.insert(flag->GetID());
}

// The gimmicks that read each flag a condition list compares.
void AddReaders(const EG::FlagEqualListGroup& list, const EG::BaseGimmick* by,
                std::multimap<std::string, const EG::BaseGimmick*>& readers) {
    // Collected in a set first, so that a gimmick naming one flag in several comparisons of a list
    // is entered once for that list.
    std::set<std::string> flags;
    AddCompared(list, flags);
    for (const std::string& flag : flags) readers.emplace(flag, by);
}

// The flags effect lists write, as "key=T" / "key=F" (a flag copied from another: both).
void AddWrites(const EG::FlagEqualListGroup& list, std::set<std::string>& written) {
    for (const EG::FlagEqualGroup& group : list.groups) {
        // In an effect list a group is an assignment, not a comparison. Setting Door to true is
        // kept as "Door=T", so that IsFinal can ask for the opposite value alone: while Door reads
        // true, only a "Door=F" could change it.
        const std::string key = group.GetID().GetID();
        if (group.UseValueBool()) {
            written.insert(key + (group.valueBoolR ? "=T" : "=F"));
        } else if (group.UseFlagBool()) {
            written.insert(key + "=T");
            written.insert(key + "=F");
        }
    }
}

// The words of a field's text as content writes it (flag keys among them).
void AddWords(const std::string& text, std::set<std::string>& words) {
    std::string word;
    // The added space ends the last word, which would otherwise be lost. "Door1, Key_2" gives
    // Door1 and Key_2; a key holding any other character would be split and not found whole.
    for (char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            word += c;
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
}

}  // namespace

// Adds to the tables without clearing them and keeps plain pointers, so it is meant for one run
// over scenes that then stay loaded.
void LiveGimmicks::Gather(Platform::Engine& engine) {
    std::map<std::string, std::vector<const EG::BaseGimmick*>> comparers;
    for (Platform::Scene* scene : engine.Scenes().Scenes()) {
        for (EG::BaseGimmick* gimmick : scene->FindComponents<EG::BaseGimmick>(true)) {
            gimmicks_.push_back(gimmick);
            // These two sets let LiveByKind pair places with removals: a removal stays live while
            // some place can set its flag, and a filled place stays live while some removal can
            // clear it.
            if (auto* place = dynamic_cast<EG::AttachItemGimmick*>(gimmick)) attachFlags_.insert(place->attachFlag.GetID());
            if (auto* removal = dynamic_cast<EG::RemoveGimmick*>(gimmick)) removeFlags_.insert(removal->attachFlag.GetID());
            if (auto* hole = dynamic_cast<Quince::ConnectionHoleGimmick*>(gimmick)) {
                // The places of a hole are only noted here. They are told apart in the pass after
                // the scene loop, because a place may be listed before the hole that owns it.
                if (hole->attachItemGimmick) holePlaces_.insert(hole->attachItemGimmick);
                askers_.emplace(Quince::ConnectionHoleGimmick::kHammerItem, hole);
            }
            if (auto* unlocker = dynamic_cast<EG::UnlockerGimmick*>(gimmick)) {
                for (const EG::ItemID& item : unlocker->itemUseGroups.GetIDsList()) askers_.emplace(item.GetID(), unlocker);
                AddComparers(unlocker->flagEquals, unlocker, comparers);
                AddReaders(unlocker->flagEquals, unlocker, readers_);
            }
            if (auto* vending = dynamic_cast<Quince::VendingMachineGimmick*>(gimmick))
                askers_.emplace(vending->coinItemID.GetID(), vending);
            if (auto* shown = dynamic_cast<EG::FlagActiveGimmick*>(gimmick)) {
                AddComparers(shown->factorFlags, shown, comparers);
                AddReaders(shown->factorFlags, shown, readers_);
                AddCompared(shown->factorFlags, compared_);
            }
            if (auto* unlocker = dynamic_cast<EG::UnlockerGimmick*>(gimmick)) AddCompared(unlocker->flagEquals, compared_);
            if (auto* place = dynamic_cast<EG::AttachItemGimmick*>(gimmick); place && place->IsMultipleAttachable())
                heldFlags_[place->multipleAttachFlag.GetID()].push_back(place);
            if (auto* hole = dynamic_cast<Quince::ConnectionHoleGimmick*>(gimmick)) passFlags_.insert(hole->passByFlag.GetID());
        }
        for (EG::GimmickLock* lock : scene->FindComponents<EG::GimmickLock>(true)) {
            // A lock asks on behalf of the gimmick it guards, since it is that gimmick's liveness
            // that decides whether the item or flag still counts. A lock without one is passed
            // over.
            const EG::BaseGimmick* owner = lock->GetGimmick();
            if (!owner) continue;
            if (lock->useItem)
                for (const EG::ItemID& item : lock->notSelectItemGroup.GetIDsList()) askers_.emplace(item.GetID(), owner);
            if (lock->useFlag) AddComparers(lock->abortFlagEqualGroup, owner, comparers);
            if (lock->useFlag) AddReaders(lock->abortFlagEqualGroup, owner, readers_);
            // Noted even when useFlag is off. An extra entry in compared_ can only make
            // NamedOnlyBy refuse, and so keep a flag in the progress.
            AddCompared(lock->abortFlagEqualGroup, compared_);
        }
        // Runs over every component, not just gimmicks, because other components can name and
        // write flags as well.
        for (Platform::Component* component : scene->FindComponents<Platform::Component>(true)) NoteWriter(*component);
        for (EG::GimmickPre* pre : scene->FindComponents<EG::GimmickPre>(true)) {
            AddWrites(pre->flagLists, written_);
            // Kept apart from written_, which also holds what gimmicks write by themselves.
            // OnlyWorkedBy and ToggledItem need to know whether an effect list touches a flag
            // besides the gimmick that works it.
            AddWrites(pre->flagLists, effectWritten_);
        }
        for (EG::GimmickPost* post : scene->FindComponents<EG::GimmickPost>(true)) {
            AddWrites(post->flagLists, written_);
            AddWrites(post->flagLists, effectWritten_);
        }
        for (Quince::Player* player : scene->FindComponents<Quince::Player>(true))
            wearers_.push_back(player->playerEquipmentFlagID.GetID());
        // A hint makes its flags compared, but is not entered as a reader, so ReadByNothingLive
        // does not see it.
        for (EG::HintUnit* hint : scene->FindComponents<EG::HintUnit>(true)) AddCompared(hint->flag, compared_);
        for (EG::EscGameMain* room : scene->FindComponents<EG::EscGameMain>(true))
            if (room->GetItemMain()) rooms_.push_back(room->GetItemMain());
        for (EG::ItemDetailUnit* detail : scene->FindComponents<EG::ItemDetailUnit>(true))
            details_[detail->GetUnitID()].push_back(detail->GetObject());
    }
    // Places that are not the hole ask for their usable items; the hole's places only
    // pass items on, and give back what they take where a removal for it lies under them.
    std::map<std::string, bool> givesBack;
    for (EG::BaseGimmick* gimmick : gimmicks_) {
        auto* place = dynamic_cast<EG::AttachItemGimmick*>(gimmick);
        if (!place) continue;
        const bool hole = holePlaces_.count(place) != 0;
        for (const EG::ItemID& item : place->usableItems.GetIDsList()) {
            if (!hole) {
                askers_.emplace(item.GetID(), place);
                continue;
            }
            bool removal = false;
            // Looks under the place for a removal that hands back this very item; a removal for
            // another item does not help.
            for (EG::RemoveGimmick* remove : place->GetObject()->GetComponentsInChildren<EG::RemoveGimmick>(true))
                removal = removal || remove->GetObtainItemID() == item.GetID();
            // An item counts as given back only if every hole place that takes it can return it.
            // If one place has a removal for it and another has none, the entry turns false and
            // the item lands in holeKeeps_.
            auto [at, added] = givesBack.emplace(item.GetID(), removal);
            if (!added) at->second = at->second && removal;
        }
    }
    for (const auto& [item, back] : givesBack)
        if (!back) holeKeeps_.insert(item);
    // What compares a wearer's flag, or names it in its fields (and may read it in code).
    for (const std::string& flag : wearers_) {
        for (const EG::BaseGimmick* by : comparers[flag]) {
            wearerComparers_.push_back(by);
            comparersOf_.emplace(flag, by);
        }
        // The lookup by flag key works because NoteWriter files every word of a gimmick's fields
        // in givers_, flag keys as well as items. Players are passed over so that a wearer is not
        // counted as reading its own flag.
        auto [from, to] = givers_.equal_range(flag);
        for (auto at = from; at != to; ++at)
            if (!dynamic_cast<const Quince::Player*>(at->second)) {
                wearerComparers_.push_back(at->second);
                comparersOf_.emplace(flag, at->second);
            }
    }
}

void LiveGimmicks::NoteWriter(Platform::Component& component) {
    // Types are matched exactly. A class derived from one of the kinds below may do more in its
    // own code, so it falls through to the reading of its fields. The kinds that return early
    // never enter namers_, and later tests rely on that.
    const std::type_info& type = typeid(component);
    // What only compares flags, and the effect lists (their writes are read above).
    if (type == typeid(EG::FlagActiveGimmick) || type == typeid(EG::GimmickLock) || type == typeid(EG::GimmickPre) ||
        type == typeid(EG::GimmickPost))
        return;
    if (type == typeid(EG::HintUnit)) {
        written_.insert(static_cast<EG::HintUnit&>(component).unlockFlag.GetID() + "=T");
        return;
    }
    if (type == typeid(EG::UnlockerGimmick)) {
        // Only the opening is recorded. An open unlocker can thus be taken as finished unless
        // something else is known to write its flag false.
        written_.insert(static_cast<EG::UnlockerGimmick&>(component).unlockFlag.GetID() + "=T");
        return;
    }
    if (type == typeid(EG::ItemObtainGimmick)) {
        auto& pickup = static_cast<EG::ItemObtainGimmick&>(component);
        for (const EG::ItemID& item : pickup.obtainItems.GetIDsList()) givers_.emplace(item.GetID(), &pickup);
        // Being obtained is recorded as a write of true only, whereas the flag for obtaining again
        // may take either value and goes to anyWrite_.
        written_.insert(pickup.GetObtainedFlag().GetID() + "=T");
        anyWrite_.insert(pickup.obtainAgainFlag.GetID());
        return;
    }
    if (type == typeid(EG::RemoveGimmick)) {
        auto& removal = static_cast<EG::RemoveGimmick&>(component);
        givers_.emplace(removal.GetObtainItemID(), &removal);
        // The mirror of the place below: a removal clears the attach flag and gives the item, a
        // place sets the flag. Together they let a flag go both ways.
        written_.insert(removal.attachFlag.GetID() + "=F");
        written_.insert(removal.itemObtainFlag.GetID() + "=T");
        return;
    }
    if (type == typeid(EG::AttachItemGimmick)) {
        auto& place = static_cast<EG::AttachItemGimmick&>(component);
        written_.insert(place.attachFlag.GetID() + "=T");
        anyWrite_.insert(place.multipleAttachFlag.GetID());
        return;
    }
    // Anything else may write whatever flag it names, and give whatever item it names,
    // from its own code.
    std::set<std::string> words;
    for (const Platform::TypeInfo* info : Platform::TypeRegistry::Instance().All()) {
        // A component is matched with every registered type it is an instance of, so fields listed
        // under a base type are read too. The pointer must go through that type's cast before its
        // fields are shown.
        if (!info->isComponent || !info->isInstance || !info->isInstance(&component) || !info->cast) continue;
        const void* target = info->cast(&component);
        for (const Platform::FieldInfo& field : info->fields)
            if (field.show) AddWords(field.show(target), words);
    }
    // Many of these words are neither flags nor items. Such extras do no harm to the result, as an
    // additional writer, namer or giver can only make something count as live that is not.
    anyWrite_.insert(words.begin(), words.end());
    for (const std::string& word : words) namers_.emplace(word, &component);
    if (auto* gimmick = dynamic_cast<const EG::BaseGimmick*>(&component))
        for (const std::string& word : words) givers_.emplace(word, gimmick);
}

bool LiveGimmicks::IsFinal(const EG::FlagEqualGroup& group) const {
    // Only a comparison with a fixed true or false can be final. If the flag reads true now, it is
    // final when nothing is recorded as writing it false and no component of unknown behaviour
    // names it.
    if (!group.UseValueBool()) return false;
    const EG::FlagID& flag = group.valueBoolL;
    return !anyWrite_.count(flag.GetID()) && !Written(flag, !flag.Read());
}

bool LiveGimmicks::HiddenForGood(const EG::BaseGimmick& gimmick) const {
    // Starts at the gimmick's own object and climbs to the root: one part hidden for good anywhere
    // on the way is enough.
    for (const Platform::SceneObject* at = gimmick.GetObject(); at; at = at->Parent())
        for (const EG::FlagActiveGimmick* part : at->GetComponents<EG::FlagActiveGimmick>()) {
            // A Show part is visible while its list holds and a Hide part while it does not, so
            // equal values mean visible.
            const bool holds = part->factorFlags.ReadAll();
            const bool show = part->type == EG::FlagActiveGimmick::ActiveType::Show;
            if (holds == show) continue;  // shown now
            // Hidden while every comparison holds (a Hide), or while one fails (a Show):
            // for good when those comparisons cannot change.
            bool forGood = show ? false : !part->factorFlags.groups.empty();
            // A Hide with two true comparisons is for good only if both are final; if one can
            // still flip, the part may return. For a Show, one false and final comparison settles
            // it, whatever the others do. A Hide with an empty list is never taken as final.
            for (const EG::FlagEqualGroup& group : part->factorFlags.groups) {
                if (show && !group.Read() && IsFinal(group)) forGood = true;
                if (!show && !IsFinal(group)) forGood = false;
            }
            if (forGood) return true;
        }
    return false;
}

// Writes only what the flags hold already, for good.
bool LiveGimmicks::WritesNothingNew(const EG::FlagEqualListGroup& list) const {
    // Holding the value now is not enough. If the flag could change later, the same write would
    // have an effect again. An empty list writes nothing and passes.
    for (const EG::FlagEqualGroup& group : list.groups)
        if (!group.UseValueBool() || group.valueBoolL.Read() != group.valueBoolR || !IsFinal(group)) return false;
    return true;
}

bool LiveGimmicks::IsSpentButton(const EG::BaseGimmick& gimmick, int depth) const {
    const auto* button = dynamic_cast<const EG::ButtonGimmick*>(&gimmick);
    // The exact type is required because a derived button may act in its own code, and a set
    // TouchAction is code this judgement cannot look into.
    if (!button || typeid(*button) != typeid(EG::ButtonGimmick) || button->TouchAction) return false;
    // A second gimmick on the same object rules the button out, since only the button itself has
    // been looked at here.
    return gimmick.GetObject()->GetComponents<EG::BaseGimmick>().size() == 1 && EffectsSpent(*gimmick.GetObject(), depth);
}

// Judges the lock, the pre effects and the post effects on one object together. The switches are
// tested before their lists, so a list whose switch is off does not count. The first effect that
// could still change something ends the test with false.
bool LiveGimmicks::EffectsSpent(const Platform::SceneObject& object, int depth) const {
    // Buttons a spent button runs must be spent too (a chain of them, not a loop).
    constexpr int kMostRun = 8;
    auto allSpent = [&](const std::vector<EG::BaseGimmick*>& run) {
        // Buttons that run each other in a circle would recurse without end. At depth 8 the chain
        // is given up and counts as not spent, even if the list to run is empty.
        if (depth >= kMostRun) return false;
        for (const EG::BaseGimmick* other : run)
            if (!other || !IsSpentButton(*other, depth + 1)) return false;
        return true;
    };
    // Unlockers tried that are open for good.
    auto allOpen = [&](const std::vector<EG::UnlockerGimmick*>& unlockers) {
        // A missing entry counts as not open. LiveByKind is asked rather than IsLive, so an
        // unlocker inside the detail of an item out of reach still has to be open itself.
        for (const EG::UnlockerGimmick* unlocker : unlockers)
            if (!unlocker || LiveByKind(*unlocker)) return false;
        return true;
    };
    // A lock that only refuses (redrawing parts at most).
    for (const EG::GimmickLock* lock : object.GetComponents<EG::GimmickLock>()) {
        if (lock->abortMovie) return false;
        for (const EG::BaseGimmick* abort : lock->abortGimmicks)
            if (abort && !dynamic_cast<const EG::FlagActiveGimmick*>(abort)) return false;
    }
    for (const EG::GimmickPre* pre : object.GetComponents<EG::GimmickPre>())
        if ((pre->writeFlag && !WritesNothingNew(pre->flagLists)) || (pre->doGimmick && !allSpent(pre->preGimmicks)) ||
            pre->discardItem || pre->callback)
            return false;
    // Redrawing and messages change nothing a tap can do.
    for (const EG::GimmickPost* post : object.GetComponents<EG::GimmickPost>())
        if ((post->writeFlag && !WritesNothingNew(post->flagLists)) || post->moveView ||
            (post->doGimmick && !allSpent(post->postGimmicks)) || post->discardItem || post->showDetail ||
            post->callback || post->swap || (post->unlock && !allOpen(post->unlockers)) || post->flagInput ||
            post->playMovie)
            return false;
    return true;
}

bool LiveGimmicks::ReadByNothingLive(const std::string& flag) const {
    // Judging a reader may ask about other flags: too deep a chain counts as live.
    if (readDepth_ >= kMostNestedReads) return false;
    // Every path from here must reach the matching decrement, which is why the loop stops through
    // `none` and does not return early. A counter left raised would make later calls give up too
    // soon.
    ++readDepth_;
    bool none = true;
    auto [from, to] = readers_.equal_range(flag);
    for (auto at = from; at != to && none; ++at) {
        const EG::BaseGimmick* by = at->second;
        // A place or a removal reading it counts as live.
        if (dynamic_cast<const EG::AttachItemGimmick*>(by) || dynamic_cast<const EG::RemoveGimmick*>(by)) none = false;
        // A shown part is judged by the live gimmicks it holds, any other reader by whether it is
        // live itself.
        auto* shown = dynamic_cast<const EG::FlagActiveGimmick*>(by);
        if (none && (shown ? Matters(*shown) : IsLive(*by))) none = false;
    }
    --readDepth_;
    return none;
}

template <class Kind>
bool LiveGimmicks::OnlyWorkedBy(const std::string& flag) const {
    // Effect lists are checked apart because the components carrying them are not in namers_. An
    // empty key belongs to no gimmick and is refused.
    if (flag.empty() || effectWritten_.count(flag + "=T") || effectWritten_.count(flag + "=F")) return false;
    auto [from, to] = namers_.equal_range(flag);
    for (auto at = from; at != to; ++at)
        if (!dynamic_cast<const Kind*>(at->second)) return false;
    return true;
}

bool LiveGimmicks::IsIdleDial(const EG::PagerGimmick& dial) const {
    const std::string flag = dial.pagerFlag.GetID();
    // Turning such a dial changes its own flag and nothing else: no other kind of component names
    // the flag, nothing live reads it, and the tap's effects are spent.
    return OnlyWorkedBy<EG::PagerGimmick>(flag) && dial.GetObject()->GetComponents<EG::BaseGimmick>().size() == 1 &&
           ReadByNothingLive(flag) && EffectsSpent(*dial.GetObject(), 0);
}

bool LiveGimmicks::IsIdleRack(const Quince::WallRackGimmick& rack) const {
    const std::string flag = rack.wallRackFlag.GetID();
    if (!OnlyWorkedBy<Quince::WallRackGimmick>(flag)) return false;
    // Its two winders share the object: nothing else may.
    for (const EG::BaseGimmick* other : rack.GetObject()->GetComponents<EG::BaseGimmick>())
        if (!dynamic_cast<const Quince::WallRackGimmick*>(other)) return false;
    return ReadByNothingLive(flag) && EffectsSpent(*rack.GetObject(), 0);
}

bool LiveGimmicks::Written(const EG::FlagID& flag, bool value) const {
    return written_.count(flag.GetID() + (value ? "=T" : "=F")) != 0;
}

// Held in either room now, or still to be had from something live. Since givers_ also lists
// gimmicks that merely name the item, the answer may be yes for an item that none of them gives.
bool LiveGimmicks::CanBeHeld(const std::string& item) const {
    for (const EG::ItemMain* items : rooms_)
        if (items->GetItemAmount(item) > 0) return true;
    auto [from, to] = givers_.equal_range(item);
    for (auto at = from; at != to; ++at)
        if (IsLive(*at->second)) return true;
    return false;
}

// Adds the question of where the gimmick sits to that of what it is, which LiveByKind answers
// alone.
bool LiveGimmicks::IsLive(const EG::BaseGimmick& gimmick) const {
    // In the detail of an item that no room holds and nothing live gives again.
    if (const auto* detail = gimmick.GetObject()->GetComponentInParent<EG::ItemDetailUnit>();
        detail && !CanBeHeld(detail->GetUnitID()))
        return false;
    return LiveByKind(gimmick);
}

// The order of the tests matters. Idle toggles must be caught before the removal and place tests,
// which return for good. Only gimmicks that reach the last line are checked for being hidden for
// good; an untaken pickup under a hidden part, for example, still counts as live.
bool LiveGimmicks::LiveByKind(const EG::BaseGimmick& gimmick) const {
    if (auto* pickup = dynamic_cast<const EG::ItemObtainGimmick*>(&gimmick)) {
        const EG::FlagID& got = pickup->GetObtainedFlag();
        // Spent once taken, provided it has no flag for obtaining again and nothing is recorded as
        // clearing the obtained flag.
        return !(got.Read() && !pickup->obtainAgainFlag.DefinedID() && !Written(got, false));
    }
    if (auto* unlocker = dynamic_cast<const EG::UnlockerGimmick*>(&gimmick))
        return !(unlocker->IsUnlocked() && !Written(unlocker->unlockFlag, false));
    if (IsIdleToggle(gimmick)) return false;
    if (auto* dial = dynamic_cast<const EG::PagerGimmick*>(&gimmick); dial && IsIdleDial(*dial)) return false;
    if (auto* rack = dynamic_cast<const Quince::WallRackGimmick*>(&gimmick); rack && IsIdleRack(*rack)) return false;
    if (auto* removal = dynamic_cast<const EG::RemoveGimmick*>(&gimmick)) {
        const EG::FlagID& on = removal->attachFlag;
        // With the flag off there is nothing to take back, so the removal is live only if a place
        // or a recorded write can turn it on.
        return on.Read() || attachFlags_.count(on.GetID()) || Written(on, true);
    }
    if (auto* place = dynamic_cast<const EG::AttachItemGimmick*>(&gimmick)) {
        const EG::FlagID& on = place->attachFlag;
        // An empty place can still be filled, and a filled one counts only if it can be emptied.
        // The hole's places pass items on and so stay live whatever their flag says.
        return holePlaces_.count(place) || !on.Read() || removeFlags_.count(on.GetID()) || Written(on, false);
    }
    // The sign board plays its movie only while the fence is closed, and opening it is
    // one-way: the fence flag is named only by the boards (which write it true) and the
    // fence (which reads it), and no effect list writes it false.
    if (auto* board = dynamic_cast<const Quince::SignBoardGimmick*>(&gimmick)) {
        const EG::FlagID& open = board->openFenceFlagID;
        return !(open.Read() && !Written(open, false) && OpenedOnlyByBoards(open.GetID()));
    }
    if (auto* hole = dynamic_cast<const Quince::ConnectionHoleGimmick*>(&gimmick))
        return !hole->fMain() || !hole->fMain()->Read(Quince::ConnectionHoleGimmick::kBreakHoleFlag);
    return !IsSpentButton(gimmick) && !HiddenForGood(gimmick);
}

bool LiveGimmicks::HoldsLive(const Platform::SceneObject& object) const {
    // Shown parts are left out because redrawing alone gives the player nothing to do, yet
    // LiveByKind would call most visible ones live. What they contain is checked on its own.
    for (const EG::BaseGimmick* gimmick : object.GetComponentsInChildren<EG::BaseGimmick>(true))
        if (!dynamic_cast<const EG::FlagActiveGimmick*>(gimmick) && IsLive(*gimmick)) return true;
    return false;
}

bool LiveGimmicks::Matters(const EG::FlagActiveGimmick& shown) const { return HoldsLive(*shown.GetObject()); }

// With besidesToggles set, a gimmick that merely takes and returns this same item is not counted
// as asking. Without that, the place of a toggle would keep its own item wanted and no toggle
// could ever be idle.
bool LiveGimmicks::Asked(const std::string& item, bool besidesToggles) const {
    auto [from, to] = askers_.equal_range(item);
    for (auto at = from; at != to; ++at)
        if (!(besidesToggles && ToggledItem(*at->second) == item) && IsLive(*at->second)) return true;
    return false;
}

namespace {
// The one look a gimmick of the game's own reads a wearer's flag for (it names the flag
// in its fields and compares it in code); null for any other gimmick.
const char* LookReadBy(const EG::BaseGimmick& gimmick) {
    if (dynamic_cast<const Quince::SignBoardGimmick*>(&gimmick)) return Quince::SignBoardGimmick::kRabbitEquipment;
    if (dynamic_cast<const Quince::ExitDoor2Gimmick*>(&gimmick)) return Quince::ExitDoor2Gimmick::kOpenEquipment;
    return nullptr;
}

// Taken off again by one tap on the player, whatever is held, and given back whole.
bool TakenOffFreely(const std::string& item) { return item != "EnergyDrink" && item != "RainCoat"; }
}  // namespace

const EG::BaseGimmick* LiveGimmicks::WearingMattersTo(const std::string& item) const {
    return MattersToAny(item, wearerComparers_);
}

bool LiveGimmicks::WearingMattersFor(const std::string& item, const std::string& wearerFlag) const {
    std::vector<const EG::BaseGimmick*> comparers;
    auto [from, to] = comparersOf_.equal_range(wearerFlag);
    for (auto at = from; at != to; ++at) comparers.push_back(at->second);
    // An item that cannot be taken off freely matters whatever compares the flag, because putting
    // it on is not undone by a single tap.
    return !TakenOffFreely(item) || MattersToAny(item, comparers);
}

const EG::BaseGimmick* LiveGimmicks::MattersToAny(const std::string& item,
                                                  const std::vector<const EG::BaseGimmick*>& comparers) const {
    for (const EG::BaseGimmick* by : comparers) {
        // A shown part counts through what it holds, any other comparer through its own liveness;
        // those with nothing left to do are passed over.
        if (auto* shown = dynamic_cast<const EG::FlagActiveGimmick*>(by)) {
            if (!Matters(*shown)) continue;
        } else if (!IsLive(*by)) {
            continue;
        }
        const char* look = LookReadBy(*by);
        // Without a known look, any item worn may matter. With one, a freely removed item matters
        // only if it is that look, as wearing another can be undone. The null test has to come
        // first, since a std::string must not be compared with a null pointer.
        if (!look || !TakenOffFreely(item) || item == look) return by;
    }
    return nullptr;
}

bool LiveGimmicks::IsSpent(const std::string& item, bool besidesToggles) const {
    // An item is spent only when all of these fail: something live asks for it, the hole would
    // keep it, wearing it matters, or its detail holds something live. WhyLive goes through the
    // same tests, so a change here belongs there too.
    if (Asked(item, besidesToggles) || holeKeeps_.count(item)) return false;
    for (const char* wearable : Quince::Player::kWearables)
        if (item == wearable && WearingMattersTo(item)) return false;
    if (auto at = details_.find(item); at != details_.end())
        for (const Platform::SceneObject* detail : at->second)
            if (HoldsLive(*detail)) return false;
    return true;
}

std::set<std::string> LiveGimmicks::Spent(const EG::ItemMain& items) const {
    std::set<std::string> spent;
    // Empty slots are skipped, and the set folds repeated items into one entry.
    for (const EG::ItemUnit* unit : items.GetOwnItems())
        if (unit && IsSpent(unit->GetUnitID())) spent.insert(unit->GetUnitID());
    return spent;
}

bool LiveGimmicks::NamedOnlyBy(const std::string& key, const std::type_info& type) const {
    // A flag that is compared anywhere is refused at once. Otherwise each namer must have exactly
    // this type, and a key nobody names passes.
    if (compared_.count(key)) return false;
    auto [from, to] = namers_.equal_range(key);
    for (auto at = from; at != to; ++at)
        if (typeid(*at->second) != type) return false;
    return true;
}

std::string LiveGimmicks::ToggledItem(const EG::BaseGimmick& gimmick) const {
    std::string flag;
    if (auto* place = dynamic_cast<const EG::AttachItemGimmick*>(&gimmick))
        flag = place->attachFlag.GetID();
    else if (auto* removal = dynamic_cast<const EG::RemoveGimmick*>(&gimmick))
        flag = removal->attachFlag.GetID();
    // Plain places and removals are not in namers_, so the pair does not rule itself out here. Any
    // entry means that some other component may use the flag in its own code.
    if (flag.empty() || namers_.count(flag) || effectWritten_.count(flag + "=T") || effectWritten_.count(flag + "=F"))
        return {};
    // The place and the removal of this flag: one of each, the place taking one item
    // that the removal gives back.
    const EG::AttachItemGimmick* place = nullptr;
    const EG::RemoveGimmick* removal = nullptr;
    // A second place or removal with the same flag ends the search with no item, because tapping
    // one of them would then no longer simply undo the other.
    for (const EG::BaseGimmick* other : gimmicks_) {
        if (auto* p = dynamic_cast<const EG::AttachItemGimmick*>(other); p && p->attachFlag.GetID() == flag) {
            if (place) return {};
            place = p;
        }
        if (auto* r = dynamic_cast<const EG::RemoveGimmick*>(other); r && r->attachFlag.GetID() == flag) {
            if (removal) return {};
            removal = r;
        }
    }
    if (!place || !removal || holePlaces_.count(place) || place->IsMultipleAttachable()) return {};
    const auto items = place->usableItems.GetIDsList();
    // Putting in and taking out must form a closed circle: a place that accepts a key and a
    // removal that returns that key pass, while one that also accepts a coin, or returns something
    // else, does not.
    if (items.size() != 1 || items.front().GetID() != removal->GetObtainItemID()) return {};
    // Besides flipping the flag and moving the item, both do nothing that matters.
    if (!EffectsSpent(*place->GetObject(), 0) || !EffectsSpent(*removal->GetObject(), 0)) return {};
    return ReadByNothingLive(flag) ? removal->GetObtainItemID() : std::string();
}

bool LiveGimmicks::IsIdleToggle(const EG::BaseGimmick& gimmick) const {
    const std::string item = ToggledItem(gimmick);
    // Judging the item can lead to other toggles and back to this one. At the depth limit the
    // toggle is taken as not idle, hence live.
    if (item.empty() || toggleDepth_ >= kMostNestedToggles) return false;
    // The item is of no use to anything live but such toggles.
    ++toggleDepth_;
    // A place that takes a cup and a removal that returns it are both idle once no other live
    // gimmick asks for the cup and the remaining tests of IsSpent pass too.
    const bool idle = IsSpent(item, true);
    --toggleDepth_;
    return idle;
}

bool LiveGimmicks::OpenedOnlyByBoards(const std::string& key) const {
    // A key named by nobody passes as well. Classes derived from the boards or the fence are
    // accepted, unlike in NamedOnlyBy, which wants the exact type.
    auto [from, to] = namers_.equal_range(key);
    for (auto at = from; at != to; ++at)
        if (!dynamic_cast<const Quince::SignBoardGimmick*>(at->second) &&
            !dynamic_cast<const Quince::FenceGimmick*>(at->second))
            return false;
    return true;
}

// False lets the caller leave the flag out of the progress, so any flag without a proven reason
// falls through to true.
bool LiveGimmicks::Decides(const std::string& key) const {
    // The hole's passer decides only the line shown when an item is taken out.
    if (passFlags_.count(key) && NamedOnlyBy(key, typeid(Quince::ConnectionHoleGimmick))) return false;
    // Which item a place holds is read only while the place holds one.
    if (auto at = heldFlags_.find(key); at != heldFlags_.end() && NamedOnlyBy(key, typeid(EG::AttachItemGimmick))) {
        // Several places may share the flag, and one that is filled is enough to make its value
        // count. Once they are all empty, states that differ only in this leftover value are the
        // same.
        for (const EG::AttachItemGimmick* place : at->second)
            if (place->attachFlag.Read()) return true;
        return false;
    }
    return true;
}

std::string LiveGimmicks::WhyLive(const std::string& item) const {
    // Returns the first reason found, in the order IsSpent tests them, and without leaving toggles
    // aside. "spent" therefore agrees with IsSpent as Spent calls it.
    auto [from, to] = askers_.equal_range(item);
    for (auto at = from; at != to; ++at)
        if (IsLive(*at->second)) return "asked by " + at->second->GetObject()->Path();
    if (holeKeeps_.count(item)) return "the hole keeps it";
    for (const char* wearable : Quince::Player::kWearables)
        if (item == wearable)
            if (const EG::BaseGimmick* by = WearingMattersTo(item))
                return "worn: wearing matters to " + by->GetObject()->Path();
    if (auto at = details_.find(item); at != details_.end())
        for (const Platform::SceneObject* detail : at->second)
            for (const EG::BaseGimmick* gimmick : detail->GetComponentsInChildren<EG::BaseGimmick>(true))
                if (!dynamic_cast<const EG::FlagActiveGimmick*>(gimmick) && IsLive(*gimmick))
                    return "its detail holds the live gimmick " + gimmick->GetObject()->Path();
    return "spent";
}

std::string LiveGimmicks::Describe() const {
    int live = 0;
    // Judged against the flags as they stand, so the count belongs to the moment of the call.
    // Shown parts are counted among the gimmicks too.
    for (const EG::BaseGimmick* gimmick : gimmicks_) live += IsLive(*gimmick) ? 1 : 0;
    return std::to_string(live) + " of " + std::to_string(gimmicks_.size()) + " gimmicks live";
}

}  // namespace Solve
