#pragma once
// The states the solver has reached and the taps between them, kept by the
// coordinating process. A node is a progress (flags and held items) together with
// the player's place in it; all nodes of the ending are one node.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace Solve {

struct Edge {
    int from = -1;
    int to = -1;
    int move = -1;       // index into moves: an object path, with "*k" when tapped k times
    std::string frames;  // frames played after each tap's release until idle, comma-separated
    // Not played: the tap asked for no selection in the same place with nothing held,
    // so its outcome with the item held is that one's, the item still held.
    bool known = false;
    // The game's whole state after the tap, as a digest (every flag as it is, both rooms'
    // items, views, selections and open details): empty when not told.
    std::string after;
};

// The parts of a place's text ("room 1, view Desk, holding Coin, detail of Coin").
std::string HeldIn(const std::string& position);          // "Coin"; empty when nothing is held
std::string WithoutHolding(const std::string& position);  // "room 1, view Desk, detail of Coin"
std::string WithHolding(const std::string& position, const std::string& item);

struct Node {
    int progress = -1;
    std::string position;
    bool cleared = false;
    bool expanded = false;  // its taps have been tried
    // Reached only by walking while holding an item: the same place as `standIn`,
    // the place with nothing held, with the item picked up there (not expanded).
    std::string standIn;
    // The edge the process that explored it played to get there (-1 for the start):
    // following these back gives taps that reach this very state, not one only the
    // graph cannot tell from it (the hidden room's view, a dial's other value).
    int via = -1;
    // The digest of the game's whole state in the process that explored it (see Edge::after).
    std::string concrete;
};

class StateGraph {
public:
    // The node for this state, added when new. `from` is -1 for the start. `explore`
    // is set when the reporting process is to try the taps of the node (it is new, or
    // known but not yet expanded); a state reached by walking while holding an item
    // is never expanded: `standIn` names the same place with nothing held (kept only
    // where the place walked from has a counterpart with nothing held).
    int Add(int from, const std::string& move, const std::string& frames, const std::string& progress, const std::string& position,
            bool cleared, std::string standIn, bool& explore, const std::string& concrete = {});

    const std::vector<Node>& Nodes() const { return nodes_; }
    const std::vector<Edge>& Edges() const { return edges_; }
    const std::vector<std::string>& Progresses() const { return progresses_; }
    const std::string& Move(int index) const { return moves_[static_cast<size_t>(index)]; }
    std::size_t KeyBytes() const { return keyBytes_; }

    // A tap left out at `from` (an item held there) whose outcome is `to` (reached
    // from the place with nothing held) with `item` still held, where it still is.
    void AddKnown(int from, int to, const std::string& item) { known_.push_back({from, to, item}); }
    // Turns the taps left out into edges, once every node is in; returns how many found
    // no node to lead to (the place they lead to was never explored).
    int ResolveKnown();

    // Shortest tap sequences from the start over played taps, each tap played from the
    // very state it was played in: a graph node stands for states it does not tell
    // apart (the hidden room's view, a dial's other values), and a tap leads where it
    // led only from the state its explorer was in. For each node the edge that first
    // reached it in a breadth-first walk (-1 for the start and for nodes not reached),
    // then for each node the edge that first reached its explorer's state.
    std::vector<int> ShortestParents() const;
    // The edges from the start to `node` along ShortestParents.
    std::vector<Edge> PathTo(int node, const std::vector<int>& parents) const;
    // The places reached only by walking with an item held whose place with nothing held
    // was never reached (the walk was not what walking first and picking the item up
    // there does): marked for exploring after all, and returned.
    std::vector<int> TakeOrphans();
    // The edges from the start to `node` along the edges its explorers played (Node::via).
    std::vector<Edge> PlayedPathTo(int node) const;
    // Which nodes can still reach a cleared node (a node never expanded as its stand-in).
    std::vector<bool> CanClear() const;
    // The node of this progress at this position; -1 when never reached.
    int Find(int progress, const std::string& position) const;

private:
    std::unordered_map<std::string, int> progressIds_;
    std::vector<std::string> progresses_;
    std::unordered_map<std::string, int> nodeIds_;
    std::vector<Node> nodes_;
    std::unordered_map<std::string, int> moveIds_;
    std::vector<std::string> moves_;
    std::vector<Edge> edges_;
    struct KnownTap {
        int from, to;
        std::string item;
    };
    std::vector<KnownTap> known_;
    std::size_t keyBytes_ = 0;
    int clearedNode_ = -1;
};

}  // namespace Solve
