// The module's paragraphs as running prose, through the host boundary: an other paragraph does
// not open two sentences running with the name, and no paragraph repeats five words of one
// that always comes back beside it.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../prose.h"
#include "ruletest.h"

namespace {

using veltantest::Firings;
using veltantest::kRuleNameUtf8;
using veltantest::kSelfMale;
using veltantest::kVariants;
using veltantest::Pairs;
using veltantest::RuleParagraph;
using veltantest::Veltan;

// The rules whose texts are given word for word and may not be reworded.
const std::set<int> kFixedTexts = {1, 4, 12, 16, 20, 34, 42, 46, 64};

// A rule's paragraph for a person, analysed once (an analysis takes a while).
const std::string& Paragraph(int rule, const veltantest::Person& person) {
    static std::map<std::pair<int, std::u16string>, std::string> paragraphs;
    const auto key = std::make_pair(rule, person.gender + person.type);
    auto found = paragraphs.find(key);
    if (found == paragraphs.end())
        found = paragraphs.emplace(key, RuleParagraph(rule, person)).first;
    return found->second;
}

// The name is the subject of as many sentences as the pattern says, but its place is free.
TEST(ModuleProse, NoOtherParagraphOpensTwoSentencesRunningWithTheName) {
    for (const auto& [rule, firing] : Firings())
        for (const auto& variant : kVariants) {
            if (variant.self) continue;
            const std::string& paragraph = Paragraph(rule, variant.person);
            EXPECT_FALSE(prose::TwoSentencesRunningOpenWith(paragraph, kRuleNameUtf8))
                << rule << " " << variant.name << ": " << paragraph;
        }
}

// Which rules always come back beside a rule is found from the conditions themselves. Every
// rule that fires on a rule's firing row is needed by it or fires on a part of it; it fires
// beside the rule always unless more pairs can switch it off. So the row is analysed again with
// every pair of every row added: a rule that fires on the row and still fires then, beside the
// rule, always fires beside it. The rule behind a paragraph is known by its self text.
const std::map<int, std::set<int>>& AlwaysBeside() {
    static const std::map<int, std::set<int>> besides = [] {
        std::map<std::string, int> ruleOf;
        Pairs every;
        for (const auto& [rule, firing] : Firings()) {
            const std::string& paragraph = Paragraph(rule, kSelfMale);
            if (!paragraph.empty()) ruleOf[paragraph] = rule;
            every.insert(every.end(), firing.pairs.begin(), firing.pairs.end());
        }
        std::map<int, std::set<int>> beside;
        for (const auto& [rule, firing] : Firings()) {
            std::set<int> stillFiring;
            for (const std::string& item :
                 Veltan().Analyse(kSelfMale, veltantest::Plus(firing.pairs, every)))
                if (const auto found = ruleOf.find(item); found != ruleOf.end())
                    stillFiring.insert(found->second);
            auto& always = beside[rule];
            if (!stillFiring.contains(rule)) continue;
            for (int other : firing.fired)
                if (other != rule && stillFiring.contains(other)) always.insert(other);
        }
        return beside;
    }();
    return besides;
}

TEST(ModuleProse, AlwaysBesideFollowsTheConditions) {
    const auto& always = AlwaysBeside();
    // 47 adds a term to the three of 46, and 45 and 47 both need the small size of 43.
    EXPECT_TRUE(always.at(47).contains(46));
    EXPECT_TRUE(always.at(45).contains(43));
    EXPECT_TRUE(always.at(47).contains(43));
    // 43 fires without 45; 52 is switched off by a large, unconventional hand, and nothing
    // fires beside it on an empty analysis.
    EXPECT_FALSE(always.at(43).contains(45));
    EXPECT_FALSE(always.at(43).contains(52));
    EXPECT_EQ(always.at(52), std::set<int>{});
}

TEST(ModuleProse, NoParagraphRepeatsFiveWordsOfOneThatAlwaysFiresBesideIt) {
    for (const auto& [rule, others] : AlwaysBeside())
        for (int other : others) {
            if (kFixedTexts.contains(rule) && kFixedTexts.contains(other)) continue;
            for (const auto& variant : kVariants)
                EXPECT_EQ(prose::SharedPhrases(Paragraph(rule, variant.person),
                                               Paragraph(other, variant.person)),
                          std::vector<std::string>{})
                    << rule << " and " << other << " " << variant.name;
        }
}

}  // namespace
