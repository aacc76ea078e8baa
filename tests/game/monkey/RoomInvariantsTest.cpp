#include <gtest/gtest.h>

#include "core/CoreTestSupport.h"
#include "core/flags/FlagMain.h"
#include "core/items/DefaultItemListUI.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameToucher.h"
#include "core/main/UnitGetter.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewScreenUI.h"
#include "core/views/ViewUnit.h"
#include "game/monkey/RoomInvariants.h"
#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"

using namespace EG;
using Platform::SceneObject;
using Quince::RoomInvariants;

namespace {

// A room with two views, one item and a touch switch over a hit tester and a group.
class RoomInvariantsTest : public ::testing::Test, public CoreTest::CoreFixture {
protected:
    RoomInvariantsTest() {
        SceneObject* root = NewScene("Room1Scene")->CreateRoot("EscGame");
        main = root->AddComponent<EscGameMain>();
        root->AddComponent<CoreTest::RecordingAudio>();
        CoreTest::FillDefaults(*root->AddComponent<ContentDefaultFlag>());
        main->flagMain = root->AddComponent<FlagMain>();
        toucher = root->AddComponent<GameToucher>();
        tester = root->AddComponent<Platform::HitTester>();
        group = root->AddComponent<Platform::Group>();
        toucher->targetGraphicHitTesters = {tester};
        toucher->targetUIGroups = {group};

        SceneObject* views = root->CreateChild("Views");
        main->viewMain = views->AddComponent<ViewMain>();
        views->AddComponent<UnitGetter>()->unitRoot = views->CreateChild("Units");
        views->AddComponent<ViewScreenUI>();
        main->viewMain->defaultView.SetID("Main");
        for (const char* id : {"Main", "Door"})
            main->viewMain->GetUnitRoot()->CreateChild(std::string("V__") + id)->AddComponent<ViewUnit>();

        SceneObject* items = root->CreateChild("Items");
        main->itemMain = items->AddComponent<ItemMain>();
        items->AddComponent<UnitGetter>()->unitRoot = items->CreateChild("Units");
        items->AddComponent<DefaultItemListUI>();
        main->itemMain->GetUnitRoot()->CreateChild("I__Key")->AddComponent<ItemUnit>();
        main->Init();
    }

    SceneObject* View(const std::string& id) { return main->viewMain->GetUnit(id)->GetObject(); }

    EscGameMain* main = nullptr;
    GameToucher* toucher = nullptr;
    Platform::HitTester* tester = nullptr;
    Platform::Group* group = nullptr;
};

TEST_F(RoomInvariantsTest, AStartedRoomHolds) {
    EXPECT_EQ(RoomInvariants::Check(engine, true), "");
    main->itemMain->ObtainSilent("Key", 2);
    main->itemMain->Select("Key");
    main->viewMain->MoveViewTo("Door");
    EXPECT_EQ(RoomInvariants::Check(engine, true), "");
    main->itemMain->Discard("Key", 2);  // the selection goes with the item
    EXPECT_EQ(RoomInvariants::Check(engine, true), "");
}

TEST_F(RoomInvariantsTest, AHiddenCurrentViewIsWrongAlways) {
    View("Main")->SetActive(false);
    EXPECT_NE(RoomInvariants::Check(engine, false).find("the current view Main is not active"), std::string::npos);
}

TEST_F(RoomInvariantsTest, ASecondShownViewIsWrongOnlyOnceTheSequencesEnd) {
    View("Door")->SetActive(true);  // as in the middle of a slide
    EXPECT_EQ(RoomInvariants::Check(engine, false), "");
    EXPECT_NE(RoomInvariants::Check(engine, true).find("view V__Door is active besides the current view Main"),
              std::string::npos);
}

TEST_F(RoomInvariantsTest, BlockedTouchIsWrongOnlyOnceTheSequencesEnd) {
    toucher->DisableTouch(false);
    EXPECT_EQ(RoomInvariants::Check(engine, false), "");
    EXPECT_NE(RoomInvariants::Check(engine, true).find("room touch left blocked"), std::string::npos);
    tester->SetOn(true);  // the group alone still lets hits pass
    EXPECT_NE(RoomInvariants::Check(engine, true).find("lets hits pass"), std::string::npos);
    toucher->EnableTouch();
    EXPECT_EQ(RoomInvariants::Check(engine, true), "");
}

}  // namespace
