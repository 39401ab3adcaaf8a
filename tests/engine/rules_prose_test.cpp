// The report as running prose: what a reader notices when paragraphs stand side by side and
// that a machine can check. Each paragraph is written alone, so a text can repeat, word for
// word, a paragraph that always stands in the same report, or open sentence after sentence
// with the name.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../prose.h"
#include "catalogue.h"
#include "ruletest.h"

namespace {

using ruletest::Text;

// The rules whose texts are given word for word and may not be reworded.
const std::set<std::string_view> kFixedTexts = {"1.1",  "2.1",  "4.5",  "5.3",  "6.10",  "7.5",
                                                "8.10", "9.3",  "10.8", "11.6", "11.12", "12.5",
                                                "13.3", "14.1", "15.5", "15.7", "16.5",  "18.9"};

TEST(ProseHelpers, SplitSentencesAndFindSharedPhrases) {
    EXPECT_EQ(prose::Sentences("{N} умеет. Он знает! Кто? "),
              (std::vector<std::string_view>{"{N} умеет.", "Он знает!", "Кто?"}));
    EXPECT_TRUE(prose::TwoSentencesRunningOpenWith("Он. {N} умеет. {N} знает. ", kNameSlot));
    EXPECT_FALSE(prose::TwoSentencesRunningOpenWith("{N} умеет. Он, {N} знает. ", kNameSlot));
    EXPECT_EQ(prose::FiveWordPhrases("Ёж и Вы не падаете Духом. "),
              (std::set<std::string>{"ёж и вы не падаете", "и вы не падаете духом"}));
    EXPECT_EQ(prose::SharedPhrases("{N} не падает духом из-за мелочей. ",
                                   "Он не падает духом из-за неудачи. "),
              (std::vector<std::string>{"не падает духом из за"}));
}

// ---------------------------------------------------------------------------
// An other text names the person as often as its pattern says, but not at the head of two
// sentences running ("Анна умеет ... Анна любит ..."): the place of the name is free.

TEST(ReportProse, NoOtherTextOpensTwoSentencesRunningWithTheName) {
    for (const TRuleSection* section : ruletest::kAllSections)
        for (const TRule& rule : section->Rules)
            for (TTextVariant variant : {TTextVariant::OtherMale, TTextVariant::OtherFemale})
                EXPECT_FALSE(prose::TwoSentencesRunningOpenWith(Text(rule, variant), kNameSlot))
                    << rule.Id << " " << ruletest::VariantName(variant) << ": "
                    << Text(rule, variant);
}

// ---------------------------------------------------------------------------
// Rules that always stand in the same report must not say the same thing in the same words.
// Which rules always fire beside a rule is found from the conditions themselves: answer sheets
// are drawn at random (a fixed seed, so every run draws the same ones), each option group
// answered with one of its options (now and then left open) and each check box ticked or not;
// a rule that fired on every drawn sheet on which another fired always fires beside it.

constexpr int kDraws = 100'000;
constexpr int kMinFirings = 128;

class SheetDrawer {
  public:
    SheetDrawer() {
        std::map<std::pair<int, int>, size_t> groupOf;
        for (const TOptionInfo& option : catalogue::Options()) {
            if (option.Kind == TOptionKind::Check) {
                boxes_.push_back(option.Option);
                continue;
            }
            const auto key = std::make_pair(option.Section, option.GroupIndex);
            const auto [it, added] = groupOf.emplace(key, groups_.size());
            if (added) groups_.emplace_back();
            groups_[it->second].push_back(option.Option);
        }
    }

    TAnswerSheet Draw() {
        TAnswerSheet sheet;
        for (const std::vector<OptionId>& group : groups_) {
            if (std::bernoulli_distribution(0.125)(random_)) continue;  // left open
            sheet.Assign(group[std::uniform_int_distribution<size_t>(0, group.size() - 1)(random_)],
                         true);
        }
        for (OptionId box : boxes_)
            if (std::bernoulli_distribution(0.5)(random_)) sheet.Assign(box, true);
        return sheet;
    }

  private:
    std::mt19937 random_{20260101};
    std::vector<std::vector<OptionId>> groups_;
    std::vector<OptionId> boxes_;
};

struct TBeside {
    std::vector<const TRule*> Rules;                           // in report order
    std::map<const TRule*, int> Firings;                       // drawn sheets it fired on
    std::map<const TRule*, std::vector<const TRule*>> Always;  // fired on all of them too
};

const TBeside& AlwaysBeside() {
    static const TBeside beside = [] {
        TBeside result;
        for (const TRuleSection* section : ruletest::kAllSections)
            for (const TRule& rule : section->Rules) result.Rules.push_back(&rule);
        const size_t count = result.Rules.size();
        // together[i][j]: rule j fired on every sheet so far on which rule i fired.
        std::vector<std::vector<bool>> together(count, std::vector<bool>(count, true));
        std::vector<int> firings(count, 0);
        SheetDrawer drawer;
        std::vector<bool> fired(count);
        for (int draw = 0; draw < kDraws; ++draw) {
            const TAnswerSheet sheet = drawer.Draw();
            for (size_t i = 0; i < count; ++i) fired[i] = result.Rules[i]->When(sheet);
            for (size_t i = 0; i < count; ++i) {
                if (!fired[i]) continue;
                ++firings[i];
                for (size_t j = 0; j < count; ++j)
                    if (!fired[j]) together[i][j] = false;
            }
        }
        for (size_t i = 0; i < count; ++i) {
            const TRule* rule = result.Rules[i];
            result.Firings[rule] = firings[i];
            auto& always = result.Always[rule];
            for (size_t j = 0; j < count; ++j)
                if (j != i && together[i][j]) always.push_back(result.Rules[j]);
        }
        return result;
    }();
    return beside;
}

// Too few sheets would let a rule that only usually fires beside another pass for one that
// always does.
TEST(ReportProse, EveryRuleFiresOnEnoughDrawnSheets) {
    for (const auto& [rule, firings] : AlwaysBeside().Firings)
        EXPECT_GE(firings, kMinFirings) << rule->Id;
}

TEST(ReportProse, DrawnSheetsFindRulesThatAlwaysFireTogether) {
    const auto has = [](std::string_view rule, std::string_view other) {
        for (const TRule* found : AlwaysBeside().Always.at(&ruletest::Rule(rule)))
            if (found->Id == other) return true;
        return false;
    };
    // 5.8 needs the jumping words of 2.6; 7.2 the small handwriting of 7.1; 15.10 and 15.1
    // share one condition.
    EXPECT_TRUE(has("5.8", "2.6"));
    EXPECT_TRUE(has("7.2", "7.1"));
    EXPECT_TRUE(has("15.10", "15.1"));
    EXPECT_TRUE(has("15.1", "15.10"));
    // 7.1 fires without 7.2, and 14.1 without 14.7.
    EXPECT_FALSE(has("7.1", "7.2"));
    EXPECT_FALSE(has("14.1", "14.7"));
}

TEST(ReportProse, NoTextRepeatsFiveWordsOfAParagraphThatAlwaysStandsBesideIt) {
    for (const auto& [rule, others] : AlwaysBeside().Always)
        for (const TRule* other : others) {
            if (kFixedTexts.contains(rule->Id) && kFixedTexts.contains(other->Id)) continue;
            for (TTextVariant variant : ruletest::kAllVariants)
                EXPECT_EQ(prose::SharedPhrases(Text(*rule, variant), Text(*other, variant)),
                          std::vector<std::string>{})
                    << rule->Id << " and " << other->Id << " " << ruletest::VariantName(variant);
        }
}

}  // namespace
