#pragma once
// A shell command run to its end, as a test sees it.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace veltantest {

struct CommandRun {
    std::string out;  // everything the command wrote to standard output
    int status = -1;  // its exit status; -1 when it did not exit by itself (a signal)
};

inline CommandRun RunCommand(const std::string& command) {
    CommandRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.out.append(buffer, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

}  // namespace veltantest
