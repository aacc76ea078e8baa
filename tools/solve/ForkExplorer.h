#pragma once
// Explores every state the game can reach by taps. The game runs in a process of
// its own; each tap is tried in a fork of the process that holds the state it
// starts from, so a state is never rebuilt or replayed: the fork is the snapshot.
// A fork that reaches a new state explores on from it; one that comes back to a
// known state ends. Up to `jobs` processes play at once; the coordinating process
// (the caller) keeps the graph of states and answers "explore it or not" to each
// process over a connection of its own.
#include <deque>
#include <functional>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

#include "platform/program/Session.h"
#include "tools/solve/GameProbe.h"
#include "tools/solve/StateGraph.h"

namespace Platform {
class ScenarioRunner;
}

namespace Solve {

class GameProbe;

struct ExploreStats {
    long taps = 0;        // taps tried
    long knownTaps = 0;   // taps left out with an item held: known from the place with nothing held
    int unresolvedKnown = 0;
    long spentTaps = 0;   // taps that would have picked up a spent item, left out
    long wearTaps = 0;    // taps that would have put on a look nothing reads, left out
    int deepest = 0;      // longest chain of forks alive at once
    int replayed = 0;     // states left by a chain grown too deep, replayed from the start
    long replayedTaps = 0;
    int orphans = 0;      // places reached walking with an item held, explored after all
    bool truncated = false;
    std::vector<std::string> crashes;  // taps after which the game process died
    std::set<std::string> tapped;      // every object path tapped in some state
    std::vector<std::string> gimmicks; // the objects of the rooms' tapped gimmicks
};

struct ExploreSettings {
    int maxNodes = 200000;
    int jobs = 1;
    std::string onlyRoom;  // scene name of the one room to tap in; empty: both
    bool progress = false; // a line on stderr every so many taps
    Goal goal;             // besides the ending
};

class ForkExplorer {
public:
    // Brings the game to the start state in the fresh game process; false stops.
    using StartGame = std::function<bool(Platform::ScenarioRunner& runner, std::string& why)>;

    explicit ForkExplorer(ExploreSettings settings) : settings_(std::move(settings)) {}

    // Explores from the start into `graph`; false with `why` when the game could not start.
    bool Run(const Platform::SessionSettings& session, const StartGame& start, StateGraph& graph,
             ExploreStats& stats, std::string& why);

private:
    void Serve(int listener, pid_t game, StateGraph& graph, ExploreStats& stats, std::string& why);
    bool Handle(int connection, StateGraph& graph, ExploreStats& stats, std::string& why);
    // For a place with an item held: the taps (one per line) that asked for no selection
    // in the same place with nothing held; their outcomes are added to the graph as known.
    std::string KnownWithNothingHeld(int node, StateGraph& graph, ExploreStats& stats);
    // The reply to the start process asking for a state left unexplored: "N", its node
    // and the taps that reached it (one per line), or "W" when there is none.
    std::string NextLeftState(StateGraph& graph, ExploreStats& stats);

    struct TapOutcome {
        bool usedSelection = true;
        int to = -1;
    };
    ExploreSettings settings_;
    // Per node, the outcome of each tap tried from it (by object path, "*k" when repeated).
    std::unordered_map<int, std::unordered_map<std::string, TapOutcome>> taps_;
    std::deque<int> left_;     // states a chain too deep reached, to be replayed

};

}  // namespace Solve
