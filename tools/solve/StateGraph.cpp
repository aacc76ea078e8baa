/*
 * Turns the states and taps the search reports into a graph of numbered nodes and edges, and
 * answers which ways lead where. Add swaps progress, position and move texts for ids that index
 * the vectors; nothing is removed from those, so an id stays good. Taps left out wait in known_
 * until ResolveKnown makes edges of them, which CanClear needs done first, as it sees only edges.
 * ShortestParents and PathTo are a pair: the first builds a table in two halves, the second reads
 * a way back out of it.
 */
#include "tools/solve/StateGraph.h"

#include <algorithm>
#include <deque>

namespace Solve {

namespace {
const std::string kHolding = ", holding ";
const std::string kDetail = ", detail of ";

std::string RoomOf(const std::string& position) { return position.substr(0, position.find(',')); }

// Whether the progress's items line of `room` ("room 1" -> "\n1:") lists `item`.
bool Holds(const std::string& progress, const std::string& room, const std::string& item) {
    // The newline ties the tag to the start of a line, so a "1:" further along a line is not taken
    // for the room's.
    const std::string tag = "\n" + room.substr(room.rfind(' ') + 1) + ":";
    const size_t at = progress.find(tag);
    if (at == std::string::npos) return false;
    const size_t start = at + tag.size();
    // The comma put in front lets the first item match like the rest, and keeps "Coin" from
    // matching inside "OldCoin:". On the last line find gives npos, and substr stops at the end of
    // the text.
    const std::string line = "," + progress.substr(start, progress.find('\n', start) - start);
    return line.find("," + item + ":") != std::string::npos;
}
}  // namespace

std::string HeldIn(const std::string& position) {
    const size_t at = position.find(kHolding);
    if (at == std::string::npos) return {};
    const size_t start = at + kHolding.size();
    return position.substr(start, position.find(',', start) - start);
}

// Cuts out the separator and the item together, so what follows closes up to the view: "room 1,
// view Desk, holding Coin, detail of Coin" keeps its detail.
std::string WithoutHolding(const std::string& position) {
    const std::string item = HeldIn(position);
    if (item.empty()) return position;
    std::string bare = position;
    bare.erase(bare.find(kHolding), kHolding.size() + item.size());
    return bare;
}

// Node keys compare the whole text, so the parts must stand in one fixed order: the held item goes
// before the detail. An item already held is taken out first, so there is never a second one.
std::string WithHolding(const std::string& position, const std::string& item) {
    std::string held = WithoutHolding(position);
    const size_t detail = held.find(kDetail);
    held.insert(detail == std::string::npos ? held.size() : detail, kHolding + item);
    return held;
}

int StateGraph::ResolveKnown() {
    int unresolved = 0;
    for (const KnownTap& tap : known_) {
        const Node& to = nodes_[static_cast<size_t>(tap.to)];
        const Node& from = nodes_[static_cast<size_t>(tap.from)];
        int target = tap.to;
        // Still held where the tap leaves the room shown (the hidden room's selection
        // is no part of a state, as its view is not).
        if (!to.cleared && RoomOf(to.position) == RoomOf(from.position) &&
            Holds(progresses_[static_cast<size_t>(to.progress)], RoomOf(to.position), tap.item))
            target = Find(to.progress, WithHolding(to.position, tap.item));
        // Only Find can give -1 here. The tap then gets no edge and is just counted.
        if (target < 0) {
            ++unresolved;
            continue;
        }
        // A known edge has move -1 and no frames, so it cannot be played: ShortestParents skips
        // it, while CanClear follows it like any other.
        if (target != tap.from) edges_.push_back({tap.from, target, -1, {}, true, {}});
    }
    known_.clear();
    return unresolved;
}

// The key is the progress id, a bar and the place, as in "3|room 1, view Desk"; Add must build it
// the same way.
int StateGraph::Find(int progress, const std::string& position) const {
    auto at = nodeIds_.find(std::to_string(progress) + "|" + position);
    return at == nodeIds_.end() ? -1 : at->second;
}

int StateGraph::Add(int from, const std::string& move, const std::string& frames, const std::string& progress,
                    const std::string& position, bool cleared, std::string standIn, bool& explore,
                    const std::string& concrete) {
    explore = false;
    // Walking first and picking the item up there needs the place walked from with
    // nothing held (the item may not be put down: a progress reached holding it may
    // have no place without it); without that place the walk is explored as it is.
    if (!standIn.empty() && from >= 0) {
        const Node& source = nodes_[static_cast<size_t>(from)];
        if (source.progress < 0 || Find(source.progress, WithoutHolding(source.position)) < 0) standIn.clear();
    }
    int id = cleared ? clearedNode_ : -1;
    if (!cleared) {
        // The size before the push is the new id, so the text has to be pushed right after a
        // successful emplace, or ids and indexes drift apart. Nodes and moves below work alike.
        auto [progressAt, newProgress] = progressIds_.emplace(progress, static_cast<int>(progresses_.size()));
        if (newProgress) {
            progresses_.push_back(progress);
            keyBytes_ += progress.size();
        }
        const std::string key = std::to_string(progressAt->second) + "|" + position;
        auto [nodeAt, newNode] = nodeIds_.emplace(key, static_cast<int>(nodes_.size()));
        if (newNode) {
            nodes_.push_back({progressAt->second, position, false, false, standIn, -1, {}});
            keyBytes_ += key.size();
        }
        id = nodeAt->second;
        Node& node = nodes_[static_cast<size_t>(id)];
        if (standIn.empty()) node.standIn.clear();
        if (!node.expanded && standIn.empty()) {
            explore = node.expanded = true;
            node.concrete = concrete;
        }
    } else if (id < 0) {
        id = clearedNode_ = static_cast<int>(nodes_.size());
        // The ending has no progress and counts as expanded from the start, so `explore` stays
        // false and it gets no via.
        nodes_.push_back({-1, position, true, true, {}, -1, {}});
    }
    if (from >= 0 && from != id) {
        auto [moveAt, newMove] = moveIds_.emplace(move, static_cast<int>(moves_.size()));
        if (newMove) moves_.push_back(move);
        edges_.push_back({from, id, moveAt->second, frames, false, concrete});
        Node& reached = nodes_[static_cast<size_t>(id)];
        // A place standing in for another keeps the tap that first reached it, in case
        // it must be explored after all (TakeOrphans).
        if (explore || (reached.via < 0 && !reached.expanded)) {
            reached.via = static_cast<int>(edges_.size()) - 1;
            reached.concrete = concrete;
        }
    }
    return id;
}

std::vector<int> StateGraph::ShortestParents() const {
    const size_t count = nodes_.size();
    std::vector<std::vector<int>> out(count);
    for (size_t e = 0; e < edges_.size(); ++e)
        if (!edges_[e].known) out[static_cast<size_t>(edges_[e].from)].push_back(static_cast<int>(e));
    // Taps in the order of their names, so that among equally short ways the one
    // found does not depend on the order the search happened to run in.
    for (auto& edges : out)
        std::stable_sort(edges.begin(), edges.end(), [this](int a, int b) {
            // Known edges were left out above; their move of -1 would index far outside moves_.
            return moves_[static_cast<size_t>(edges_[static_cast<size_t>(a)].move)] <
                   moves_[static_cast<size_t>(edges_[static_cast<size_t>(b)].move)];
        });
    // A tap goes on from a node only where it ended in that node's explorer's state
    // (without digests every tap does).
    auto exact = [this](const Edge& edge) {
        const Node& to = nodes_[static_cast<size_t>(edge.to)];
        return to.expanded && to.standIn.empty() && (edge.after.empty() || to.concrete.empty() || edge.after == to.concrete);
    };
    std::vector<int> parents(2 * count, -1);
    std::vector<bool> seen(count, false);
    if (nodes_.empty()) return parents;
    std::deque<int> queue{0};
    seen[0] = true;
    while (!queue.empty()) {
        const int node = queue.front();
        queue.pop_front();
        for (int e : out[static_cast<size_t>(node)]) {
            const Edge& edge = edges_[static_cast<size_t>(e)];
            const size_t to = static_cast<size_t>(edge.to);
            // Any first arrival counts as reaching the node, even in another state than its
            // explorer's. Only an exact one, below, fills the second half and lets the walk go on.
            // With 5 nodes, node 3 uses slots 3 and 8.
            if (parents[to] < 0 && to != 0) parents[to] = e;
            if (seen[to] || !exact(edge)) continue;
            seen[to] = true;
            parents[count + to] = e;
            queue.push_back(edge.to);
        }
    }
    return parents;
}

std::vector<Edge> StateGraph::PathTo(int node, const std::vector<int>& parents) const {
    const size_t count = nodes_.size();
    std::deque<Edge> path;
    // The start, an id out of range and a node not reached all give an empty way.
    if (node <= 0 || static_cast<size_t>(node) >= count || parents[static_cast<size_t>(node)] < 0) return {};
    const Edge* last = &edges_[static_cast<size_t>(parents[static_cast<size_t>(node)])];
    path.push_front(*last);
    // Every tap before the last must end in the state the next one was played from, so these come
    // from the second half of the table.
    for (int at = last->from; at > 0 && parents[count + static_cast<size_t>(at)] >= 0;) {
        const Edge& edge = edges_[static_cast<size_t>(parents[count + static_cast<size_t>(at)])];
        path.push_front(edge);
        at = edge.from;
    }
    return {path.begin(), path.end()};
}

std::vector<int> StateGraph::TakeOrphans() {
    std::vector<int> orphans;
    for (size_t n = 0; n < nodes_.size(); ++n) {
        Node& node = nodes_[n];
        if (node.expanded || node.standIn.empty() || node.via < 0 || Find(node.progress, node.standIn) >= 0) continue;
        node.standIn.clear();
        // Marked here, the node is not returned by a second call, and Add will not hand it out
        // again.
        node.expanded = true;
        orphans.push_back(static_cast<int>(n));
    }
    return orphans;
}

std::vector<Edge> StateGraph::PlayedPathTo(int node) const {
    std::deque<Edge> path;
    // Follows each node's single via, so it needs no table, but the way need not be the shortest.
    for (int at = node; at >= 0 && nodes_[static_cast<size_t>(at)].via >= 0;) {
        const Edge& edge = edges_[static_cast<size_t>(nodes_[static_cast<size_t>(at)].via)];
        path.push_front(edge);
        at = edge.from;
    }
    return {path.begin(), path.end()};
}

std::vector<bool> StateGraph::CanClear() const {
    std::vector<std::vector<int>> in(nodes_.size());
    // The edges are turned round, so one walk back from the ending finds every node that leads to
    // it.
    for (const Edge& edge : edges_) in[static_cast<size_t>(edge.to)].push_back(edge.from);
    for (size_t n = 0; n < nodes_.size(); ++n)
        if (!nodes_[n].expanded && !nodes_[n].standIn.empty())
            if (const int standIn = Find(nodes_[n].progress, nodes_[n].standIn); standIn >= 0)
                in[static_cast<size_t>(standIn)].push_back(static_cast<int>(n));
    std::vector<bool> can(nodes_.size(), false);
    std::deque<int> queue;
    if (clearedNode_ >= 0) {
        can[static_cast<size_t>(clearedNode_)] = true;
        queue.push_back(clearedNode_);
    }
    while (!queue.empty()) {
        const int node = queue.front();
        queue.pop_front();
        for (int from : in[static_cast<size_t>(node)])
            if (!can[static_cast<size_t>(from)]) {
                can[static_cast<size_t>(from)] = true;
                queue.push_back(from);
            }
    }
    return can;
}

}  // namespace Solve
