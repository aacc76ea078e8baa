/*
 * Finds a way from the setup to the clear screen by repeated searches and keeps it as scenario
 * lines that can be played back. Run calls RunLeg until a leg ends in a cleared state or the walk
 * has to stop; each leg replays the taps stored so far, searches from there, picks one target
 * state and has WriteLeg play the path again to write its lines. Unless a goal ended the walk,
 * FinishEnding then looks for the taps on to the clear screen. The members seen_, legs_, ended_
 * and endScene_ carry the result from leg to leg, and Summary and Scenario read them afterwards.
 */
#include "tools/solve/MilestoneSearch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <memory>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "testkit/platform/RecordingAudio.h"
#include "testkit/platform/ScenarioRunner.h"
#include "tools/solve/GameProbe.h"
#include "tools/solve/SolveReport.h"
#include "tools/solve/StateGraph.h"

namespace Solve {
namespace {

// The clear screen must come up within this many taps after the ending.
constexpr int kMaxEndingTaps = 4;

// Plays the setup and then `replay` in a fresh game, its saves in `memory` (each process
// has its own copy); false with `why` when either fails.
bool PlayTo(Platform::ScenarioRunner& runner, MemoryFileSystem& memory, const std::string& setup,
            const std::string& replay, std::string& why) {
    // Installed before the setup runs, so that files the setup reads or saves already go through
    // `memory`.
    runner.GetSession().Files().Install(&memory);
    if (runner.RunFile(setup) != 0) {
        why = "the setup scenario failed: " + setup;
        return false;
    }
    // The first leg has no taps before it, and its start is the state the setup leaves.
    if (!replay.empty() && runner.RunText(replay, "the way so far") != 0) {
        why = "the way found so far no longer plays";
        return false;
    }
    return true;
}

// Without an engine the answer is false, so a caller can ask after a tap without checking for one
// first.
bool ClearShown(Platform::ScenarioRunner& runner) {
    Platform::Engine* engine = runner.GetEngine();
    return engine && engine->Scenes().FindScene("ClearScene");
}

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than `end`. The comparison is by bytes, so the dot that Parts looks for must be encoded the same
// way in the progress text.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The parts of `parts` that are not in `known`, as one text.
std::string NewParts(const std::set<std::string>& parts, const std::set<std::string>& known) {
    // The set keeps the parts sorted, so the text is the same in every run. With parts {A=T, B=T}
    // and known {A=T} the result is "B=T".
    std::string text;
    for (const std::string& part : parts)
        if (!known.count(part)) text += (text.empty() ? "" : ", ") + part;
    return text;
}


// Writes all of `text` to `fd`.
void WriteAll(int fd, const std::string& text) {
    // A write may take fewer bytes than offered, so the next one goes on from `done`. The first
    // write that fails or takes nothing ends the loop, and the reader then has the text up to
    // there.
    for (size_t done = 0; done < text.size();) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put <= 0) return;
        done += static_cast<size_t>(put);
    }
}

// Runs `play` in a fork of this process; the fork's exit status 0 means it found what
// it looked for, and what it wrote is returned in `text`.
template <typename Play>
bool InFork(Play play, std::string& text) {
    // The child works on its own copy of the game and of everything `play` captures, so nothing it
    // changes reaches this process except the text and the exit status. The text is filled on
    // failure too, and callers use it as the reason. If the pipe or the fork fails, `text` keeps
    // what it held before.
    int ends[2];
    if (::pipe(ends) != 0) return false;
    // Output still buffered here would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    if (child == 0) {
        ::close(ends[0]);
        std::string found;
        // `play` runs to its end before anything is sent, so a child that dies in the middle sends
        // no text.
        const bool ok = play(found);
        WriteAll(ends[1], found);
        // Leaves without running exit handlers or static destructors, which belong to the parent
        // process.
        _exit(ok ? 0 : 1);
    }
    ::close(ends[1]);
    // The parent's write end had to be closed before reading: read reports the end of the text
    // once no process holds a write end open.
    text.clear();
    char buffer[4096];
    // The pipe is emptied before waiting for the child. A pipe holds a limited amount, so a child
    // with a longer text would block in write while the parent blocked in waitpid.
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
    ::close(ends[0]);
    int status = 0;
    // A signal can interrupt the wait, which is then taken up again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal, as in a crash, did not exit normally and counts as not having
    // found anything.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The taps in the scene `scene` that bring up the clear screen within `depth` taps,
// each tried in a fork of the state it starts from; false when none does.
bool TapsToClear(GameProbe& probe, Platform::ScenarioRunner& runner, const std::string& scene, int depth,
                 std::string& taps) {
    // Each level forks from the state the tap before it left, so no replay is needed between taps.
    // With 5 moves at every step, depth 3 costs up to 5 + 25 + 125 = 155 forks. After a failure
    // `taps` holds the text of the last attempt, which the callers drop or overwrite.
    std::vector<TapMove> moves = probe.Moves();
    // Searching from position 0 makes this a test for the start of the path: moves in other scenes
    // are removed.
    std::erase_if(moves, [&scene](const TapMove& move) { return move.path.rfind(scene + ":/", 0) != 0; });
    for (const TapMove& move : moves) {
        auto play = [&](std::string& found) {
            // Building this text also plays the tap, since Play returns the frames it took. The
            // check for the clear screen therefore has to come after it.
            found = "tap " + move.path + "\nframes " + std::to_string(probe.Play(move)) + "\n";
            if (ClearShown(runner)) return true;
            std::string rest;
            // In the child, the recursion forks again from the state after this tap. The taps
            // found deeper are appended behind this one, which keeps them in playing order.
            if (depth <= 1 || !TapsToClear(probe, runner, scene, depth - 1, rest)) return false;
            found += rest;
            return true;
        };
        if (InFork(play, taps)) return true;
    }
    return false;
}


// The scenario lines of one tap: the object under the finger, or the point when that
// object's centre lies elsewhere (a dial stepped on by tapping the same spot can show
// another object there after a step, as a raised tube does).
std::string TapLine(Platform::Engine& engine, Platform::Vec2 px) {
    // Has to be called before the tap is played, because the tap can change what lies under the
    // finger.
    Platform::PointerInput& input = engine.Input();
    Platform::SceneObject* target = input.HitTest(engine.Screen().ScreenToCanvas(px));
    if (target && target->GetScene()) {
        const Platform::Vec2 centre = input.ScreenCenterOf(*target);
        // With the finger at (100, 50), a centre at (100.3, 50) gives the object's path, while one
        // at (100.5, 50) is already too far and gives "tap-at 100.0 50.0".
        if (std::abs(centre.x - px.x) < 0.5f && std::abs(centre.y - px.y) < 0.5f)
            return "tap " + target->GetScene()->Name() + ":/" + target->Path() + "\n";
    }
    char line[64];
    std::snprintf(line, sizeof line, "tap-at %.1f %.1f\n", static_cast<double>(px.x), static_cast<double>(px.y));
    return line;
}

}  // namespace

std::set<std::string> MilestoneSearch::Parts(const std::string& progress) {
    std::set<std::string> parts;
    std::istringstream lines(progress);
    std::string line;
    if (std::getline(lines, line)) {
        std::istringstream flags(line);
        for (std::string entry; std::getline(flags, entry, ';');)
            if (entry.find('=') != std::string::npos && !EndsWith(entry, "=·") && !EndsWith(entry, "=\"·\""))
                parts.insert(entry);
    }
    while (std::getline(lines, line)) {
        // The first colon ends the room. Later ones belong to the items and their amounts, and a
        // line "2:-" adds nothing.
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::istringstream items(line.substr(colon + 1));
        for (std::string item; std::getline(items, item, ',');)
            if (!item.empty() && item != "-") parts.insert(line.substr(0, colon + 1) + item);
    }
    return parts;
}

// Each leg's lines start with the frames waited before its first tap, so joining them keeps the
// timing. Before the first leg the result is empty.
std::string MilestoneSearch::Replay() const {
    std::string replay;
    for (const Leg& leg : legs_) replay += leg.taps;
    return replay;
}

// On success exactly one leg is added and `outcome` is left as it was. On failure `outcome` and
// `why` are both set, and Run ends the walk there.
bool MilestoneSearch::RunLeg(const Platform::SessionSettings& session, WalkOutcome& outcome, std::string& why) {
    const auto started = std::chrono::steady_clock::now();
    StateGraph graph;
    ExploreStats stats;
    // What the start of the leg already has counts as known too.
    std::set<std::string> known = seen_;
    bool startRead = false;
    // Runs during the search as its stop rule and again below when the target is chosen. It
    // captures `known`, `startRead` and `graph` by reference, so these must outlive the explorer.
    auto isNew = [&](const std::string& progress) {
        // The start's progress is not there until the explorer has recorded it, so it is read
        // once, at the first call that finds one. Without this, everything the leg starts with
        // would look new.
        if (!startRead && !graph.Progresses().empty()) {
            for (const std::string& part : Parts(graph.Progresses().front())) known.insert(part);
            startRead = true;
        }
        // One unknown part is enough. A part that has gone, such as an item used up, does not make
        // a state new by itself.
        for (const std::string& part : Parts(progress))
            if (!known.count(part)) return true;
        return false;
    };
    ExploreSettings explore = settings_.explore;
    explore.stopAt = isNew;
    // Breadth-first: every state is replayed from the leg's start in the order found,
    // and the leg ends with the moves of the nearest milestone.
    explore.maxChain = 1;
    explore.nearestGoalOnly = true;
    ForkExplorer explorer(explore);
    const std::string replay = Replay();
    const std::string setup = settings_.setup;
    const bool ran = explorer.Run(
        session,
        [&](Platform::ScenarioRunner& runner, std::string& failure) { return PlayTo(runner, memory_, setup, replay, failure); },
        graph, stats, why);
    if (!ran) {
        outcome = WalkOutcome::Failed;
        return false;
    }
    // A crash ends the walk even when the search also found something new.
    if (!stats.crashes.empty()) {
        why = "a tap crashed the game: " + stats.crashes.front();
        outcome = WalkOutcome::Failed;
        return false;
    }
    // The replayed way must lead where the last leg's search went.
    if (!legs_.empty() && !graph.Nodes().empty() && graph.Nodes().front().position != legs_.back().position) {
        why = "replaying the way reached '" + graph.Nodes().front().position + "', the search of leg " +
              std::to_string(legs_.size()) + " reached '" + legs_.back().position + "'";
        outcome = WalkOutcome::Failed;
        return false;
    }
    // The nearest state with something new (the ending first, when it is in reach);
    // among equally near ones the first by its taps, the same in every run.
    const std::vector<int> parents = graph.ShortestParents();
    const auto& nodes = graph.Nodes();
    int best = -1;
    size_t bestLength = 0;
    std::string bestTaps;
    // State 0 is the leg's own start and cannot be its target. A state with a negative parent is
    // taken as having no way from the start.
    for (size_t n = 1; n < nodes.size(); ++n) {
        if (parents[n] < 0) continue;
        const bool ending = nodes[n].cleared;
        // The ending is tested first because a cleared state may have a negative progress, which
        // must not be used as an index.
        if (!ending && !isNew(graph.Progresses()[static_cast<size_t>(nodes[n].progress)])) continue;
        const std::vector<Edge> path = graph.PathTo(static_cast<int>(n), parents);
        const std::string taps = TapLines(graph, path);
        const bool bestIsEnding = best >= 0 && nodes[static_cast<size_t>(best)].cleared;
        // An ending beats any other state whatever the length; between two of a kind the shorter
        // path wins, then the smaller text. An ending 5 moves away thus replaces a new flag 2
        // moves away. Length counts moves, and one move can hold several taps.
        const bool better = best < 0 || (ending && !bestIsEnding) ||
                            (ending == bestIsEnding && (path.size() < bestLength ||
                                                        (path.size() == bestLength && taps < bestTaps)));
        if (!better) continue;
        best = static_cast<int>(n);
        bestLength = path.size();
        bestTaps = taps;
    }
    Leg leg;
    leg.states = static_cast<int>(nodes.size());
    leg.tried = stats.taps;
    // Covers the search and the choice of the target, not the replay in WriteLeg.
    leg.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (best < 0) {
        // Stuck is reported when the search ran without hitting its limit. After a truncated
        // search there may still be something new beyond the states seen.
        outcome = stats.truncated ? WalkOutcome::Truncated : WalkOutcome::Stuck;
        why = stats.truncated ? "leg " + std::to_string(legs_.size() + 1) + " reached the state limit (" +
                                    std::to_string(nodes.size()) + " states) before anything new"
                              : "nothing new and no ending can be reached from the end of leg " +
                                    std::to_string(legs_.size()) + " (" + std::to_string(nodes.size()) + " states)";
        return false;
    }
    const Node& target = nodes[static_cast<size_t>(best)];
    for (const std::string& part : known) seen_.insert(part);
    if (target.cleared) {
        // Both members are set before ReachedGoal is asked, since it reads them.
        ended_ = true;
        endScene_ = target.position;
        leg.reached = ReachedGoal() ? "the goal" : "the ending";
    } else {
        const std::set<std::string> parts = Parts(graph.Progresses()[static_cast<size_t>(target.progress)]);
        // Has to come before the target's parts are added to seen_, or nothing would be left to
        // name.
        leg.reached = NewParts(parts, seen_);
        seen_.insert(parts.begin(), parts.end());
    }
    leg.position = target.position;
    // The frames the leg's search played after the replay until the game was idle come first.
    if (!WriteLeg(session, graph, graph.PathTo(best, parents), stats.startFrames, target.position, leg.taps, why)) {
        outcome = WalkOutcome::Failed;
        return false;
    }
    // The line break in the pattern works because a leg starts with a "frames" line, and the
    // pattern matches "tap" and "tap-at" alike. A leg of "frames 3", "tap A:/x", "frames 10",
    // "tap-at 5.0 6.0", "frames 8" counts 2.
    for (size_t at = 0; (at = leg.taps.find("\ntap", at)) != std::string::npos; at += 4) ++leg.tapCount;
    // Stored only after WriteLeg, which replays legs_ as the way before this leg.
    legs_.push_back(leg);
    return true;
}

bool MilestoneSearch::WriteLeg(const Platform::SessionSettings& session, const StateGraph& graph,
                               const std::vector<Edge>& path, int startFrames, const std::string& end,
                               std::string& lines, std::string& why) {
    // The child builds the scenario lines in `found` while it plays them. Where the replay departs
    // from the search, the same string is replaced by the reason.
    auto play = [&](std::string& found) {
        Platform::Session game(session, [] { return std::make_unique<Platform::RecordingAudio>(); });
        Platform::ScenarioRunner runner(game);
        if (!PlayTo(runner, memory_, settings_.setup, Replay(), found)) return false;
        // The wait is written and played alike, so the script and this game stay in step.
        found = "frames " + std::to_string(startFrames) + "\n";
        runner.Frames(startFrames);
        GameProbe probe(runner);
        probe.SetGoal(settings_.explore.goal);
        for (const Edge& edge : path) {
            std::string tapped = graph.Move(edge.move);
            // A move's name can end in a suffix that starts with '*', while the tappable path is
            // the part before it. Without a star, rfind gives npos and min keeps the whole name.
            tapped.resize(std::min(tapped.size(), tapped.rfind('*')));
            // Asked again for every move, since the tap before may have changed what can be tapped
            // and where.
            const std::vector<TapMove> moves = probe.Moves();
            auto move = std::find_if(moves.begin(), moves.end(), [&](const TapMove& m) { return m.path == tapped; });
            if (move == moves.end() || !runner.GetEngine()) {
                found = "replaying the leg: " + tapped + " cannot be tapped (the leg's moves:";
                for (const Edge& e : path) found += " " + graph.Move(e.move) + " [" + e.frames + "]";
                found += "; tappable:";
                for (const TapMove& m : moves) found += " " + m.path;
                found += ")";
                return false;
            }
            // One move can stand for several taps on the same point: frames "12,8" become two
            // taps, the first settling after 12 frames and the second after 8.
            std::istringstream frames(edge.frames);
            for (std::string count; std::getline(frames, count, ',');) {
                found += TapLine(*runner.GetEngine(), move->px);
                const int played = probe.Play(*move);
                // The counts must match exactly, because the script waits for the number from the
                // search. Another number means the game no longer does what it did there.
                if (std::to_string(played) != count) {
                    found = "replaying the leg: " + tapped + " settled after " + std::to_string(played) +
                            " frames, in the search after " + count;
                    return false;
                }
                found += "frames " + count + "\n";
            }
        }
        // Equal frame counts do not prove the same result, so the place is compared as well.
        if (probe.Read().position == end) return true;
        found = "replaying the leg reached '" + probe.Read().position + "', the search '" + end + "'";
        return false;
    };
    if (InFork(play, lines)) return true;
    why = lines.empty() ? "the game ended while replaying a leg" : lines;
    return false;
}

// Needs the walk to have ended, because it replays all legs and searches in endScene_. The whole
// search runs in one fork, which forks again for each tap it tries.
bool MilestoneSearch::FinishEnding(const Platform::SessionSettings& session, std::string& why) {
    const std::string scene = endScene_;
    auto play = [&](std::string& found) {
        Platform::Session game(session, [] { return std::make_unique<Platform::RecordingAudio>(); });
        Platform::ScenarioRunner runner(game);
        if (!PlayTo(runner, memory_, settings_.setup, Replay(), found)) return false;
        GameProbe probe(runner);
        probe.Settle();
        if (ClearShown(runner)) return true;
        // The fewest taps first: each depth is tried in full before the next.
        for (int depth = 1; depth <= kMaxEndingTaps; ++depth)
            if (TapsToClear(probe, runner, scene, depth, found)) return true;
        // Replaces the text that the last failed attempt left in `found`.
        found = "no taps of up to " + std::to_string(kMaxEndingTaps) + " in " + scene + " bring up the clear screen";
        return false;
    };
    std::string text;
    if (InFork(play, text)) {
        ending_ = text;
        return true;
    }
    why = text.empty() ? "the game ended while playing the ending" : text;
    return false;
}

// Each pass adds a leg or returns, so maxLegs bounds the loop. An ending found on the last allowed
// leg still counts, because ended_ is tested before the limit.
WalkOutcome MilestoneSearch::Run(const Platform::SessionSettings& session, std::string& why) {
    WalkOutcome outcome = WalkOutcome::Cleared;
    while (!ended_) {
        if (static_cast<int>(legs_.size()) >= settings_.maxLegs) {
            why = "no ending after " + std::to_string(legs_.size()) + " legs";
            return WalkOutcome::Truncated;
        }
        if (!RunLeg(session, outcome, why)) return outcome;
        if (settings_.explore.progress) {
            const Leg& leg = legs_.back();
            std::fprintf(stderr, "solve: leg %zu: %d taps to %s (%d states, %.1f s)\n", legs_.size(), leg.tapCount,
                         leg.reached.c_str(), leg.states, leg.seconds);
        }
    }
    if (ReachedGoal()) return WalkOutcome::Cleared;
    return FinishEnding(session, why) ? WalkOutcome::Cleared : WalkOutcome::Failed;
}

std::string MilestoneSearch::Summary(WalkOutcome outcome, double seconds) const {
    int taps = 0, states = 0, most = 0;
    long tried = 0;
    for (const Leg& leg : legs_) {
        taps += leg.tapCount;
        states += leg.states;
        tried += leg.tried;
        most = std::max(most, leg.states);
    }
    std::ostringstream out;
    out << "legs: " << legs_.size() << " (each the shortest way in moves to the nearest state with a flag value or an"
        << " item no earlier state of the way had, or to the ending: shortest per leg, not overall)\n";
    out << "states: " << states << " over all legs (the largest leg " << most << "), taps tried: " << tried << "\n";
    int endingTaps = 0;
    // The ending's text starts with a tap line, so unlike the count in RunLeg this one cannot ask
    // for a line break first.
    for (size_t at = 0; (at = ending_.find("tap ", at)) != std::string::npos; at += 4) ++endingTaps;
    out << "time: " << static_cast<long>(seconds) << " s\n";
    if (outcome == WalkOutcome::Cleared && ReachedGoal())
        out << "the goal is reached in " << taps << " taps\n";
    else if (outcome == WalkOutcome::Cleared)
        out << "the clear screen is reached in " << taps + endingTaps << " taps (" << taps << " to the ending, "
            << endingTaps << " through it)\n";
    else
        out << "the end was not reached\n";
    return out.str();
}

// `setupLine` must bring its own line break, as the first leg's comment follows it directly.
std::string MilestoneSearch::Scenario(const std::string& setupLine) const {
    std::string text =
        "# A way from the start to the clear screen, found by tworooms-solve leg by leg: each leg the\n"
        "# shortest way to the nearest new progress (shortest per leg, not overall).\n" +
        setupLine;
    for (size_t n = 0; n < legs_.size(); ++n)
        text += "# leg " + std::to_string(n + 1) + ": " + legs_[n].reached + "\n" + legs_[n].taps;
    // A walk without an end still gives a script that plays up to its last leg. The second
    // condition also covers an ending from which no taps to the clear screen were found.
    if (!ended_ || (ending_.empty() && !ReachedGoal()))
        return text + "# the walk stopped here: from this state it found nothing new and no end\n";
    // These checks stand before the ending's taps, because those taps lead on from the scene being
    // checked.
    text += EndChecks(settings_.explore.goal, endScene_);
    if (!ReachedGoal()) text += "# the ending, on to the clear screen\n" + ending_ + "expect-scene ClearScene\n";
    return text;
}

}  // namespace Solve
