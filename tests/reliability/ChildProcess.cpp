/*
 * Runs a program through fork and execv and collects its end through waitpid. status_ holds how it
 * ended, and reaped_ marks that the system has handed that over; from then on the process id may
 * belong to another program, so neither Wait, Kill nor the destructor touches it again.
 */
#include "tests/reliability/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Reliability {
namespace {

// An end by SIGKILL gives -9; -1000 cannot be mistaken for an exit code or a signal.
int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1000;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::string& logPath) {
    std::vector<char*> argv;
    // argv points into `args` and is filled before the fork, since allocating is not
    // async-signal-safe in the child.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const std::string log = logPath.empty() ? "/dev/null" : logPath;
    pid_ = fork();
    if (pid_ == 0) {
        // Only async-signal-safe calls between fork and exec.
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only when execv failed; _exit leaves the stdio buffers copied from the parent
        // unflushed.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
    }
}

bool ChildProcess::Wait(std::chrono::milliseconds limit, int& exitCode) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!reaped_) {
        pid_t done = waitpid(pid_, &status_, WNOHANG);
        if (done == pid_) {
            reaped_ = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            Kill();
            exitCode = ExitCodeOf(status_);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    exitCode = ExitCodeOf(status_);
    return true;
}

bool ChildProcess::Kill() {
    if (pid_ <= 0 || reaped_) return false;
    // A program that has ended but is not reaped yet cannot be killed any more.
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
        reaped_ = true;
        return false;
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    reaped_ = true;
    // The program may still have ended by itself between the check and the signal, so its status
    // decides.
    return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
}

std::string ChildProcess::ReadLog(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Reliability
