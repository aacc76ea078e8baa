/*
 * Reads the arguments in one pass into a ProgramOptions whose defaults stand for whatever was not
 * given. The first bad argument ends the parse with a message in error and no options. Rules that
 * involve two options are checked after the pass, when the order of the arguments no longer
 * matters.
 */
#include "platform/program/ProgramOptions.h"

#include <cstdlib>

namespace Platform {

// For "1080x1920" the x is at index 4: the first number must stop exactly there and the second at
// the end of the text, so "1080x1920px" fails. Width and height are written only once everything
// has passed, so a rejected text leaves the caller's values alone.
bool ParseScreenSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    char* end = nullptr;
    long w = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) return false;
    long h = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0') return false;
    // Checked while still long: strtol clamps an overflowing number to the limits of long, which
    // this range rejects before the narrowing casts.
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

const char* ProgramOptions::Usage() {
    return "usage: tworooms [--content DIR] [--data-dir DIR] [--lang ja|en] [--screen WxH]\n"
           "                [--headless] [--script FILE] [--offline] [--fast]";
}

std::string ProgramOptions::DefaultDataDir() {
    // A variable that is set but empty counts as unset. The last fallback is relative to the
    // working folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tworooms";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tworooms";
    return "tworooms-data";
}

std::optional<ProgramOptions> ProgramOptions::Parse(int argc, const char* const* argv, std::string& error) {
    ProgramOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it. A following word
        // that starts with two dashes is not taken: "--lang --fast" reports that --lang needs a
        // value.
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
        } else if (arg == "--help" || arg == "-h") {
            error = Usage();
            return std::nullopt;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    if (!options.script.empty() && !options.headless) {
        error = "--script runs headless: add --headless";
        return std::nullopt;
    }
    return options;
}

}  // namespace Platform
