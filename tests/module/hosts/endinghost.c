/* A C host that runs an analysis and then ends in the way its first argument names:
 * "dlclose" (unload, then return from main), "exit" (exit() with the library still
 * loaded) or "return" (return from main with the library still loaded). It loads the
 * library named by its second argument with dlopen, or, built with VELTAN_LINKED, is
 * linked with it. Its output is still unflushed when it ends. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "analysis.h"

#ifndef VELTAN_LINKED
#include <dlfcn.h>
#endif

int main(int argc, char** argv) {
    const char* ending = argc > 1 ? argv[1] : "";
    struct VeltanCalls calls;
#ifdef VELTAN_LINKED
    if (strcmp(ending, "dlclose") == 0) return 2;
    calls.clearInfo = ClearINFO;
    calls.changeParameters = ChangeParameters;
    calls.addParameters = AddParameters;
    calls.analizing = Analizing;
    calls.resultCount = ResultCount;
    calls.resultItem = ResultItem;
#else
    void* library = argc > 2 ? dlopen(argv[2], RTLD_NOW | RTLD_LOCAL) : NULL;
    if (!library || !LookUpCalls(library, &calls)) return 2;
#endif
    PrintAnalysis(&calls);
    if (strcmp(ending, "exit") == 0) exit(0);
#ifndef VELTAN_LINKED
    if (strcmp(ending, "dlclose") == 0 && dlclose(library) != 0) return 3;
#endif
    return 0;
}
