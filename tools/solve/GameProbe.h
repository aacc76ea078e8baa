#pragma once
// What the solver sees of the running game and what it can do to it: the state of
// both rooms as their save records hold it, the taps a finger could make now, and a
// tap played until the game is idle again.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Math.h"

namespace Platform {
class Engine;
class ScenarioRunner;
class SceneObject;
}  // namespace Platform

namespace EG {
class GameToucher;
}  // namespace EG
namespace Ember {
class SceneToucher;
}  // namespace Ember

namespace Solve {

class InputFlags;
class LiveGimmicks;

// The progress of the game (what decides what can still happen) and the player's
// place in it (which room, which view, what is selected, which item's detail is open).
struct GameState {
    std::string progress;
    std::string position;  // room, view, selection and open detail, as one text
    std::string view;       // of the room shown
    std::string selected;   // in the room shown
    bool inGame = false;   // the game scene with both rooms is up
    bool cleared = false;  // the ending (or the clear screen) has been reached
};

// What counts as the end of the search besides the ending: flags with these values
// ("T", "F" or a text) and these items held in room 1, all at once.
struct Goal {
    std::vector<std::pair<std::string, std::string>> flags;
    std::vector<std::string> items;
};

struct TapMove {
    std::string path;  // "Scene:/root/child/...", as a scenario's tap takes it
    Platform::Vec2 px;
};

class GameProbe {
public:
    explicit GameProbe(Platform::ScenarioRunner& runner) : runner_(runner) {}

    // The menu button opens panels that write no record (settings, the way home):
    // left out of the moves unless the whole interface is explored.
    void ExploreInterface(bool all) { exploreInterface_ = all; }
    // Only taps in this room ("Room1Scene" or "Room2Scene"), the room switch left out;
    // empty: both rooms.
    void KeepToRoom(std::string sceneName) { onlyRoom_ = std::move(sceneName); }

    // Input flags are told apart only as far as `inputs` says (all of them when null).
    void UseInputs(const InputFlags* inputs) { inputs_ = inputs; }
    // Flags that decide nothing now are left out of the progress (see LiveGimmicks::Decides).
    void UseLiveness(const LiveGimmicks* live) { live_ = live; }
    void SetGoal(Goal goal) { goal_ = std::move(goal); }
    GameState Read() const;
    Platform::Engine* Engine() const;
    // Room 1's flags (shared by both rooms) as they are, and both rooms' held items.
    std::map<std::string, std::string> RawFlags() const;
    std::string HeldItems() const;
    // A digest of the game's whole state as the graph does not abstract it: every flag as
    // it is, both rooms' items in strip order, views, selections and open details.
    std::string Concrete() const;
    // Every element a finger could tap now, nothing covering its centre (the advert
    // banner left out: it does nothing in play).
    std::vector<TapMove> Moves() const;
    // The taps on the item strip that pick up a spent item (see LiveGimmicks), and the
    // items, by path.
    std::map<std::string, std::string> SpentItemTaps(const LiveGimmicks& live) const;
    // The taps on a player that would now put on the item held where wearing it can
    // matter to nothing (LiveGimmicks::WearingMattersFor).
    std::set<std::string> IdleWearTaps(const LiveGimmicks& live) const;
    // The objects of the rooms that carry a gimmick a finger works (not locks, time
    // lags, flag-driven visibility, flag inputs or movies, which other gimmicks run).
    std::vector<std::string> TappedGimmicks() const;
    // Taps, then plays frames until the game takes taps again and its timed
    // sequences have run out (or a limit is reached); returns the frames played
    // after the tap's release.
    int Play(const TapMove& move);
    // Whether the last Play asked for a room's selection (or changed it): a tap that
    // did not does the same whatever is selected.
    bool LastTapUsedSelection() const { return lastUsedSelection_; }
    // Plays frames until idle, as after a tap; returns the frames played.
    int Settle();

private:
    bool Idle();
    bool GoalHolds() const;
    // The touch switches of the loaded scenes, gathered again when the scenes change.
    void GatherTouchers(Platform::Engine& engine);

    Platform::ScenarioRunner& runner_;
    bool exploreInterface_ = false;
    const InputFlags* inputs_ = nullptr;
    const LiveGimmicks* live_ = nullptr;
    Goal goal_;
    std::string onlyRoom_;
    bool lastUsedSelection_ = true;
    std::vector<const void*> scenes_;
    std::vector<EG::GameToucher*> roomTouchers_;
    std::vector<Ember::SceneToucher*> sceneTouchers_;
};

}  // namespace Solve
