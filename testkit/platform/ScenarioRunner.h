#pragma once
// Runs a scenario script against the real program, headless, on a virtual clock:
// one command per line, '#' starts a comment. A failed expectation prints the line,
// what was expected and what was found; the run then ends with exit code 1.
// The test kit's part of each layer adds that layer's commands (expect-flag, expect-item...).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/program/Session.h"
#include "testkit/platform/ScenarioAliases.h"

namespace Platform {

struct ScenarioLine {
    std::string file;
    int number = 0;
    std::string text;               // the line as written
    std::vector<std::string> args;  // args[0] is the command; quotes removed
};

class ScenarioRunner;

// Returns true when the command succeeded; otherwise sets `failure` ("expected ..., found ...").
using ScenarioCommand = std::function<bool(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure)>;

class ScenarioRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit ScenarioRunner(Session& session) : session_(session) {}

    // Adds a command for every runner (from the test kit part's Register...Testkit function).
    static void Register(const std::string& name, ScenarioCommand command);

    int RunFile(const std::string& path);
    int RunText(const std::string& text, const std::string& file = "script");
    // Splits a line into words; "quoted words" stay whole. Comments are removed.
    static std::vector<std::string> Tokenize(const std::string& line);

    Session& GetSession() { return session_; }
    Engine* GetEngine() const { return session_.GetEngine(); }
    // Runs one command line (not include).
    bool RunCommand(const ScenarioLine& line, std::string& failure) { return Execute(line, failure); }
    // Runs a part named relative to `line`'s script, as `include <file>` there would.
    bool RunPart(const ScenarioLine& line, const std::string& file, std::string& failure);
    void Frames(int count);
    void Wait(float seconds);
    // Every line logged since the runner was made (expect-clean-log reads and clears it).
    Platform::LogCapture& Log() { return log_; }
    // The names the script's alias lines gave (cleared when a script starts).
    ScenarioAliases& Aliases() { return aliases_; }
    // "Scene:/root/child" among the loaded scenes; null with `why` set when missing.
    SceneObject* FindObject(const std::string& path, std::string& why) const;

    // Takes a PNG of the current frame; set by the program (null: screenshots fail).
    std::function<bool(Engine&, const std::string& path)> screenshot;
    // Where relative screenshot paths go (the working folder when empty).
    std::string outputFolder;
    // Screenshot commands pass without taking one (a stretch of play run many times over).
    bool skipScreenshots = false;
    // Called after every frame the runner advances (null: nothing), with the frame's seconds.
    std::function<void(float seconds)> afterFrame;
    // Where the finger of `press` is held down until `release`.
    std::optional<Vec2> pressedAt;

private:
    static constexpr int kMaxIncludeDepth = 8;

    bool Execute(const ScenarioLine& line, std::string& failure);
    bool RunLines(const std::string& text, const std::string& file, int depth, int& executed);
    bool Include(const ScenarioLine& line, int depth, int& executed, std::string& failure);
    bool RunScriptFile(const ScenarioLine& line, const std::string& file, const std::string& from,
                       const std::string& until, int depth, int& executed, std::string& failure);
    static std::map<std::string, ScenarioCommand>& Commands();

    Session& session_;
    int depth_ = 0;
    int executed_ = 0;
    Platform::LogCapture log_;
    ScenarioAliases aliases_;
};

}  // namespace Platform
