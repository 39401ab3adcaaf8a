// Why a paragraph is in the report: the explanation checked against the rules
// themselves on a table of sheets.

#include "explain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ruletest.h"

namespace {

using enum OptionId;
using ruletest::DenseSheet;
using ruletest::FiredRules;
using ruletest::Sheet;

// One parameter of the suite. The sheet is built from the checked options listed, or is DenseSheet
// when Dense is set, and then Checked is not used.
struct SheetCase {
    const char* Name;
    std::vector<OptionId> Checked;
    bool Dense = false;  // every option assigned in catalogue order instead
};

TAnswerSheet CaseSheet(const SheetCase& c) { return c.Dense ? DenseSheet() : Sheet(c.Checked); }

// Evaluates the explained rule alone, through its section and rule pointers, so it can be tried on
// sheets other than the one explained.
bool Fires(const TRuleExplanation& e, const TAnswerSheet& sheet) {
    return RuleFires(*e.Section, *e.Rule, sheet);
}

// Takes the set by value, so the explanation's own Signs are untouched. Every copy of id is
// erased.
std::vector<OptionId> Without(std::vector<OptionId> set, OptionId id) {
    std::erase(set, id);
    return set;
}

// Lists the options set on a sheet in catalogue order, so that sheet can be rebuilt with one
// option more.
std::vector<OptionId> CheckedOn(const TAnswerSheet& sheet) {
    std::vector<OptionId> checked;
    for (const TOptionInfo& option : catalogue::Options())
        if (sheet[option.Option]) checked.push_back(option.Option);
    return checked;
}

// True when id lies in the choice group of at least one sign. The group is looked up once, then
// searched for each sign.
bool InGroupOfAny(OptionId id, const std::vector<OptionId>& signs) {
    auto group = catalogue::ChoiceGroup(id);
    return std::ranges::any_of(
        signs, [&](OptionId sign) { return std::ranges::find(group, sign) != group.end(); });
}

class Explanation : public testing::TestWithParam<SheetCase> {};

TEST_P(Explanation, OneEntryPerParagraphInReportOrder) {
    const TAnswerSheet sheet = CaseSheet(GetParam());
    std::vector<std::string> explained;
    // Gathers the rule ids in the order ExplainReport returns them. Comparing them with FiredRules
    // checks both which paragraphs appear and their order.
    for (const TRuleExplanation& e : ExplainReport(sheet)) explained.emplace_back(e.Rule->Id);
    EXPECT_EQ(explained, FiredRules(sheet));
}

TEST_P(Explanation, TheSignsAloneFireTheParagraphAndEachIsNeeded) {
    for (const TRuleExplanation& e : ExplainReport(CaseSheet(GetParam()))) {
        SCOPED_TRACE(TraceLine(e));
        // The signs are enough: a sheet with only the signs set fires the rule.
        EXPECT_TRUE(Fires(e, Sheet(e.Signs)));
        for (OptionId sign : e.Signs) {
            // Every sign was set on the explained sheet itself.
            EXPECT_TRUE(CaseSheet(GetParam())[sign]);
            // Each sign is needed: with any one of them dropped, the rule no longer fires.
            EXPECT_FALSE(Fires(e, Sheet(Without(e.Signs, sign))))
                << catalogue::Option(sign).Id << " is not needed";
        }
    }
}

// Every unchecked option outside the signs' choice groups is tried: the named
// absences stop the paragraph, all the others leave it.
TEST_P(Explanation, TheAbsencesAreExactlyTheCheckingsThatStopTheParagraph) {
    const TAnswerSheet sheet = CaseSheet(GetParam());
    for (const TRuleExplanation& e : ExplainReport(sheet)) {
        SCOPED_TRACE(TraceLine(e));
        for (const TOptionInfo& option : catalogue::Options()) {
            const OptionId id = option.Option;
            // Options already set on the sheet, and options sharing a group with a sign, are not
            // tried.
            if (sheet[id] || InGroupOfAny(id, e.Signs)) continue;
            // The explained sheet is rebuilt from its set options, plus the one option being
            // tried.
            std::vector<OptionId> with = CheckedOn(sheet);
            with.push_back(id);
            const bool named = std::ranges::find(e.Absences, id) != e.Absences.end();
            // Checking a named absence must stop the rule, and checking any other tried option
            // must leave it firing.
            EXPECT_EQ(named, !Fires(e, Sheet(with))) << option.Id;
        }
    }
}

const SheetCase kSheets[] = {
    {"Empty", {}},
    {"Dense", {}, true},
    {"RoundSmallLetters", {RB5_1, RB7_1, RB6_1, RB14_1}},
    {"WideLettersWithoutTheirCounterpart", {RB7_4, RB10_2, RB10_3}},
    {"RadioGroupNeighbours", {RB1_3, RB2_2, RB2_4, RB9_1}},
    {"GatedSectionOpen", {RB12_1, RB12_2, RB12_3, RB6_1, RB5_7}},
    {"GatedSectionClosed", {RB12_2, RB12_3, RB8_6}},
    {"AmbitionBlock", {RB11_1, RB11_2, RB11_16, RB16_10, RB16_11}},
};

// The lambda turns each Name into a test-name suffix, so names must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Sheets, Explanation, testing::ValuesIn(kSheets),
                         [](const auto& info) { return std::string(info.param.Name); });

// Large round letters with circles over Ё: 7.8 and 8.7 also rest on an
// unchecked box, 10.2, 10.8 and 11.1 on nothing but absences.
TEST(ExplanationTrace, NamesSignsAndAbsencesByIdInTheTraceFormat) {
    std::vector<std::string> lines;
    for (const TRuleExplanation& e : ExplainReport(Sheet({RB7_4, RB5_1, RB8_6})))
        lines.push_back(TraceLine(e));
    // A trace line gives the signs, then a slash and the absences. A rule resting only on absences
    // has nothing before the slash, as in "10.2: / RB10_1".
    const std::vector<std::string> expected = {
        "5.1: RB5_1",    "5.5: RB5_1 RB7_4",    "7.7: RB7_4",     "7.8: RB7_4 / RB7_7",
        "8.6: RB8_6",    "8.7: RB8_6 / RB14_1", "10.2: / RB10_1", "10.8: / RB10_1 RB10_2",
        "11.1: / RB11_1"};
    EXPECT_EQ(lines, expected);
}

TEST(ExplanationText, SaysTheSectionTitlesCaptionsAndAbsencesInWords) {
    // Only one fragment and the opening words are checked, so the rest of the wording can change
    // without this test failing.
    const std::string text = ExplanationText(ExplainReport(Sheet({RB5_1, RB7_1})));
    EXPECT_NE(text.find("(правило 5.4), раздел «Округлость букв»:\n"
                        "    Округлость букв: «Округлённые буквы»\n"
                        "    Размер почерка: «Мелкий почерк»\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("нет отметки «"), std::string::npos);
    EXPECT_TRUE(text.starts_with("Абзац 1 (правило "));
}

}  // namespace
