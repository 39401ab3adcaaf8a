#pragma once
// Why a paragraph is in the report: the answers behind each fired rule,
// found by evaluating the rule's own condition on reduced answer sheets, so
// that the explanation can never drift from the rules. Qt-free.

#include <string>
#include <vector>

#include "answersheet.h"
#include "rules.h"

struct TRuleExplanation {
    const TRuleSection* Section = nullptr;
    const TRule* Rule = nullptr;
    // A smallest set of the checked options that on its own makes the rule
    // fire: without any one of them it does not. Catalogue order.
    std::vector<OptionId> Signs;
    // Unchecked options whose checking alone (its choice group following)
    // would stop the paragraph; none shares a choice group with a sign.
    // Catalogue order.
    std::vector<OptionId> Absences;
};

// One explanation per paragraph of the report of this sheet, in report order.
std::vector<TRuleExplanation> ExplainReport(const TAnswerSheet& sheet);

// "5.4: RB5_1 RB7_1 / RB14_1": the rule id, a colon, the signs and, when there
// are absences, " /" and the absent options. No line end.
std::string TraceLine(const TRuleExplanation& explanation);

// The explanation for people: each paragraph with its section title, the
// captions of its signs and its absences in words. Ends with a line end.
std::string ExplanationText(const std::vector<TRuleExplanation>& explanations);

// "нет отметки «Мелкий почерк»"
std::string AbsenceText(OptionId id);
