/*
 * Works out from a finished state graph whether the ending can be reached and where the game can
 * no longer be won, and writes that up as text. The constructor does the analysis once and keeps
 * the shortest parents, the states that can clear, the cleared state and the sorted soft-locks;
 * the other methods read these. Steps turns a path into scenario lines, for ordering soft-locks as
 * well as for the files written. Describe puts a progress into words for the summary, the progress
 * list and the soft-lock files.
 */
#include "tools/solve/SolveReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Solve {
namespace {

// "Key=value;" pairs of a progress's flag line.
std::map<std::string, std::string> FlagsOf(const std::string& progress) {
    // Reads up to the first line break, or the whole text when there is none. The first '=' parts
    // key and value, so K=a=b gives K the value a=b. A key that comes twice keeps its last value.
    std::map<std::string, std::string> flags;
    const std::string line = progress.substr(0, progress.find('\n'));
    std::istringstream in(line);
    std::string entry;
    while (std::getline(in, entry, ';')) {
        const size_t eq = entry.find('=');
        if (eq != std::string::npos) flags[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    return flags;
}

std::string ItemsLine(const std::string& progress, int room) {
    const std::string tag = "\n" + std::to_string(room) + ":";
    const size_t at = progress.find(tag);
    if (at == std::string::npos) return "";
    const size_t start = at + tag.size();
    return progress.substr(start, progress.find('\n', start) - start);
}

bool WriteText(const std::string& path, const std::string& text) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // The error is not looked at here: if the folder could not be made, opening the file fails and
    // the result is false.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, so that a failure while writing out the last buffered text is
    // counted too.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

SolveReport::SolveReport(const StateGraph& graph, const ExploreStats& stats, double seconds, Goal goal)
    : graph_(graph), stats_(stats), seconds_(seconds), goal_(std::move(goal)) {
    // Set first, because PathTo, Steps and the tests below depend on them.
    parents_ = graph.ShortestParents();
    canClear_ = graph.CanClear();
    const auto& nodes = graph.Nodes();
    for (size_t n = 0; n < nodes.size(); ++n)
        if (nodes[n].cleared) cleared_ = static_cast<int>(n);
    // State 0 is the start and does not count as a reached ending. The first test also keeps a
    // negative cleared_ from being used as an index.
    result_.clearReachable = cleared_ > 0 && parents_[static_cast<size_t>(cleared_)] >= 0;
    // A progress is a soft-lock when none of its places can reach the ending; its
    // nearest place (in taps from the start) is the one reported.
    std::map<int, int> nearest;
    // Progresses with at least one place that can still reach the ending. Whether a progress is a
    // soft-lock is known only after all states are read, since a later place may be the one with a
    // way out.
    std::set<int> clearable;
    // Taps from the start along the shortest ways.
    std::vector<size_t> depth(nodes.size(), 0);
    // Counts moves, so a move of several taps counts once. The start keeps 0.
    for (size_t n = 1; n < nodes.size(); ++n) depth[n] = graph.PathTo(static_cast<int>(n), parents_).size();
    for (size_t n = 0; n < nodes.size(); ++n) {
        if (nodes[n].cleared) continue;
        if (canClear_[n]) {
            clearable.insert(nodes[n].progress);
            continue;
        }
        // Counts places, including stuck ones whose progress can still be cleared from another
        // place. It can therefore be larger than the number of soft-lock progresses.
        ++result_.softLockNodes;
        // The trace also names states that were not explored, as these may lack a way to the end
        // only because the search did not go on from them.
        if (std::getenv("TWOROOMS_SOLVE_TRACE"))
            std::fprintf(stderr, "no way to the end from state %zu (progress %d, %s%s%s)\n", n, nodes[n].progress,
                         nodes[n].position.c_str(), nodes[n].expanded ? "" : ", not explored",
                         nodes[n].standIn.empty() ? "" : (", standing in for " + nodes[n].standIn).c_str());
        // The first place of a progress is entered, and a later one replaces it only when it is
        // strictly nearer, so equal depths keep the lower state number.
        auto [at, added] = nearest.emplace(nodes[n].progress, static_cast<int>(n));
        if (!added && depth[n] < depth[static_cast<size_t>(at->second)]) at->second = static_cast<int>(n);
    }
    // If progress 4 has a place that can clear and another that cannot, it is in both collections
    // and is left out here.
    for (const auto& [progress, node] : nearest)
        if (!clearable.count(progress)) softLocks_.push_back(node);
    // Nearest first; among equally near ones, by their taps (the same in every run).
    std::vector<std::string> steps(nodes.size());
    // Built once per soft-lock before sorting, since the comparison would otherwise rebuild the
    // paths again and again.
    for (int node : softLocks_) steps[static_cast<size_t>(node)] = Steps(node);
    std::sort(softLocks_.begin(), softLocks_.end(), [&](int a, int b) {
        const size_t x = static_cast<size_t>(a), y = static_cast<size_t>(b);
        return depth[x] != depth[y] ? depth[x] < depth[y] : steps[x] < steps[y];
    });
    result_.softLockProgresses = static_cast<int>(softLocks_.size());
}

// A negative progress stands for the ending and has no text to compare. Otherwise the flags are
// compared with progress 0, the start: from A=F;B=F to A=T;B=F the text names A=T alone. The
// result is a single line.
std::string SolveReport::Describe(int progress) const {
    const auto& progresses = graph_.Progresses();
    if (progress < 0 || progresses.empty()) return "the ending";
    const auto start = FlagsOf(progresses.front());
    const auto here = FlagsOf(progresses[static_cast<size_t>(progress)]);
    std::string text = "flags changed from the start:";
    for (const auto& [key, value] : here) {
        auto was = start.find(key);
        if (was == start.end() || was->second != value) text += " " + key + "=" + value;
    }
    // The room's line is looked for separately, because ItemsLine returns an empty text both for a
    // missing room and for one with nothing listed.
    for (int room = 1; room <= 2; ++room)
        if (progresses[static_cast<size_t>(progress)].find("\n" + std::to_string(room) + ":") != std::string::npos)
            text += "; room " + std::to_string(room) + " holds " + ItemsLine(progresses[static_cast<size_t>(progress)], room);
    return text;
}

// Needs parents_, so the constructor may call it only once that is set. A path of one move
// "Room:/Dial*x" with frames "12,8" gives "tap Room:/Dial", "frames 12", "tap Room:/Dial", "frames
// 8". The start itself gives an empty text.
std::string SolveReport::Steps(int node) const {
    std::string steps;
    for (const Edge& edge : graph_.PathTo(node, parents_)) {
        std::string path = graph_.Move(edge.move);
        if (const size_t star = path.rfind('*'); star != std::string::npos) path.resize(star);
        std::istringstream frames(edge.frames);
        for (std::string count; std::getline(frames, count, ',');) steps += "tap " + path + "\nframes " + count + "\n";
    }
    return steps;
}

std::string SolveReport::Summary() const {
    const auto& nodes = graph_.Nodes();
    std::ostringstream out;
    out << "states: " << nodes.size() << " (" << graph_.Progresses().size() << " progress states; a state is a progress"
        << " and the player's room, view, selection and open detail)\n";
    size_t holding = 0, detail = 0;
    for (const Node& node : nodes) {
        // The comparison adds 1 or 0. Both counts are read from the position text, so they depend
        // on its wording.
        holding += !HeldIn(node.position).empty();
        detail += node.position.find(", detail of ") != std::string::npos;
    }
    out << "places: " << holding << " holding an item, " << detail << " with an item's detail open\n";
    out << "abstractions (each sound, see docs/solver.md): walking with an item held stands in for walking first;"
           " dials told apart as compared or other values; keypads by the end of their input that begins a code;"
           " inputs left out once their locks are open and their shown parts hold no live gimmick; spent items not"
           " picked up; taps that asked for no selection with nothing held not played again with an item held;"
           " the hole's passer and an empty place's item left out; gimmicks dead by rules that hold for good (among them"
           " the open fence's sign board, buttons that run only spent buttons, toggles and dials nothing live reads),"
           " wearing a look that nothing live reads on that player not tried\n";
    out << "moves: " << graph_.Edges().size() << " between states, " << stats_.taps << " taps tried, "
        << stats_.knownTaps << " taps with an item held left out (they asked for no selection with nothing held"
        << " there: their outcome is known" << (stats_.unresolvedKnown ? ", " + std::to_string(stats_.unresolvedKnown) +
                                                 " of them into places never explored" : std::string())
        << "), " << stats_.spentTaps << " taps picking up a spent item left out, " << stats_.wearTaps
        << " taps putting on a look nothing reads left out\n";
    // The rate and the bytes per state are given as 0 when there is no time or no state to divide
    // by. The bytes are an integer division and are rounded down.
    out << "time: " << seconds_ << " s, " << (seconds_ > 0 ? static_cast<double>(stats_.taps) / seconds_ : 0)
        << " taps per second; " << (nodes.empty() ? 0 : graph_.KeyBytes() / nodes.size())
        << " bytes of key per state; deepest chain of forks " << stats_.deepest << "; " << stats_.replayed
        << " states replayed from the start (" << stats_.replayedTaps << " taps) where a chain grew too deep or a"
        << " walk with an item held stood in for no place (" << stats_.orphans << ")\n";
    if (stats_.truncated) out << "INCOMPLETE: the state limit was reached; soft-locks cannot be told apart from unexplored states\n";
    for (const std::string& crash : stats_.crashes) out << "CRASH: " << crash << "\n";
    if (result_.clearReachable)
        out << "the ending is reachable: " << graph_.PathTo(cleared_, parents_).size() << " moves at the least\n";
    else
        out << "the ending is NOT reachable\n";
    out << "soft-locks: " << result_.softLockProgresses << " progress states (" << result_.softLockNodes << " places)\n";
    // With 13 soft-locks the nearest ten are listed, followed by "and 3 more". WriteSoftLocks has
    // no such limit.
    constexpr size_t kListed = 10;
    for (size_t i = 0; i < softLocks_.size() && i < kListed; ++i) {
        const int node = softLocks_[i];
        out << "  soft-lock after " << graph_.PathTo(node, parents_).size() << " moves: "
            << Describe(nodes[static_cast<size_t>(node)].progress) << "\n";
    }
    if (softLocks_.size() > kListed) out << "  ... and " << softLocks_.size() - kListed << " more\n";
    // Places stuck although other places of their progress are not (the way on leaves
    // the room tapped in, or the place was reached only through a known move).
    size_t stuckPlaces = 0;
    for (size_t n = 0; n < nodes.size(); ++n) {
        if (nodes[n].cleared || canClear_[n] || !nodes[n].standIn.empty()) continue;
        // A place already reported as the nearest of its soft-lock is not listed a second time.
        if (std::find(softLocks_.begin(), softLocks_.end(), static_cast<int>(n)) != softLocks_.end()) continue;
        // At most three are printed, in the order of their state numbers.
        if (stuckPlaces++ < 3)
            out << "  a place that cannot reach the end: progress " << nodes[n].progress << ", " << nodes[n].position
                << "\n";
    }
    // Flags that keep their start value in every reachable progress.
    if (!graph_.Progresses().empty()) {
        const auto start = FlagsOf(graph_.Progresses().front());
        std::set<std::string> changed;
        for (const std::string& progress : graph_.Progresses())
            for (const auto& [key, value] : FlagsOf(progress)) {
                auto was = start.find(key);
                // One reachable progress with another value is enough, even if the flag goes back
                // later.
                if (was == start.end() || was->second != value) changed.insert(key);
            }
        std::string never;
        int count = 0;
        for (const auto& [key, value] : start)
            if (!changed.count(key)) {
                // The counter also decides on the separator: the first name gets none.
                never += (count++ ? ", " : "") + key;
            }
        // Gimmicks of the rooms that no tap in any reached state worked.
        std::vector<std::string> untouched;
        for (const std::string& gimmick : stats_.gimmicks) {
            // The paths are sorted, so this is the first tapped one not before the gimmick's own.
            // It counts when it is the gimmick or lies below it: for "R:/Box" the path
            // "R:/Box/Lid" does, but "R:/Boxes" does not, because of the slash.
            auto at = stats_.tapped.lower_bound(gimmick);
            const bool reached = at != stats_.tapped.end() && (*at == gimmick || at->rfind(gimmick + "/", 0) == 0);
            // Keeps the name after the last slash. Without a slash, npos + 1 is 0 and the whole
            // text stays.
            if (!reached) untouched.push_back(gimmick.substr(gimmick.rfind('/') + 1));
        }
        out << "gimmicks no reached state lets a finger work: " << untouched.size() << " of " << stats_.gimmicks.size();
        for (size_t i = 0; i < untouched.size(); ++i) out << (i ? ", " : " (") << untouched[i];
        out << (untouched.empty() ? "\n" : ")\n");
        out << "flags no reachable state changes: " << count << (count ? " (" + never + ")" : "") << "\n";
    }
    return out.str();
}

// The numbers are those used for progresses in the summary and the trace. Progress 0 is the start
// and shows no changed flags.
std::string SolveReport::ProgressList() const {
    std::string list;
    for (size_t p = 0; p < graph_.Progresses().size(); ++p)
        list += "progress " + std::to_string(p) + ": " + Describe(static_cast<int>(p)) + "\n";
    return list;
}

bool SolveReport::WriteWalkthrough(const std::string& path, const std::string& setup) const {
    // Has to come first, since cleared_ need not be a usable index when no ending was reached.
    if (!result_.clearReachable) return false;
    std::string text = "# The shortest way from the start to the ending, found by tworooms-solve.\n" + setup + Steps(cleared_);
    const std::string& end = graph_.Nodes()[static_cast<size_t>(cleared_)].position;
    // A goal's position is a description and not a scene name, so it cannot be checked as a scene.
    if (end.rfind("the goal", 0) != 0) text += "expect-scene " + end + "\n";
    // The values T and F become true and false, while another value is written as quoted text.
    for (const auto& [key, value] : goal_.flags)
        text += "expect-flag " + key + " " + (value == "T" ? "true" : value == "F" ? "false" : '"' + value + '"') + "\n";
    for (const std::string& item : goal_.items) {
        // The amount held when the goal was reached, from "room 1 holding A:1,B:2,".
        const size_t at = end.find(" " + item + ":") != std::string::npos ? end.find(" " + item + ":") + 1
                                                                          : end.find("," + item + ":") + 1;
        // In "room 1 holding A:1,B:2," the item B is found behind the comma at 19, so its amount
        // starts at 19 + 1 + 1 = 21 and ends before the comma at 22, giving "2". The space or
        // comma in front keeps Key from matching inside RedKey.
        const size_t number = at + item.size() + 1;
        text += "expect-item 1 " + item + " " + end.substr(number, end.find(',', number) - number) + "\n";
    }
    return WriteText(path, text);
}

// The files follow the order of softLocks_, so softlock_1.scn is the nearest one when every write
// succeeds.
int SolveReport::WriteSoftLocks(const std::string& folder, const std::string& setup) const {
    int written = 0;
    for (int node : softLocks_) {
        // Describe gives one line, so it stays inside the '#' comment. `setup` must end with a
        // line break, because the taps follow it directly.
        std::string text = "# The shortest way into a soft-lock, found by tworooms-solve: from here the ending\n"
                           "# cannot be reached.\n# " +
                           Describe(graph_.Nodes()[static_cast<size_t>(node)].progress) + "\n" + setup + Steps(node);
        // The number is taken before writing and given back on failure, so the next soft-lock uses
        // it again and the result counts the files written.
        if (WriteText(folder + "/softlock_" + std::to_string(++written) + ".scn", text)) continue;
        --written;
    }
    return written;
}

}  // namespace Solve
