#pragma once
// The command line of the game program.
#include <optional>
#include <string>

#include "platform/log/Log.h"

namespace Platform {

struct ProgramOptions {
    std::string contentDir;   // empty: the built-in content folder
    std::string dataDir;      // empty: the per-user data folder
    std::string lang;         // "ja", "en" or empty (the system's)
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool headless = false;
    std::string script;
    bool offline = false;
    bool fast = false;
    // Log lines below this level are not printed; empty: the run's default (all lines
    // headless, warnings and errors in the window).
    std::optional<LogLevel> logLevel;
    bool help = false;     // --help: print Help() and stop
    bool version = false;  // --version: print Version() and stop

    // Parses argv; on a bad value returns nothing and sets `error` to a line for the user.
    static std::optional<ProgramOptions> Parse(int argc, const char* const* argv, std::string& error);
    static const char* Usage();
    // Every option with what it does, for --help (printed on stdout).
    static std::string Help();
    // "tworooms <version>".
    static std::string Version();
    // The per-user data folder: $XDG_DATA_HOME/tworooms or ~/.local/share/tworooms.
    static std::string DefaultDataDir();
};

// "info", "warning" or "error" into its level; nothing for any other text.
std::optional<LogLevel> ParseLogLevel(const std::string& text);

// "1080x1920" into width and height; false when it is not that shape or out of range.
bool ParseScreenSize(const std::string& text, int& width, int& height);

}  // namespace Platform
