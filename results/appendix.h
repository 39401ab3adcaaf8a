#pragma once
// The appendix "Признаки почерка и выводы" that saving or printing can add to
// the result document: why each paragraph is there. Qt-free.

#include <vector>

#include "explain.h"
#include "resultdocument.h"

inline constexpr const char* kAppendixTitle = "Признаки почерка и выводы";

// An empty paragraph, the title in bold, then each paragraph's heading in
// bold with its signs and absences below it, in the document's font.
std::vector<TParagraph> AppendixParagraphs(const std::vector<TRuleExplanation>& explanations);
