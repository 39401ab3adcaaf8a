#pragma once
// Two cases side by side: the answers that differ section by section (the
// same person over time: what changed; two people: where they differ) and
// the paragraphs that only one of the two reports has. Qt-free; texts are
// UTF-8.

#include <string>
#include <string_view>
#include <vector>

#include "casefile.h"
#include "resultdocument.h"

// A section in which the two cases checked different options.
struct TSectionDifference {
    int Section = 0;
    std::string_view Title;
    std::vector<std::string_view> OnlyFirst;  // captions, catalogue order
    std::vector<std::string_view> OnlySecond;

    bool operator==(const TSectionDifference&) const = default;
};

// A paragraph of one report whose rule does not fire for the other case.
struct TOwnParagraph {
    std::string_view RuleId;  // "7.1"
    std::string Text;         // in the case's own variant, with its first name

    bool operator==(const TOwnParagraph&) const = default;
};

struct TCaseComparison {
    std::string FirstSubject;  // "Петров Иван Ильич, 01.12.2026"
    std::string SecondSubject;
    std::vector<TSectionDifference> Sections;  // sections in order
    std::vector<TOwnParagraph> OnlyFirst;      // report order
    std::vector<TOwnParagraph> OnlySecond;
};

TCaseComparison CompareCases(const TCase& first, const TCase& second);

// The subject and date of a case as the comparison names it.
std::string CaseHeading(const TCase& c);

// The comparison as a document, for the screen, a printer, a PDF file or
// plain text.
TResultDocument ComparisonDocument(const TCaseComparison& comparison);

// The document as lines of text, each ended by a line feed.
std::string ComparisonText(const TCaseComparison& comparison);
