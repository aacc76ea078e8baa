#pragma once
// Runs a program's benchmarks and then checks its targets against the figures of
// that same run: a target compares two benchmarks measured side by side (the game's
// path and its floor or peer), never a time against a fixed number. Each target
// prints one line "TARGET <name>: ... PASS" or "... FAIL"; the program's exit code
// does not depend on them, so one missed target does not hide the others.
#include <map>
#include <string>
#include <vector>

namespace Bench {

class BenchRun {
public:
    // Runs the registered benchmarks (the usual --benchmark_* flags apply) and
    // keeps the median real time per iteration of each, in nanoseconds.
    static void Run(int argc, char** argv);

    // The median time of the benchmark with that name; 0 when it did not run.
    static double NanosOf(const std::string& name);
    // A user counter of the benchmark's last repetition; 0 when missing.
    static double CounterOf(const std::string& name, const std::string& counter);
    // The median of a user counter over the benchmark's repetitions; 0 when missing.
    static double CounterMedianOf(const std::string& name, const std::string& counter);

    // PASS when ours takes at most maxRatio times the floor.
    static bool AtMost(const std::string& target, const std::string& ours, const std::string& floor, double maxRatio);
    // PASS when ours is at least minSpeedup times faster than the peer.
    static bool FasterBy(const std::string& target, const std::string& ours, const std::string& peer,
                         double minSpeedup);
    // PASS when `holds` is true; `what` says what was compared.
    static bool Check(const std::string& target, bool holds, const std::string& what);

    // Targets passed and failed so far.
    static int Passed();
    static int Failed();
};

}  // namespace Bench
