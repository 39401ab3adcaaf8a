#pragma once
// File size limits (ulimit -f) for tests of writes that break off half-way,
// as on a full disk: for a tool run in a child process, or for this process
// within a scope.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

// Runs a tool in a child process under the limit with its standard output
// going into a file, as a shell would. Returns the child's wait status;
// args[0] is the program's path.
inline int RunUnderFileSizeLimit(std::vector<std::string> args, const std::string& output,
                                 rlim_t limit) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        const struct rlimit fileSize = {limit, limit};
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0 || ::setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            ::_exit(127);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// Within its scope, a write of this process past `limit` bytes fails with
// EFBIG instead of ending the process; the limit and the signal's handling
// are restored after.
class TFileSizeLimit {
  public:
    explicit TFileSizeLimit(rlim_t limit) : previous_(std::signal(SIGXFSZ, SIG_IGN)) {
        struct rlimit small {};
        active_ = ::getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        small = saved_;
        small.rlim_cur = limit;
        active_ = active_ && ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // Whether the limit was set.
    bool Active() const { return active_; }

  private:
    struct rlimit saved_ {};
    void (*previous_)(int);
    bool active_ = false;
};
