#include "tools/solve/ForkExplorer.h"

#include <fcntl.h>
#include <poll.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

#include "testkit/platform/RecordingAudio.h"
#include "testkit/platform/ScenarioRunner.h"
#include "tools/solve/GameProbe.h"
#include "tools/solve/InputFlags.h"
#include "tools/solve/LiveGimmicks.h"

namespace Solve {
namespace {

constexpr size_t kMaxMessage = 1 << 20;
// Forks one process keeps running before it waits for one of them: two in the
// first forks of a chain (so that about `jobs` chains play at once), one further on,
// so that the processes alive stay a few chains, not a tree that doubles at every tap.
constexpr int kChildrenAhead = 2;
// A dial is stepped at most this many times looking for a compared value.
constexpr int kMaxDialSteps = 40;
// Forks deeper than this in a chain do not explore the new state they reach: the
// coordinator has it replayed from the start process later (see ForkExplorer.h).
constexpr int kMaxChain = 32;

bool Send(int socket, const std::string& message) {
    return ::send(socket, message.data(), message.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(message.size());
}

// 1: a message; 0: the other side closed; -1: nothing yet (non-blocking) or an error.
int Receive(int socket, std::string& message, int flags = 0) {
    message.resize(kMaxMessage);
    const ssize_t got = ::recv(socket, message.data(), message.size(), flags);
    if (got < 0) return -1;
    message.resize(static_cast<size_t>(got));
    return got == 0 ? 0 : 1;
}

std::vector<std::string> Fields(const std::string& message) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(message);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

// A game process ends with the one it was forked from: a stopped search (the
// coordinator killed, a time limit) leaves no fork waiting for its turn.
void DieWithParent() {
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) _exit(3);
}

sockaddr_un AddressFor(pid_t coordinator) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The abstract namespace: no file to leave behind.
    const std::string name = "tworooms-solve-" + std::to_string(coordinator);
    std::memcpy(address.sun_path + 1, name.data(), std::min(name.size(), sizeof(address.sun_path) - 2));
    return address;
}

// The game side: one process per state being explored, each with its own connection.
class GameSide {
public:
    GameSide(pid_t coordinator, sem_t* turns, Platform::ScenarioRunner& runner, const ExploreSettings& settings)
        : coordinator_(coordinator), turns_(turns), jobs_(settings.jobs), probe_(runner) {
        while ((1 << branching_) < jobs_) ++branching_;
        probe_.KeepToRoom(settings.onlyRoom);
        probe_.SetGoal(settings.goal);
    }

    // Reports the start state, then explores from it.
    void Start() {
        if (!Connect()) _exit(3);
        probe_.Settle();
        if (Platform::Engine* engine = probe_.Engine()) {
            inputs_.Gather(*engine);
            live_.Gather(*engine);
        }
        inputs_.UseLiveness(&live_);
        probe_.UseInputs(&inputs_);
        probe_.UseLiveness(&live_);
        if (std::getenv("TWOROOMS_SOLVE_TRACE"))
        {
            std::string spent;
            for (const auto& [path, item] : probe_.SpentItemTaps(live_)) spent += " " + item;
            // Why each held item is live, from "A:1,B:2,|C:1,".
            std::istringstream held(probe_.HeldItems());
            for (std::string entry; std::getline(held, entry, ',');) {
                entry = entry.substr(entry.find('|') + 1);
                if (const size_t colon = entry.find(':'); colon != std::string::npos)
                    spent += "; " + entry.substr(0, colon) + ": " + live_.WhyLive(entry.substr(0, colon));
            }
            std::fprintf(stderr, "inputs: %s; %s; spent items:%s\n", inputs_.Describe().c_str(),
                         live_.Describe().c_str(), spent.c_str());
        }
        for (const std::string& path : probe_.TappedGimmicks()) Send(socket_, "G\t" + path);
        int id = -1;
        if (Report(-1, nullptr, "", "0", 1, id)) Explore(id, 1);
        ExploreLeftStates();
    }

private:
    bool Connect() {
        socket_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        const sockaddr_un address = AddressFor(coordinator_);
        const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 +
                                                        std::strlen(address.sun_path + 1));
        return socket_ >= 0 && ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    }

    void TakeTurn() {
        while (::sem_wait(turns_) != 0 && errno == EINTR) {
        }
    }
    void GiveTurn() { ::sem_post(turns_); }

    // Sends the state reached; true when this process is to explore from it.
    bool Report(int from, const GameState* before, const std::string& path, const std::string& frames, int depth,
                int& id, bool usedSelection = true) {
        const GameState state = probe_.Read();
        if (!state.inGame && !state.cleared) return false;  // left for the title: no state of the game
        // Walking while holding an item leads where walking first and picking the
        // item up there would: such a place stands in for the one with nothing held.
        std::string standIn;
        if (before && !before->selected.empty() && state.inGame && state.progress == before->progress &&
            state.view != before->view && state.selected == before->selected) {
            standIn = state.position;
            const std::string holding = ", holding " + state.selected;
            if (const size_t at = standIn.find(holding); at != std::string::npos) standIn.erase(at, holding.size());
        }
        std::ostringstream message;
        message << "S\t" << from << '\t' << (state.cleared ? 1 : 0) << '\t' << frames << '\t' << path << '\t'
                << state.progress << '\t' << state.position << '\t' << standIn << '\t' << (usedSelection ? 1 : 0) << '\t' << depth << '\t'
                << probe_.Concrete();
        std::string reply;
        if (!Send(socket_, message.str()) || Receive(socket_, reply) != 1) _exit(3);
        const auto fields = Fields(reply);
        if (fields.size() < 2) _exit(3);
        id = std::stoi(fields[0]);
        TakeSkips(fields);
        return fields[1] == "1" && !state.cleared;
    }

    // The taps whose outcome with the item held is known from the same place with
    // nothing held (they never asked for the selection there), from a reply's third field.
    void TakeSkips(const std::vector<std::string>& fields) {
        skip_.clear();
        if (fields.size() > 2) {
            std::istringstream paths(fields[2]);
            for (std::string skipped; std::getline(paths, skipped, '\n');) skip_.insert(skipped);
        }
    }

    // The start process, once its own search is done: the states that forks too deep
    // in a chain left unexplored (and walks standing in for no place) are each replayed
    // in a fork of it (the taps played to reach them), checked to be the state
    // recorded, and explored from there.
    void ExploreLeftStates() {
        const int most = std::max(2, jobs_);
        GiveTurn();  // the replaying forks take the turns from here on
        std::vector<std::pair<pid_t, std::string>> running;
        while (true) {
            std::string reply;
            if (static_cast<int>(running.size()) < most) {
                if (!Send(socket_, "Q") || Receive(socket_, reply) != 1) _exit(3);
                const auto fields = Fields(reply);
                if (fields.size() >= 2 && fields[0] == "N") {
                    const int node = std::stoi(fields[1]);
                    std::vector<std::string> path;
                    std::istringstream taps(fields.size() > 2 ? fields[2] : std::string());
                    for (std::string tap; std::getline(taps, tap, '\n');) path.push_back(tap);
                    std::fflush(nullptr);
                    const pid_t child = ::fork();
                    if (child == 0) {
                        DieWithParent();
                        ::close(socket_);
                        if (!Connect()) _exit(3);
                        TakeTurn();
                        // One chain each: `jobs` of them run at once.
                        if (Replay(node, path)) Explore(node, branching_ + 1);
                        GiveTurn();
                        _exit(0);
                    }
                    if (child > 0) running.emplace_back(child, "replaying state " + fields[1]);
                    continue;
                }
            }
            if (running.empty()) return;
            // Asks again now and then: the running forks may leave states meanwhile.
            int status = 0;
            const pid_t ended = ::waitpid(-1, &status, WNOHANG);
            if (ended > 0)
                Ended(0, running, ended, status);
            else
                ::usleep(20000);
        }
    }

    // Plays `path` (object paths, "*k" for a tap repeated k times) from the start and
    // asks the coordinator whether the state reached is `node`'s.
    bool Replay(int node, const std::vector<std::string>& path) {
        for (const std::string& step : path) {
            const size_t star = step.rfind('*');
            const std::string target = step.substr(0, star);
            const int times = star == std::string::npos ? 1 : std::stoi(step.substr(star + 1));
            for (int t = 0; t < times; ++t) {
                const auto moves = probe_.Moves();
                auto move = std::find_if(moves.begin(), moves.end(), [&](const TapMove& m) { return m.path == target; });
                if (move == moves.end()) {
                    Send(socket_, "C\t" + std::to_string(node) + "\treplay\tthe tap " + target + " was not there");
                    return false;
                }
                probe_.Play(*move);
            }
        }
        const GameState state = probe_.Read();
        std::string reply;
        if (!Send(socket_, "R\t" + std::to_string(node) + "\t" + state.progress + "\t" + state.position) ||
            Receive(socket_, reply) != 1)
            _exit(3);
        const auto fields = Fields(reply);
        TakeSkips(fields);
        return !fields.empty() && fields[0] == "1";
    }

    // The taps of the item strip come last: by then the other taps of the place have
    // told whether they ask for the selection, which the places with an item held use.
    static std::vector<TapMove> StripLast(std::vector<TapMove> moves) {
        std::stable_partition(moves.begin(), moves.end(),
                              [](const TapMove& move) { return move.path.find("/Items/Units/") == std::string::npos; });
        return moves;
    }

    void Explore(int node, int depth) {
        const GameState here = probe_.Read();
        const std::set<std::string> skip = std::move(skip_);
        skip_.clear();
        // Spent items are not picked up: nothing they could be used on is left.
        const auto spent = probe_.SpentItemTaps(live_);
        const auto idleWears = probe_.IdleWearTaps(live_);
        int spentLeft = 0, wearsLeft = 0;
        std::vector<std::pair<pid_t, std::string>> running;
        for (const TapMove& move : StripLast(probe_.Moves())) {
            if (skip.count(move.path)) continue;
            if (spent.count(move.path) && here.selected != spent.at(move.path)) {
                ++spentLeft;
                continue;
            }
            // Putting on a look nothing reads: one tap takes it off again, giving it back.
            if (idleWears.count(move.path)) {
                ++wearsLeft;
                continue;
            }
            if (static_cast<int>(running.size()) >= (depth <= branching_ ? kChildrenAhead : 1)) WaitForOne(node, running);
            std::fflush(nullptr);
            const pid_t child = ::fork();
            if (child < 0) {
                Send(socket_, "C\t" + std::to_string(node) + "\t" + move.path + "\tfork failed: " + std::strerror(errno));
                continue;
            }
            if (child == 0) {
                DieWithParent();
                ::close(socket_);
                if (!Connect()) _exit(3);
                TakeTurn();
                const auto flagsBefore = probe_.RawFlags();
                const std::string itemsBefore = probe_.HeldItems();
                const int frames = probe_.Play(move);
                if (std::getenv("TWOROOMS_SOLVE_TRACE"))
                    std::fprintf(stderr, "[%d] %s: %d frames -> %s\n", node, move.path.c_str(), frames,
                                 probe_.Read().position.c_str());
                const bool used = probe_.LastTapUsedSelection();
                if (const std::string dial = SteppedDial(flagsBefore, itemsBefore); !dial.empty())
                    StepToComparedValue(node, here, move, dial, flagsBefore.at(dial), std::to_string(frames), depth,
                                        used);
                int id = -1;
                if (Report(node, &here, move.path, std::to_string(frames), depth + 1, id, used)) Explore(id, depth + 1);
                GiveTurn();
                _exit(0);
            }
            running.emplace_back(child, move.path);
        }
        while (!running.empty()) WaitForOne(node, running);
        Send(socket_, "D\t" + std::to_string(depth) + "\t" + std::to_string(spentLeft) + "\t" + std::to_string(wearsLeft));
    }

    // The dial whose flag alone the last tap changed, to a value no closed lock
    // compares it with; empty when the tap did anything else.
    std::string SteppedDial(const std::map<std::string, std::string>& before, const std::string& itemsBefore) const {
        if (probe_.HeldItems() != itemsBefore) return {};
        std::string dial;
        for (const auto& [key, value] : probe_.RawFlags()) {
            auto was = before.find(key);
            if (was != before.end() && was->second == value) continue;
            if (!dial.empty() || was == before.end() || !inputs_.IsDial(key)) return {};
            dial = key;
        }
        return dial.empty() || inputs_.IsComparedValue(dial, probe_.RawFlags().at(dial)) ? std::string() : dial;
    }

    // In a fork of this process (one step of the dial done): steps on until the dial
    // shows a value a closed lock compares it with, and reports that as one move from
    // `node` (the tap repeated); nothing when the dial comes round to where it began.
    void StepToComparedValue(int node, const GameState& here, const TapMove& move, const std::string& dial,
                             const std::string& start, std::string frames, int depth, bool used) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child < 0) return;
        if (child == 0) {
            DieWithParent();
            ::close(socket_);
            if (!Connect()) _exit(3);
            for (int taps = 2; taps <= kMaxDialSteps; ++taps) {
                const auto flags = probe_.RawFlags();
                const std::string items = probe_.HeldItems();
                frames += "," + std::to_string(probe_.Play(move));
                used = used || probe_.LastTapUsedSelection();
                const auto now = probe_.RawFlags();
                auto value = now.find(dial);
                if (value == now.end() || value->second == start) break;
                // On while the step only turned the dial to another value no lock compares.
                if (SteppedDial(flags, items) == dial) continue;
                int id = -1;
                if (Report(node, &here, move.path + "*" + std::to_string(taps), frames, depth + 1, id, used))
                    Explore(id, depth + 1);
                break;
            }
            _exit(0);
        }
        std::vector<std::pair<pid_t, std::string>> running{{child, move.path + " (stepped on)"}};
        WaitForOne(node, running);
    }

    // Waits for one of the running forks to end, handing this process's turn on
    // meanwhile; a fork that did not end well is reported.
    void WaitForOne(int node, std::vector<std::pair<pid_t, std::string>>& running) {
        GiveTurn();
        int status = 0;
        pid_t ended = -1;
        while ((ended = ::waitpid(-1, &status, 0)) < 0 && errno == EINTR) {
        }
        TakeTurn();
        Ended(node, running, ended, status);
    }

    // Takes a fork that ended off `running`, and reports it when it did not end well.
    void Ended(int node, std::vector<std::pair<pid_t, std::string>>& running, pid_t ended, int status) {
        auto it = std::find_if(running.begin(), running.end(), [ended](const auto& r) { return r.first == ended; });
        if (it == running.end()) return;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Send(socket_, "C\t" + std::to_string(node) + "\t" + it->second + "\t" +
                              (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                                   : "exit code " + std::to_string(WEXITSTATUS(status))));
        running.erase(it);
    }

    pid_t coordinator_;
    sem_t* turns_;
    int jobs_;
    int branching_ = 0;  // forks of a chain that keep two children running
    int socket_ = -1;
    GameProbe probe_;
    InputFlags inputs_;
    LiveGimmicks live_;
    std::set<std::string> skip_;  // for the node just reported
};

}  // namespace

bool ForkExplorer::Handle(int connection, StateGraph& graph, ExploreStats& stats, std::string& why) {
    std::string message;
    const int got = Receive(connection, message, MSG_DONTWAIT);
    if (got == 0) return false;
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    const auto fields = Fields(message);
    if (fields.empty()) return true;
    if (fields[0] == "S" && fields.size() >= 7) {
        ++stats.taps;
        if (!fields[4].empty()) stats.tapped.insert(fields[4].substr(0, fields[4].rfind('*')));
        bool explore = false;
        const int from = std::stoi(fields[1]);
        const int id = graph.Add(from, fields[4], fields[3], fields[5], fields[6], fields[2] == "1",
                                 fields.size() > 7 ? fields[7] : std::string(), explore,
                                 fields.size() > 10 ? fields[10] : std::string());
        if (from >= 0) taps_[from][fields[4]] = {fields.size() <= 8 || fields[8] != "0", id};
        if (explore && static_cast<int>(graph.Nodes().size()) > settings_.maxNodes) {
            stats.truncated = true;
            explore = false;
        }
        // Too deep a chain of forks: the start process replays it later.
        if (explore && fields.size() > 9 && std::stoi(fields[9]) > kMaxChain) {
            left_.push_back(id);
            explore = false;
        }
        std::string skipped;
        if (explore) skipped = KnownWithNothingHeld(id, graph, stats);
        if (!skipped.empty()) {
            Send(connection, std::to_string(id) + "\t1\t" + skipped);
            return true;
        }
        if (settings_.progress && stats.taps % 5000 == 0)
            std::fprintf(stderr, "solve: %ld taps, %zu states, %zu progress states\n", stats.taps, graph.Nodes().size(),
                         graph.Progresses().size());
        Send(connection, std::to_string(id) + "\t" + (explore ? "1" : "0"));
    } else if (fields[0] == "Q") {
        Send(connection, NextLeftState(graph, stats));
    } else if (fields[0] == "R" && fields.size() >= 4) {
        const int node = std::stoi(fields[1]);
        const Node& left = graph.Nodes()[static_cast<size_t>(node)];
        if (graph.Progresses()[static_cast<size_t>(left.progress)] != fields[2] || left.position != fields[3]) {
            stats.crashes.push_back("replaying state " + fields[1] + " reached another state: " + fields[3]);
            Send(connection, "0");
        } else {
            Send(connection, "1\t" + fields[1] + "\t" + KnownWithNothingHeld(node, graph, stats));
        }
    } else if (fields[0] == "C" && fields.size() >= 4) {
        stats.crashes.push_back("after state " + fields[1] + ", tap " + fields[2] + ": " + fields[3]);
    } else if (fields[0] == "G" && fields.size() == 2) {
        stats.gimmicks.push_back(fields[1]);
    } else if (fields[0] == "D" && fields.size() == 4) {
        stats.deepest = std::max(stats.deepest, std::stoi(fields[1]));
        stats.spentTaps += std::stol(fields[2]);
        stats.wearTaps += std::stol(fields[3]);
    } else if (fields[0] == "F") {
        why = fields.size() > 1 ? fields[1] : "the game did not start";
    }
    return true;
}

std::string ForkExplorer::NextLeftState(StateGraph& graph, ExploreStats& stats) {
    // Nothing left: the places standing in for ones never reached are explored after all.
    if (left_.empty() && !stats.truncated)
        for (int orphan : graph.TakeOrphans()) {
            left_.push_back(orphan);
            ++stats.orphans;
        }
    if (left_.empty() || stats.truncated) return "W";
    const int node = left_.front();
    left_.pop_front();
    std::string path;
    for (const Edge& edge : graph.PlayedPathTo(node)) {
        path += (path.empty() ? "" : "\n") + graph.Move(edge.move);
        const std::string& move = graph.Move(edge.move);
        const size_t star = move.rfind('*');
        stats.replayedTaps += star == std::string::npos ? 1 : std::stol(move.substr(star + 1));
    }
    ++stats.replayed;
    return "N\t" + std::to_string(node) + "\t" + path;
}

std::string ForkExplorer::KnownWithNothingHeld(int node, StateGraph& graph, ExploreStats& stats) {
    const Node& held = graph.Nodes()[static_cast<size_t>(node)];
    const std::string item = HeldIn(held.position);
    if (item.empty() || !held.standIn.empty()) return {};
    const int bare = graph.Find(held.progress, WithoutHolding(held.position));
    auto known = bare < 0 ? taps_.end() : taps_.find(bare);
    if (known == taps_.end()) return {};
    std::set<std::string> skipped;
    for (const auto& [path, tap] : known->second)
        if (!tap.usedSelection && path.find('*') == std::string::npos) skipped.insert(path);
    std::string list;
    for (const auto& [path, tap] : known->second) {
        if (!skipped.count(path.substr(0, path.find('*')))) continue;
        graph.AddKnown(node, tap.to, item);
        ++stats.knownTaps;
        if (path.find('*') == std::string::npos) list += (list.empty() ? "" : "\n") + path;
    }
    return list;
}

void ForkExplorer::Serve(int listener, pid_t game, StateGraph& graph, ExploreStats& stats, std::string& why) {
    std::vector<int> connections;
    bool gameEnded = false;
    while (true) {
        std::vector<pollfd> polls{{listener, POLLIN, 0}};
        for (int connection : connections) polls.push_back({connection, POLLIN, 0});
        ::poll(polls.data(), polls.size(), gameEnded ? 0 : 200);
        bool any = false;
        if (polls[0].revents & POLLIN)
            for (int accepted; (accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
                connections.push_back(accepted);
                any = true;
            }
        for (size_t i = 1; i < polls.size(); ++i) {
            if (!polls[i].revents) continue;
            any = true;
            if (!Handle(polls[i].fd, graph, stats, why)) {
                ::close(polls[i].fd);
                connections.erase(std::find(connections.begin(), connections.end(), polls[i].fd));
            }
        }
        if (!gameEnded) {
            int status = 0;
            gameEnded = ::waitpid(game, &status, WNOHANG) == game;
        } else if (!any) {
            break;  // the game process and all its forks have ended and everything is read
        }
    }
    for (int connection : connections) ::close(connection);
}

bool ForkExplorer::Run(const Platform::SessionSettings& session, const StartGame& start, StateGraph& graph,
                       ExploreStats& stats, std::string& why) {
    const pid_t coordinator = ::getpid();
    const int listener = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_un address = AddressFor(coordinator);
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + std::strlen(address.sun_path + 1));
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(listener, 256) != 0) {
        why = std::string("no socket for the game processes: ") + std::strerror(errno);
        return false;
    }
    // The turns: how many game processes may play at once (shared by every fork).
    void* shared = ::mmap(nullptr, sizeof(sem_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED || ::sem_init(static_cast<sem_t*>(shared), 1, static_cast<unsigned>(settings_.jobs)) != 0) {
        why = std::string("no shared turn counter: ") + std::strerror(errno);
        return false;
    }
    sem_t* turns = static_cast<sem_t*>(shared);
    std::fflush(nullptr);
    const pid_t game = ::fork();
    if (game < 0) {
        why = std::string("fork failed: ") + std::strerror(errno);
        return false;
    }
    if (game == 0) {
        DieWithParent();
        ::close(listener);
        ::sem_wait(turns);
        Platform::Session sessionOfGame(session, [] { return std::make_unique<Platform::RecordingAudio>(); });
        Platform::ScenarioRunner runner(sessionOfGame);
        std::string failure;
        if (!start(runner, failure)) {
            std::fprintf(stderr, "tworooms-solve: %s\n", failure.c_str());
            _exit(4);
        }
        GameSide(coordinator, turns, runner, settings_).Start();
        _exit(0);
    }
    Serve(listener, game, graph, stats, why);
    stats.unresolvedKnown = graph.ResolveKnown();
    ::close(listener);
    ::munmap(shared, sizeof(sem_t));
    if (!why.empty()) return false;
    if (graph.Nodes().empty()) {
        why = "the game reached no state of the game scene (did the setup fail?)";
        return false;
    }
    return true;
}

}  // namespace Solve
