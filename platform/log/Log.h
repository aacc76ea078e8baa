#pragma once
// The program's log: three levels, written to stderr, and readable by tests
// through LogCapture, since many behaviours are fixed by the exact text they log.
// Each line knows the file and line of its call; debug builds print them after the text.
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    const char* file = "";  // where the line was logged
    unsigned line = 0;
};

// The place of a log call. The compilers' own builtins fill it in as a default
// argument; the web build's standard library has no std::source_location.
struct LogWhere {
    static constexpr LogWhere current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        return LogWhere{file, line};
    }
    const char* file_name() const { return file; }
    unsigned line() const { return lineNumber; }

    const char* file = "";
    unsigned lineNumber = 0;
};

class Log {
public:
    using Where = LogWhere;
    static void Info(std::string_view text, Where where = Where::current()) { Write(LogLevel::Info, text, where); }
    static void Warning(std::string_view text, Where where = Where::current()) { Write(LogLevel::Warning, text, where); }
    static void Error(std::string_view text, Where where = Where::current()) { Write(LogLevel::Error, text, where); }
    static void Write(LogLevel level, std::string_view text, Where where = Where::current());

    // Lines below this level are not printed (they are still captured).
    static void SetPrintLevel(LogLevel level);
    // Silences printing altogether (captures still record).
    static void SetQuiet(bool quiet);
};

// While alive, records every log line. Captures nest; each sees the lines written
// during its own lifetime. Main-thread only, like the rest of the program.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when some line of the level (any level when omitted) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    // Number of lines that contain the text.
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace Platform
