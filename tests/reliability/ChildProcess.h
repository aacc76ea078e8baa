#pragma once
// A program started by a reliability test: runs in its own process with its output
// in a log file, and can be waited for or killed with SIGKILL at any moment.
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Reliability {

class ChildProcess {
public:
    // Starts `args` (args[0] is the program's path); stdout and stderr go to `logPath`
    // (nothing is kept when it is empty).
    explicit ChildProcess(const std::vector<std::string>& args, const std::string& logPath = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // Waits until the program ends or `limit` passes (then it is killed and false is
    // returned). `exitCode` is the program's exit code, or -signal when a signal ended it.
    bool Wait(std::chrono::milliseconds limit, int& exitCode);
    // Kills the program with SIGKILL unless it has ended already; true when the kill
    // ended it (false: it had ended on its own before).
    bool Kill();

    // The whole text of a log file (empty when it cannot be read).
    static std::string ReadLog(const std::string& path);

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
};

}  // namespace Reliability
