/*
 * Checks the gimmicks that move items between the inventory and the scene, and the unlocker that
 * is tied to views. An attach slot and its removable children share the Attach flag: placing an
 * item sets it and shows the matching child, and taking the item off clears it and gives the item
 * back. Tests act through Touch, item selection and view moves, then compare amounts, flags,
 * active objects and sounds.
 */
#include <gtest/gtest.h>

#include "core/gimmicks/AttachItemGimmick.h"
#include "core/gimmicks/ItemObtainGimmick.h"
#include "core/gimmicks/RemoveGimmick.h"
#include "core/gimmicks/UnlockerGimmick.h"
#include "core/gimmicks/GimmickRoom.h"
#include "platform/log/Log.h"

using namespace EG;
using namespace GimmickTest;

namespace {

class ItemGimmicksTest : public ::testing::Test, public GimmickRoom {
protected:
    // AI__Slot on Desk taking Key or Coin (both used up), with a respond child per item
    // (or only for the listed ones); the children give their item back.
    AttachItemGimmick* Slot(std::vector<std::string> usable, std::vector<std::string> responds) {
        AttachItemGimmick* slot = Add<AttachItemGimmick>("Desk", "AI__Slot");
        // Attach says whether the place is taken, and ItemIn holds the ID of the item in it, such
        // as "Key". Both are needed to show the right child again after a reload.
        slot->attachFlag.SetID("Attach");
        slot->multipleAttachFlag.SetID("ItemIn");
        slot->attachAudio.clip.path = "sounds/attach.wav";
        slot->notMatchMessage = Text("does not fit");
        for (const std::string& id : usable) {
            ItemUseGroup use;
            use.itemID.SetID(id);
            // Placing the item uses it up: one Key held becomes none until it is taken off again.
            use.postUseAction = UseItemType::Discard;
            slot->usableItems.groups.push_back(use);
        }
        for (const std::string& id : responds) {
            // The child's name is built from the item ID, and Shown and Respond look it up the
            // same way. They may only be asked for IDs listed in responds.
            auto* remove = slot->GetObject()->CreateChild("RM__" + id)->AddComponent<RemoveGimmick>();
            remove->attachFlag.SetID("Attach");
            remove->obtainItem = true;
            remove->itemObtainGroup.itemID.SetID(id);
            // GetKey or GetCoin remembers that the item was found once. It decides which of the
            // two sounds a take-off plays.
            remove->itemObtainFlag.SetID("Get" + id);
            remove->removeAudio.clip.path = "sounds/remove.wav";
        }
        return slot;
    }
    bool Shown(AttachItemGimmick* slot, const std::string& id) const {
        return slot->GetObject()->FindChild("RM__" + id)->ActiveSelf();
    }
    RemoveGimmick* Respond(AttachItemGimmick* slot, const std::string& id) const {
        return slot->GetObject()->FindChild("RM__" + id)->GetComponent<RemoveGimmick>();
    }
};

TEST_F(ItemGimmicksTest, PickingUpGivesAllItemsWithOneSoundAndStaysGone) {
    Build();
    auto* pick = Add<ItemObtainGimmick>("Main", "IO__Key");
    pick->obtainFlag.SetID("GetKey");
    pick->obtainItems.groups = {{"Key", 1}, {"Coin", 2}};
    Platform::SceneObject* shadow = View("Main")->CreateChild("Shadow");
    // Further objects listed here disappear together with the pickup.
    pick->targetObjs = {shadow};
    Init();
    pick->Touch();
    EXPECT_EQ(items->GetItemAmount("Key"), 1);
    EXPECT_EQ(items->GetItemAmount("Coin"), 2);
    // Two kinds of item and three pieces in all still make one sound.
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/obtain.wav"});
    EXPECT_TRUE(flags->Read("GetKey"));
    // Leaving and coming back brings the view up to date again, so the checks below show that the
    // pickup stays hidden because of its flag.
    Move("Desk");
    Move("Main");
    EXPECT_FALSE(pick->GetObject()->ActiveSelf());
    EXPECT_FALSE(shadow->ActiveSelf());
}

TEST_F(ItemGimmicksTest, AttachShowsTheItemsChildAndRemovingSoundsObtainFirstThenRemove) {
    Build();
    AttachItemGimmick* slot = Slot({"Key", "Coin"}, {"Key", "Coin"});
    Init();
    Move("Desk");
    EXPECT_FALSE(Shown(slot, "Key"));
    EXPECT_FALSE(Shown(slot, "Coin"));

    // Giving the item this way adds no sound: the list checked below holds only the attach sound.
    items->Obtain("Key", 1, false, false);
    // The slot takes whichever item is selected, so holding the item is not enough.
    items->Select("Key");
    slot->Touch();
    EXPECT_EQ(items->GetItemAmount("Key"), 0);
    EXPECT_TRUE(flags->Read("Attach"));
    EXPECT_EQ(flags->Read<std::string>("ItemIn"), "Key");
    EXPECT_TRUE(Shown(slot, "Key"));
    EXPECT_FALSE(Shown(slot, "Coin"));
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/attach.wav"});
    slot->Touch();  // the place is taken
    EXPECT_EQ(audio->played.size(), 1u);

    audio->played.clear();
    // The Key was handed over directly, not found, so GetKey is still false at this point.
    Respond(slot, "Key")->Touch();  // first take-off: found, with the obtain sound
    EXPECT_EQ(items->GetItemAmount("Key"), 1);
    EXPECT_FALSE(flags->Read("Attach"));
    EXPECT_FALSE(Shown(slot, "Key"));
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/obtain.wav"});

    // The Key goes back into the slot, now with GetKey already set, and the sound list is cleared
    // so that only the second take-off is heard.
    items->Select("Key");
    slot->Touch();
    audio->played.clear();
    Respond(slot, "Key")->Touch();  // later take-offs: the remove sound
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/remove.wav"});
    EXPECT_EQ(items->GetItemAmount("Key"), 1);

    // This leaves Coin in the slot, the state that the continued room below has to restore from
    // Attach and ItemIn.
    items->Obtain("Coin", 1, false, false);
    items->Select("Coin");
    slot->Touch();
    EXPECT_TRUE(Shown(slot, "Coin"));

    Build(true);  // after a reload Sync shows the same child
    // The slot must be wired exactly as before, and the old pointer replaced, since the first room
    // is gone.
    slot = Slot({"Key", "Coin"}, {"Key", "Coin"});
    Init();
    // The continued room opens in the view where the player stopped, not in the default view Main.
    EXPECT_EQ(views->GetViewIDs().item1, "Desk");
    EXPECT_TRUE(Shown(slot, "Coin"));
    EXPECT_FALSE(Shown(slot, "Key"));
}

TEST_F(ItemGimmicksTest, AFittingItemWithoutItsChildIsRefusedAndKept) {
    Build();
    // Gem is usable but has no child to show it, so accepting it would make it vanish from the
    // inventory with nothing on screen.
    AttachItemGimmick* slot = Slot({"Key", "Gem"}, {"Key"});
    Init();
    items->Obtain("Gem", 1, false, false);
    items->Select("Gem");
    Platform::LogCapture log;
    slot->Touch();
    slot->Touch();
    EXPECT_EQ(items->GetItemAmount("Gem"), 1);
    EXPECT_FALSE(flags->Read("Attach"));
    EXPECT_EQ(g_journal, (std::vector<std::string>{"message does not fit", "message does not fit"}));
    // The player gets the message on both touches, while the log entry about the missing child
    // appears once.
    EXPECT_EQ(log.Count("Gem の子オブジェクト"), 1);
}

TEST_F(ItemGimmicksTest, DisabledRemoveDoesNothing) {
    Build();
    auto* remove = Add<RemoveGimmick>("Main", "RM__Lamp");
    remove->attachFlag.SetID("Attach");
    remove->disableGimmick = true;
    remove->removeAudio.clip.path = "sounds/remove.wav";
    Init();
    // With Attach set, an enabled RemoveGimmick would clear the flag and play its sound when
    // touched, as in the slot test. That gives the two last checks something to catch.
    flags->Write("Attach", true);
    Move("Desk");
    Move("Main");
    EXPECT_TRUE(remove->GetObject()->ActiveSelf());
    remove->Touch();
    EXPECT_TRUE(flags->Read("Attach"));
    EXPECT_TRUE(audio->played.empty());
}

TEST_F(ItemGimmicksTest, UnlockerOpensOnlyFromItsKeyView) {
    Build();
    auto* unlocker = Add<UnlockerGimmick>("Desk", "UL__Box");
    unlocker->unlockFlag.SetID("Unlock");
    // One matching view is enough: the test opens the unlocker from Desk and never visits Door. No
    // flag conditions are set, so the view alone decides.
    unlocker->viewIDs = {ViewID("Door", ViewIDType::R), ViewID("Desk", ViewIDType::R)};
    Init();
    unlocker->DoGimmick();  // from Main
    EXPECT_FALSE(flags->Read("Unlock"));
    Move("Desk");
    // The object stays hidden while locked, even in an allowed view, and appears once the flag is
    // set.
    EXPECT_FALSE(unlocker->GetObject()->ActiveSelf());
    unlocker->DoGimmick();
    EXPECT_TRUE(flags->Read("Unlock"));
    EXPECT_TRUE(unlocker->GetObject()->ActiveSelf());
}

}  // namespace
