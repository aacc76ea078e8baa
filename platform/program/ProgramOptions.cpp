/*
 * Turns the command line into a filled ProgramOptions or one error line, and holds the texts for
 * --help and --version. Parse walks the arguments once from left to right and hands screen sizes
 * and log levels to two free functions, which refuse a value unless the whole text fits. Texts not
 * given stay empty, so the caller can tell that and choose a default, for instance from
 * DefaultDataDir. Nothing here prints; that is left to the caller.
 */
#include "platform/program/ProgramOptions.h"

#include <cstdlib>

#ifndef TWOROOMS_VERSION
// Used when the build defines no version: --version then prints "tworooms 0". A build's own
// definition has to be a quoted text, since Version appends it to a string.
#define TWOROOMS_VERSION "0"
#endif

namespace Platform {

bool ParseScreenSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    // The x needs something on both sides, so "x1920" and "1080x" end here.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    char* end = nullptr;
    long w = std::strtol(text.c_str(), &end, 10);
    // The width has to stop exactly at the x: in "10a0x1920" strtol stops at the a. Base 10
    // matters too, as "0x500" then reads as width 0, which the range below refuses, and not as a
    // hexadecimal number.
    if (end != text.c_str() + x) return false;
    long h = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0') return false;
    // On overflow strtol returns the limit of long, so huge numbers also fail here and the casts
    // below lose nothing. The outputs are written after the last check, so a refused text leaves
    // them as they were.
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

const char* ProgramOptions::Usage() {
    return "usage: tworooms [--content DIR] [--data-dir DIR] [--lang ja|en] [--screen WxH]\n"
           "                [--headless] [--script FILE] [--offline] [--fast] [--log-level LEVEL]";
}

std::string ProgramOptions::Help() {
    // Written by hand, apart from the parser: a new option needs its branch in Parse and its line
    // here, and the size range and defaults quoted below have to follow the code.
    return std::string(Usage()) +
           "\n\n"
           "Two Rooms, an escape-room game: two characters, each shut in a room, and one set of\n"
           "flags between them. Without --headless a portrait window opens; the mouse is the\n"
           "finger, Escape is the back key, F11 switches full screen.\n"
           "\n"
           "  --content DIR      the content folder (scenes, texts, pictures, sound recipes);\n"
           "                     default: share/tworooms/content beside the program's prefix\n"
           "  --data-dir DIR     where saves and settings live; default: the per-user folder\n"
           "                     ($XDG_DATA_HOME/tworooms or ~/.local/share/tworooms) in the\n"
           "                     window, a new temporary folder (removed at exit) headless\n"
           "  --lang ja|en       the language; default: the system's\n"
           "  --screen WxH       the phone screen in pixels, 64 to 8192 each; default 1080x1920\n"
           "  --headless         no window: a virtual clock, sounds recorded, screenshots on request\n"
           "  --script FILE      the scenario script a headless run plays (needs --headless);\n"
           "                     without one, a headless run plays 3 seconds from the start\n"
           "  --offline          no network: no ads can load\n"
           "  --fast             skip waiting in transitions\n"
           "  --log-level LEVEL  print log lines of LEVEL and above: info, warning or error;\n"
           "                     default: info headless, warning in the window\n"
           "  --version          print the version and stop\n"
           "  -h, --help         print this help and stop\n";
}

std::string ProgramOptions::Version() { return std::string("tworooms ") + TWOROOMS_VERSION; }

std::optional<LogLevel> ParseLogLevel(const std::string& text) {
    if (text == "info") return LogLevel::Info;
    if (text == "warning") return LogLevel::Warning;
    if (text == "error") return LogLevel::Error;
    return std::nullopt;
}

std::string ProgramOptions::DefaultDataDir() {
    // A variable that is set but empty counts as unset. With neither variable, the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tworooms";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tworooms";
    return "tworooms-data";
}

std::optional<ProgramOptions> ProgramOptions::Parse(int argc, const char* const* argv, std::string& error) {
    ProgramOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. One that starts with "--" counts as a missing value: "--data-dir --fast"
        // reports "--data-dir needs a value" and does not use a folder called --fast.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (arg == "--content") {
            if (!value(options.contentDir)) return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (arg == "--lang") {
            if (!value(options.lang)) return std::nullopt;
            if (options.lang != "ja" && options.lang != "en") {
                error = "--lang takes ja or en, not '" + options.lang + "'";
                return std::nullopt;
            }
        } else if (arg == "--screen") {
            std::string size;
            if (!value(size)) return std::nullopt;
            if (!ParseScreenSize(size, options.screenWidth, options.screenHeight)) {
                error = "--screen takes WIDTHxHEIGHT in pixels (64 to 8192), for instance 1080x1920, not '" + size + "'";
                return std::nullopt;
            }
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--script") {
            if (!value(options.script)) return std::nullopt;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--log-level") {
            std::string level;
            if (!value(level)) return std::nullopt;
            options.logLevel = ParseLogLevel(level);
            if (!options.logLevel) {
                error = "--log-level takes info, warning or error, not '" + level + "'";
                return std::nullopt;
            }
        } else if (arg == "--help" || arg == "-h") {
            // Returns at once, so later arguments are not looked at and the --script check is
            // skipped; a bad argument before this one has already failed.
            options.help = true;
            return options;
        } else if (arg == "--version") {
            options.version = true;
            return options;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // Waits for the end of the loop because --script may come before --headless.
    if (!options.script.empty() && !options.headless) {
        error = "--script runs headless: add --headless";
        return std::nullopt;
    }
    return options;
}

}  // namespace Platform
