// Two cases compared: exactly the answers that differ and exactly the
// paragraphs that only one report has, on a table of case pairs.

#include "comparison.h"

#include <gtest/gtest.h>

namespace {

using enum OptionId;

// Every case built here has the same surname, patronymic and Created stamp, so rows differ only in
// answers, gender and first name; the heading tests rely on that fixed stamp.
TCase Case(std::vector<OptionId> answers, TGender gender = TGender::Male,
           const char* firstName = "Иван") {
    TCase c;
    TSubject subject;
    StoreSubject(subject, "Петров", firstName, "Ильич", gender, TPerspective::Other);
    c.Subject = subject;
    c.Created = "2026-12-01T10:00:00Z";
    c.Answers = std::move(answers);
    return c;
}

// Sections holds the expected section differences in order; OnlyFirst and OnlySecond hold the rule
// ids of paragraphs that only that side's report has.
struct TPairRow {
    const char* Name;
    TCase First;
    TCase Second;
    std::vector<TSectionDifference> Sections;
    std::vector<std::string_view> OnlyFirst;  // rule ids
    std::vector<std::string_view> OnlySecond;
};

class CasePair : public testing::TestWithParam<TPairRow> {};

// The ids keep the comparison's order, so the expectations check the order of paragraphs as well
// as which ones appear.
std::vector<std::string_view> Ids(const std::vector<TOwnParagraph>& paragraphs) {
    std::vector<std::string_view> ids;
    for (const TOwnParagraph& paragraph : paragraphs) ids.push_back(paragraph.RuleId);
    return ids;
}

TEST_P(CasePair, DiffersExactly) {
    const TPairRow& row = GetParam();
    const TCaseComparison comparison = CompareCases(row.First, row.Second);
    EXPECT_EQ(comparison.Sections, row.Sections);
    EXPECT_EQ(Ids(comparison.OnlyFirst), row.OnlyFirst);
    EXPECT_EQ(Ids(comparison.OnlySecond), row.OnlySecond);
    // Swapping the cases swaps the sides.
    const TCaseComparison swapped = CompareCases(row.Second, row.First);
    // After the swap only the paragraph sides are checked; the section list is not compared in
    // that direction.
    EXPECT_EQ(Ids(swapped.OnlyFirst), row.OnlySecond);
    EXPECT_EQ(Ids(swapped.OnlySecond), row.OnlyFirst);
}

const TPairRow kPairs[] = {
    {"SameAnswers", Case({RB1_3, RB7_1}), Case({RB1_3, RB7_1}), {}, {}, {}},
    // Two people whose reports say the same in different words: no paragraph
    // belongs to one report only.
    {"SameAnswersManAndWoman",
     Case({RB1_2, RB12_2}),
     Case({RB1_2, RB12_2}, TGender::Female, "Анна"),
     {},
     {},
     {}},
    {"SlantChangedOverTime",
     Case({RB1_1, RB7_1}),
     Case({RB1_3, RB7_1}),
     {{1, "Наклон почерка", {"Лёгкий, средний наклон влево"}, {"Лёгкий, средний наклон вправо"}}},
     {"1.1"},
     {"1.3"}},
    // The option added on one side takes a paragraph away from its report.
    {"OneSideAddsAnOptionOfTheSameSection",
     Case({RB7_4}),
     Case({RB7_4, RB7_7}),
     {{7, "Размер почерка", {}, {"Присутствуют оригинально написанные буквы"}}},
     {"7.8"},
     {}},
    {"TwoSectionsDiffer",
     Case({RB2_1, RB7_4}),
     Case({RB7_1}),
     {{2, "Наклон строки", {"Почерк идёт по прямой"}, {}},
      {7, "Размер почерка", {"Крупный почерк"}, {"Мелкий почерк"}}},
     {"2.1", "7.7", "7.8"},
     {"7.1"}},
};

// Each row's Name becomes the test name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, CasePair, testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.Name); });

// The second report's single paragraph must open with the woman's first name and must not end in a
// space.
TEST(CaseComparison, ParagraphsSpeakOfTheirOwnSubject) {
    const TCaseComparison comparison =
        CompareCases(Case({RB1_1}), Case({RB1_2}, TGender::Female, "Анна"));
    ASSERT_EQ(comparison.OnlySecond.size(), 1u);
    EXPECT_TRUE(comparison.OnlySecond[0].Text.starts_with("Анна подавляет свои чувства."))
        << comparison.OnlySecond[0].Text;
    EXPECT_FALSE(comparison.OnlySecond[0].Text.ends_with(" "));
}

// A case with no subject and no date gets fixed fallback wording; an empty subject with only
// Modified set gets the name fallback and the Modified date, so an empty subject reads differently
// from a missing one.
TEST(CaseComparison, HeadingNamesTheSubjectAndTheDate) {
    TCase none;
    EXPECT_EQ(CaseHeading(Case({})), "Петров Иван Ильич, 01.12.2026");
    EXPECT_EQ(CaseHeading(none), "без тестируемого, дата не указана");
    none.Modified = "2025-02-03T00:00:00Z";
    none.Subject = TSubject{};
    EXPECT_EQ(CaseHeading(none), "имя не указано, 03.02.2025");
}

// The whole text is fixed except the paragraph body, which is read back from a second comparison;
// each paragraph starts with its rule id, and a side with no paragraphs prints "Нет.".
TEST(CaseComparison, TextListsSectionsThenEachSidesParagraphs) {
    EXPECT_EQ(ComparisonText(CompareCases(Case({RB1_1}), TCase{})),
              "Сравнение случаев\n"
              "Первый случай: Петров Иван Ильич, 01.12.2026\n"
              "Второй случай: без тестируемого, дата не указана\n"
              "\n"
              "Ответы, которые различаются\n"
              "1. Наклон почерка\n"
              "Только в первом: Лёгкий, средний наклон влево\n"
              "\n"
              "Абзацы только первого отчёта\n" +
                  std::string("1.1. ") + CompareCases(Case({RB1_1}), TCase{}).OnlyFirst.at(0).Text +
                  "\n"
                  "\n"
                  "Абзацы только второго отчёта\n"
                  "Нет.\n");
    // Identical cases still print both paragraph headings with the empty marker, plus the line
    // saying the answers agree.
    const std::string same = ComparisonText(CompareCases(Case({RB1_1}), Case({RB1_1})));
    EXPECT_NE(same.find("Ответы совпадают.\n"), std::string::npos);
    EXPECT_NE(same.find("Абзацы только первого отчёта\nНет.\n"), std::string::npos);
}

}  // namespace
