#pragma once
// What the solver found, as text for the terminal and as scenario files: the
// shortest way to the ending, and the shortest way into every soft-lock.
#include <string>

#include "tools/solve/ForkExplorer.h"
#include "tools/solve/GameProbe.h"
#include "tools/solve/StateGraph.h"

namespace Solve {

// The scenario lines that play these edges: "tap PATH" and "frames N" for each tap
// (a dial stepped on is tapped as often as it was).
std::string TapLines(const StateGraph& graph, const std::vector<Edge>& path);

// The scenario lines that check the end `end` (a node's place: a scene, or "the goal,
// room 1 holding ...") was reached: the scene, or the goal's flags and items.
std::string EndChecks(const Goal& goal, const std::string& end);

struct SolveResult {
    bool clearReachable = false;
    int softLockProgresses = 0;  // progress states from which no place reaches the ending
    int softLockNodes = 0;       // places from which the ending cannot be reached
};

class SolveReport {
public:
    SolveReport(const StateGraph& graph, const ExploreStats& stats, double seconds, Goal goal = {});

    SolveResult Result() const { return result_; }
    // The summary printed at the end of a run.
    std::string Summary() const;
    // Every progress state reached, as its changes from the start (for looking into a run).
    std::string ProgressList() const;
    // A scenario: `setup` (the lines that bring the game to the start), then the taps
    // of the shortest way to the ending. False when there is none.
    bool WriteWalkthrough(const std::string& path, const std::string& setup) const;
    // One scenario per soft-locked progress (the shortest way into it); returns how many.
    int WriteSoftLocks(const std::string& folder, const std::string& setup) const;

private:
    std::string Steps(int node) const;
    std::string Describe(int progress) const;

    const StateGraph& graph_;
    const ExploreStats& stats_;
    double seconds_;
    Goal goal_;
    std::vector<int> parents_;
    std::vector<bool> canClear_;
    std::vector<int> softLocks_;  // the nearest node of each soft-locked progress
    int cleared_ = -1;
    SolveResult result_;
};

}  // namespace Solve
