// The solver's graph: shortest ways, which states can still reach the end, and the
// places reached by walking with an item held; and how much of a keypad's input the
// search keeps.
#include <gtest/gtest.h>

#include "tools/solve/ForkExplorer.h"
#include "tools/solve/InputFlags.h"
#include "tools/solve/SolveReport.h"
#include "tools/solve/StateGraph.h"

namespace Solve {
namespace {

// Adds a state reached from `from` by `move`; returns its node.
int Reach(StateGraph& graph, int from, const std::string& move, const std::string& progress,
          const std::string& position, bool cleared = false, const std::string& standIn = {}) {
    bool explore = false;
    return graph.Add(from, move, "1", progress, position, cleared, standIn, explore);
}

TEST(SolverGraph, FindsTheShortestWayAndTheStatesThatCanNoLongerReachTheEnd) {
    StateGraph graph;
    const int start = Reach(graph, -1, "", "p0", "desk");
    const int shelf = Reach(graph, start, "right", "p0", "shelf");
    Reach(graph, shelf, "left", "p0", "desk");  // back: known, no new node
    const int coin = Reach(graph, start, "coin", "p1", "desk");
    const int spent = Reach(graph, coin, "pedestal", "p2", "desk");  // nothing leads on from here
    const int end = Reach(graph, coin, "door", "", "the goal", true);
    Reach(graph, shelf, "far door", "", "the goal", true);

    EXPECT_EQ(graph.Nodes().size(), 5u);
    const auto can = graph.CanClear();
    EXPECT_TRUE(can[static_cast<size_t>(start)]);
    EXPECT_TRUE(can[static_cast<size_t>(coin)]);
    EXPECT_FALSE(can[static_cast<size_t>(spent)]);
    // Two ways of two taps: the one whose taps come first by name, whatever the order found.
    const auto parents = graph.ShortestParents();
    const auto path = graph.PathTo(end, parents);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(graph.Move(path[0].move), "coin");
    EXPECT_EQ(graph.Move(path[1].move), "door");

    ExploreStats stats;
    SolveReport report(graph, stats, 1.0);
    EXPECT_TRUE(report.Result().clearReachable);
    EXPECT_EQ(report.Result().softLockProgresses, 1);
    EXPECT_EQ(report.Result().softLockNodes, 1);
}

TEST(SolverGraph, APlaceReachedByWalkingWithAnItemStandsInForThePlaceWithNothingHeld) {
    StateGraph graph;
    const int start = Reach(graph, -1, "", "p0", "desk");
    const int holding = Reach(graph, start, "coin", "p0", "desk, holding Coin");
    // Walked with the coin: not expanded, stands in for the shelf with nothing held.
    bool explore = true;
    const int walked = graph.Add(holding, "right", "1", "p0", "shelf, holding Coin", false, "shelf", explore);
    EXPECT_FALSE(explore);
    EXPECT_FALSE(graph.CanClear()[static_cast<size_t>(walked)]);
    const int shelf = Reach(graph, start, "right", "p0", "shelf");
    Reach(graph, shelf, "door", "", "the goal", true);
    EXPECT_TRUE(graph.CanClear()[static_cast<size_t>(walked)]);
    // Reached later in a way that is expanded: then it is explored after all.
    graph.Add(shelf, "coin", "1", "p0", "shelf, holding Coin", false, "", explore);
    EXPECT_TRUE(explore);
    // A progress reached holding the item (a coin put in and kept selected) has no
    // place with nothing held: walking on from it is explored as it is.
    const int kept = Reach(graph, holding, "slot", "p1", "desk, holding Coin");
    graph.Add(kept, "right", "1", "p1", "shelf, holding Coin", false, "shelf", explore);
    EXPECT_TRUE(explore);
    // A walk standing in for a place with nothing held that is never reached (the tap
    // with the coin held led elsewhere than without it) is explored after all.
    const int odd = graph.Add(holding, "zone", "1", "p0", "box, holding Coin", false, "box", explore);
    EXPECT_FALSE(explore);
    EXPECT_EQ(graph.TakeOrphans(), std::vector<int>{odd});
    EXPECT_TRUE(graph.Nodes()[static_cast<size_t>(odd)].expanded);
    EXPECT_EQ(graph.PlayedPathTo(odd).size(), 2u);  // the coin, then the zone
    EXPECT_TRUE(graph.TakeOrphans().empty());
}

TEST(SolverGraph, ATapLeftOutWithAnItemHeldLeadsWhereItLedWithNothingHeldTheItemStillHeld) {
    EXPECT_EQ(HeldIn("room 1, view Desk, holding Coin, detail of Coin"), "Coin");
    EXPECT_EQ(HeldIn("room 1, view Desk"), "");
    EXPECT_EQ(WithoutHolding("room 1, view Desk, holding Coin, detail of Coin"), "room 1, view Desk, detail of Coin");
    EXPECT_EQ(WithHolding("room 1, view Shelf, detail of Key", "Coin"), "room 1, view Shelf, holding Coin, detail of Key");
    EXPECT_EQ(WithHolding("room 2, view Kitchen", "Coin"), "room 2, view Kitchen, holding Coin");

    StateGraph graph;
    const std::string p0 = "F=F;\n1:Coin:1,\n2:";
    const std::string p1 = "F=T;\n1:Coin:1,\n2:";
    const int desk = Reach(graph, -1, "", p0, "room 1, view Desk");
    const int lever = Reach(graph, desk, "lever", p1, "room 1, view Desk");    // asked for no selection
    const int other = Reach(graph, desk, "switch", p0, "room 2, view Kitchen"); // into the other room
    const int held = Reach(graph, desk, "coin", p0, "room 1, view Desk, holding Coin");
    const int leverHeld = Reach(graph, lever, "coin", p1, "room 1, view Desk, holding Coin");
    Reach(graph, leverHeld, "door", "", "the goal", true);
    // Left out at `held`: the lever leads to p1 with the coin still held; the switch shows
    // the other room (the hidden room's selection is no part of a state).
    graph.AddKnown(held, lever, "Coin");
    graph.AddKnown(held, other, "Coin");
    EXPECT_EQ(graph.ResolveKnown(), 0);
    const auto can = graph.CanClear();
    EXPECT_TRUE(can[static_cast<size_t>(held)]);
    EXPECT_FALSE(can[static_cast<size_t>(other)]);
    bool knownToOther = false;
    for (const Edge& edge : graph.Edges()) knownToOther = knownToOther || (edge.known && edge.from == held && edge.to == other);
    EXPECT_TRUE(knownToOther);
    // A walkthrough replays played taps only: the way to the goal goes by the lever first.
    const auto path = graph.PathTo(static_cast<int>(graph.Nodes().size()) - 1, graph.ShortestParents());
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(graph.Move(path[0].move), "lever");
    // A place never explored is counted, not guessed.
    const int unexplored = Reach(graph, desk, "far", p0, "room 1, view Far");
    graph.AddKnown(held, unexplored, "Coin");
    EXPECT_EQ(graph.ResolveKnown(), 1);
}

TEST(SolverGraph, TheShortestWayGoesOnOnlyFromTheVeryStateEachTapWasPlayedIn) {
    // The kitchen is one node whether the hidden room stands at the desk or the shelf;
    // its taps were played with the shelf behind it, so switching back from the kitchen
    // reached by switching at the desk is no way to the shelf.
    StateGraph graph;
    bool explore = false;
    auto reach = [&](int from, const std::string& move, const std::string& progress, const std::string& position,
                     const std::string& concrete, bool cleared = false) {
        return graph.Add(from, move, "1", progress, position, cleared, {}, explore, concrete);
    };
    const int desk = reach(-1, "", "p0", "room 1, view Desk", "desk");
    const int shelf = reach(desk, "right", "p0", "room 1, view Shelf", "shelf");
    const int kitchen = reach(shelf, "switch", "p0", "room 2, view Kitchen", "kitchen, shelf behind");
    reach(desk, "switch", "p0", "room 2, view Kitchen", "kitchen, desk behind");
    const int cooked = reach(kitchen, "oven", "p1", "room 2, view Kitchen", "cooked, shelf behind");
    const int shelfCooked = reach(cooked, "switch", "p1", "room 1, view Shelf", "shelf, cooked");
    const int end = reach(shelfCooked, "door", "", "the goal", "", true);

    const auto parents = graph.ShortestParents();
    std::vector<std::string> taps;
    for (const Edge& edge : graph.PathTo(end, parents)) taps.push_back(graph.Move(edge.move));
    EXPECT_EQ(taps, (std::vector<std::string>{"right", "switch", "oven", "switch", "door"}));
    // Without the digests every tap counts from every state of its node: one tap shorter.
    StateGraph loose;
    const int d = Reach(loose, -1, "", "p0", "room 1, view Desk");
    const int s2 = Reach(loose, d, "right", "p0", "room 1, view Shelf");
    const int k = Reach(loose, s2, "switch", "p0", "room 2, view Kitchen");
    Reach(loose, d, "switch", "p0", "room 2, view Kitchen");
    const int c = Reach(loose, k, "oven", "p1", "room 2, view Kitchen");
    const int sc = Reach(loose, c, "switch", "p1", "room 1, view Shelf");
    const int e = Reach(loose, sc, "door", "", "the goal", true);
    EXPECT_EQ(loose.PathTo(e, loose.ShortestParents()).size(), 4u);
    // The taps its explorer played lead to each state as it was explored.
    EXPECT_EQ(graph.PlayedPathTo(shelfCooked).size(), 4u);
}

TEST(SolverInputs, AKeypadKeepsOnlyTheLongestEndOfItsInputThatBeginsACode) {
    const struct {
        const char* input;
        const char* kept;
    } cases[] = {
        {"", ""}, {"2", "2"}, {"24", "24"}, {"241", "241"}, {"9", ""}, {"92", "2"}, {"224", "24"}, {"2412", "2"},
    };
    for (const auto& c : cases) EXPECT_EQ(InputFlags::CodeStart(c.input, {"241"}), c.kept) << c.input;
    EXPECT_EQ(InputFlags::CodeStart("13", {"241", "135"}), "13");
}

}  // namespace
}  // namespace Solve
