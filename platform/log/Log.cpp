/*
 * Each message is first copied into every living LogCapture and only then filtered for stderr.
 * Captures register themselves in a shared list on construction and leave it on destruction.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace Platform {
namespace {

// Built on first use, so it is ready even for a capture or log call made while other globals are
// being set up.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

LogLevel g_printLevel = LogLevel::Info;
bool g_quiet = false;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text, Where where) {
    for (LogCapture* capture : Captures())
        capture->lines_.push_back({level, std::string(text), where.file_name(), static_cast<unsigned>(where.line())});
    // Relies on the levels being declared in rising order: with Warning set, Info is dropped while
    // Warning and Error are printed.
    if (g_quiet || level < g_printLevel) return;
#ifdef NDEBUG
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
#else
    std::fprintf(stderr, "[%s] %.*s (%s:%u)\n", LevelName(level), static_cast<int>(text.size()), text.data(),
                 where.file_name(), static_cast<unsigned>(where.line()));
#endif
}

void Log::SetPrintLevel(LogLevel level) { g_printLevel = level; }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = Captures();
    // Removed by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

// Counts lines, not occurrences: a line that holds the text twice adds one.
int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.text.find(text) != std::string::npos;
    }));
}

}  // namespace Platform
