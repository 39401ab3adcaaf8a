/*
 * Explains each fired rule by probing the rule itself. ExplainReport runs the analysis with an
 * observer that records every fired rule and its section, in report order. For each rule it
 * shrinks the checked options to a smallest set that still fires. It then tries each unchecked
 * option to see whether checking it would stop the rule. Every probe goes through RuleFires on a
 * fresh sheet built from a list of ids, so the answer comes from the same conditions as the
 * report. TraceLine and ExplanationText only format the results.
 */
#include "explain.h"

#include <algorithm>

#include "report.h"

namespace {

using TOptionSet = std::vector<OptionId>;

// A fresh sheet for each probe, with the ids assigned in the order given, so nothing else from the
// user's sheet enters the test.
TAnswerSheet SheetOf(const TOptionSet& checked) {
    TAnswerSheet sheet;
    for (OptionId id : checked) sheet.Assign(id, true);
    return sheet;
}

TOptionSet CheckedOptions(const TAnswerSheet& sheet) {
    TOptionSet checked;
    for (const TOptionInfo& option : catalogue::Options())
        if (sheet[option.Option]) checked.push_back(option.Option);
    return checked;
}

bool FiresOn(const TRuleExplanation& fired, const TOptionSet& checked) {
    return RuleFires(*fired.Section, *fired.Rule, SheetOf(checked));
}

// Drops checked options one by one while the rule still fires, and repeats
// until a whole pass drops nothing: then no remaining option can go alone,
// also where a condition asks for something to be absent.
TOptionSet SmallestSufficientSet(const TRuleExplanation& fired, TOptionSet set) {
    // One pass is not enough where a condition wants an option absent. Take a rule "A and (B or
    // not C)" on {A,B,C}. The first pass cannot drop A or B, but it drops C, leaving {A,B}. The
    // second pass drops B, because "not C" now holds, leaving {A}. The third pass drops nothing
    // and ends.
    for (bool dropped = true; dropped;) {
        dropped = false;
        // After a drop, i stays put, because the next option has moved into position i.
        for (std::size_t i = 0; i < set.size();) {
            TOptionSet without = set;
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
            if (FiresOn(fired, without)) {
                set = std::move(without);
                dropped = true;
            } else {
                ++i;
            }
        }
    }
    return set;
}

bool SharesChoiceGroup(OptionId id, const TOptionSet& signs) {
    const std::vector<OptionId> group = catalogue::ChoiceGroup(id);
    return std::ranges::any_of(
        signs, [&](OptionId sign) { return std::ranges::find(group, sign) != group.end(); });
}

// The probe adds one option to all of the user's checked options, not just to the signs. Checked
// options are skipped, and so are options in a sign's choice group, since checking one of those
// would take the sign away.
TOptionSet Absences(const TRuleExplanation& fired, const TAnswerSheet& sheet) {
    const TOptionSet checked = CheckedOptions(sheet);
    TOptionSet absences;
    for (const TOptionInfo& option : catalogue::Options()) {
        const OptionId id = option.Option;
        if (sheet[id] || SharesChoiceGroup(id, fired.Signs)) continue;
        TOptionSet with = checked;
        with.push_back(id);  // assigned last, so its choice group follows it
        if (!FiresOn(fired, with)) absences.push_back(id);
    }
    return absences;
}

// Finds the owning section by testing whether the rule's address lies inside that section's Rules
// storage.
const TRuleSection& SectionOf(const TRule& rule) {
    for (const TRuleSection* section : AnalysedSections())
        if (&rule >= section->Rules.data() && &rule < section->Rules.data() + section->Rules.size())
            return *section;
    return *AnalysedSections().front();  // every rule belongs to a section
}

// Records rules in firing order, which is the report's paragraph order; Signs and Absences are
// filled in afterwards.
struct FiredRules : TRunObserver {
    std::vector<TRuleExplanation> Fired;
    void RuleFired(const TRule& rule) override {
        Fired.push_back({.Section = &SectionOf(rule), .Rule = &rule, .Signs = {}, .Absences = {}});
    }
};

std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

std::string SignText(OptionId id) {
    const TOptionInfo& option = catalogue::Option(id);
    return std::string(catalogue::Section(option.Section).Name) + ": " + Quoted(option.Caption);
}

}  // namespace

std::vector<TRuleExplanation> ExplainReport(const TAnswerSheet& sheet) {
    FiredRules fired;
    TReportText report;
    // An empty subject is enough here: in RunRules the subject only picks the text, while firing
    // depends on the sheet alone. The report built here is thrown away.
    RunRules(sheet, TSubject{}, report, &fired);
    const TOptionSet checked = CheckedOptions(sheet);
    for (TRuleExplanation& explanation : fired.Fired) {
        // Dropping options keeps their relative order, so Signs stays in catalogue order like the
        // checked list.
        explanation.Signs = SmallestSufficientSet(explanation, checked);
        explanation.Absences = Absences(explanation, sheet);
    }
    return fired.Fired;
}

std::string TraceLine(const TRuleExplanation& explanation) {
    std::string line = std::string(explanation.Rule->Id) + ":";
    for (OptionId id : explanation.Signs) line += " " + std::string(catalogue::Option(id).Id);
    if (!explanation.Absences.empty()) line += " /";
    for (OptionId id : explanation.Absences) line += " " + std::string(catalogue::Option(id).Id);
    return line;
}

std::string AbsenceText(OptionId id) {
    return "нет отметки " + Quoted(catalogue::Option(id).Caption);
}

std::string ExplanationText(const std::vector<TRuleExplanation>& explanations) {
    std::string text;
    int paragraph = 0;
    for (const TRuleExplanation& explanation : explanations) {
        // Each paragraph already ends with a line end, so this extra one leaves a blank line
        // between paragraphs.
        if (paragraph > 0) text += '\n';
        text += "Абзац " + std::to_string(++paragraph) + " (правило " +
                std::string(explanation.Rule->Id) + "), раздел " +
                Quoted(explanation.Section->Title) + ":\n";
        for (OptionId id : explanation.Signs) text += "    " + SignText(id) + '\n';
        for (OptionId id : explanation.Absences) {
            const TOptionInfo& option = catalogue::Option(id);
            text += "    " + std::string(catalogue::Section(option.Section).Name) + ": " +
                    AbsenceText(id) + '\n';
        }
    }
    return text;
}
