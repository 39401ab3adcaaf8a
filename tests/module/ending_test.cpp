// Hosts that end in every way a host can end once the module has shown its window: each
// exits with 0 and nothing of its unflushed output is lost.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "command.h"

namespace {

struct EndingCase {
    std::string name;
    std::string host;         // a program of hosts/
    std::string ending;       // its first argument
    std::string environment;  // what env changes to choose the window system
};

void PrintTo(const EndingCase& row, std::ostream* os) { *os << row.name; }

std::vector<EndingCase> Cases() {
    struct Host {
        const char* name;
        const char* program;
        std::vector<const char*> endings;
        bool needsWindowSystem;
    };
    const Host hosts[] = {
        {"Loaded", "endinghost", {"dlclose", "exit", "return"}, false},
        {"Linked", "endinghost_linked", {"exit", "return"}, false},
        {"QtHost", "qthost", {"dlclose", "exit", "return", "exit-in-application"}, true},
    };
    const struct {
        const char* name;
        const char* environment;
        bool windowSystem;
    } systems[] = {
        {"Offscreen", "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen", true},
        {"X", "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", true},
        {"NoWindowSystem", "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", false},
    };
    std::vector<EndingCase> cases;
    for (const Host& host : hosts) {
        for (std::string ending : host.endings) {
            for (const auto& system : systems) {
                if (host.needsWindowSystem && !system.windowSystem) continue;
                std::string name = std::string(host.name) + "_" + ending + "_" + system.name;
                std::erase(name, '-');
                cases.push_back({name, host.program, ending, system.environment});
            }
        }
    }
    return cases;
}

class HostEnding : public testing::TestWithParam<EndingCase> {};

TEST_P(HostEnding, ExitsWithZeroAndKeepsItsOutput) {
    const EndingCase& row = GetParam();
    const char* display = std::getenv("DISPLAY");
    if (row.name.ends_with("_X") && !(display && *display)) GTEST_SKIP() << "no X display";
    const auto hosts = std::filesystem::canonical("/proc/self/exe").parent_path();
    const char* bin = std::getenv("VELTRA_BIN_DIR");
    const veltantest::CommandRun run =
        veltantest::RunCommand("env " + row.environment + " " + (hosts / row.host).string() + " " +
                               row.ending + " " + (bin ? bin : ".") + "/libveltan.so");
    EXPECT_EQ(run.status, 0);
    // The paragraph of the one feature given, then the closing line.
    EXPECT_TRUE(run.out.starts_with("Anna ")) << run.out;
    EXPECT_TRUE(run.out.ends_with(". \nend\n")) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostEnding, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
