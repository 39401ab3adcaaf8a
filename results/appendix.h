#pragma once
// The appendix "Признаки почерка и выводы" that saving or printing can add to
// the result document: why each paragraph is there. Qt-free.

#include <vector>

#include "explain.h"
#include "resultdocument.h"

inline constexpr const char* kAppendixTitle = "Признаки почерка и выводы";

// Adds to the end of the document an empty paragraph, the title in bold, then
// each paragraph's heading in bold with its signs and absences below it, in
// the document's font.
void AddAppendix(TResultDocument& document, const std::vector<TRuleExplanation>& explanations);
