/*
 * Looks through every loaded scene for a room or scene toucher in a state that play should not
 * leave behind, and returns the first broken rule as text, or an empty string when all hold. Check
 * gathers the parts of a scene in one walk, then tests each initialised room's views, inventory
 * and touch, and after them the scene touchers. The current view and the inventory must be right
 * on every frame; the rules on other views and on blocked touch wait until the game has settled,
 * since a transition may break them for a while.
 */
#include "testkit/game/RoomInvariants.h"

#include <algorithm>
#include <vector>

#include "app/scene/SceneToucher.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameToucher.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewUnit.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"

namespace Quince {
namespace {

// The missing view is ruled out first because the later tests use it. The current view must be
// active even in the middle of a transition.
std::string CheckViews(const EG::ViewMain& views, bool settled) {
    EG::ViewUnit* current = views.GetCurrentView();
    if (!current) return "no current view (the view store names '" + views.GetViewIDs().item1 + "')";
    if (!current->GetObject()->ActiveSelf())
        return "the current view " + views.GetViewIDs().item1 + " is not active";
    if (!settled) return {};
    // ActiveSelf is the object's own flag, so a view left on is reported even if a parent hides
    // it.
    for (EG::ViewUnit* unit : views.GetUnits())
        if (unit != current && unit->GetObject()->ActiveSelf())
            return "view " + unit->GetObject()->Name() + " is active besides the current view " +
                   views.GetViewIDs().item1;
    return {};
}

// A template because it needs only the three lists, which both kinds of toucher have under the
// same names. Empty entries are passed over.
template <class Toucher> std::string TouchBlocked(const Toucher& toucher, const std::string& what) {
    for (const auto* testers : {&toucher.targetGraphicHitTesters, &toucher.targetPhysicsHitTesters})
        for (Platform::HitTester* tester : *testers)
            if (tester && !tester->IsOn())
                return what + " left blocked: hit tester on " + tester->GetObject()->Path() + " is off";
    // The sense is easy to misread: a group takes touches while blocksHits is true, so false is
    // the blocked state here.
    for (Platform::Group* group : toucher.targetUIGroups)
        if (group && !group->blocksHits)
            return what + " left blocked: group on " + group->GetObject()->Path() + " lets hits pass";
    return {};
}

// The rooms and scene touchers of one scene, inactive objects included, gathered in
// one walk that copies nothing (it runs every frame of a long soak).
struct SceneParts {
    // Borrowed pointers, good only for the check that gathered them; a later frame may destroy the
    // components.
    std::vector<EG::EscGameMain*> rooms;
    std::vector<Ember::SceneToucher*> touchers;
};

// Goes depth first, an object's own components before its children, so the first problem reported
// follows the order of the scene tree.
void Gather(const Platform::SceneObject& object, SceneParts& parts) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Platform::Component* component = object.ComponentAt(i);
        if (auto* room = dynamic_cast<EG::EscGameMain*>(component))
            parts.rooms.push_back(room);
        else if (auto* toucher = dynamic_cast<Ember::SceneToucher*>(component))
            parts.touchers.push_back(toucher);
    }
    for (int i = 0; i < object.ChildCount(); ++i) Gather(*object.Child(i), parts);
}

}  // namespace

// The rules work together: equal counts, an amount for each listed item and no repeats mean that
// the amounts hold nothing unlisted. With the list {a, a} and amounts for a and b, the counts
// agree and each lookup succeeds, so only the repeat test finds the mistake.
std::string RoomInvariants::CheckInventory(const std::vector<EG::ItemUnit*>& list, const EG::ItemUnitAmounts& amounts,
                                           const std::string& selected) {
    if (static_cast<int>(list.size()) != static_cast<int>(amounts.Count()))
        return "the inventory lists " + std::to_string(list.size()) + " items but holds amounts of " +
               std::to_string(amounts.Count());
    // No selection is valid, so it counts as listed from the start.
    bool selectionListed = selected.empty();
    for (size_t i = 0; i < list.size(); ++i) {
        // Must come before the id is read from the item.
        if (!list[i]) return "the inventory lists a missing item";
        const std::string id = list[i]->GetUnitID();
        const int32_t* amount = amounts.Find(list[i]);
        if (!amount) return "the inventory lists " + id + " without an amount";
        if (*amount < 1) return "the inventory holds " + std::to_string(*amount) + " of " + id;
        // Searches only the entries before this one and compares pointers, not ids: for {a, b, a}
        // it reports at index 2.
        if (std::find(list.begin(), list.begin() + static_cast<long>(i), list[i]) != list.begin() + static_cast<long>(i))
            return "the inventory lists " + id + " twice";
        if (id == selected) selectionListed = true;
    }
    if (!selectionListed) return "the selected item " + selected + " is not held";
    return {};
}

std::string RoomInvariants::CheckTouch(const EG::GameToucher& toucher) { return TouchBlocked(toucher, "room touch"); }

std::string RoomInvariants::CheckTouch(const Ember::SceneToucher& toucher) { return TouchBlocked(toucher, "scene touch"); }

std::string RoomInvariants::Check(Platform::Engine& engine, bool settled) {
    for (Platform::Scene* scene : engine.Scenes().Scenes()) {
        SceneParts parts;
        for (Platform::SceneObject* root : scene->Roots()) Gather(*root, parts);
        for (EG::EscGameMain* room : parts.rooms) {
            // A room is skipped whole until its init is done, as its parts need not be in place
            // before that.
            if (!room->DidInit()) continue;
            const std::string where = scene->Name() + " (" + room->GetObject()->Path() + "): ";
            std::string wrong;
            if (EG::ViewMain* views = room->GetViewMain()) wrong = CheckViews(*views, settled);
            // Each later test runs only if the earlier ones passed, so the message names the first
            // problem. A room without one of these parts skips that test.
            if (wrong.empty())
                if (EG::ItemMain* items = room->GetItemMain())
                    wrong = CheckInventory(items->GetOwnItems(), items->GetItemList(), items->GetSelectItemId());
            if (wrong.empty() && settled)
                if (EG::GameToucher* toucher = room->GetGameToucher()) wrong = TouchBlocked(*toucher, "room touch");
            if (!wrong.empty()) return where + wrong;
        }
        // Moves on to the next scene rather than ending the check: the rooms of the remaining
        // scenes are still tested on an unsettled frame.
        if (!settled) continue;
        for (Ember::SceneToucher* toucher : parts.touchers) {
            std::string wrong = TouchBlocked(*toucher, "scene touch");
            if (!wrong.empty()) return scene->Name() + ": " + wrong;
        }
    }
    return {};
}

}  // namespace Quince
