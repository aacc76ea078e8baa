/*
 * Builds rooms with deliberately faulty gimmicks and compares the findings of two content checks
 * with the expected texts. The rooms are built but not initialised, so the checks work from the
 * placed components and their lists alone.
 */
#include <gtest/gtest.h>

#include "core/gimmicks/AttachItemGimmick.h"
#include "core/gimmicks/FlagActiveGimmick.h"
#include "core/gimmicks/GimmickContentChecks.h"
#include "core/gimmicks/GimmickLock.h"
#include "core/gimmicks/GimmickPost.h"
#include "core/gimmicks/GimmickPre.h"
#include "core/gimmicks/QueueInputGimmick.h"
#include "core/gimmicks/RemoveGimmick.h"
#include "core/gimmicks/UnlockerGimmick.h"
#include "core/gimmicks/VoidGimmick.h"
#include "core/gimmicks/GimmickRoom.h"

using namespace EG;
using namespace GimmickTest;

namespace {

class GimmickContentChecksTest : public ::testing::Test, public GimmickRoom {
protected:
    // Joins place and message as "where: message" and keeps the order, so tests can index the
    // result or compare it whole.
    std::vector<std::string> Found(std::vector<Ember::ContentFinding> findings) {
        std::vector<std::string> texts;
        for (const auto& f : findings) texts.push_back(f.where + ": " + f.message);
        return texts;
    }
    // Needs Build first, since main is null until then.
    Platform::Scene& CurrentScene() { return *main->GetObject()->GetScene(); }
};

TEST_F(GimmickContentChecksTest, AttachPlacesNeedARespondChildPerUsableItem) {
    Build();
    auto* place = Add<AttachItemGimmick>("Main", "AI__Hook");
    // Two usable items but one child: Key is answered by the RemoveGimmick below, Coin by nothing,
    // which makes exactly one finding for this place.
    place->usableItems.groups.resize(2);
    place->usableItems.groups[0].itemID.SetID("Key");
    place->usableItems.groups[1].itemID.SetID("Coin");
    auto* respond = place->GetObject()->CreateChild("RM__Key")->AddComponent<RemoveGimmick>();
    respond->itemObtainGroup.itemID.SetID("Key");
    // Left without groups to trigger the other message, so the total is two.
    Add<AttachItemGimmick>("Main", "AI__Empty");
    auto found = Found(GimmickContentChecks::AttachResponds(CurrentScene()));
    // An assert, because the lines below index both entries and must not run on a shorter list.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].find("AI__Hook#component.usableItems: usable item 'Coin' has no child"), std::string::npos);
    EXPECT_NE(found[1].find("AI__Empty#component.usableItems: the attach place has no usable items"), std::string::npos);
}

TEST_F(GimmickContentChecksTest, TriggerLoopsAreFoundOnceThroughEveryList) {
    Build();
    auto* a = Add<VoidGimmick>("Main", "VO__A");
    auto* b = Add<VoidGimmick>("Main", "VO__B");
    auto* c = Add<VoidGimmick>("Main", "VO__C");
    auto* self = Add<VoidGimmick>("Main", "VO__Self");
    auto* lamp = Add<FlagActiveGimmick>("Main", "FA_S__Lamp");
    // The loop is spread over three kinds of list: A reaches B through a pre list, B reaches C
    // through a post list, and C reaches A through an abort list. Following just one kind would
    // miss it.
    a->GetObject()->AddComponent<GimmickPre>()->preGimmicks = {b};
    // lamp sits in this list and later lists B in return, so B -> lamp -> B would be a third loop
    // if lamp passed triggers on like the others.
    b->GetObject()->AddComponent<GimmickPost>()->postGimmicks = {c, lamp};
    c->GetObject()->AddComponent<GimmickLock>()->abortGimmicks = {a};
    self->GetObject()->AddComponent<GimmickPost>()->postGimmicks = {self};
    // A chain that passes through visibility only ends there.
    lamp->GetObject()->AddComponent<GimmickPost>()->postGimmicks = {b};
    // The three-part loop could be entered at A, B or C but is listed once, starting from A. The
    // whole-list comparison also proves that nothing is reported for lamp.
    EXPECT_EQ(Found(GimmickContentChecks::TriggerCycles(CurrentScene())),
              (std::vector<std::string>{
                  "EscGame/Views/Units/V__Main/VO__A: gimmicks trigger one another in a loop: VO__A -> VO__B -> VO__C -> VO__A",
                  "EscGame/Views/Units/V__Main/VO__Self: gimmicks trigger one another in a loop: VO__Self -> VO__Self"}));
}

}  // namespace
