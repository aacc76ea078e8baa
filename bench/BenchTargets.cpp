/*
 * Runs the registered benchmarks through a reporter that stores each repetition's figures, then
 * answers lookups and judges targets from that store. The figures sit in one map shared through
 * Results(), keyed by the benchmark's plain name, so Run has to finish before a lookup or target
 * can find anything. A lookup that finds nothing gives 0, which the ratio targets take as "not
 * measured". Verdicts pass through Report, which prints the line and moves the pass and fail
 * tallies.
 */
#include "bench/BenchTargets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace Bench {
namespace {

// The vectors grow by one value per repetition, in the order they ran, while `counters` is
// overwritten each time.
struct Figures {
    std::vector<double> nanos;  // per repetition
    std::map<std::string, double> counters;                 // of the last repetition
    std::map<std::string, std::vector<double>> counterRuns;  // per repetition
};

std::map<std::string, Figures>& Results() {
    static std::map<std::string, Figures> results;
    return results;
}

// The name as registered: without the "/real_time" (or manual or process time) suffix.
std::string PlainName(std::string name) {
    // The strict > keeps a name that is nothing but a suffix from becoming empty.
    for (const std::string suffix : {"/real_time", "/process_time", "/manual_time"})
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            name.resize(name.size() - suffix.size());
    return name;
}

int g_passed = 0;
int g_failed = 0;

// The console reporter, keeping the plain runs' figures as they go by.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregate rows (mean, median and the like) are not repetitions and would skew the
            // median; failed runs have no valid time.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            Figures& figures = Results()[PlainName(run.run_name.str())];
            // The multipliers are units per second, so 2.5 us becomes 2.5 * 1e9 / 1e6 = 2500 ns.
            const double perIteration = run.GetAdjustedRealTime() *
                                        benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                        benchmark::GetTimeUnitMultiplier(run.time_unit);
            figures.nanos.push_back(perIteration);
            for (const auto& [name, counter] : run.counters) {
                figures.counters[name] = counter.value;
                figures.counterRuns[name].push_back(counter.value);
            }
        }
        // The base class still prints the usual table.
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string Readable(double nanos) {
    char text[64];
    // The unit is chosen before rounding: 1500 gives "1.50 us", but 999.96 gives "1000.0 ns".
    if (nanos >= 1e6) std::snprintf(text, sizeof text, "%.3f ms", nanos / 1e6);
    else if (nanos >= 1e3) std::snprintf(text, sizeof text, "%.2f us", nanos / 1e3);
    else std::snprintf(text, sizeof text, "%.1f ns", nanos);
    return text;
}

bool Report(const std::string& target, bool holds, const std::string& what) {
    std::printf("TARGET %s: %s: %s\n", target.c_str(), what.c_str(), holds ? "PASS" : "FAIL");
    std::fflush(stdout);
    (holds ? g_passed : g_failed)++;
    return holds;
}

// True tells the caller to stop: the target is printed as not measured and counts as neither
// passed nor failed. Requiring both times above 0 also keeps a zero out of the divisor.
bool Missing(const std::string& target, const std::string& a, const std::string& b) {
    if (BenchRun::NanosOf(a) > 0 && BenchRun::NanosOf(b) > 0) return false;
    std::printf("TARGET %s: not measured in this run (%s, %s)\n", target.c_str(), a.c_str(), b.c_str());
    return true;
}

}  // namespace

void BenchRun::Run(int argc, char** argv) {
    // Initialize takes its own flags out of argv, but argc is a copy here, so the caller's count
    // stays as it was.
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

double BenchRun::NanosOf(const std::string& name) {
    auto it = Results().find(name);
    if (it == Results().end() || it->second.nanos.empty()) return 0;
    // Sorting a copy leaves the stored repetitions in run order.
    std::vector<double> nanos = it->second.nanos;
    std::sort(nanos.begin(), nanos.end());
    const size_t n = nanos.size();
    // With 10, 20, 30, 40 the middle pair gives 25; with three values it is the one at index 1.
    return n % 2 ? nanos[n / 2] : (nanos[n / 2 - 1] + nanos[n / 2]) / 2;
}

double BenchRun::CounterOf(const std::string& name, const std::string& counter) {
    auto it = Results().find(name);
    if (it == Results().end()) return 0;
    auto found = it->second.counters.find(counter);
    // A counter whose value really is 0 looks the same as a missing one.
    return found == it->second.counters.end() ? 0 : found->second;
}

double BenchRun::CounterMedianOf(const std::string& name, const std::string& counter) {
    auto it = Results().find(name);
    if (it == Results().end()) return 0;
    auto found = it->second.counterRuns.find(counter);
    if (found == it->second.counterRuns.end() || found->second.empty()) return 0;
    std::vector<double> values = found->second;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool BenchRun::AtMost(const std::string& target, const std::string& ours, const std::string& floor, double maxRatio) {
    if (Missing(target, ours, floor)) return false;
    const double ratio = NanosOf(ours) / NanosOf(floor);
    char what[256];
    std::snprintf(what, sizeof what, "%s against %s = %.2fx (at most %.1fx)", Readable(NanosOf(ours)).c_str(),
                  Readable(NanosOf(floor)).c_str(), ratio, maxRatio);
    // The unrounded ratio decides, so 2.004 against 2.0 prints as 2.00x and still fails.
    return Report(target, ratio <= maxRatio, what);
}

bool BenchRun::FasterBy(const std::string& target, const std::string& ours, const std::string& peer,
                        double minSpeedup) {
    if (Missing(target, ours, peer)) return false;
    // Peer over ours, the reverse of AtMost: 900 ns against our 300 ns is 3.00x.
    const double speedup = NanosOf(peer) / NanosOf(ours);
    char what[256];
    std::snprintf(what, sizeof what, "%s against the peer's %s = %.2fx faster (at least %.1fx)",
                  Readable(NanosOf(ours)).c_str(), Readable(NanosOf(peer)).c_str(), speedup, minSpeedup);
    return Report(target, speedup >= minSpeedup, what);
}

// Nothing checks here that the figures behind `holds` were measured; that is left to the caller.
bool BenchRun::Check(const std::string& target, bool holds, const std::string& what) {
    return Report(target, holds, what);
}

int BenchRun::Passed() { return g_passed; }
int BenchRun::Failed() { return g_failed; }

}  // namespace Bench
