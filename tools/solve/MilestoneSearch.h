#pragma once
// A way through the whole game, found leg by leg. Each leg explores from where the
// last one ended, stopping at every state that brings progress no earlier state of
// the way had (a flag's value, an item held), and takes the shortest way in taps to
// the nearest of them, or to the ending once it is in reach. The way is therefore
// shortest per leg, not overall. Every leg starts from the setup with the taps of
// the legs before it replayed, so no state has to outlive its leg.
#include <set>
#include <string>
#include <vector>

#include "platform/program/Session.h"
#include "tools/solve/ForkExplorer.h"
#include "tools/solve/MemoryFileSystem.h"

namespace Solve {

struct Leg {
    std::string taps;     // scenario lines: the frames until idle, "tap PATH" and "frames N" for each tap
    int tapCount = 0;
    std::string reached;  // what was new there ("Flag=T, 1:Key:1"), or the ending
    std::string position; // the place it ended in
    int states = 0;       // states the leg's search reached
    long tried = 0;       // taps it tried
    double seconds = 0;
};

struct MilestoneSettings {
    ExploreSettings explore;  // its goal, if any, ends the walk; its stop rule is the search's
    std::string setup;        // the scenario that brings the game to the start
    int maxLegs = 2000;
};

enum class WalkOutcome { Cleared, Stuck, Truncated, Failed };

class MilestoneSearch {
public:
    explicit MilestoneSearch(MilestoneSettings settings) : settings_(std::move(settings)) {}

    // Walks from the setup to the clear screen (or to the explorer's goal, when it has
    // one: a test room has no ending); `why` tells what stopped it otherwise.
    WalkOutcome Run(const Platform::SessionSettings& session, std::string& why);

    const std::vector<Leg>& Legs() const { return legs_; }
    // The taps after the ending was reached that bring up the clear screen.
    const std::string& EndingTaps() const { return ending_; }
    // The summary printed at the end of a run.
    std::string Summary(WalkOutcome outcome, double seconds) const;
    // The setup line, every leg's taps and the check that the clear screen is up (or,
    // when the walk stopped, the way to where it stopped).
    std::string Scenario(const std::string& setupLine) const;

    // The parts of a progress text ("K=T;L=\"x\";...\n1:Item:1,...") that count as
    // progress: each flag with its value as the search tells it apart (an input's value
    // only as far as it decides something, a flag that decides nothing left out), and
    // each held item with its room and amount. A text flag's values count too: a piece
    // set in a place is named by one, and a walk that saw only switch flags would have to
    // find the rest of a puzzle in one leg.
    static std::set<std::string> Parts(const std::string& progress);

private:
    // Every tap of the way so far, as scenario lines.
    std::string Replay() const;
    // Explores one leg; false when it reached no milestone (or could not run).
    bool RunLeg(const Platform::SessionSettings& session, WalkOutcome& outcome, std::string& why);
    // Plays the leg's way (`path`, ending at the place `end`) after the way so far, in a
    // process of its own, and writes it as scenario lines, each tap naming what was
    // under the finger; false with `why` when the replay does not do what the search did.
    bool WriteLeg(const Platform::SessionSettings& session, const StateGraph& graph, const std::vector<Edge>& path,
                  int startFrames, const std::string& end, std::string& lines, std::string& why);
    // Plays the ending on to the clear screen in a process of its own.
    bool FinishEnding(const Platform::SessionSettings& session, std::string& why);

    // The last leg ended at the explorer's goal rather than at the game's ending.
    bool ReachedGoal() const { return ended_ && endScene_.rfind("the goal", 0) == 0; }

    MilestoneSettings settings_;
    // Saves stay in memory: every game process (a fork) keeps its own copy.
    MemoryFileSystem memory_;
    std::set<std::string> seen_;  // the progress parts of every state the way has been in
    std::vector<Leg> legs_;
    std::string ending_;
    bool ended_ = false;    // the last leg reached the ending
    std::string endScene_;  // the scene it reached it in
};

}  // namespace Solve
