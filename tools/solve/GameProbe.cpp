/*
 * Turns the running game into text a search can compare and into taps it can play. Read folds
 * flags, held items, view and selection into a GameState, Moves lists the taps the screen offers,
 * and Play presses one and lets Settle run frames until the game takes taps again. The engine and
 * the rooms are looked up afresh in each call, since playing frames can change both. The flag text
 * of Read depends on the InputFlags and LiveGimmicks given to the probe, while RawFlags and
 * Concrete show the values as they are.
 */
#include "tools/solve/GameProbe.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <variant>

#include "app/scene/SceneToucher.h"
#include "core/flags/FlagMain.h"
#include "core/gimmicks/BaseMovieGimmick.h"
#include "core/gimmicks/FlagActiveGimmick.h"
#include "core/gimmicks/FlagInputGimmick.h"
#include "core/gimmicks/TimeLagGimmick.h"
#include "core/gimmicks/UnlockerGimmick.h"
#include "core/items/ItemDetail.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameToucher.h"
#include "core/views/ViewMain.h"
#include "game/player/Player.h"
#include "game/room/RoomSceneInit.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "testkit/game/RoomInvariants.h"
#include "testkit/platform/ScenarioRunner.h"
#include "tools/solve/InputFlags.h"
#include "tools/solve/LiveGimmicks.h"

namespace Solve {
namespace {

// Upper bound of one Settle, 3600 frames: a scene that does not come to rest ends the wait instead
// of hanging the search.
constexpr int kMaxSettleFrames = 60 * 60;
// Once the game takes taps again, timed sequences still running (the message line
// keeps each message up for seconds) are given this many frames to run out.
constexpr int kTailFrames = 10;

// Both pointers are borrowed from the scene and either may be null, as init is for a room on its
// own.
struct Room {
    EG::EscGameMain* main = nullptr;
    Quince::RoomSceneInit* init = nullptr;
};

// main stays null until the room's DidInit holds, so a scene still starting up counts as no room
// yet.
Room FindRoom(Platform::Engine& engine, const char* sceneName) {
    Room room;
    Platform::Scene* scene = engine.Scenes().FindScene(sceneName);
    if (!scene) return room;
    auto mains = scene->FindComponents<EG::EscGameMain>(true);
    auto inits = scene->FindComponents<Quince::RoomSceneInit>(true);
    if (!mains.empty() && mains.front()->DidInit()) room.main = mains.front();
    if (!inits.empty()) room.init = inits.front();
    return room;
}

// Text values are quoted so that the text "T" and the boolean T give different state texts.
std::string FlagText(const Ember::FlagValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "T" : "F";
    return '"' + std::get<std::string>(value) + '"';
}

// Flags as "key=value;" entries, sorted so that equal flags give equal text in whatever order the
// container yields them. "-" marks a room without flags, which differs from the empty text of a
// room with none set.
std::string FlagsOf(EG::EscGameMain& room, const InputFlags* inputs, const LiveGimmicks* live) {
    EG::FlagMain* flags = room.GetFlagMain();
    if (!flags || !flags->GetFlags()) return "-";
    std::vector<std::string> entries;
    for (const auto& entry : *flags->GetFlags()) {
        std::string value = FlagText(entry.second);
        if (inputs && std::holds_alternative<std::string>(entry.second))
            value = '"' + inputs->Abstract(entry.first, std::get<std::string>(entry.second)) + '"';
        // A flag that decides nothing live keeps its key but loses its value, so states differing
        // in it alone count as one. This comes after the abstraction and overrides it.
        if (live && !live->Decides(entry.first)) value = "·";
        entries.push_back(entry.first + "=" + value);
    }
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const std::string& entry : entries) text += entry + ";";
    return text;
}

// Held items in id order: the order of the strip is how they came, which changes
// nothing a tap can do.
std::string ItemsOf(EG::EscGameMain& room) {
    EG::ItemMain* items = room.GetItemMain();
    if (!items) return "-";
    std::vector<std::string> entries;
    for (EG::ItemUnit* unit : items->GetOwnItems()) {
        if (!unit) continue;
        // A unit that is owned but missing from the list is written with the amount 0, not
        // dropped.
        const int32_t* amount = items->GetItemList().Find(unit);
        entries.push_back(unit->GetUnitID() + ":" + std::to_string(amount ? *amount : 0));
    }
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const std::string& entry : entries) text += entry + ",";
    return text;
}

// The room's view, selection and open detail into the state; the position text names them.
void PlaceIn(EG::EscGameMain& room, GameState& state) {
    // Appends to the position, so a prefix set by the caller stays: "room 1, view A, holding Key,
    // detail of Key". ForkExplorer cuts ", holding " plus the item out of this text to find the
    // same place with nothing held, so the wording must change in both places together.
    if (EG::ViewMain* views = room.GetViewMain()) state.view = views->GetViewIDs().item1;
    state.position += "view " + state.view;
    if (EG::ItemMain* items = room.GetItemMain()) {
        state.selected = items->GetSelectItemId();
        if (!state.selected.empty()) state.position += ", holding " + state.selected;
        if (EG::ItemDetail* detail = items->GetItemDetail(); detail && detail->IsOn())
            state.position += ", detail of " + detail->GetNowID();
    }
}

bool IsInterface(const Platform::SceneObject& target) { return target.Name() == "MenuButton"; }

// The root decides, so everything below the banner counts as part of it.
bool IsAdvertBanner(Platform::SceneObject& target) { return target.Root()->Name() == "AdBanner"; }

}  // namespace

// The rooms of the game: both rooms of the host scene, or the rooms of a scene
// that is a room on its own (a test room).
std::vector<Room> Rooms(Platform::Engine& engine) {
    Room room1 = FindRoom(engine, "Room1Scene");
    Room room2 = FindRoom(engine, "Room2Scene");
    // Room 1 must come first: flags are read from the first entry, and the second is the one Read
    // tests for being shown.
    if (room1.main && room2.main) return {room1, room2};
    std::vector<Room> rooms;
    for (Platform::Scene* scene : engine.Scenes().Scenes())
        for (EG::EscGameMain* main : scene->FindComponents<EG::EscGameMain>(true))
            if (main->DidInit()) rooms.push_back({main, nullptr});
    return rooms;
}

GameState GameProbe::Read() const {
    GameState state;
    Platform::Engine* engine = runner_.GetEngine();
    if (!engine) return state;
    Platform::SceneManager& scenes = engine->Scenes();
    // Endings are looked for before the rooms, so a state is cleared even if the room scenes are
    // still loaded.
    for (const char* ending : {"EndingMovieScene", "ClearScene"})
        if (!state.cleared && scenes.FindScene(ending)) {
            state.cleared = true;
            state.position = ending;
        }
    if (state.cleared) return state;
    const std::vector<Room> rooms = Rooms(*engine);
    // A single room is playable by itself; with more than one, GameScene must be loaded too.
    state.inGame = !rooms.empty() && (rooms.size() == 1 || scenes.FindScene("GameScene"));
    if (!state.inGame) return state;
    // A goal met is reported as cleared, which stops ForkExplorer from exploring past it. The
    // progress text stays empty, so such states differ only by what room 1 holds.
    if (GoalHolds()) {
        state.cleared = true;
        state.position = "the goal, room 1 holding " + ItemsOf(*rooms.front().main);
        return state;
    }
    // One line of flags from the first room, then one line of items per room, such as "2:Key:1,".
    // Items of the hidden room count as progress as well.
    state.progress = FlagsOf(*rooms.front().main, inputs_, live_);
    for (size_t r = 0; r < rooms.size(); ++r) state.progress += "\n" + std::to_string(r + 1) + ":" + ItemsOf(*rooms[r].main);
    const bool shows2 = rooms.size() > 1 && rooms[1].init && rooms[1].init->RoomIsActive();
    state.position = shows2 ? "room 2, " : "room 1, ";
    PlaceIn(*rooms[shows2 ? 1 : 0].main, state);
    return state;
}

bool GameProbe::GoalHolds() const {
    // Without this test an empty goal would pass both loops and each state would count as cleared.
    if (goal_.flags.empty() && goal_.items.empty()) return false;
    const auto flags = RawFlags();
    for (const auto& [key, value] : goal_.flags) {
        auto at = flags.find(key);
        if (at == flags.end() || at->second != value) return false;
    }
    // The leading comma makes each id start after a comma: in ",OldKey:1," a search for ",Key:"
    // finds nothing, while a plain "Key:" would match. Needs an engine and at least one room,
    // which Read has established before it asks.
    const std::string held = "," + ItemsOf(*Rooms(*runner_.GetEngine()).front().main);
    for (const std::string& item : goal_.items)
        if (held.find("," + item + ":") == std::string::npos) return false;
    return true;
}

Platform::Engine* GameProbe::Engine() const { return runner_.GetEngine(); }

// Values are neither quoted nor abstracted, so goal flags must be written the same way, with T or
// F for a boolean. ForkExplorer compares two of these maps to see which flag a tap changed.
std::map<std::string, std::string> GameProbe::RawFlags() const {
    std::map<std::string, std::string> flags;
    Platform::Engine* engine = runner_.GetEngine();
    const std::vector<Room> rooms = engine ? Rooms(*engine) : std::vector<Room>{};
    if (rooms.empty() || !rooms.front().main->GetFlagMain() || !rooms.front().main->GetFlagMain()->GetFlags())
        return flags;
    for (const auto& entry : *rooms.front().main->GetFlagMain()->GetFlags()) {
        const bool* b = std::get_if<bool>(&entry.second);
        flags[entry.first] = b ? (*b ? "T" : "F") : std::get<std::string>(entry.second);
    }
    return flags;
}

std::string GameProbe::HeldItems() const {
    Platform::Engine* engine = runner_.GetEngine();
    if (!engine) return {};
    std::string held;
    for (const Room& room : Rooms(*engine)) held += (held.empty() ? "" : "|") + ItemsOf(*room.main);
    return held;
}

// A fingerprint finer than Read's texts: raw flags, items in strip order, and the view and
// selection of the hidden room too. Two states that Read merges can therefore still differ here.
std::string GameProbe::Concrete() const {
    Platform::Engine* engine = runner_.GetEngine();
    if (!engine) return {};
    std::string text;
    for (const auto& [key, value] : RawFlags()) text += key + "=" + value + ";";
    for (const Room& room : Rooms(*engine)) {
        GameState place;
        PlaceIn(*room.main, place);
        text += "\n" + place.position + (room.init && room.init->RoomIsActive() ? " shown" : "") + ":";
        if (EG::ItemMain* items = room.main->GetItemMain())
            for (EG::ItemUnit* unit : items->GetOwnItems()) {
                const int32_t* amount = unit ? items->GetItemList().Find(unit) : nullptr;
                if (unit) text += unit->GetUnitID() + ":" + std::to_string(amount ? *amount : 0) + ",";
            }
    }
    // Sixteen hex digits and the closing null.
    char digest[17];
    // std::hash promises equal results only within one run of a program, so digests are for
    // comparing forks of one game process, not for storing.
    std::snprintf(digest, sizeof digest, "%016zx", std::hash<std::string>{}(text));
    return digest;
}

std::vector<TapMove> GameProbe::Moves() const {
    std::vector<TapMove> moves;
    Platform::Engine* engine = runner_.GetEngine();
    if (!engine) return moves;
    Platform::PointerInput& input = engine->Input();
    Platform::ScreenSpace& screen = engine->Screen();
    for (Platform::SceneObject* target : input.HitTargetsInDrawOrder()) {
        if (IsAdvertBanner(*target) || (!exploreInterface_ && IsInterface(*target))) continue;
        // One point stands for the whole object: its centre, which must be on the screen to be
        // tapped.
        const Platform::Vec2 px = input.ScreenCenterOf(*target);
        if (px.x < 0 || px.y < 0 || px.x >= screen.WidthPx() || px.y >= screen.HeightPx()) continue;
        // Something else lying over the centre would receive the tap, so the covered object is no
        // move here.
        if (input.HitTest(screen.ScreenToCanvas(px)) != target) continue;
        Platform::Scene* scene = target->GetScene();
        // When kept to one room, its RoomSwitch is left out as well, since tapping it would lead
        // out of the room.
        if (!onlyRoom_.empty() && (!scene || scene->Name() != onlyRoom_ || target->Name() == "RoomSwitch")) continue;
        // The path is the identity of a move: replays look it up by text, and the spent and
        // idle-wear sets build their keys in the same "Scene:/path" form.
        moves.push_back({(scene ? scene->Name() : std::string("?")) + ":/" + target->Path(), px});
    }
    return moves;
}

// Maps the tap on a spent item to its id, because ForkExplorer still allows that tap while the
// item is selected.
std::map<std::string, std::string> GameProbe::SpentItemTaps(const LiveGimmicks& live) const {
    std::map<std::string, std::string> taps;
    Platform::Engine* engine = runner_.GetEngine();
    if (!engine) return taps;
    for (const Room& room : Rooms(*engine)) {
        EG::ItemMain* items = room.main->GetItemMain();
        if (!items) continue;
        const std::string scene = room.main->GetObject()->GetScene()->Name() + ":/";
        for (const std::string& item : live.Spent(*items))
            if (EG::ItemUnit* unit = items->GetUnit(item)) taps[scene + unit->GetObject()->Path()] = item;
    }
    return taps;
}

std::set<std::string> GameProbe::IdleWearTaps(const LiveGimmicks& live) const {
    std::set<std::string> taps;
    Platform::Engine* engine = runner_.GetEngine();
    if (!engine) return taps;
    for (const Room& room : Rooms(*engine)) {
        EG::ItemMain* items = room.main->GetItemMain();
        const std::string held = items ? items->GetSelectItemId() : std::string();
        // Selection is kept per room, and only a held item that can be worn makes a tap on a
        // player a candidate.
        if (held.empty() || Quince::Player::WearableIndex(held) < 0) continue;
        Platform::Scene* scene = room.main->GetObject()->GetScene();
        for (Quince::Player* player : scene->FindComponents<Quince::Player>(true)) {
            const EG::FlagID& flag = player->playerEquipmentFlagID;
            // Worn already (the tap takes it off), or refused: played as it is.
            if (!flag.ReadString().empty() || (flag.GetID() == Quince::Player::kFirstPlayerFlag && held == "EnergyDrink"))
                continue;
            if (!live.WearingMattersFor(held, flag.GetID())) taps.insert(scene->Name() + ":/" + player->GetObject()->Path());
        }
    }
    return taps;
}

void GameProbe::GatherTouchers(Platform::Engine& engine) {
    std::vector<const void*> scenes;
    for (Platform::Scene* scene : engine.Scenes().Scenes()) scenes.push_back(scene);
    // Idle runs before each frame of a settle, so the component search is repeated only when the
    // list of scenes changes. This relies on a loaded scene keeping the touchers it had when
    // gathered.
    if (scenes == scenes_) return;
    scenes_ = scenes;
    roomTouchers_.clear();
    sceneTouchers_.clear();
    for (Platform::Scene* scene : engine.Scenes().Scenes()) {
        for (EG::GameToucher* toucher : scene->FindComponents<EG::GameToucher>(true)) roomTouchers_.push_back(toucher);
        for (Ember::SceneToucher* toucher : scene->FindComponents<Ember::SceneToucher>(true))
            sceneTouchers_.push_back(toucher);
    }
}

std::vector<std::string> GameProbe::TappedGimmicks() const {
    std::vector<std::string> paths;
    Platform::Engine* engine = runner_.GetEngine();
    if (!engine) return paths;
    for (const Room& room : Rooms(*engine))
        for (EG::BaseGimmick* gimmick : room.main->GetObject()->GetScene()->FindComponents<EG::BaseGimmick>(true)) {
            // dynamic_cast also matches classes derived from these kinds, so they are left out
            // with them.
            if (dynamic_cast<EG::UnlockerGimmick*>(gimmick) || dynamic_cast<EG::TimeLagGimmick*>(gimmick) ||
                dynamic_cast<EG::FlagActiveGimmick*>(gimmick) || dynamic_cast<EG::FlagInputGimmick*>(gimmick) ||
                dynamic_cast<EG::BaseMovieGimmick*>(gimmick))
                continue;
            const std::string path = room.main->GetObject()->GetScene()->Name() + ":/" + gimmick->GetObject()->Path();
            // Compares with the last path only: several gimmicks on one object are listed once
            // when they follow each other.
            if (paths.empty() || paths.back() != path) paths.push_back(path);
        }
    return paths;
}

bool GameProbe::Idle() {
    Platform::Engine* engine = runner_.GetEngine();
    // A pending scene switch counts as busy even if the present touchers would accept a tap.
    if (!engine || engine->Scenes().HasPendingSwitch()) return false;
    GatherTouchers(*engine);
    for (EG::GameToucher* toucher : roomTouchers_)
        if (!Quince::RoomInvariants::CheckTouch(*toucher).empty()) return false;
    for (Ember::SceneToucher* toucher : sceneTouchers_)
        if (!Quince::RoomInvariants::CheckTouch(*toucher).empty()) return false;
    return true;
}

// Returns the frames run. Already idle with no finite tween, it stops at the second idle look
// after 1 frame; with tweens still running, at the tenth after 9.
int GameProbe::Settle() {
    int frames = 0, idleFrames = 0;
    while (frames < kMaxSettleFrames && runner_.GetEngine()) {
        Platform::Engine* engine = runner_.GetEngine();
        if (Idle()) {
            ++idleFrames;
            if (idleFrames >= 2 && (engine->Tweens().FiniteActiveCount() == 0 || idleFrames >= kTailFrames)) break;
        } else {
            // Idle frames must be consecutive, so a short gap between two sequences does not pass
            // for rest.
            idleFrames = 0;
        }
        runner_.Frames(1);
        ++frames;
    }
    return frames;
}

int GameProbe::Play(const TapMove& move) {
    Platform::Engine* engine = runner_.GetEngine();
    if (!engine) return 0;
    // The counter is shared by all item strips, so only its change across this tap, settling
    // included, tells whether the selection was asked for.
    const long usesBefore = EG::ItemMain::SelectionUses();
    engine->Input().Down(move.px);
    runner_.Frames(1);
    // Press and release fall in separate frames. The engine is fetched again because the frame
    // between may have ended it.
    if (Platform::Engine* now = runner_.GetEngine()) now->Input().Up(move.px);
    runner_.Frames(1);
    const int frames = Settle();
    // False lets ForkExplorer reuse this outcome for the same place with an item held, so a use
    // that went uncounted would give wrong edges in the graph.
    lastUsedSelection_ = EG::ItemMain::SelectionUses() != usesBefore;
    return frames;
}

}  // namespace Solve
