/*
 * Reads a scenario script line by line and turns it into calls on a running game. RunFile or
 * RunText hands the text to RunLines, which splits a line into words, expands aliases, and then
 * either opens another script or looks the first word up in a command map shared by all runners.
 * Commands drive the game through pointer input and fixed-length frames, or compare its scenes,
 * objects and log with what the script expects. The first failure stops the run, and its message
 * travels back through a `failure` string that is printed beside the line it belongs to. Included
 * scripts go through RunLines again, sharing the same aliases, session and count of passed
 * commands.
 */
#include "testkit/platform/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/files/TextFile.h"
#include "platform/log/Log.h"
#include "platform/tween/ScreenMotion.h"
#include "platform/ui/Text.h"
#include "testkit/platform/ScenarioArgs.h"
#include "testkit/platform/ScenarioValues.h"

namespace Platform {
namespace {

// `count` leaves out the command word, which is args[0]: "screen 1080x1920" has two words and
// passes with a count of 1.
bool WantArgs(const ScenarioLine& line, size_t count, const std::string& usage, std::string& failure) {
    if (line.args.size() == count + 1) return true;
    failure = "usage: " + usage;
    return false;
}

// Commands that touch the game call this first, because GetEngine() is null until a start has
// succeeded.
bool NeedEngine(ScenarioRunner& runner, std::string& failure) {
    if (runner.GetEngine()) return true;
    failure = "the game is not running (use start first)";
    return false;
}

// A finger waits for a sliding view or a panel on its way in or out to come to rest
// before it touches the screen; nothing runs that long, so the wait is bounded.
void WaitForScreenToSettle(ScenarioRunner& runner) {
    // 120 frames are two seconds of game time. Motion is tested before a frame is run, so a screen
    // already at rest costs no frames. When the bound is reached the wait just ends, without a
    // failure.
    constexpr int kMostFrames = 120;
    for (int i = 0; i < kMostFrames && runner.GetEngine() && ScreenMotion::Running(); ++i) runner.Frames(1);
}

// Runs a frame after the press and another after the release, so the game gets at least one frame
// with the finger down. A hold comes on top of these: 0.5 s adds 30 frames, 32 in all.
bool Tap(ScenarioRunner& runner, Vec2 px, float holdSeconds) {
    PointerInput& input = runner.GetEngine()->Input();
    input.Down(px);
    runner.Frames(1);
    if (holdSeconds > 0) runner.Wait(holdSeconds);
    input.Up(px);
    runner.Frames(1);
    return true;
}

// Looks the object up after the screen has settled, and asks for the engine again because the
// frames run while waiting may have ended the game. An object that is inactive, itself or through
// a parent, is refused, since a finger could not reach it.
SceneObject* FindTapTarget(ScenarioRunner& runner, const std::string& path, std::string& failure) {
    if (!NeedEngine(runner, failure)) return nullptr;
    SceneObject* object = runner.FindObject(path, failure);
    if (!object) return nullptr;
    if (!object->ActiveInHierarchy()) {
        failure = "expected " + path + " to be shown, found it inactive";
        return nullptr;
    }
    return object;
}

// The built-in commands of the platform.
void RegisterBuiltins() {
    ScenarioRunner::Register("lang", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        std::string language;
        ScenarioArgs args(l, f);
        if (!args.Expect(1, "lang ja|en") || !args.Choice<std::string>(1, {{"ja", "ja"}, {"en", "en"}}, language))
            return false;
        // RunLines reads this setting afresh for the alias expansion of each line, so the change
        // already counts for the line after this one.
        r.GetSession().Settings().language = language;
        return true;
    });
    ScenarioRunner::Register("screen", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        if (!WantArgs(l, 1, "screen WxH", f)) return false;
        SessionSettings& s = r.GetSession().Settings();
        if (!ParseScreenSize(l.args[1], s.screenWidth, s.screenHeight)) {
            f = "screen takes WIDTHxHEIGHT, for instance 1080x1920";
            return false;
        }
        // The settings are changed in either case; a game that is already running must also be
        // told, or it would keep its old size.
        if (Engine* engine = r.GetEngine()) engine->Screen().SetScreen(s.screenWidth, s.screenHeight);
        return true;
    });
    // One body serves both start and restart, so the usage message takes the name from args[0].
    // Without a scene argument an empty scene name is passed on.
    auto start = [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        if (l.args.size() > 2) {
            f = "usage: " + l.args[0] + " [scene]";
            return false;
        }
        if (!r.GetSession().Start(l.args.size() == 2 ? l.args[1] : std::string{})) {
            f = "the game did not start (see the log above)";
            return false;
        }
        // One frame runs before the command returns, so the next line meets a game that has been
        // through a frame.
        r.Frames(1);
        return true;
    };
    ScenarioRunner::Register("start", start);
    ScenarioRunner::Register("restart", start);
    ScenarioRunner::Register("wait", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        float seconds = 0;
        ScenarioArgs args(l, f);
        // The checks run from left to right and stop at the first that fails, so a badly written
        // line is reported as such even when no game is running.
        if (!args.Expect(1, "wait <seconds>") || !args.Seconds(1, seconds) || !NeedEngine(r, f)) return false;
        r.Wait(seconds);
        return true;
    });
    ScenarioRunner::Register("frames", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        long long count = 0;
        ScenarioArgs args(l, f);
        // The upper bound is 24 * 60 * 60 * 60 = 5,184,000 frames, a day at 60 a second, which
        // fits an int and makes the cast below lossless.
        if (!args.Expect(1, "frames <n>") || !args.Integer(1, 0, ScenarioValues::kMaxFrames, count, "a whole count") ||
            !NeedEngine(r, f))
            return false;
        r.Frames(static_cast<int>(count));
        return true;
    });
    ScenarioRunner::Register("tap", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        if (!WantArgs(l, 1, "tap <object path>", f) || !NeedEngine(r, f)) return false;
        WaitForScreenToSettle(r);
        SceneObject* object = FindTapTarget(r, l.args[1], f);
        return object && Tap(r, r.GetEngine()->Input().ScreenCenterOf(*object), 0);
    });
    // Two taps at the same point 0.1 s apart, the second without waiting for what the
    // first set moving: a finger's double tap.
    ScenarioRunner::Register("double-tap", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        if (!WantArgs(l, 1, "double-tap <object path>", f) || !NeedEngine(r, f)) return false;
        WaitForScreenToSettle(r);
        SceneObject* object = FindTapTarget(r, l.args[1], f);
        if (!object) return false;
        // The point is worked out once and kept, so the second tap lands in the same place even if
        // the first one moved or hid the object.
        const Vec2 px = r.GetEngine()->Input().ScreenCenterOf(*object);
        Tap(r, px, 0);
        // 0.1 s is 6 frames. With the frame that ends the first tap, 7 frames pass between lifting
        // the finger and putting it down again.
        r.Wait(0.1f);
        return r.GetEngine() && Tap(r, px, 0);
    });
    ScenarioRunner::Register("hold", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        float seconds = 0;
        ScenarioArgs args(l, f);
        if (!args.Expect(2, "hold <object path> <seconds>") || !args.Seconds(2, seconds) || !NeedEngine(r, f))
            return false;
        WaitForScreenToSettle(r);
        SceneObject* object = FindTapTarget(r, l.args[1], f);
        return object && Tap(r, r.GetEngine()->Input().ScreenCenterOf(*object), seconds);
    });
    // press <object path> ... release: a finger held down on an object while other
    // commands run (a screenshot of the pressed button), then lifted where it went down.
    ScenarioRunner::Register("press", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        if (!WantArgs(l, 1, "press <object path>", f) || !NeedEngine(r, f)) return false;
        WaitForScreenToSettle(r);
        SceneObject* object = FindTapTarget(r, l.args[1], f);
        if (!object) return false;
        // The point is kept in the runner rather than in a local, because release is a separate
        // command that arrives any number of lines later.
        r.pressedAt = r.GetEngine()->Input().ScreenCenterOf(*object);
        r.GetEngine()->Input().Down(*r.pressedAt);
        r.Frames(1);
        return true;
    });
    ScenarioRunner::Register("release", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        if (!WantArgs(l, 0, "release", f) || !NeedEngine(r, f)) return false;
        if (!r.pressedAt) {
            f = "release needs a press before it";
            return false;
        }
        r.GetEngine()->Input().Up(*r.pressedAt);
        // Clearing the point ends the press: a second release without a new press then fails with
        // the message above instead of lifting a finger that is not down.
        r.pressedAt.reset();
        r.Frames(1);
        return true;
    });
    // Works on a bare screen point, so no object is looked up or tested for being active.
    ScenarioRunner::Register("tap-at", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        float x = 0, y = 0;
        ScenarioArgs args(l, f);
        if (!args.Expect(2, "tap-at <x> <y>") || !args.Pixels(1, x) || !args.Pixels(2, y) || !NeedEngine(r, f))
            return false;
        WaitForScreenToSettle(r);
        return Tap(r, {x, y}, 0);
    });
    ScenarioRunner::Register("drag", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        float dx = 0, dy = 0;
        ScenarioArgs args(l, f);
        if (!args.Expect(3, "drag <object path> <dx> <dy>") || !args.Pixels(2, dx) || !args.Pixels(3, dy) ||
            !NeedEngine(r, f))
            return false;
        WaitForScreenToSettle(r);
        SceneObject* object = FindTapTarget(r, l.args[1], f);
        if (!object) return false;
        PointerInput& input = r.GetEngine()->Input();
        Vec2 from = input.ScreenCenterOf(*object);
        input.Down(from);
        r.Frames(1);
        constexpr int kSteps = 10;
        // Counting starts at 1 because the finger is already down at `from`. Each position is
        // computed from the start, not added to the last, so rounding does not build up: a dx of
        // 300 gives offsets 30, 60 and so on to 300, the point where the finger is lifted. The
        // frame after each move lets the game follow the drag instead of seeing one jump.
        for (int i = 1; i <= kSteps; ++i) {
            input.Move({from.x + dx * i / kSteps, from.y + dy * i / kSteps});
            r.Frames(1);
        }
        input.Up({from.x + dx, from.y + dy});
        r.Frames(1);
        return true;
    });
    ScenarioRunner::Register("expect-scene", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        if (!WantArgs(l, 1, "expect-scene <scene name>", f) || !NeedEngine(r, f)) return false;
        // Other scenes may be loaded as well; the named one only has to be among them.
        if (r.GetEngine()->Scenes().FindScene(l.args[1])) return true;
        std::string loaded;
        for (Scene* s : r.GetEngine()->Scenes().Scenes()) loaded += (loaded.empty() ? "" : ", ") + s->Name();
        f = "expected scene " + l.args[1] + " to be loaded, found " + (loaded.empty() ? "none" : loaded);
        return false;
    });
    // expect-settled: nothing moves or waits for frames, so a window would rest (draw
    // nothing and wait for input) from here on.
    ScenarioRunner::Register("expect-settled", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        if (!WantArgs(l, 0, "expect-settled", f) || !NeedEngine(r, f)) return false;
        // Null means settled; otherwise the returned words complete the failure sentence below.
        const char* why = r.GetEngine()->WhyUnsettled();
        if (!why) return true;
        f = std::string("expected nothing to move, but ") + why;
        return false;
    });
    ScenarioRunner::Register("expect-active", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        bool wanted = false;
        ScenarioArgs args(l, f);
        if (!args.Expect(2, "expect-active <object path> <true|false>") || !NeedEngine(r, f) || !args.Truth(2, wanted))
            return false;
        // The lookup gets its own string because a missing object is not yet a failure here: it
        // counts as inactive, so "false" passes for it. When "true" was wanted, this reason takes
        // the place of the found value in the message.
        std::string why;
        SceneObject* object = r.FindObject(l.args[1], why);
        bool active = object && object->ActiveInHierarchy();
        if (active == wanted) return true;
        f = "expected " + l.args[1] + " active " + l.args[2] + ", found " + (object ? (active ? "true" : "false") : why);
        return false;
    });
    // expect-x <object path> <min> <max>: the object's local x lies in [min, max].
    ScenarioRunner::Register("expect-x", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        float lo = 0, hi = 0;
        ScenarioArgs args(l, f);
        if (!args.Expect(3, "expect-x <object path> <min> <max>") || !NeedEngine(r, f) ||
            !args.Pixels(2, lo, "positions") || !args.Pixels(3, hi, "positions"))
            return false;
        SceneObject* object = r.FindObject(l.args[1], f);
        if (!object) return false;
        const float x = object->localPosition.x;
        if (x >= lo && x <= hi) return true;
        f = "expected x of " + l.args[1] + " in [" + l.args[2] + ", " + l.args[3] + "], found " + std::to_string(x);
        return false;
    });
    ScenarioRunner::Register("expect-text", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        if (!WantArgs(l, 2, "expect-text <object path> \"<text>\"", f) || !NeedEngine(r, f)) return false;
        SceneObject* object = r.FindObject(l.args[1], f);
        if (!object) return false;
        Text* text = object->GetComponent<Text>();
        if (!text) {
            f = "expected a text on " + l.args[1] + ", found none";
            return false;
        }
        // The comparison is exact, including case and blanks; a text with spaces has to be quoted
        // in the script to arrive as one word.
        if (text->text == l.args[2]) return true;
        f = "expected text \"" + l.args[2] + "\", found \"" + text->text + "\"";
        return false;
    });
    // if <command...> then <command...>: the second command runs when the first succeeds
    // (a continued game that may stand in one of two places); the first one's failure
    // is no failure.
    ScenarioRunner::Register("if", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        // The first "then" divides the line, so "if A then if B then C" tests A and runs "if B
        // then C" as its action.
        auto then = std::find(l.args.begin(), l.args.end(), "then");
        // The first test also covers a lone "if", where find returns the end, so args[1] is not
        // read when it does not exist. Include is refused because RunLines handles it, not the
        // command map: as a condition it would be an unknown command, and that failure would be
        // swallowed as an unmet test.
        if (then == l.args.begin() + 1 || then == l.args.end() || then + 1 == l.args.end() ||
            then[1] == "include" || l.args[1] == "include") {
            f = "usage: if <command...> then <command...>";
            return false;
        }
        // Both are copies of the whole line, so they keep its file and number; only the words are
        // replaced. The file is what RunPart resolves relative names against.
        ScenarioLine test = l, action = l;
        test.args.assign(l.args.begin() + 1, then);
        action.args.assign(then + 1, l.args.end());
        std::string unmet;
        // An unmet condition makes the whole line succeed, and its reason in `unmet` is dropped.
        // Only the action writes to `f`.
        return !r.RunCommand(test, unmet) || r.RunCommand(action, f);
    });
    // expect-clean-log ["expected text" ...]: no warning or error was logged since the
    // run began (or since the last expect-clean-log) but lines holding one of the texts.
    ScenarioRunner::Register("expect-clean-log", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        std::vector<std::string> unexpected;
        for (const LogLine& line : r.Log().Lines()) {
            if (line.level == LogLevel::Info) continue;
            bool expected = false;
            // Starts at 1 to pass over the command word. A text matches anywhere in the logged
            // line.
            for (size_t i = 1; i < l.args.size() && !expected; ++i)
                expected = line.text.find(l.args[i]) != std::string::npos;
            if (!expected) unexpected.push_back(line.text);
        }
        // The log is emptied whether or not the check passes, so the next check sees only newer
        // lines. The unexpected texts were copied out before this, as the message below still
        // needs them.
        r.Log().Clear();
        if (unexpected.empty()) return true;
        f = "expected no warning or error, found " + std::to_string(unexpected.size()) + ":";
        for (const std::string& text : unexpected) f += "\n    " + text;
        return false;
    });
    ScenarioRunner::Register("screenshot", [](ScenarioRunner& r, const ScenarioLine& l, std::string& f) {
        if (!WantArgs(l, 1, "screenshot <file.png>", f) || !NeedEngine(r, f)) return false;
        // Comes before the test for a screenshot function, so a run that skips them needs none.
        // The arguments and the running game are still checked.
        if (r.skipScreenshots) return true;
        if (!r.screenshot) {
            f = "screenshots are not available in this run";
            return false;
        }
        std::filesystem::path path = l.args[1];
        // With the output folder "out", "menu/a.png" becomes "out/menu/a.png"; an absolute path is
        // left as it is.
        if (path.is_relative() && !r.outputFolder.empty()) path = std::filesystem::path(r.outputFolder) / path;
        std::error_code error;
        // The error code form does not throw, and its result is not looked at: a bare file name
        // has no parent folder to create. Whether the command passes depends on the screenshot
        // call alone.
        std::filesystem::create_directories(path.parent_path(), error);
        if (r.screenshot(*r.GetEngine(), path.string())) return true;
        f = "the screenshot " + path.string() + " could not be written";
        return false;
    });
}

}  // namespace

// The map is built on the first call, so commands can be registered during static initialisation,
// whatever order the source files are initialised in.
std::map<std::string, ScenarioCommand>& ScenarioRunner::Commands() {
    static std::map<std::string, ScenarioCommand> commands;
    return commands;
}

void ScenarioRunner::Register(const std::string& name, ScenarioCommand command) {
    // A name registered again replaces the earlier command without a message.
    Commands()[name] = std::move(command);
}

std::vector<std::string> ScenarioRunner::Tokenize(const std::string& line) {
    std::vector<std::string> words;
    std::string current;
    // `hasWord` is kept apart from `current` because a word can be empty: "" in quotes must still
    // count as an argument. Quotes may also open inside a word, so a"b c"d is the single word ab
    // cd.
    bool inQuotes = false, hasWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuotes) {
            // A backslash is special only inside quotes and only before a quote or another
            // backslash; anywhere else it is an ordinary character.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                current.push_back(line[++i]);
            } else if (c == '"') {
                inQuotes = false;
            } else {
                current.push_back(c);
            }
            continue;
        }
        // Reached only outside quotes, so a quoted # is kept. An unquoted one ends the line even
        // in the middle of a word: a#b gives a.
        if (c == '#') break;
        if (c == '"') {
            inQuotes = true;
            hasWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (hasWord) words.push_back(current);
            current.clear();
            hasWord = false;
        } else {
            current.push_back(c);
            hasWord = true;
        }
    }
    if (hasWord) words.push_back(current);
    return words;
}

void ScenarioRunner::Frames(int count) {
    // The engine is asked for again before each frame, since a frame may end the game; the
    // remaining frames are then dropped without a failure.
    for (int i = 0; i < count && GetEngine(); ++i) {
        GetEngine()->Frame(kFrameSeconds);
        if (afterFrame) afterFrame(kFrameSeconds);
    }
}

// Rounds to the nearest whole frame: 0.1 s is 6 frames, 0.01 s is 1, and 0.005 s is none.
void ScenarioRunner::Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

SceneObject* ScenarioRunner::FindObject(const std::string& path, std::string& why) const {
    // The first ":/" divides the path and belongs to neither half: "Menu:/root/ok" looks for
    // "root/ok" in the scene "Menu".
    size_t colon = path.find(":/");
    if (colon == std::string::npos) {
        why = "an object path is Scene:/root/child, not '" + path + "'";
        return nullptr;
    }
    std::string sceneName = path.substr(0, colon);
    // Without a running game no scene can be found, so this ends in the "no loaded scene" message
    // rather than a null access.
    Scene* scene = GetEngine() ? GetEngine()->Scenes().FindScene(sceneName) : nullptr;
    if (!scene) {
        why = "no loaded scene " + sceneName;
        return nullptr;
    }
    SceneObject* object = scene->FindPath(path.substr(colon + 2));
    if (!object) why = "no object " + path;
    return object;
}

// The line must hold at least one word. RunLines skips empty lines, and the if command checks that
// both its halves have words.
bool ScenarioRunner::Execute(const ScenarioLine& line, std::string& failure) {
    auto& commands = Commands();
    auto it = commands.find(line.args[0]);
    if (it == commands.end()) {
        failure = "unknown command '" + line.args[0] + "'";
        return false;
    }
    return it->second(*this, line, failure);
}

int ScenarioRunner::RunText(const std::string& text, const std::string& file) {
    // The presence of "start" stands for all built-in commands, so they are registered once, on
    // the first run of any runner. Since registering replaces, a command added earlier under
    // another built-in name gives way to the built-in.
    if (Commands().count("start") == 0) RegisterBuiltins();
    executed_ = 0;
    // The count and the aliases start afresh for each script, while the session goes on, with its
    // settings and any game still running.
    aliases_.Clear();
    // A byte order mark left in place would become part of the first word, and the first command
    // would not be recognised.
    if (!RunLines(std::string(TextFile::WithoutByteOrderMark(text)), file, 0, executed_)) return 1;
    std::fprintf(stderr, "%s: %d commands passed\n", file.c_str(), executed_);
    return 0;
}

bool ScenarioRunner::RunLines(const std::string& text, const std::string& file, int depth, int& executed) {
    // `depth_` mirrors the depth parameter for RunPart, whose callers are commands that are not
    // told their depth. It is put back after the loop, on success and failure alike, so the script
    // that included this one goes on at its own depth.
    const int outerDepth = depth_;
    depth_ = depth;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    bool ok = true;
    while (ok && std::getline(in, raw)) {
        // Empty and comment lines are counted too, so the number in a message matches the line in
        // the file.
        ++number;
        ScenarioLine line{file, number, raw, Tokenize(raw)};
        if (line.args.empty()) continue;
        std::string failure;
        // Aliases are expanded before the command is chosen, and a failed expansion keeps the line
        // from running at all.
        ok = aliases_.Expand(line, session_.Settings().language, failure) &&
             (line.args[0] == "include" ? Include(line, depth, executed, failure) : Execute(line, failure));
        // An empty failure means that an included script has already printed its own file and
        // line; printing here as well would report the same failure once per level.
        if (!ok && !failure.empty())
            std::fprintf(stderr, "%s:%d: %s\n  %s\n", file.c_str(), number, raw.c_str(), failure.c_str());
        // An include adds nothing itself, but its lines count through the shared reference: three
        // commands and an include of four make seven.
        if (ok && line.args[0] != "include") ++executed;
    }
    depth_ = outerDepth;
    return ok;
}

namespace {

// Whether a script line, without its leading blanks, begins with `anchor`.
bool StartsWith(const std::string& raw, const std::string& anchor) {
    const size_t first = raw.find_first_not_of(" \t");
    // This compares a prefix, not a word: the anchor "tap" also matches a line beginning with
    // "tap-at". A line shorter than the anchor does not match.
    return first != std::string::npos && raw.compare(first, anchor.size(), anchor) == 0;
}

// Blanks the lines before the first that begins with `from` and those from the first
// after it that begins with `until` (empty: no bound), keeping line numbers for the
// messages. False when a bound is not found.
bool SelectLines(std::string& text, const std::string& from, const std::string& until, std::string& failure) {
    std::istringstream in(text);
    std::ostringstream out;
    std::string raw;
    bool inside = from.empty(), ended = false;
    while (std::getline(in, raw)) {
        // Because of the else, the line that opens the selection is not tested against `until`. So
        // from "# a" until "#" opens at "# a", passes over its own line and ends at the next
        // comment.
        if (!inside && StartsWith(raw, from)) inside = true;
        else if (inside && !ended && !until.empty() && StartsWith(raw, until)) ended = true;
        out << (inside && !ended ? raw : std::string()) << '\n';
    }
    // A missing end is a failure too, rather than running on to the end of the file, so a renamed
    // marker is noticed.
    if (!inside || (!until.empty() && !ended)) {
        failure = "no line beginning with \"" + (!inside ? from : until) + "\" in the part";
        return false;
    }
    text = out.str();
    return true;
}

}  // namespace

// include <file> [from "<text>"] [until "<text>"]: runs the lines of another script,
// named relative to the folder of the script that includes it, as if they stood here;
// with from, starting at its first line that begins with that text; with until, ending
// before the next line that begins with that. A failure inside reports its own file
// and line; an empty `failure` then means it has been reported already.
bool ScenarioRunner::Include(const ScenarioLine& line, int depth, int& executed, std::string& failure) {
    std::string from, until;
    // The command and the file make two words and each bound adds a pair, so a valid line has an
    // even count. A lone "include" has one word and is refused before args[1] is read.
    bool usage = line.args.size() % 2 == 0;
    for (size_t i = 2; usage && i + 1 < line.args.size(); i += 2) {
        if (line.args[i] == "from") from = line.args[i + 1];
        else if (line.args[i] == "until") until = line.args[i + 1];
        else usage = false;
    }
    if (!usage) {
        failure = "usage: include <file> [from \"<text>\"] [until \"<text>\"]";
        return false;
    }
    return RunScriptFile(line, line.args[1], from, until, depth, executed, failure);
}

bool ScenarioRunner::RunPart(const ScenarioLine& line, const std::string& file, std::string& failure) {
    // Empty bounds select the whole file. The members supply the depth and count of the script now
    // running, so the nesting limit holds here too and the part's commands join the total.
    return RunScriptFile(line, file, {}, {}, depth_, executed_, failure);
}

bool ScenarioRunner::RunScriptFile(const ScenarioLine& line, const std::string& file, const std::string& from,
                                   const std::string& until, int depth, int& executed, std::string& failure) {
    // The outermost script has depth 0, so included scripts can run at depths 1 to 8; an include
    // met at depth 8 fails here. This is what stops a script that includes itself.
    if (depth >= kMaxIncludeDepth) {
        failure = "includes nest deeper than " + std::to_string(kMaxIncludeDepth) + " (a script that includes itself?)";
        return false;
    }
    std::filesystem::path path(file);
    // Resolved against the including script, not the working folder: "parts/b.txt" named in
    // "scripts/a.txt" is "scripts/parts/b.txt". The resolved path is handed on as the file name,
    // so includes inside it resolve against its own folder.
    if (path.is_relative()) path = std::filesystem::path(line.file).parent_path() / path;
    std::string text;
    if (FileStatus status = TextFile::Read(path.string(), text); !status) {
        failure = "the script " + path.string() + " cannot be read (" + status.error + ")";
        return false;
    }
    if (!SelectLines(text, from, until, failure)) {
        failure = path.string() + ": " + failure;
        return false;
    }
    // `failure` is left empty when this returns false, since RunLines has printed the message by
    // then.
    return RunLines(text, path.string(), depth + 1, executed);
}

int ScenarioRunner::RunFile(const std::string& path) {
    std::string text;
    if (FileStatus status = TextFile::Read(path, text); !status) {
        std::fprintf(stderr, "the scenario %s cannot be read (%s)\n", path.c_str(), status.error.c_str());
        // A script that cannot be read gives 2, apart from the 1 of a script that ran and failed.
        return 2;
    }
    return RunText(text, path);
}

}  // namespace Platform
