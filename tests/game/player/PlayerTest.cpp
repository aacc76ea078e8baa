// The room character against a room built in code: putting on and taking off the four
// wearables, refusals and their timer, the first character and the energy drink, the
// raincoat that stays once the pencil is in the sketchbook, and the hint window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/text/ScriptableTextData.h"
#include "app/touch/ETButton.h"
#include "app/viewer/Viewer.h"
#include "core/CoreTestSupport.h"
#include "core/flags/FlagMain.h"
#include "core/hints/HintMain.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/main/EscGameMain.h"
#include "core/main/UnitGetter.h"
#include "core/messages/BaseMessageUI.h"
#include "core/messages/MessageMain.h"
#include "game/flags/DefaultFlag.h"
#include "game/player/LookAnimator.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimation.h"

namespace {

using Platform::SceneObject;
using Quince::Player;

// Puts the room character into a small room and checks what each touch does to the worn flag, the
// visible look, the inventory, the sounds and the message line. Build wires the room and must run
// before anything else in a PlayerRoom test; the test then selects an item, calls TouchPlayer and
// compares the results. LineUI and the recording audio keep what they are given, so the tests can
// read it back. Time passes only through engine frames, which the refusal timer and the look
// animations depend on. The last test drives PlayerAnimation without a player.
struct LineUI : EG::BaseMessageUI {
    void ShowInitMessage() override {}
    void UpdateMessage(const std::string&, const std::string& textEn) override { shown.push_back(textEn); }
    void Reflesh() override {}
    std::vector<std::string> shown;
};

// The order matters: the plain look is first, the refusing look is last, and the wearables stand
// between them in the order of the sounds in Build. RainCoat, for example, is look 2 and its sound
// is number 1.
const char* const kLooks[] = {"Plain", "Glass", "RainCoat", "BannyHat", "EnergyDrink", "Refuse"};

// The pointers are null until Build runs and then refer to the room built last; a test may call
// Build again to get a fresh one.
class PlayerRoom : public ::testing::Test, public CoreTest::CoreFixture {
protected:
    // The character of room 1 or room 2, holding the given items.
    void Build(const std::string& equipmentFlag, std::vector<std::pair<std::string, int>> held) {
        // The scene has the same name for both characters; only the equipment flag passed in tells
        // the first from the second.
        SceneObject* root = NewScene("Room1Scene")->CreateRoot("EscGame");
        main = root->AddComponent<EG::EscGameMain>();
        audio = root->AddComponent<CoreTest::RecordingAudio>();
        root->AddComponent<Quince::DefaultFlag>();
        flags = main->flagMain = root->AddComponent<EG::FlagMain>();

        SceneObject* itemsObject = root->CreateChild("Items");
        items = main->itemMain = itemsObject->AddComponent<EG::ItemMain>();
        // The unit root has to be set before the loop below asks GetUnitRoot for the parent of the
        // units.
        itemsObject->AddComponent<EG::UnitGetter>()->unitRoot = itemsObject->CreateChild("Units");
        // Every item id used by the tests gets a unit, whether the character holds it or not.
        for (const char* id : {"Glass", "RainCoat", "BannyHat", "EnergyDrink", "Key1"})
            items->GetUnitRoot()->CreateChild(std::string("I__") + id)->AddComponent<EG::ItemUnit>();
        // The held items are given as defaults, so they must be listed before main->Init starts
        // the room.
        for (auto& [id, amount] : held) items->defaultItems.groups.emplace_back(id, amount);

        SceneObject* hintsObject = root->CreateChild("Hints");
        auto* hints = hintsObject->AddComponent<EG::HintMain>();
        hintsObject->AddComponent<EG::UnitGetter>()->unitRoot = hintsObject->CreateChild("Units");
        hintWindow = hintsObject->CreateChild("Window")->AddComponent<Ember::Viewer>();
        hintWindow->Init(nullptr);
        hints->hintWindow = hintWindow;
        main->hintMain = hints;

        SceneObject* messageObject = root->CreateChild("Message");
        main->messageMain = messageObject->AddComponent<EG::MessageMain>();
        line = messageObject->AddComponent<LineUI>();
        main->Init();

        SceneObject* figure = root->CreateChild("Player");
        figure->AddComponent<Ember::ETButton>();
        animation = figure->AddComponent<Quince::PlayerAnimation>();
        player = figure->AddComponent<Player>();
        SceneObject* looks = figure->CreateChild("Looks");
        for (const char* name : kLooks) {
            SceneObject* look = looks->CreateChild(name);
            // Each look goes into both lists at the same index, so its animator and its object can
            // be found by one number.
            animation->playerAnimators.push_back(look->AddComponent<Quince::LookAnimator>());
            player->playerEquipments.push_back(look);
        }
        player->audio = audio;
        player->playerAnimation = animation;
        player->playerEquipmentFlagID.SetID(equipmentFlag);
        player->attachPencilInSketchBookFlag.SetID("AttachPencilInSketchBook");
        const char* sounds[] = {"glass", "coat", "hat", "drink"};
        for (const char* sound : sounds)
            player->equipmentAudioIDs.push_back({nullptr, {std::string("sounds/") + sound + ".wav"}, sound});
        // Each text is made from the wearable's own id, so a test can expect "wearing Glass"
        // without knowing its place in the list.
        for (const char* wearable : Player::kWearables) {
            auto text = std::make_shared<Ember::ScriptableTextData>();
            text->items.push_back({});
            text->items.back().SetID("1");
            text->items.back().strEN = std::string("wearing ") + wearable;
            player->equipmentMessages.push_back(text);
        }
        // The player starts last, when the room is running and its looks, sounds, messages and
        // flag ids are filled in.
        player->Init(main);
        // Drops whatever was recorded while the room started, so the tests see the sounds of their
        // own touches only.
        audio->played.clear();
    }

    // Joins the names of all active looks, so two looks showing at once give "Plain+Glass" and
    // fail a comparison with a single name; no active look gives an empty string.
    std::string Shown() const {
        std::string active;
        for (SceneObject* look : player->playerEquipments)
            if (look->ActiveSelf()) active += (active.empty() ? "" : "+") + look->Name();
        return active;
    }
    std::string Worn() { return flags->Read<std::string>(player->playerEquipmentFlagID.GetID()); }
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Frame(1 / 60.f);
    }

    EG::EscGameMain* main = nullptr;
    EG::FlagMain* flags = nullptr;
    EG::ItemMain* items = nullptr;
    Ember::Viewer* hintWindow = nullptr;
    LineUI* line = nullptr;
    CoreTest::RecordingAudio* audio = nullptr;
    Quince::PlayerAnimation* animation = nullptr;
    Player* player = nullptr;
};

TEST_F(PlayerRoom, NothingSelectedOpensTheHintsAndChangesNothingElse) {
    Build("Player1Equipment", {{"Glass", 1}});
    player->TouchPlayer();
    EXPECT_TRUE(hintWindow->IsOn());
    EXPECT_EQ(Shown(), "Plain");
    EXPECT_EQ(Worn(), "");
    EXPECT_EQ(items->GetItemAmount("Glass"), 1);
    EXPECT_TRUE(audio->played.empty());
}

// Each wearable: one of several is put on (look, flag, sound, message); touching again
// gives it back with its sound.
TEST_F(PlayerRoom, EachWearableGoesOnAndComesBack) {
    struct Case { const char* item; const char* look; const char* sound; };
    const Case cases[] = {
        {"Glass", "Glass", "sounds/glass.wav"},
        {"RainCoat", "RainCoat", "sounds/coat.wav"},
        {"BannyHat", "BannyHat", "sounds/hat.wav"},
    };
    // Two of each, so the amount can be followed from 2 to 1 and back to 2; with one, a touch that
    // took the whole stack would look the same.
    Build("Player2Equipment", {{"Glass", 2}, {"RainCoat", 2}, {"BannyHat", 2}});
    for (const Case& c : cases) {
        items->Select(c.item);
        player->TouchPlayer();
        EXPECT_EQ(Worn(), c.item);
        EXPECT_EQ(Shown(), c.look);
        EXPECT_EQ(items->GetItemAmount(c.item), 1) << "exactly one is put on";
        // Comparing the whole list also fails when a sound plays twice or another one joins it.
        EXPECT_EQ(audio->played, std::vector<std::string>{c.sound});
        EXPECT_EQ(line->shown.back(), std::string("wearing ") + c.item);
        audio->played.clear();

        // One piece is still in the inventory, so the selection is dropped to show that the worn
        // item alone decides the next touch.
        items->Deselect();
        player->TouchPlayer();  // taking it off needs no selection
        EXPECT_EQ(Worn(), "");
        EXPECT_EQ(Shown(), "Plain");
        EXPECT_EQ(items->GetItemAmount(c.item), 2);
        EXPECT_EQ(audio->played, std::vector<std::string>{c.sound});
        // With nothing selected and nothing worn this touch would open the hints; taking off comes
        // first.
        EXPECT_FALSE(hintWindow->IsOn());
        audio->played.clear();
    }
}

TEST_F(PlayerRoom, TheSecondCharacterKeepsTheEnergyDrink) {
    Build("Player2Equipment", {{"EnergyDrink", 1}, {"Glass", 1}});
    items->Select("EnergyDrink");
    player->TouchPlayer();
    EXPECT_EQ(Worn(), "EnergyDrink");
    EXPECT_EQ(Shown(), "EnergyDrink");
    EXPECT_EQ(items->GetItemAmount("EnergyDrink"), 0);
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/drink.wav"});
    audio->played.clear();

    items->Select("Glass");
    // The first touch could swap the drink for the glasses and the second could take it off;
    // neither may happen, and the glasses stay in the inventory.
    player->TouchPlayer();
    player->TouchPlayer();
    EXPECT_EQ(Worn(), "EnergyDrink");
    EXPECT_EQ(items->GetItemAmount("EnergyDrink"), 0);
    EXPECT_EQ(items->GetItemAmount("Glass"), 1);
    EXPECT_TRUE(audio->played.empty());
    EXPECT_FALSE(hintWindow->IsOn());
}

// Refused: a key, and the energy drink for the first character. The selection is
// dropped, the refusing look shows for 1.375 s, and the item stays in the inventory.
TEST_F(PlayerRoom, RefusalsShowTheRefusingLookForItsTime) {
    struct Case { const char* flag; const char* item; };
    const Case cases[] = {{"Player1Equipment", "Key1"}, {"Player1Equipment", "EnergyDrink"}, {"Player2Equipment", "Key1"}};
    // A fresh room for each case, so no look, timer or selection is carried over from the one
    // before.
    for (const Case& c : cases) {
        Build(c.flag, {{c.item, 1}});
        items->Select(c.item);
        player->TouchPlayer();
        EXPECT_EQ(items->GetSelectItemId(), "") << c.item;
        EXPECT_EQ(items->GetItemAmount(c.item), 1) << c.item;
        EXPECT_EQ(Worn(), "") << c.item;
        EXPECT_EQ(Shown(), "Refuse") << c.item;
        EXPECT_TRUE(animation->playerAnimators.back()->IsPlaying()) << c.item;
        EXPECT_FALSE(animation->playerAnimators.front()->IsPlaying()) << "only the refusing look plays";
        // 1.375 s is 82.5 frames: after 78 frames the refusing look must still show, and after 6
        // more, 84 in all, it must be gone.
        Wait(1.3f);
        EXPECT_EQ(Shown(), "Refuse") << c.item;
        Wait(0.1f);
        EXPECT_EQ(Shown(), "Plain") << c.item;
    }
}

TEST_F(PlayerRoom, ANewRefusalRestartsTheTimer) {
    Build("Player1Equipment", {{"Key1", 1}});
    items->Select("Key1");
    player->TouchPlayer();
    Wait(1.0f);
    // The first refusal dropped the selection; without selecting again the touch would not be a
    // refusal.
    items->Select("Key1");
    player->TouchPlayer();
    Wait(1.0f);  // 2 s after the first refusal, 1 s after the second
    EXPECT_EQ(Shown(), "Refuse");
    // 1.4 s after the second refusal, just past its 1.375 s.
    Wait(0.4f);
    EXPECT_EQ(Shown(), "Plain");
}

TEST_F(PlayerRoom, RaincoatStaysOnceThePencilIsInTheSketchbook) {
    Build("Player2Equipment", {{"RainCoat", 1}});
    items->Select("RainCoat");
    player->TouchPlayer();
    // Written while the coat is already on, so the next touch is the one that takes it off under
    // the changed rule.
    flags->Write("AttachPencilInSketchBook", true);
    audio->played.clear();
    player->TouchPlayer();
    EXPECT_EQ(Worn(), "");
    // The coat comes off but is not given back: the only one was used up when it was put on, and
    // the amount stays 0.
    EXPECT_EQ(items->GetItemAmount("RainCoat"), 0);
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/coat.wav"});
    EXPECT_EQ(Shown(), "Plain");
}

// The flag decides the look when the room starts (a continued game, or the other room's
// change); a value that is no wearable shows the plain look.
TEST_F(PlayerRoom, TheLookFollowsTheFlag) {
    Build("Player1Equipment", {});
    struct Case { const char* worn; const char* look; };
    const Case cases[] = {{"BannyHat", "BannyHat"}, {"Glass", "Glass"}, {"Hat", "Plain"}, {"", "Plain"}};
    for (const Case& c : cases) {
        // Written straight to the flag, past the player, so the look can change only when
        // SwitchEquipment reads it; the value goes in as a std::string, the type Worn reads.
        flags->Write("Player1Equipment", std::string(c.worn));
        player->SwitchEquipment();
        EXPECT_EQ(Shown(), c.look) << c.worn;
    }
}

TEST_F(PlayerRoom, TooFewLooksFallBackToThePlainOne) {
    Build("Player1Equipment", {{"BannyHat", 1}});
    // The hat's look would be at index 3, past the end of the shortened list. The hat is still put
    // on and the flag says so; only the picture falls back. Shown walks the same shortened list.
    player->playerEquipments.resize(2);  // plain and glasses only
    items->Select("BannyHat");
    player->TouchPlayer();
    EXPECT_EQ(Worn(), "BannyHat");
    EXPECT_EQ(Shown(), "Plain");
}

TEST(PlayerAnimationSwitch, WalkingOnEveryLookRefusalOnTheLastOnly) {
    CoreTest::CoreFixture fixture;
    SceneObject* root = fixture.NewScene()->CreateRoot("Player");
    auto* animation = root->AddComponent<Quince::PlayerAnimation>();
    for (const char* name : {"Plain", "Glass", "Refuse"}) {
        SceneObject* look = root->CreateChild(name);
        // A resting height other than 0 shows that standing returns the look to its own place and
        // not to the origin.
        look->localPosition = {0, -50, 0};
        animation->playerAnimators.push_back(look->AddComponent<Quince::LookAnimator>());
    }
    animation->PlayWalking();
    for (auto* animator : animation->playerAnimators) EXPECT_TRUE(animator->GetBool("isWalking"));
    // 0.1 s, enough for the bob to have lifted the look above its resting height.
    for (int i = 0; i < 6; ++i) fixture.engine.Frame(1 / 60.f);
    EXPECT_GT(animation->playerAnimators[0]->GetObject()->localPosition.y, -50) << "the walking bob moves the look";
    animation->PlayIdol();
    for (auto* animator : animation->playerAnimators) {
        EXPECT_FALSE(animator->GetBool("isWalking"));
        EXPECT_FLOAT_EQ(animator->GetObject()->localPosition.y, -50) << "standing puts the look back";
    }
    animation->PlayRefuse();
    EXPECT_TRUE(animation->playerAnimators.back()->IsPlaying());
    EXPECT_FALSE(animation->playerAnimators.front()->IsPlaying());
    // One second is enough for the shake to end, within the 1.375 s for which the player shows the
    // refusing look.
    for (int i = 0; i < 60; ++i) fixture.engine.Frame(1 / 60.f);
    EXPECT_FALSE(animation->playerAnimators.back()->IsPlaying());
    EXPECT_NEAR(animation->playerAnimators.back()->GetObject()->localEuler.z, 0, 1e-3) << "the shake ends upright";
}

}  // namespace
