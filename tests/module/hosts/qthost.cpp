// A Qt Widgets host: the module's window belongs to this host's application. It runs
// an analysis and then ends in the way its first argument names: "exit-in-application"
// (exit() while the application lives), or, once the application is gone, "dlclose" (unload, then
// return from main), "exit" or "return" with the library still loaded. The library is
// the second argument. Its output is still unflushed when it ends.

#include <dlfcn.h>

#include <QApplication>
#include <cstdlib>
#include <string_view>

#include "analysis.h"

int main(int argc, char** argv) {
    const std::string_view ending = argc > 1 ? argv[1] : "";
    void* library = argc > 2 ? dlopen(argv[2], RTLD_NOW | RTLD_LOCAL) : nullptr;
    VeltanCalls calls;
    if (!library || !LookUpCalls(library, &calls)) return 2;
    {
        QApplication application(argc, argv);
        PrintAnalysis(&calls);
        if (ending == "exit-in-application") std::exit(0);
    }
    if (ending == "exit") std::exit(0);
    if (ending == "dlclose" && dlclose(library) != 0) return 3;
    return 0;
}
