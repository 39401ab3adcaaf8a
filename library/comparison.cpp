/*
 * Compares two cases in two ways: which catalogue options one case checked and the other did not,
 * section by section, and which report paragraphs only one case's report contains. CompareCases
 * builds a TCaseComparison from CaseHeading, from one flag per option index for each case, and
 * from running the report rules again for each case. ComparisonDocument lays that comparison out
 * as paragraphs, and ComparisonText flattens the same document into lines. Paragraphs are matched
 * only by rule id, so a rule that fires for both cases counts as shared even when its wording
 * differs between them.
 */
#include "comparison.h"

#include <algorithm>
#include <array>

#include "catalogue.h"
#include "report.h"

namespace {

using TChecked = std::array<bool, catalogue::kOptionCount>;

// One flag per catalogue option, indexed by IndexOf, so two cases can be compared position by
// position. An option listed twice in Answers just sets the same flag again.
TChecked Checked(const TCase& c) {
    TChecked checked{};
    for (OptionId option : c.Answers) checked[IndexOf(option)] = true;
    return checked;
}

// The paragraphs of the case's report in report order.
std::vector<TOwnParagraph> Paragraphs(const TCase& c) {
    // Observes the rule run. Each fired rule is rendered in the subject's text variant with the
    // first name, and trailing spaces are trimmed. Found keeps the order in which RuleFired is
    // called.
    struct Collect : TRunObserver {
        TTextVariant Variant;
        std::string FirstName;
        std::vector<TOwnParagraph> Found;
        void RuleFired(const TRule& rule) override {
            std::string text = RuleParagraph(rule, Variant, FirstName);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            Found.push_back({rule.Id, std::move(text)});
        }
    };
    // A case without a subject is run with a default-constructed TSubject, so its variant and
    // first name come from that default.
    const TSubject subject = c.Subject.value_or(TSubject{});
    TAnswerSheet sheet;
    RestoreAnswers(c, sheet);
    Collect collect;
    collect.Variant = VariantOf(subject);
    collect.FirstName = subject.FirstName;
    TReportText report;
    RunRules(sheet, subject, report, &collect);
    return std::move(collect.Found);
}

// Keeps the paragraphs of own whose rule id does not appear in other, in their original order. For
// example, own {7.1, 7.2} and other {7.2} give {7.1}.
std::vector<TOwnParagraph> Without(std::vector<TOwnParagraph> own,
                                   const std::vector<TOwnParagraph>& other) {
    std::erase_if(own, [&](const TOwnParagraph& paragraph) {
        return std::any_of(other.begin(), other.end(),
                           [&](const TOwnParagraph& o) { return o.RuleId == paragraph.RuleId; });
    });
    return own;
}

// Reorders the date by fixed character positions, so "YYYY-MM-DD…" becomes "DD.MM.YYYY" and
// anything after the tenth character is dropped. A string shorter than ten characters gives the
// "no date" text instead.
std::string Date(const std::string& iso) {
    if (iso.size() < 10) return "дата не указана";
    return iso.substr(8, 2) + '.' + iso.substr(5, 2) + '.' + iso.substr(0, 4);
}

// indent counts steps of kDocumentIndentTwips. Empty text yields a paragraph with no runs, which
// serves as a blank line.
TParagraph Line(std::string text, bool bold = false, int indent = 1) {
    TParagraph paragraph;
    paragraph.LeftIndentTwips = indent * kDocumentIndentTwips;
    if (!text.empty())
        paragraph.Runs.push_back({std::move(text), kDocumentFontName, kDocumentPointSize, bold});
    return paragraph;
}

// Captions are separated by "; ", with nothing before the first one.
std::string Joined(const std::vector<std::string_view>& captions) {
    std::string text;
    for (std::string_view caption : captions) {
        if (!text.empty()) text += "; ";
        text += caption;
    }
    return text;
}

// Writes a blank line, a bold heading, then either "Нет." or each paragraph prefixed by its rule
// id, as in "7.1. text".
void AddParagraphs(TResultDocument& document, const char* heading,
                   const std::vector<TOwnParagraph>& paragraphs) {
    document.Paragraphs.push_back(Line({}));
    document.Paragraphs.push_back(Line(heading, true));
    if (paragraphs.empty()) document.Paragraphs.push_back(Line("Нет."));
    for (const TOwnParagraph& paragraph : paragraphs)
        document.Paragraphs.push_back(Line(std::string(paragraph.RuleId) + ". " + paragraph.Text));
}

}  // namespace

// Joins the surname, first name and patronymic with spaces, skipping any that are empty or
// kNoData. If none remain, it distinguishes a subject with no names from a case with no subject.
// The date is taken from Created, or from Modified when Created is empty.
std::string CaseHeading(const TCase& c) {
    std::string names;
    if (c.Subject) {
        for (const std::string* name :
             {&c.Subject->Surname, &c.Subject->FirstName, &c.Subject->Patronymic}) {
            if (name->empty() || *name == kNoData) continue;
            if (!names.empty()) names += ' ';
            names += *name;
        }
    }
    if (names.empty()) names = c.Subject ? "имя не указано" : "без тестируемого";
    return names + ", " + Date(c.Created.empty() ? c.Modified : c.Created);
}

TCaseComparison CompareCases(const TCase& first, const TCase& second) {
    TCaseComparison comparison;
    comparison.FirstSubject = CaseHeading(first);
    comparison.SecondSubject = CaseHeading(second);
    const TChecked a = Checked(first);
    const TChecked b = Checked(second);
    // Sections are visited in catalogue order. A section is kept only when at least one side
    // checked an option the other did not, so sections that match do not appear.
    for (const TSectionInfo& section : catalogue::Sections()) {
        TSectionDifference difference{
            .Section = section.Number, .Title = section.Name, .OnlyFirst = {}, .OnlySecond = {}};
        for (const TOptionInfo& option : catalogue::OptionsOfSection(section.Number)) {
            const int i = IndexOf(option.Option);
            if (a[i] && !b[i]) difference.OnlyFirst.push_back(option.Caption);
            if (b[i] && !a[i]) difference.OnlySecond.push_back(option.Caption);
        }
        if (!difference.OnlyFirst.empty() || !difference.OnlySecond.empty())
            comparison.Sections.push_back(std::move(difference));
    }
    // Each report is filtered against the other in both directions, giving the paragraphs unique
    // to the first and to the second.
    const std::vector<TOwnParagraph> firstReport = Paragraphs(first);
    const std::vector<TOwnParagraph> secondReport = Paragraphs(second);
    comparison.OnlyFirst = Without(firstReport, secondReport);
    comparison.OnlySecond = Without(secondReport, firstReport);
    return comparison;
}

// Uses the document's font defaults. "Ответы совпадают." appears only when no section differs;
// otherwise each differing section's one-sided captions are indented two steps under its title.
TResultDocument ComparisonDocument(const TCaseComparison& comparison) {
    TResultDocument document;
    document.DefaultFontName = kDocumentFontName;
    document.DefaultPointSize = kDocumentPointSize;
    std::vector<TParagraph>& out = document.Paragraphs;
    out.push_back(Line("Сравнение случаев", true));
    out.push_back(Line("Первый случай: " + comparison.FirstSubject));
    out.push_back(Line("Второй случай: " + comparison.SecondSubject));
    out.push_back(Line({}));
    out.push_back(Line("Ответы, которые различаются", true));
    if (comparison.Sections.empty()) out.push_back(Line("Ответы совпадают."));
    for (const TSectionDifference& section : comparison.Sections) {
        out.push_back(Line(std::to_string(section.Section) + ". " + std::string(section.Title)));
        if (!section.OnlyFirst.empty())
            out.push_back(Line("Только в первом: " + Joined(section.OnlyFirst), false, 2));
        if (!section.OnlySecond.empty())
            out.push_back(Line("Только во втором: " + Joined(section.OnlySecond), false, 2));
    }
    AddParagraphs(document, "Абзацы только первого отчёта", comparison.OnlyFirst);
    AddParagraphs(document, "Абзацы только второго отчёта", comparison.OnlySecond);
    return document;
}

// Builds the text from the same document, so the text, screen and printed forms list everything in
// the same order, one paragraph per line.
std::string ComparisonText(const TCaseComparison& comparison) {
    std::string text;
    for (const TParagraph& paragraph : ComparisonDocument(comparison).Paragraphs)
        text += ParagraphText(paragraph) + '\n';
    return text;
}
