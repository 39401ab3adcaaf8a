/*
 * Turns a command line into a report, an explanation, a rule trace or a comparison of two case
 * files, printed on out and optionally also written into RTF, text or PDF files. RunReportCommand
 * reads the arguments left to right into a TSubject, a TAnswerSheet, flags and output files, so a
 * later flag overrides an earlier one. It then either hands two case files to Compare or runs the
 * rules over the sheet, with --explain and --trace deciding what is printed. One TResultDocument
 * is composed and written into each file in order by WriteFiles.
 */
#include "reportcli.h"

#include <QDateTime>
#include <QTextDocument>
#include <algorithm>
#include <string>
#include <vector>

#include "appendix.h"
#include "casefile.h"
#include "catalogue.h"
#include "comparison.h"
#include "explain.h"
#include "report.h"
#include "resultfile.h"
#include "resultstamp.h"
#include "richtext.h"

namespace {

constexpr std::string_view kUsage =
    "usage: veltra-report [--male|--female] [--self|--other] [--name NAME] [--case FILE]\n"
    "                     [--explain] [--trace] [--rtf FILE] [--txt FILE] [--pdf FILE] "
    "OPTION_ID...\n"
    "       veltra-report --compare FILE FILE [--rtf FILE] [--txt FILE] [--pdf FILE]";

// What --help prints after the usage line.
constexpr std::string_view kHelp =
    "Writes the report of the checked options (ids such as RB1_3, checked in the\n"
    "order given, as selections in the main window) to standard output.\n"
    "  --male, --female    the subject's gender (female when not given)\n"
    "  --self, --other     addressed to the reader or about the subject (other)\n"
    "  --name NAME         the subject's first name\n"
    "  --case FILE         the subject and the answers of a case file (.veltra)\n"
    "  --explain           why each paragraph is there, instead of the report\n"
    "                      (and as an appendix of the files written)\n"
    "  --trace             the ids of the rules that hold, one a line; with\n"
    "                      --explain, each with the options behind it\n"
    "  --rtf, --txt, --pdf FILE\n"
    "                      the whole result document into FILE as well\n"
    "  --compare FILE FILE the comparison of two case files instead: the answers\n"
    "                      that differ section by section and the paragraphs\n"
    "                      only one of the two reports has\n"
    "Exit status: 0; 1 when a case file cannot be read or a file cannot be\n"
    "written; 2 for an unknown flag or option id.";

enum class TFileKind { Rtf, Text, Pdf };

struct TFileFlag {
    std::string_view Flag;
    TFileKind Kind;
};

constexpr TFileFlag kFileFlags[] = {
    {"--rtf", TFileKind::Rtf}, {"--txt", TFileKind::Text}, {"--pdf", TFileKind::Pdf}};

struct TOutputFile {
    TFileKind Kind;
    std::string Path;
};

// Returns the kFileFlags entry equal to arg, or null when arg is no file flag; the pointer is into
// the static table, so it stays valid.
const TFileFlag* FindFileFlag(std::string_view arg) {
    for (const TFileFlag& flag : kFileFlags) {
        if (flag.Flag == arg) return &flag;
    }
    return nullptr;
}

// RTF and text come from ResultFileBytes. PDF leaves the switch and is laid out through a
// QTextDocument, which needs the QGuiApplication that main creates when WantsPdf holds.
std::string FileBytes(const TResultDocument& document, TFileKind kind) {
    switch (kind) {
        case TFileKind::Rtf:
            return ResultFileBytes(document, TResultFormat::Rtf);
        case TFileKind::Text:
            return ResultFileBytes(document, TResultFormat::Text);
        case TFileKind::Pdf:
            break;
    }
    QTextDocument text;
    FillTextDocument(text, document);
    return PdfFromText(text).toStdString();
}

// Writes the document into every file; the first failure is reported and
// ends the command.
int WriteFiles(const std::vector<TOutputFile>& files, const TResultDocument& document,
               std::ostream& err) {
    for (const TOutputFile& file : files) {
        // ReplaceFileContents returns an empty text on success. Files before a failing one are
        // already written and stay so; later ones are not touched.
        const std::string error = ReplaceFileContents(file.Path, FileBytes(document, file.Kind));
        if (!error.empty()) {
            err << "veltra-report: не удалось записать файл «" << file.Path << "»: " << error
                << '\n';
            return 1;
        }
    }
    return 0;
}

// The result document of the report, with the appendix of `explanations`
// unless that is null.
TResultDocument ReportDocument(const TSubject& subject, const TReportText& report,
                               const std::vector<TRuleExplanation>* explanations) {
    // The date and time are taken once, when the document is composed, so every file written from
    // it carries the same stamp.
    const TTestStamp stamp = TestStamp(QDateTime::currentDateTime());
    TResultDocument document =
        ComposeResultDocument(subject, report, stamp.Date.toStdString(), stamp.Time.toStdString());
    if (explanations != nullptr) AddAppendix(document, *explanations);
    return document;
}

int Compare(const std::string& first, const std::string& second,
            const std::vector<TOutputFile>& files, std::ostream& out, std::ostream& err) {
    std::vector<TCase> cases;
    // The first file is read before the second; if it fails, the second is not read and the status
    // is 1.
    for (const std::string& path : {first, second}) {
        TCaseParse read = ReadCaseFile(path);
        if (!read.Case) {
            err << "veltra-report: " << path << ": " << read.Error << '\n';
            return 1;
        }
        cases.push_back(std::move(*read.Case));
    }
    const TCaseComparison comparison = CompareCases(cases[0], cases[1]);
    // The comparison text always goes to out, even when files are asked for as well.
    out << ComparisonText(comparison);
    return WriteFiles(files, ComparisonDocument(comparison), err);
}

// Observer that prints each rule's id on its own line as RunRules calls RuleFired; it holds a
// reference, so the stream must outlive it.
struct TraceRules : TRunObserver {
    std::ostream& out;
    explicit TraceRules(std::ostream& stream) : out(stream) {}
    void RuleFired(const TRule& rule) override { out << rule.Id << '\n'; }
};

}  // namespace

int RunReportCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    TSubject subject;  // the values of a subject never confirmed
    TAnswerSheet sheet;
    bool trace = false;
    bool explain = false;
    std::vector<std::string> compared;
    std::vector<TOutputFile> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << kUsage << '\n' << kHelp << '\n';
            return 0;
        }
        if (arg == "--male") {
            subject.Gender = TGender::Male;
        } else if (arg == "--female") {
            subject.Gender = TGender::Female;
        } else if (arg == "--self") {
            subject.Perspective = TPerspective::Self;
        } else if (arg == "--other") {
            subject.Perspective = TPerspective::Other;
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--explain") {
            explain = true;
        } else if (arg == "--compare") {
            // i is the index of --compare, so its two paths need args.size() - i to be at least 3:
            // for {--compare, a, b} that is 3 - 0. Only the last --compare counts.
            if (args.size() - i < 3) {
                err << "veltra-report: --compare needs two case files\n" << kUsage << '\n';
                return 2;
            }
            compared = {std::string(args[i + 1]), std::string(args[i + 2])};
            i += 2;
        } else if (arg == "--name" || arg == "--case") {
            // ++i moves to the value; reaching the end means the flag was the last argument.
            if (++i == args.size()) {
                err << "veltra-report: " << arg << " needs a value\n" << kUsage << '\n';
                return 2;
            }
            if (arg == "--name") {
                subject.FirstName = std::string(args[i]);
                continue;
            }
            // The case file is read at once, during parsing, so a bad file ends with 1 even when
            // --compare would ignore it.
            const TCaseParse read = ReadCaseFile(std::string(args[i]));
            if (!read.Case) {
                err << "veltra-report: " << args[i] << ": " << read.Error << '\n';
                return 1;
            }
            // A case with a subject replaces the whole subject, so a --male or --name given
            // earlier is lost, while one given later still applies.
            if (read.Case->Subject) subject = *read.Case->Subject;
            RestoreAnswers(*read.Case, sheet);
        } else if (const TFileFlag* flag = FindFileFlag(arg)) {
            if (++i == args.size()) {
                err << "veltra-report: " << arg << " needs a file name\n" << kUsage << '\n';
                return 2;
            }
            files.push_back({flag->Kind, std::string(args[i])});
        } else if (arg.starts_with("--")) {
            err << "veltra-report: unknown flag " << arg << '\n' << kUsage << '\n';
            return 2;
        } else if (auto id = catalogue::FindOption(arg)) {
            // Checked as a selection would be, whatever its availability.
            sheet.Assign(*id, true);
        } else {
            // Option ids are checked even with --compare, so an unknown id still ends with 2.
            err << "veltra-report: no option with the id " << arg << '\n';
            return 2;
        }
    }
    // With --compare, the subject, sheet, --explain and --trace are not used; the files get the
    // comparison.
    if (!compared.empty()) return Compare(compared[0], compared[1], files, out, err);
    TReportText report;
    std::vector<TRuleExplanation> explanations;
    // Under --explain the rules still run, filling report for the files, but out gets the
    // explanations or, with --trace, one TraceLine each.
    if (explain) {
        RunRules(sheet, subject, report);
        explanations = ExplainReport(sheet);
        if (trace) {
            for (const TRuleExplanation& explanation : explanations)
                out << TraceLine(explanation) << '\n';
        } else {
            out << ExplanationText(explanations);
        }
    } else if (trace) {
        TraceRules tracer(out);
        RunRules(sheet, subject, report, &tracer);
    } else {
        RunRules(sheet, subject, report);
        out << report << '\n';
    }
    if (files.empty()) return 0;
    return WriteFiles(files, ReportDocument(subject, report, explain ? &explanations : nullptr),
                      err);
}

// Matches any argument equal to "--pdf", even one that is the value of --name, so the application
// may be created when no PDF is written.
bool WantsPdf(std::span<const std::string_view> args) {
    return std::find(args.begin(), args.end(), "--pdf") != args.end();
}
