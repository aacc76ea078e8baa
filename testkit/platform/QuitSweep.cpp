/*
 * Samples the data folder during play and later continues the game from each distinct sample.
 * Begin hooks the runner's afterFrame, which counts play time and calls Take; Take copies the
 * folder when its contents differ from every sample held. End unhooks, then ContinueAll stops the
 * session, puts each copy in place of the data folder and runs the resume part. One static
 * QuitSweep serves both commands, so Begin must come before End and two sweeps cannot overlap.
 */
#include "testkit/platform/PlatformTestkit.h"
#include "testkit/platform/QuitSweep.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "testkit/platform/ScenarioArgs.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Platform {

namespace fs = std::filesystem;

bool QuitSweep::Begin(ScenarioRunner& runner, float every, std::string& failure) {
    const std::string dataDir = runner.GetSession().Settings().dataDir;
    if (running_) {
        failure = "a quit sweep is already running (quit-sweep end first)";
        return false;
    }
    if (dataDir.empty() || !runner.GetEngine()) {
        failure = "a quit sweep needs a running game with a data folder (--data-dir)";
        return false;
    }
    // Counters and the old store are dropped together, since Take numbers its copies from 0 again
    // and needs fresh folders for them.
    Clear();
    running_ = true;
    every_ = every;
    store_ = fs::path(dataDir).string() + ".quits";
    std::error_code error;
    fs::remove_all(store_, error);
    nextTake_ = every;
    // The hook outlives this call: `this` stays valid because the sweep is a static object, and
    // dataDir is captured by value because the local ends here.
    runner.afterFrame = [this, dataDir](float seconds) {
        played_ += seconds;
        // Half a frame of slack: sixty frames of 1/60 s make a whole second.
        if (played_ + 0.5f * seconds < nextTake_) return;
        Take(dataDir);
    };
    return true;
}

void QuitSweep::Take(const std::string& dataDir) {
    // Steps from the planned time, not from played_, so rounding to frames does not add up: with
    // 0.5 the takes are due at 0.5, 1.0 and 1.5.
    nextTake_ += every_;
    ++taken_;
    std::string contents = ContentsOf(dataDir);
    for (Moment& moment : moments_) {
        if (moment.contents != contents) continue;
        ++moment.count;
        return;
    }
    // The size before the push names the copy: the first goes to "0" under store_, the second to
    // "1".
    Moment moment{played_, 1, std::move(contents), store_ / std::to_string(moments_.size())};
    std::error_code error;
    fs::create_directories(moment.copy.parent_path(), error);
    fs::copy(dataDir, moment.copy, fs::copy_options::recursive, error);
    moments_.push_back(std::move(moment));
}

bool QuitSweep::End(ScenarioRunner& runner, const ScenarioLine& line, const std::string& resumePart,
                    std::string& failure) {
    if (!running_) {
        failure = "no quit sweep is running (quit-sweep begin first)";
        return false;
    }
    // Unhooked first, so the continued games below are not sampled in turn.
    runner.afterFrame = nullptr;
    running_ = false;
    std::fprintf(stderr, "quit-sweep: %d moments over %.2f s left %zu different data folders\n", taken_, played_,
                 moments_.size());
    // Moved out because Clear empties moments_; store_ survives Clear and is still needed for the
    // removal at the end.
    const std::vector<Moment> moments = std::move(moments_);
    Clear();
    const bool screenshotsSkipped = runner.skipScreenshots;
    const bool played = ContinueAll(runner, line, resumePart, moments, failure);
    runner.skipScreenshots = screenshotsSkipped;
    // The folders taken stay for a look when a continued game failed.
    std::error_code error;
    if (played) fs::remove_all(store_, error);
    return played;
}

bool QuitSweep::ContinueAll(ScenarioRunner& runner, const ScenarioLine& line, const std::string& resumePart,
                            const std::vector<Moment>& moments, std::string& failure) {
    const fs::path dataDir = runner.GetSession().Settings().dataDir;
    for (const Moment& moment : moments) {
        std::fprintf(stderr, "quit-sweep: continuing the game left at +%.2f s (%d moments)\n", moment.seconds,
                     moment.count);
        // The game is stopped before its data folder is swapped; the resume part starts it again
        // from the copy.
        runner.GetSession().Stop();
        if (!Replace(moment.copy, dataDir, failure)) return false;
        std::string partFailure;
        // The first continued game takes the part's screenshots; the others would repeat them.
        if (&moment != &moments.front()) runner.skipScreenshots = true;
        if (!runner.RunPart(line, resumePart, partFailure)) {
            char when[32];
            std::snprintf(when, sizeof when, "+%.2f s", moment.seconds);
            failure = std::string("the game left at ") + when + " was not played to its end" +
                      (partFailure.empty() ? std::string(" (see above)") : ": " + partFailure);
            return false;
        }
    }
    return true;
}

void QuitSweep::Clear() {
    moments_.clear();
    played_ = 0;
    nextTake_ = 0;
    taken_ = 0;
}

std::string QuitSweep::ContentsOf(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file()) files.push_back(it->path());
    // Directory iteration has no fixed order, so the paths are sorted to make equal folders give
    // equal strings. Folders without files leave no trace in the string.
    std::sort(files.begin(), files.end());
    std::ostringstream contents;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        contents << fs::relative(file, folder).generic_string() << '\n' << in.rdbuf() << '\n';
    }
    return contents.str();
}

bool QuitSweep::Replace(const fs::path& from, const fs::path& to, std::string& failure) {
    std::error_code error;
    // Removed whole before copying: files written after the moment was taken would otherwise stay,
    // and fs::copy reports an error for a file that already exists.
    fs::remove_all(to, error);
    if (!error) fs::copy(from, to, fs::copy_options::recursive, error);
    if (!error) return true;
    failure = "the data folder " + to.string() + " could not be put back: " + error.message();
    return false;
}

namespace {

QuitSweep& TheSweep() {
    static QuitSweep sweep;
    return sweep;
}

bool QuitSweepCommand(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    enum class Step { Begin, End };
    Step step{};
    ScenarioArgs args(line, failure);
    if (!args.Expect(2, "quit-sweep begin <seconds> | quit-sweep end <resume part>") ||
        !args.Choice(1, {{"begin", Step::Begin}, {"end", Step::End}}, step))
        return false;
    // Word 2 is a part name here but a number for begin, so it is parsed only after this branch.
    if (step == Step::End) return TheSweep().End(runner, line, line.args[2], failure);
    float every = 0;
    // Two name words make the message start with "quit-sweep begin takes". Seconds lets 0 through,
    // hence the separate check that follows.
    if (!ScenarioArgs(line, failure, 2).Seconds(2, every)) return false;
    if (every > 0) return TheSweep().Begin(runner, every, failure);
    failure = "quit-sweep begin takes more than 0 seconds";
    return false;
}

}  // namespace

void RegisterQuitSweepCommand() {
    ScenarioRunner::Register("quit-sweep", QuitSweepCommand);
}

}  // namespace Platform
