// Whole-process benchmarks: they start programs and watch them from outside.
//
//   bench_process startup [runs]
//     Start-up: the time from starting the process to its first frame on screen, taken
//     as the system's monotonic clock printed by the program at that moment minus the
//     clock just before the process was started (so loading the program and its
//     libraries counts). The game (bench_startup_probe) and the bare floor
//     (bench_bare_sdl) are started in turns, `runs` times each (default 15), and the
//     medians compared:
//       window: the game's first scene drawn on the GL renderer and presented, against
//               a bare program opening the same window and renderer and presenting once;
//       headless title: the game headless with transitions skipped, until the title
//               takes taps, against a bare software renderer on a surface presenting once.
//     Also the wall time to exit and the peak resident size of each (from wait4).
//
//   bench_process memory
//     Memory: the game program run headless through bench/scenarios/memory.scn, then
//     through the full game (tests/scenarios/full_game_en.scn, every stage by taps with
//     its screenshots), each under /usr/bin/time -v; the "Maximum resident set size"
//     of the first against 200 MiB, of the full game against 140 MiB.
//
//   bench_process content
//     Loading content, in instructions (callgrind counts them exactly; times on this
//     shared machine do not repeat): the headless start to the title taking taps
//     against the bare floor (at most 3x), and building the scene trees of GameScene
//     with both rooms from the title (at most 150 M). Then frame times in the window
//     while the game scene opens (the skip of the opening to both rooms in and a
//     second more, every frame drawn and finished): no frame over 33 ms, taken as the
//     median over three runs of each run's longest frame.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchTargets.h"

namespace {

using Bench::BenchRun;

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct ProcessRun {
    bool ok = false;
    int exitCode = -1;
    double firstPresentMs = 0;  // from the start to the printed "first-present"
    double wallMs = 0;          // from the start to the exit
    double peakMiB = 0;         // ru_maxrss
    std::string output;
};

// Starts `args` (args[0] a path) in `folder` with its standard error into `errorFile`,
// reads its standard output and waits for it.
ProcessRun Start(const std::vector<std::string>& args, const std::string& folder, const std::string& errorFile) {
    ProcessRun run;
    int out[2];
    if (::pipe(out) != 0) return run;
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const long long started = NowNs();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        const int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        return run;
    }
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    run.wallMs = (NowNs() - started) / 1e6;
    run.peakMiB = usage.ru_maxrss / 1024.0;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const size_t at = run.output.find("first-present ");
    if (at != std::string::npos) run.firstPresentMs = (std::atoll(run.output.c_str() + at + 14) - started) / 1e6;
    run.ok = run.exitCode == 0;
    return run;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string TempFolder(const std::string& what) {
    auto folder = std::filesystem::temp_directory_path() / ("tworooms-bench-" + what + "-" + std::to_string(::getpid()));
    std::error_code e;
    std::filesystem::remove_all(folder, e);
    std::filesystem::create_directories(folder, e);
    return folder.string();
}

std::string Tail(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string tail;
    for (size_t i = lines.size() > 8 ? lines.size() - 8 : 0; i < lines.size(); ++i) tail += "  " + lines[i] + "\n";
    return tail;
}

struct Series {
    std::string name;
    std::vector<std::string> args;
    bool freshDataFolder = false;
    std::vector<double> firstPresent, wall, peak;
    int failures = 0;
};

int Startup(int runs) {
    const std::string folder = TempFolder("startup");
    const std::string errors = folder + "/stderr.txt";
    std::vector<Series> series = {
        {"window: game", {BENCH_STARTUP_PROBE, "--window"}, true, {}, {}, {}, 0},
        {"window: bare SDL floor", {BENCH_BARE_SDL, "--window"}, false, {}, {}, {}, 0},
        {"headless title: game", {BENCH_STARTUP_PROBE, "--headless-title"}, true, {}, {}, {}, 0},
        {"headless title: bare SDL floor", {BENCH_BARE_SDL, "--software"}, false, {}, {}, {}, 0},
    };
    // Once each before measuring, so every program starts with its files in the page cache.
    for (int i = -1; i < runs; ++i) {
        for (Series& s : series) {
            std::vector<std::string> args = s.args;
            if (s.freshDataFolder) {
                const std::string data = folder + "/data";
                std::error_code e;
                std::filesystem::remove_all(data, e);
                args.push_back(data);
            }
            ProcessRun run = Start(args, folder, errors);
            if (!run.ok || run.firstPresentMs <= 0) {
                ++s.failures;
                std::printf("%s: exit %d, no first frame\n%s", s.name.c_str(), run.exitCode, Tail(errors).c_str());
                continue;
            }
            if (i < 0) continue;
            s.firstPresent.push_back(run.firstPresentMs);
            s.wall.push_back(run.wallMs);
            s.peak.push_back(run.peakMiB);
        }
    }
    std::printf("%-32s %18s %14s %14s %6s\n", "start-up (median)", "to first frame", "to exit", "peak resident",
                "runs");
    for (const Series& s : series)
        std::printf("%-32s %15.1f ms %11.1f ms %10.1f MiB %6zu\n", s.name.c_str(), Median(s.firstPresent),
                    Median(s.wall), Median(s.peak), s.firstPresent.size());
    for (size_t i = 0; i + 1 < series.size(); i += 2) {
        const Series& game = series[i];
        const Series& bare = series[i + 1];
        const std::string target = "start-up " + game.name.substr(0, game.name.find(':'));
        if (game.failures || bare.failures || game.firstPresent.empty() || bare.firstPresent.empty()) {
            BenchRun::Check(target, false, "a run did not reach its first frame");
            continue;
        }
        const double ratio = Median(game.firstPresent) / Median(bare.firstPresent);
        char what[256];
        std::snprintf(what, sizeof what, "%.1f ms against %.1f ms = %.2fx (at most 3.0x)", Median(game.firstPresent),
                      Median(bare.firstPresent), ratio);
        BenchRun::Check(target, ratio <= 3.0, what);
    }
    std::error_code e;
    std::filesystem::remove_all(folder, e);
    return 0;
}

// One scripted run of the game program under /usr/bin/time -v: its peak resident
// size in MiB (0 when the run failed).
double PeakOfScript(const char* script) {
    const std::string folder = TempFolder("memory");
    const std::string errors = folder + "/stderr.txt";
    const std::string timeReport = folder + "/time.txt";
    ProcessRun run = Start({"/usr/bin/time", "-v", "-o", timeReport, TWOROOMS_PROGRAM, "--headless", "--data-dir",
                            folder + "/data", "--script", script},
                           folder, errors);
    std::ifstream in(timeReport);
    double peakKiB = 0;
    std::string elapsed;
    for (std::string line; std::getline(in, line);) {
        if (line.find("Maximum resident set size (kbytes):") != std::string::npos)
            peakKiB = std::atof(line.c_str() + line.rfind(':') + 1);
        if (line.find("Elapsed (wall clock) time") != std::string::npos) elapsed = line.substr(line.rfind(": ") + 2);
    }
    if (!run.ok || peakKiB <= 0) {
        std::printf("the memory run of %s failed (exit %d):\n%s", script, run.exitCode, Tail(errors).c_str());
        peakKiB = 0;
    } else {
        std::printf("memory run: %s, wall clock %s, peak resident %.1f MiB (wait4: %.1f MiB)\n", script,
                    elapsed.c_str(), peakKiB / 1024.0, run.peakMiB);
    }
    std::error_code e;
    std::filesystem::remove_all(folder, e);
    return peakKiB / 1024.0;
}

void CheckPeak(const char* target, double peakMiB, const char* over, double limitMiB) {
    if (peakMiB <= 0) {
        BenchRun::Check(target, false, "the scripted run did not finish");
        return;
    }
    char what[200];
    std::snprintf(what, sizeof what, "peak resident %.1f MiB %s (at most %.0f MiB)", peakMiB, over, limitMiB);
    BenchRun::Check(target, peakMiB <= limitMiB, what);
}

int Memory() {
    if (::access("/usr/bin/time", X_OK) != 0) {
        BenchRun::Check("memory", false, "/usr/bin/time is not installed");
        return 0;
    }
    CheckPeak("memory", PeakOfScript(BENCH_MEMORY_SCRIPT), "over the title, both rooms and back", 200);
    CheckPeak("memory, full game", PeakOfScript(BENCH_FULL_GAME_SCRIPT), "over the whole game played through", 140);
    return 0;
}

constexpr const char* kValgrind = "/usr/bin/valgrind";

// The instructions callgrind counted in one run of `args` (from the start, or only
// between the program's own toggles), 0 when the run failed.
double Instructions(std::vector<std::string> args, bool betweenToggles, const std::string& folder) {
    const std::string errors = folder + "/callgrind.txt";
    std::vector<std::string> command = {kValgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null"};
    if (betweenToggles) command.push_back("--collect-atstart=no");
    command.insert(command.end(), args.begin(), args.end());
    ProcessRun run = Start(command, folder, errors);
    std::ifstream in(errors);
    double collected = 0;
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find("Collected : ");
        if (at != std::string::npos) collected = std::atof(line.c_str() + at + 12);
    }
    if (!run.ok || collected <= 0) {
        std::printf("%s: exit %d under callgrind\n%s", args[0].c_str(), run.exitCode, Tail(errors).c_str());
        return 0;
    }
    return collected;
}

struct Frames {
    std::vector<double> frame, update;
};

// One run of the window probe through the opening of the game scene.
Frames TransitionFrames(const std::string& folder) {
    Frames frames;
    const std::string data = folder + "/data";
    std::error_code e;
    std::filesystem::remove_all(data, e);
    ProcessRun run = Start({BENCH_STARTUP_PROBE, "--window-transition", data}, folder, folder + "/stderr.txt");
    if (!run.ok) {
        std::printf("window transition: exit %d\n%s", run.exitCode, Tail(folder + "/stderr.txt").c_str());
        return {};
    }
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        double frame = 0, update = 0;
        if (std::sscanf(line.c_str(), "frame %lf update %lf", &frame, &update) == 2) {
            frames.frame.push_back(frame);
            frames.update.push_back(update);
        }
    }
    return frames;
}

int Content() {
    const std::string folder = TempFolder("content");
    if (::access(kValgrind, X_OK) != 0) {
        BenchRun::Check("content", false, "valgrind is not installed (instructions are counted by callgrind)");
    } else {
        const double game = Instructions({BENCH_STARTUP_PROBE, "--headless-title", folder + "/data"}, false, folder);
        const double bare = Instructions({BENCH_BARE_SDL, "--software"}, false, folder);
        char what[200];
        std::snprintf(what, sizeof what, "%.1f M instructions against %.1f M = %.2fx (at most 3.0x)", game / 1e6,
                      bare / 1e6, bare > 0 ? game / bare : 0);
        BenchRun::Check("start-up headless title, instructions", game > 0 && bare > 0 && game <= 3.0 * bare, what);
        std::error_code e;
        std::filesystem::remove_all(folder + "/data", e);
        const double build = Instructions({BENCH_STARTUP_PROBE, "--game-scene-build", folder + "/data"}, true, folder);
        std::snprintf(what, sizeof what, "%.1f M instructions (at most 150 M)", build / 1e6);
        BenchRun::Check("GameScene with both rooms built, instructions", build > 0 && build <= 150e6, what);
    }
    std::vector<double> longest;
    for (int run = 0; run < 3; ++run) {
        Frames frames = TransitionFrames(folder);
        if (frames.frame.empty()) continue;
        const auto worst = std::max_element(frames.frame.begin(), frames.frame.end());
        const size_t at = static_cast<size_t>(worst - frames.frame.begin());
        std::printf("window transition run %d: %zu frames, median %.1f ms, longest %.1f ms (frame %zu, %.1f ms of it "
                    "the update), longest update %.1f ms\n",
                    run + 1, frames.frame.size(), Median(frames.frame), *worst, at + 1, frames.update[at],
                    *std::max_element(frames.update.begin(), frames.update.end()));
        longest.push_back(*worst);
    }
    char what[200];
    std::snprintf(what, sizeof what, "longest frame %.1f ms, the median of %zu runs (at most 33 ms)", Median(longest),
                  longest.size());
    BenchRun::Check("game scene opening in the window, frames", longest.size() == 3 && Median(longest) <= 33.0, what);
    std::error_code e;
    std::filesystem::remove_all(folder, e);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "startup") return Startup(argc > 2 ? std::max(1, std::atoi(argv[2])) : 15);
    if (mode == "memory") return Memory();
    if (mode == "content") return Content();
    std::fprintf(stderr, "usage: bench_process startup [runs] | memory | content\n");
    return 2;
}
