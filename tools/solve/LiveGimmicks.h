#pragma once
// Which gimmicks of the loaded rooms can still change the game, and from that which
// held items nothing can still use (spent items). Judged in the state the rooms are
// in now, by rules that hold for every state reachable from it:
//
// - a pickup (ItemObtainGimmick) that has given its item and gives none again,
// - an unlocker that is open (opening is one-way),
// - a removable part (RemoveGimmick) that is off, where no place puts it back
//   (no AttachItemGimmick writes its flag),
// - a place (AttachItemGimmick, not the connection hole) that is filled, where nothing
//   takes it off (no RemoveGimmick clears its flag),
// - a place and its removal that toggle an item in and out where nothing live reads
//   their flag and nothing live but such toggles asks for the item,
// - a dial or a wall rack whose value nothing live reads and whose effects are spent,
// each only where no effect list (GimmickPre, GimmickPost) writes its flag back;
// - the sign board once the fence is open (its flag written false by nothing),
// - a plain button (no action set by other code) whose effects are spent: a sound, a
//   message, a redraw, flags written that already hold those values for good, a lock
//   that only refuses
// - any gimmick under a part that flags hide (FlagActiveGimmick) where the flags that
//   hide it are final: bools whose value no effect list, no known gimmick and no other
//   component that names them (its fields as content writes them) can change,
// - any gimmick in the detail of an item that no room holds and that no live gimmick
//   names (so none can give it again),
// can do nothing more; every other gimmick is taken to be live.
//
// An item is spent when no live gimmick asks for it when tapped (a lock's or an
// unlocker's item list, a place's usable items, the vending machine's coin, the hole's
// hammer while unbroken), the player cannot wear it where wearing matters (a live
// gimmick or a shown part compares the wearer's flag), its detail holds no live gimmick,
// and, where the connection hole takes it, the hole gives it back (a removal for it
// under every place of the hole that takes it). The solver never picks a spent item up.
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace Platform {
class Component;
class Engine;
class SceneObject;
}  // namespace Platform
namespace EG {
class AttachItemGimmick;
class BaseGimmick;
class FlagID;
struct FlagEqualGroup;
struct FlagEqualListGroup;
class FlagActiveGimmick;
class ItemMain;
class PagerGimmick;
}  // namespace EG

namespace Quince {
class WallRackGimmick;
}

namespace Solve {

class LiveGimmicks {
public:
    // Finds the gimmicks of the loaded rooms and what they name (once, at the start).
    void Gather(Platform::Engine& engine);

    bool IsLive(const EG::BaseGimmick& gimmick) const;
    // Whether a room holds the item or a live gimmick may still give it (names it).
    bool CanBeHeld(const std::string& item) const;
    // Whether anything under `object` (itself included) is a live gimmick other than a
    // part shown or hidden by flags.
    bool HoldsLive(const Platform::SceneObject& object) const;
    // Whether showing or hiding this part can still matter: it holds a live gimmick.
    bool Matters(const EG::FlagActiveGimmick& shown) const;
    // The items `items` holds that are spent now.
    std::set<std::string> Spent(const EG::ItemMain& items) const;
    std::string Describe() const;
    // Whether a flag's value can decide anything now. Left out of the state: the
    // connection hole's passer flag (its code reads it for a message line only) and a
    // place's "which item" flag while the place is empty (read only while it holds one),
    // each only where no condition compares it and no other component names it.
    bool Decides(const std::string& key) const;
    // A live gimmick to which wearing `item` can matter; null when none. A gimmick of the
    // game's own that reads a wearer's flag for one look only (the sign board's bunny
    // hat, the exit door's drink) does not care which other look is worn, and an item
    // taken off again by one tap on the player that gives it back can always be taken
    // off before that look is put on: wearing it matters to no such gimmick.
    const EG::BaseGimmick* WearingMattersTo(const std::string& item) const;
    // Whether the player whose wearing flag is `wearerFlag` wearing `item` can matter, by
    // the same rules, counting only what reads that player's flag.
    bool WearingMattersFor(const std::string& item, const std::string& wearerFlag) const;
    // Why an item is not spent (for looking into a run).
    std::string WhyLive(const std::string& item) const;

private:
    // Asked for by a live gimmick (idle toggles of the item not counted, when so told).
    bool Asked(const std::string& item, bool besidesToggles = false) const;
    // Whether an effect list writes this value into the flag.
    bool Written(const EG::FlagID& flag, bool value) const;
    // Notes which flags the component may write.
    void NoteWriter(Platform::Component& component);
    // A comparison of a flag with a value that no writer can change any more.
    bool IsFinal(const EG::FlagEqualGroup& group) const;
    // Compared by no condition, and named by no component but ones of this type.
    bool NamedOnlyBy(const std::string& key, const std::type_info& type) const;
    bool LiveByKind(const EG::BaseGimmick& gimmick) const;
    // Named by no component but the sign boards and the fence.
    bool OpenedOnlyByBoards(const std::string& key) const;
    bool WritesNothingNew(const EG::FlagEqualListGroup& list) const;
    // A plain button whose effects are spent: a sound, a message, a redraw, flags
    // written that hold those values for good; a lock that only refuses; or
    // one that runs only such buttons.
    bool IsSpentButton(const EG::BaseGimmick& gimmick, int depth = 0) const;
    // Under a part that flags hide and that cannot be shown again.
    bool HiddenForGood(const EG::BaseGimmick& gimmick) const;
    // Spent (with `besidesToggles`: places and removals that only toggle it, their flag
    // read by nothing live, not counted among the gimmicks asking for it).
    bool IsSpent(const std::string& item, bool besidesToggles = false) const;
    // The first of `comparers` that is live and to which wearing `item` can matter.
    const EG::BaseGimmick* MattersToAny(const std::string& item, const std::vector<const EG::BaseGimmick*>& comparers) const;
    // The item a place or a removal toggles in and out, where their flag is one pair's
    // alone (named and written by nothing else) and nothing live reads it; empty otherwise.
    std::string ToggledItem(const EG::BaseGimmick& gimmick) const;
    // No live gimmick reads the flag (places and removals reading it count as live).
    bool ReadByNothingLive(const std::string& flag) const;
    // A dial whose value nothing live reads and nothing else names, and whose effects are
    // spent (the unlockers it tries are open for good).
    bool IsIdleDial(const EG::PagerGimmick& dial) const;
    // The flag is written by no effect list and named by no component but ones of `Kind`.
    template <class Kind>
    bool OnlyWorkedBy(const std::string& flag) const;
    // The same for a wall rack (its two winders on one object).
    bool IsIdleRack(const Quince::WallRackGimmick& rack) const;
    // What the gimmick on `object` does besides its own work is spent (see IsSpentButton).
    bool EffectsSpent(const Platform::SceneObject& object, int depth) const;
    // A place and its removal that only move an item in (and out, unless the removal is
    // disabled) and flip their flag, where nothing live reads the flag, nothing else
    // names or writes it, and nothing live but such places asks for the item: using
    // them changes nothing that matters.
    bool IsIdleToggle(const EG::BaseGimmick& gimmick) const;

    std::vector<EG::BaseGimmick*> gimmicks_;
    std::set<std::string> attachFlags_;  // written true by a place
    std::set<std::string> removeFlags_;  // written false by a removal
    std::set<std::string> written_;      // "key=T" / "key=F" written by effect lists and known gimmicks
    std::set<std::string> anyWrite_;     // named by components that may write them any way
    std::set<std::string> effectWritten_;  // "key=T" / "key=F" written by effect lists
    std::multimap<std::string, const EG::BaseGimmick*> readers_;  // flag -> gimmicks comparing it
    static constexpr int kMostNestedToggles = 4;
    mutable int toggleDepth_ = 0;  // toggles asked about while judging one
    static constexpr int kMostNestedReads = 6;
    mutable int readDepth_ = 0;    // flags asked about while judging one's readers
    std::set<const EG::AttachItemGimmick*> holePlaces_;
    std::set<std::string> holeKeeps_;  // items a place of the hole takes but gives no way back
    // The gimmicks that ask for an item when tapped, by item.
    std::multimap<std::string, const EG::BaseGimmick*> askers_;
    std::multimap<std::string, const EG::BaseGimmick*> givers_;  // gimmicks naming an item (or any word)
    std::vector<const EG::ItemMain*> rooms_;
    std::multimap<std::string, const Platform::Component*> namers_;  // word -> component naming it
    std::set<std::string> compared_;                                  // flags some condition reads
    std::map<std::string, std::vector<const EG::AttachItemGimmick*>> heldFlags_;  // "which item" flags
    std::set<std::string> passFlags_;                                 // the hole's passer flags
    std::vector<std::string> wearers_;                       // the players' wearing flags
    std::vector<const EG::BaseGimmick*> wearerComparers_;    // what compares one of them
    std::multimap<std::string, const EG::BaseGimmick*> comparersOf_;  // the same, by wearing flag
    std::map<std::string, std::vector<Platform::SceneObject*>> details_;  // item -> its detail units
};

}  // namespace Solve
