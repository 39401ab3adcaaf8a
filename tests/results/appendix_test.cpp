// The appendix "Признаки почерка и выводы" of a saved or printed result.

#include "appendix.h"

#include <gtest/gtest.h>

namespace {

using enum OptionId;

// Only RB8_6 is marked, yet the expected lines list it under both rule 8.6 and rule 8.7, and rule
// 8.7 also reports a missing mark.
TEST(Appendix, AfterTheDocumentTitleThenEachParagraphWithItsSignsAndAbsences) {
    TAnswerSheet sheet;
    sheet.Assign(RB8_6, true);
    TResultDocument document;
    // The two body paragraphs must stay ahead of the appendix, and the first must keep its text.
    document.Paragraphs.resize(2);
    document.Paragraphs[0].Runs.push_back(TTextRun{"отчёт", kDocumentFontName});
    AddAppendix(document, ExplainReport(sheet));
    const std::vector<TParagraph>& paragraphs = document.Paragraphs;
    ASSERT_GE(paragraphs.size(), 7u);
    EXPECT_EQ(paragraphs[0].Runs[0].Text, "отчёт");
    // A blank paragraph separates the body from the appendix lines.
    EXPECT_TRUE(paragraphs[2].Runs.empty());
    std::vector<std::pair<std::string, bool>> lines;
    for (std::size_t i = 3; i < paragraphs.size(); ++i) {
        const TParagraph& p = paragraphs[i];
        // Blank spacer paragraphs are skipped. Every other paragraph must be one indented run in
        // the document font, and its text and boldness are kept for comparison.
        if (p.Runs.empty()) continue;
        ASSERT_EQ(p.Runs.size(), 1u);
        EXPECT_EQ(p.LeftIndentTwips, kDocumentIndentTwips);
        EXPECT_EQ(p.Runs[0].FontName, kDocumentFontName);
        lines.emplace_back(p.Runs[0].Text, p.Runs[0].Bold);
    }
    const std::vector<std::pair<std::string, bool>> start = {
        {"Признаки почерка и выводы", true},
        {"Абзац 1 (правило 8.6), раздел «Написание буквы \"Ё\"»:", true},
        {"    Написание Ё: «Кружки над буквой»", false},
        {"Абзац 2 (правило 8.7), раздел «Написание буквы \"Ё\"»:", true},
        {"    Написание Ё: «Кружки над буквой»", false},
        {"    Написание букв: нет отметки «В почерке есть вычурные буквы»", false},
    };
    // Only the first lines are compared, so later appendix content cannot fail the test.
    ASSERT_GE(lines.size(), start.size());
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + start.size()), start);
}

}  // namespace
