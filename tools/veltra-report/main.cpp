#include <iostream>
#include <string_view>
#include <vector>

#include "reportcli.h"
#include "safefile.h"

int main(int argc, char** argv) {
    safefile::IgnoreFileSizeSignal();
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const int status = RunReportCommand(args, std::cout, std::cerr);
    // A report that did not reach its file in full (a full disk, a file size
    // limit) is a failure.
    if (!std::cout.flush()) {
        std::cerr << "veltra-report: the report could not be written\n";
        return 1;
    }
    return status;
}
