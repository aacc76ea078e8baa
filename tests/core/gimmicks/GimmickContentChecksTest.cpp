/*
 * Builds small rooms with deliberate content mistakes and compares what the content checks report.
 * The checks get the scene as configured: these tests neither initialise the room nor touch a
 * gimmick. Correct references stand beside the wrong ones, so a false alarm fails a test just as a
 * missed mistake does.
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
    // Joins place and message into one text, which lets a whole result be compared at once,
    // including the order of the findings.
    std::vector<std::string> Found(std::vector<Ember::ContentFinding> findings) {
        std::vector<std::string> texts;
        for (const auto& f : findings) texts.push_back(f.where + ": " + f.message);
        return texts;
    }
    // Goes through the room's main object, so Build must have run first.
    Platform::Scene& CurrentScene() { return *main->GetObject()->GetScene(); }
};

// The room's table holds "Input" as a text and "Open" as a boolean. Of the six references set here
// three are wrong, and the result must name these three and no others.
TEST_F(GimmickContentChecksTest, FlagKeysAreCheckedAgainstTheRoomsTable) {
    Build();
    auto* key = Add<QueueInputGimmick>("Main", "QI__Pad_1");
    key->inputFlag.SetID("Input");  // fine: a text
    auto* unlocker = Add<UnlockerGimmick>("Main", "UL__Pad");
    unlocker->unlockFlag.SetID("Input");  // a text read as a boolean
    unlocker->flagEquals.groups.resize(2);
    unlocker->flagEquals.groups[0].type = FlagInputType::ValS;
    unlocker->flagEquals.groups[0].valueStringL = Str("Typo");  // not in the table
    // The type decides which fields are read. ValS has one key, on the left, while FlagS compares
    // two flags, so both sides are keys and the finding names the side that is wrong.
    unlocker->flagEquals.groups[1].type = FlagInputType::FlagS;
    unlocker->flagEquals.groups[1].flagStringL = Str("Input");
    unlocker->flagEquals.groups[1].flagStringR = Str("Open");  // a boolean read as a text
    auto* lock = key->GetObject()->AddComponent<GimmickLock>();
    lock->abortFlagEqualGroup.groups.resize(1);
    lock->abortFlagEqualGroup.groups[0].valueBoolL = Bool("Open");  // fine
    EXPECT_EQ(Found(GimmickContentChecks::FlagKeys(CurrentScene())),
              (std::vector<std::string>{
                  "EscGame/Views/Units/V__Main/UL__Pad#component.unlockFlag: flag key 'Input' holds a text in the "
                  "default table, a boolean is read here",
                  "EscGame/Views/Units/V__Main/UL__Pad#component.flagEquals[0]: flag key 'Typo' is not in the default table",
                  "EscGame/Views/Units/V__Main/UL__Pad#component.flagEquals[1].flagStringR: flag key 'Open' holds a "
                  "boolean in the default table, a text is read here"}));
}

TEST_F(GimmickContentChecksTest, AttachPlacesNeedARespondChildPerUsableItem) {
    Build();
    auto* place = Add<AttachItemGimmick>("Main", "AI__Hook");
    place->usableItems.groups.resize(2);
    place->usableItems.groups[0].itemID.SetID("Key");
    place->usableItems.groups[1].itemID.SetID("Coin");
    // "Key" gets its child and "Coin" deliberately does not, so the first place yields one
    // finding.
    auto* respond = place->GetObject()->CreateChild("RM__Key")->AddComponent<RemoveGimmick>();
    respond->itemObtainGroup.itemID.SetID("Key");
    // A place with no usable items would pass a check per item, as there is nothing to go through;
    // it has a finding of its own.
    Add<AttachItemGimmick>("Main", "AI__Empty");
    auto found = Found(GimmickContentChecks::AttachResponds(CurrentScene()));
    // ASSERT stops the test on a wrong count, since the lines below index both entries.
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
    // The loop crosses a different list at each step: A to B as a pre gimmick, B to C as a post
    // gimmick, C back to A through the lock's abort list. Following fewer lists would miss it.
    a->GetObject()->AddComponent<GimmickPre>()->preGimmicks = {b};
    b->GetObject()->AddComponent<GimmickPost>()->postGimmicks = {c, lamp};
    c->GetObject()->AddComponent<GimmickLock>()->abortGimmicks = {a};
    self->GetObject()->AddComponent<GimmickPost>()->postGimmicks = {self};
    // A chain that passes through visibility only ends there.
    lamp->GetObject()->AddComponent<GimmickPost>()->postGimmicks = {b};
    // The loop of three is listed once, starting at VO__A, and not again from B or C. A gimmick
    // that triggers itself counts as a loop of one, and the way from B through the lamp back to B
    // is not listed.
    EXPECT_EQ(Found(GimmickContentChecks::TriggerCycles(CurrentScene())),
              (std::vector<std::string>{
                  "EscGame/Views/Units/V__Main/VO__A: gimmicks trigger one another in a loop: VO__A -> VO__B -> VO__C -> VO__A",
                  "EscGame/Views/Units/V__Main/VO__Self: gimmicks trigger one another in a loop: VO__Self -> VO__Self"}));
}

}  // namespace
