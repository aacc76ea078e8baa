/*
 * Brings the game to a chosen story checkpoint by replaying a table of stages. ContinueGame turns
 * the savePoint label into a count, and Apply then runs that many stages in order, writing flags
 * to one flag store and giving items to, or taking them from, each room's ItemMain. Stages build
 * on each other, since later ones discard what earlier ones gave. Sync is a separate step for
 * afterwards, when flags and items are in place. The label list and the stage table are tied
 * together by index alone.
 */
#include "game/debug/DebugContinue.h"

#include <algorithm>

#include "app/scene/MonoEx.h"
#include "core/flags/FlagMain.h"
#include "core/items/ItemMain.h"
#include "core/main/EscGameMain.h"
#include "core/main/Sync.h"
#include "game/room/RoomSceneInit.h"
#include "platform/content/TypeBuilder.h"
#include "platform/log/Log.h"

namespace Quince {
namespace {

// Selects the ItemMain a step acts on. Apply tests for R1 and sends any other value to room 2's
// items, so a further room would need a change there too.
enum class Room { R1, R2 };
enum class Give { Obtain, Discard };

struct ItemStep {
    Room room;
    Give give;
    const char* itemID;
    // Left out by rows that move a single piece. The coins show the sums: stage 3 gives room 1 one
    // coin, stage 8 gives two more, and stage 9 discards 3.
    int amount = 1;
};

// A flag whose value is text even when it looks like a number: "6" is written as a string, not as
// an integer.
struct TextFlag {
    const char* key;
    const char* value;
};

// Apply works through the lists in the order of the members, so a key placed in both setTrue and
// setFalse would end as false. An empty list is simply skipped.
struct Stage {
    std::vector<const char*> setTrue;
    std::vector<const char*> setFalse;
    std::vector<TextFlag> texts;
    // Moving an item between rooms takes two steps, as with the Crank in stage 5: Discard in R1,
    // then Obtain in R2.
    std::vector<ItemStep> items;
};

using enum Room;
using enum Give;

// Stage k (1-based) is kStages[k - 1]; its label is savePointList9[k].
const std::vector<Stage> kStages = {
    {{"GetKey1", "GetScratchCard", "GetCrank", "GetPencil", "GetDriverPlus", "UnlockDriverPlusBox",
      "UnlockRemoveAllScrewPlus", "RemovePictureL", "Room2LampOn", "FirstRoomLampOn"},
     {"AttachScrewOnPictureS1", "AttachScrewOnPictureS2", "AttachScrewOnPictureS3"},
     {{"PagerPictureS1", "6"}, {"PagerPictureS2", "3"}, {"PagerPictureS3", "5"}},
     {{R1, Obtain, "DriverPlus"}, {R1, Obtain, "ScratchCard"}, {R1, Obtain, "Crank"}, {R1, Obtain, "Pencil"}}},
    {{"GetKey2", "GetJigsawPiece1", "GetSketchBook", "UnlockColorDialBox", "GetJigsawPiece2", "UnlockRefrigeratorDoor",
      "RemoveRefrigeratorKey", "Push10SwitchBox3", "Push10SwitchBox6", "Push10SwitchBox7", "Push10SwitchBox10",
      "Unlock10SwitchBox", "GetJigsawPiece3", "AttachJigsawHole1", "AttachJigsawHole2", "AttachJigsawHole3",
      "UnlockJigsawPicture", "GetDriverMinus", "MoveHoleObstacle", "OpenConnectionHole", "FindConnectionHole"},
     {"AttachHoleObstacleScrew"},
     {{"PagerColorDial1", "2"}, {"PagerColorDial2", "6"}, {"PagerColorDial3", "3"},
      {"ItemInJigsawHole1", "JigsawPiece1"}, {"ItemInJigsawHole2", "JigsawPiece2"}, {"ItemInJigsawHole3", "JigsawPiece3"}},
     {{R2, Obtain, "DriverMinus"}, {R2, Obtain, "SketchBook"}}},
    {{"GetBingoCard", "GetRainCoat", "GetCoin", "ScratchCard", "UnlockGridDrawer"},
     {"AttachRoom1MinusScrew1", "AttachRoom1MinusScrew2", "AttachRoom2PlusScrew"},
     {},
     {{R1, Obtain, "BingoCard"}, {R1, Obtain, "Coin"}, {R2, Obtain, "RainCoat"}}},
    {{"GetKey3", "UnlockHexBarBox", "GetHexBar", "SetHexBar", "SharpenPencil", "BreakBalloon1", "BreakBalloon2",
      "BreakBalloon3", "GetBattery", "AttachPencilInSketchBook", "OpenTestTubeBox", "GetGlass", "LookBookNote",
      "UnlockRemoconBox", "GetRemocon", "AttachBatteryInRemocon", "AirconOn", "AirconOnFirst", "GetKey4",
      "UnlockHammerBox", "GetHammer", "BreakHole"},
     {},
     {{"TestTube1", "1"}, {"TestTube2", "3"}, {"TestTube3", "2"}, {"TestTube4", "4"},
      {"PagerRemoconBoxDial1", "8"}, {"PagerRemoconBoxDial2", "9"}, {"PagerRemoconBoxDial3", "6"}},
     {{R1, Obtain, "Hammer"}, {R1, Obtain, "Glass"}, {R1, Obtain, "Remocon"}, {R2, Obtain, "Pencil"},
      {R1, Discard, "DriverPlus"}, {R2, Discard, "DriverMinus"}, {R1, Discard, "BingoCard"},
      {R1, Discard, "ScratchCard"}, {R1, Discard, "Pencil"}, {R2, Discard, "RainCoat"}}},
    {{"Aircon2On", "BreakMirror", "GetTreasureBox", "UnlockRemoveAllWallRackScrew", "GetMatchBox", "MeltCandle1",
      "MeltCandle2", "MeltCandle3", "UnlockTreasureBox", "GetBannyHat"},
     {"AttachScrewWallRack1", "AttachScrewWallRack2", "AttachScrewWallRack3"},
     {{"WallRack1", "0"}, {"WallRack2", "2"}, {"WallRack3", "1"}},
     {{R1, Obtain, "BannyHat"}, {R1, Discard, "Remocon"}, {R2, Discard, "Pencil"}, {R2, Discard, "SketchBook"},
      {R1, Discard, "Hammer"}, {R1, Discard, "Crank"}, {R2, Obtain, "Hammer"}, {R2, Obtain, "Remocon"},
      {R2, Obtain, "Crank"}}},
    {{"OpenWoodBox", "GetPCCord", "AttachPCCord", "GetTray", "PourWaterInTray", "FreezeTray", "GetFreezeKey",
      "UnlockSafeBox", "GetSpecimen", "AttachSpecimen", "AttachBatteryCircleDial", "UnlockCircleDialBox"},
     {"AttachScrewWoodBox1", "AttachScrewWoodBox2", "AttachScrewWoodBox3", "AttachScrewWoodBox4"},
     {},
     {}},
    {{"GetScissors", "GetCheese", "AttachCheeseOnFloor", "CheeseEaten", "EscapeRat", "GetKey5", "UnlockRoom1Door",
      "FirstEscape"},
     {"AttachBoxRibbon"},
     {},
     {}},
    {{"FindRoom2Door", "OpenFence", "GetKey6", "GetBar", "OpenHole", "GetDoorKnob", "AttachDoorKnob",
      "TurnTheDoorKnob", "ViewMoveKeyStock", "UnlockKeyStock", "GetJewel", "RemoveBlackBoard", "OpenGrid",
      "GetTestTube", "AttachTestTube", "UnlockCoinBox", "GetCoin2", "AttachJewel", "GetCoin3"},
     {"AttachWoods", "AttachNailBlackBoard1", "AttachNailBlackBoard2", "AttachNailTestTube1", "AttachNailTestTube2"},
     {{"PagerKeyStock1", "2"}, {"PagerKeyStock2", "3"}, {"PagerKeyStock3", "6"}, {"PagerKeyStock4", "8"},
      {"PagerCoinBox1", "0"}, {"PagerCoinBox2", "1"}, {"PagerCoinBox3", "2"}, {"PagerCoinBox4", "3"},
      {"TestTube2_1", "3"}, {"TestTube2_2", "4"}, {"TestTube2_3", "1"}, {"TestTube2_4", "2"}},
     {{R1, Obtain, "Bar"}, {R1, Obtain, "Coin", 2}}},
    {{"UnlockVendingMachine", "GetEnergyDrink"},
     {},
     {{"InsertCoins", "3"}},
     {{R1, Discard, "Coin", 3}, {R2, Obtain, "EnergyDrink"}}},
};

// The room's game root, found through its initialiser (the room scenes are named
// "Room1Scene" and "Room2Scene").
EG::EscGameMain* RoomGame(bool room1) {
    // The first initialiser whose answer matches wins. Asking with false therefore means "not room
    // 1", which is room 2 while the two rooms are the scenes loaded.
    for (RoomSceneInit* room : Ember::MonoEx<RoomSceneInit>::FindAll())
        if (room->IsRoom1Scene() == room1) return room->GetEGMain();
    // A room that is not loaded gives null; RoomItems and Sync both test for it.
    return nullptr;
}

EG::ItemMain* RoomItems(bool room1) {
    EG::EscGameMain* game = RoomGame(room1);
    return game ? game->GetItemMain() : nullptr;
}

void Apply(const Stage& stage, EG::FlagMain& flags, EG::ItemMain* items1, EG::ItemMain* items2) {
    for (const char* key : stage.setTrue) flags.Write(key, true);
    for (const char* key : stage.setFalse) flags.Write(key, false);
    // The std::string is built explicitly because a bare const char* converts to bool in
    // preference to std::string when overloads of both kinds are offered, and Write is given bools
    // above.
    for (const TextFlag& text : stage.texts) flags.Write(text.key, std::string(text.value));
    for (const ItemStep& step : stage.items) {
        EG::ItemMain* items = step.room == R1 ? items1 : items2;
        // Skips this step only: flags already written stay, and steps for the other room still
        // run.
        if (!items) continue;
        if (step.give == Obtain) {
            items->Obtain(step.itemID, step.amount, /*isAgain=*/true, /*playSound=*/false);
        } else {
            items->Discard(step.itemID, step.amount);
        }
    }
}

}  // namespace

// The position of a label is its stage count: entry 0 applies nothing and entry 3 applies
// kStages[0] to kStages[2]. A label added without its stage would make ContinueGame index past the
// table. Entry 0 must also stay equal to kFromStart, or the default savePoint would count as
// unknown and ask for every stage.
const std::vector<std::string> DebugContinue::savePointList9 = {
    "最初から",
    "〜隣の部屋の照明をつけるまで",
    "〜穴開通まで",
    "〜5×5の棚解除まで",
    "〜穴を壊して大きくするまで",
    "〜コスプレをゲットするまで",
    "〜レーダーチャートの箱を解除するまで",
    "〜白ネコ脱出まで",
    "〜300円集めるまで",
    "〜2人で脱出まで",
};

int DebugContinue::StagesFor(const std::string& label) {
    auto found = std::find(savePointList9.begin(), savePointList9.end(), label);
    // The comparison is exact, so a misspelt or empty label runs the whole table, not none of it.
    if (found == savePointList9.end()) return static_cast<int>(kStages.size());
    return static_cast<int>(found - savePointList9.begin());
}

void DebugContinue::ContinueGame() {
    const int stages = StagesFor(savePoint);
    // Leaving here for the start label also skips the store lookup, so no error is logged when
    // there is nothing to apply.
    if (!useContinue || stages == 0) return;
    auto stores = Ember::MonoEx<EG::FlagMain>::FindAll();
    // Checked before any stage runs, because front() on an empty vector is undefined behaviour.
    if (stores.empty()) {
        Platform::Log::Error("DebugContinue > FlagMain がないよ");
        return;
    }
    EG::ItemMain* items1 = RoomItems(true);
    EG::ItemMain* items2 = RoomItems(false);
    // Ascending order matters: stage 1 gives room 1 the DriverPlus and stage 4 discards it, so the
    // reverse order would leave it in the inventory.
    for (int k = 0; k < stages; ++k) Apply(kStages[k], *stores.front(), items1, items2);
}

void DebugContinue::Sync() {
    // Tests useContinue but not the label, so both rooms are synchronised even when savePoint is
    // the start and no stage was applied.
    if (!useContinue) return;
    for (bool room1 : {true, false})
        if (EG::EscGameMain* game = RoomGame(room1)) EG::Sync::EGSync(game->GetGameMainRoot());
}

void DebugContinue::Describe(Platform::TypeBuilder<DebugContinue>& type) {
    type.About("A development aid in the host scene: starts the game at a checkpoint of the story with the stages before it solved.")
        .Field("useContinue", &DebugContinue::useContinue, "start the game at savePoint, with the stages before it solved")
        .Field("savePoint", &DebugContinue::savePoint, "the stage to start at: the start or one of the nine checkpoint stages")
        .Method("ContinueGame", &DebugContinue::ContinueGame)
        .Method("Sync", &DebugContinue::Sync);
}

}  // namespace Quince
