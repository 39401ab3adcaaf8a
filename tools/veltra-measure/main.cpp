#include <QCoreApplication>
#include <iostream>
#include <string_view>
#include <vector>

#include "measurecli.h"

int main(int argc, char** argv) {
    // The image plug-ins (JPEG, TIFF) are found through the application.
    QCoreApplication application(argc, argv);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const int status = RunMeasureCommand(args, std::cout, std::cerr);
    if (!std::cout.flush()) {
        std::cerr << "veltra-measure: не удалось вывести результаты полностью\n";
        return 1;
    }
    return status;
}
