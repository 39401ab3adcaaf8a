/*
 * Runs the analysis and builds each paragraph's text. RunRules clears the report and walks the
 * analysed sections in order. In each section it goes through steps 1 to the last step reached and
 * appends the paragraph of every rule of that step whose condition holds. It reports progress and
 * each fired rule to the observer as it goes. RuleFires repeats the same test for a single rule.
 * VariantOf and VariantText pick the text, and RuleParagraph fills the name slots.
 */
#include "report.h"

namespace {

// Evaluation order is also the report's paragraph order; section 3 is not in the list.
constexpr const TRuleSection* kAnalysedSections[] = {
    &rules::kSection1,  &rules::kSection2,  &rules::kSection4,  &rules::kSection5,
    &rules::kSection6,  &rules::kSection7,  &rules::kSection8,  &rules::kSection9,
    &rules::kSection10, &rules::kSection11, &rules::kSection12, &rules::kSection13,
    &rules::kSection14, &rules::kSection15, &rules::kSection16, &rules::kSection17,
    &rules::kSection18,
};

// The last step that the section sets on this sheet.
int LastStepOn(const TRuleSection& section, const TAnswerSheet& sheet) {
    // A gated section whose gate option is unchecked runs only step 1. For example, with LastStep
    // 3 and the gate unchecked, steps 2 and 3 never run.
    if (section.GateAfterFirstStep && !sheet[*section.GateAfterFirstStep]) return 1;
    return section.LastStep;
}

}  // namespace

TTextVariant VariantOf(const TSubject& subject) {
    // Every gender other than Male reads the female text, and every perspective other than Self
    // reads the "other" text.
    const bool male = subject.Gender == TGender::Male;
    if (subject.Perspective == TPerspective::Self)
        return male ? TTextVariant::SelfMale : TTextVariant::SelfFemale;
    return male ? TTextVariant::OtherMale : TTextVariant::OtherFemale;
}

std::string_view VariantText(const TRule& rule, TTextVariant variant) {
    switch (variant) {
        case TTextVariant::SelfMale:
            return rule.SelfMale;
        case TTextVariant::SelfFemale:
            return rule.SelfFemale.empty() ? rule.SelfMale : rule.SelfFemale;
        case TTextVariant::OtherMale:
            return rule.OtherMale;
        case TTextVariant::OtherFemale:
            return rule.OtherFemale.empty() ? rule.OtherMale : rule.OtherFemale;
    }
    // Reached only for a value outside the enumerators; the result is then an empty text.
    return {};
}

std::string RuleParagraph(const TRule& rule, TTextVariant variant, std::string_view firstName) {
    // The slots are found in the fixed text only, so a name that itself holds
    // the slot marker is inserted as it is.
    std::string_view text = VariantText(rule, variant);
    std::string paragraph;
    paragraph.reserve(text.size() + 4 * firstName.size());
    // Each search runs on the text still left after the last slot, so a slot marker inside the
    // inserted name is never replaced. For example, "A<slot>B<slot>" with the name "N" gives
    // "ANBN".
    for (auto slot = text.find(kNameSlot); slot != std::string_view::npos;
         slot = text.find(kNameSlot)) {
        paragraph.append(text.substr(0, slot));
        paragraph.append(firstName);
        text.remove_prefix(slot + kNameSlot.size());
    }
    paragraph.append(text);
    return paragraph;
}

bool RuleFires(const TRuleSection& section, const TRule& rule, const TAnswerSheet& sheet) {
    // The same two tests that RunRules applies, so the explanations agree with the report.
    return rule.Step <= LastStepOn(section, sheet) && rule.When(sheet);
}

std::span<const TRuleSection* const> AnalysedSections() { return kAnalysedSections; }

void RunRules(const TAnswerSheet& sheet, const TSubject& subject, TReportText& report,
              TRunObserver* observer) {
    // A do-nothing observer stands in for a null one, so the loop can call it without checks.
    TRunObserver silent;
    TRunObserver& progress = observer ? *observer : silent;
    const TTextVariant variant = VariantOf(subject);
    report.clear();
    progress.OverallChanged(0, kOverallMaximum);
    for (const TRuleSection* section : kAnalysedSections) {
        // The overall position is the section's own number, so the bar skips from 2 to 4 and
        // reaches kOverallMaximum at section 18.
        progress.OverallChanged(section->Section, kOverallMaximum);
        // The step bar's maximum is StepMax even when a gate stops the section after step 1.
        progress.StepChanged(0, section->StepMax);
        progress.SectionShown(kCurrentSectionCaption, section->Title);
        const int lastStep = LastStepOn(*section, sheet);
        for (int step = 1; step <= lastStep; ++step) {
            progress.StepChanged(step, section->StepMax);
            for (const TRule& rule : section->Rules) {
                // All of a section's rules are scanned once per step, so paragraphs come out by
                // section, then step, then Rules order.
                if (rule.Step != step || !rule.When(sheet)) continue;
                report += RuleParagraph(rule, variant, subject.FirstName);
                progress.RuleFired(rule);
            }
        }
    }
}
