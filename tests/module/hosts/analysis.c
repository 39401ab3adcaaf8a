/*
 * Looks up the module's six exported functions in a library opened with dlopen and drives one
 * fixed analysis through them. Wide and Pass turn zero-terminated UTF-16 literals into BSTRs for
 * the parameter calls and free both strings once the call returns. PrintAnalysis keeps a set
 * order: clearInfo, then changeParameters, then addParameters, then analizing, and only then reads
 * the result list by index.
 */
#include "analysis.h"

#include <dlfcn.h>
#include <stdio.h>

/* Counts code units up to the terminating zero, so the length excludes the terminator; for u"Имя"
   it is 3. */
static BSTR Wide(const char16_t* text) {
    unsigned int length = 0;
    while (text[length]) ++length;
    return SysAllocStringLen(text, length);
}

static void Pass(VeltanChangeParametersFn pass, const char16_t* key, const char16_t* value) {
    BSTR wideKey = Wide(key);
    BSTR wideValue = Wide(value);
    pass(wideKey, wideValue);
    SysFreeString(wideKey);
    SysFreeString(wideValue);
}

int LookUpCalls(void* library, struct VeltanCalls* calls) {
    *(void**)&calls->clearInfo = dlsym(library, "ClearINFO");
    *(void**)&calls->changeParameters = dlsym(library, "ChangeParameters");
    *(void**)&calls->addParameters = dlsym(library, "AddParameters");
    *(void**)&calls->analizing = dlsym(library, "Analizing");
    *(void**)&calls->resultCount = dlsym(library, "ResultCount");
    *(void**)&calls->resultItem = dlsym(library, "ResultItem");
    /* Nonzero only when all six symbols were found; a single missing export makes the whole lookup
       fail. */
    return calls->clearInfo && calls->changeParameters && calls->addParameters &&
           calls->analizing && calls->resultCount && calls->resultItem;
}

void PrintAnalysis(const struct VeltanCalls* calls) {
    const void* list;
    BSTR item = 0;
    int i;
    unsigned int unit;
    calls->clearInfo();
    Pass(calls->changeParameters, u"Имя", u"Anna");
    Pass(calls->addParameters, u"Наклон почерка", u"Легкий наклон вправо");
    list = calls->analizing();
    /* Every index from 0 to one below the count is fetched from the list that analizing returned;
       a count of zero prints only "end". */
    for (i = 0; i < calls->resultCount(list); ++i) {
        calls->resultItem(list, i, &item);
        for (unit = 0; unit < SysStringLen(item); ++unit)
            putchar(item[unit] < 128 ? (char)item[unit] : '?');
        putchar('\n');
    }
    SysFreeString(item);
    printf("end\n");
}
