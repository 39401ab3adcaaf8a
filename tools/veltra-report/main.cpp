#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "reportcli.h"
#include "safefile.h"

int main(int argc, char** argv) {
    safefile::IgnoreFileSizeSignal();
    std::vector<std::string_view> args(argv + 1, argv + argc);
    // A PDF is laid out with the system's fonts, which need a Qt application;
    // it needs no display.
    std::unique_ptr<QGuiApplication> application;
    if (WantsPdf(args)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    const int status = RunReportCommand(args, std::cout, std::cerr);
    // A report that did not reach its file in full (a full disk, a file size
    // limit) is a failure.
    if (!std::cout.flush()) {
        std::cerr << "veltra-report: не удалось вывести отчёт полностью\n";
        return 1;
    }
    return status;
}
