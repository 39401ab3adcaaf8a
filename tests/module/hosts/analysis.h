#ifndef HOSTS_ANALYSIS_H
#define HOSTS_ANALYSIS_H
/* What every test host does with the module: one analysis in the documented calling
 * order, its paragraphs printed to standard output without flushing it. */

#include "veltan.h"

#ifdef __cplusplus
extern "C" {
#endif

struct VeltanCalls {
    VeltanClearINFOFn clearInfo;
    VeltanChangeParametersFn changeParameters;
    VeltanAddParametersFn addParameters;
    VeltanAnalizingFn analizing;
    VeltanResultCountFn resultCount;
    VeltanResultItemFn resultItem;
};

/* Looks the functions up in a library loaded with dlopen; 0 when one is missing. */
int LookUpCalls(void* library, struct VeltanCalls* calls);

/* Runs one analysis and prints each paragraph on a line of its own (code units above
 * 127 as "?"), then the line "end". */
void PrintAnalysis(const struct VeltanCalls* calls);

#ifdef __cplusplus
}
#endif

#endif /* HOSTS_ANALYSIS_H */
