/*
 * Tests the veltra-report command two ways: in process, through RunReportCommand with string
 * streams standing in for standard output and error, and as a separate program started under a
 * file size limit or through a shell pipe. The in-process tests cover the traced rule numbers, the
 * subject flags, the help text, explanations, case files read with --case, comparisons and the
 * exit statuses: 0 for success, 1 for a file that cannot be read or written, 2 for bad arguments.
 * The file tests write text, RTF and PDF reports into a fresh temporary folder and read them back,
 * with pandoc or poppler's tools when installed.
 */
#include "reportcli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "filesizelimit.h"
#include "pandoc.h"
#include "tempfolder.h"

namespace {

// What one in-process run gives back: the returned status and everything written to each stream.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs the command without starting a program, so the status is RunReportCommand's return value
// and the output is whatever it wrote to the two streams.
Result Report(std::vector<std::string_view> args) {
    std::ostringstream out, err;
    int status = RunReportCommand(args, out, err);
    return {status, out.str(), err.str()};
}

// With no ids, tracing still lists rules, one per line, because 10.2, 10.8 and 11.1 come out on an
// empty sheet.
TEST(VeltraReport, EmptySheetTracesTheRulesThatHoldOnNothing) {
    EXPECT_EQ(Report({"--trace"}).out, "10.2\n10.8\n11.1\n");
}

// A later radio button of the same group replaces the earlier one, as a selection does.
TEST(VeltraReport, IdsAreCheckedInOrderAsSelections) {
    // RB1_1 and then RB1_3 must trace exactly as RB1_3 alone does, so the second replaces the
    // first instead of adding to it.
    auto traced = Report({"--trace", "RB1_1", "RB1_3"}).out;
    auto direct = Report({"--trace", "RB1_3"}).out;
    EXPECT_EQ(traced, direct);
}

// The same answers with --self instead of --other must change the text, and the self report ends
// with a full stop, a space and a newline.
TEST(VeltraReport, SubjectFlagsChooseTheVariantAndTheName) {
    Result other = Report({"--male", "--other", "--name", "Иван", "RB10_1", "RB10_2"});
    EXPECT_EQ(other.status, 0);
    EXPECT_NE(other.out.find("Иван"), std::string::npos);
    Result self = Report({"--male", "--self", "--name", "Иван", "RB10_1", "RB10_2"});
    EXPECT_NE(self.out, other.out);
    EXPECT_TRUE(self.out.ends_with(". \n"));
}

// No flags at all must equal female, other and an empty name; the empty name leaves the double
// space found in the sentence below.
TEST(VeltraReport, DefaultsToAnUnconfirmedSubject) {
    EXPECT_EQ(Report({}).out, Report({"--female", "--other", "--name", ""}).out);
    EXPECT_NE(Report({}).out.find("Кроме того,  решительно разрывает с традиционностью. "),
              std::string::npos);
}

// Asking for help prints the usage and every flag, runs no report, and ends well,
// wherever the flag stands.
TEST(VeltraReport, HelpPrintsTheUsageAndEveryFlag) {
    // The short flag and a --help that comes after other flags and ids must both print help, with
    // status 0 and nothing on standard error.
    for (std::vector<std::string_view> args :
         {std::vector<std::string_view>{"--help"}, {"-h"}, {"--female", "RB1_3", "--help"}}) {
        const Result result = Report(args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_TRUE(result.out.starts_with("usage: veltra-report "));
        // The flags as the lines under the usage explain them.
        const std::string explained = result.out.substr(result.out.find("\n  --"));
        for (const char* flag : {"--male", "--female", "--self", "--other", "--name", "--case",
                                 "--explain", "--trace", "--rtf", "--txt", "--pdf"})
            EXPECT_NE(explained.find(flag), std::string::npos) << flag;
    }
}

// The combined output is one line per paragraph, the rule number, a colon and ids with a slash
// between two groups; the order of the two flags must not matter.
TEST(VeltraReport, ExplainWithTraceGivesOneLinePerParagraphForPrograms) {
    Result result = Report({"--explain", "--trace", "RB8_6"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "8.6: RB8_6\n8.7: RB8_6 / RB14_1\n10.2: / RB10_1\n"
              "10.8: / RB10_1 RB10_2\n11.1: / RB11_1\n");
    EXPECT_EQ(Report({"--trace", "--explain", "RB8_6"}).out, result.out);
}

// Without --trace the explanation uses captions: paragraph number, rule, section title and the
// chosen option, with an absent mark shown as "нет отметки" and no raw ids.
TEST(VeltraReport, ExplainAloneSpeaksInCaptions) {
    Result result = Report({"--explain", "RB8_6"});
    EXPECT_TRUE(
        result.out.starts_with("Абзац 1 (правило 8.6), раздел «Написание буквы \"Ё\"»:\n"
                               "    Написание Ё: «Кружки над буквой»\n"))
        << result.out;
    EXPECT_NE(result.out.find("нет отметки «В почерке есть вычурные буквы»"), std::string::npos);
    EXPECT_EQ(result.out.find("RB8_6"), std::string::npos);
}

// A case file saved by the program, with the subject and answers it holds.
class CaseFileReport : public testing::Test {
  protected:
    // The file name carries the process id, so two runs of the test program at once do not share
    // one case file.
    void SetUp() override {
        path_ = (std::filesystem::temp_directory_path() /
                 ("reportcli_" + std::to_string(::getpid()) + ".veltra"))
                    .string();
    }
    // remove on a path that no longer exists returns false instead of throwing, which matters
    // after the test that deletes the file itself.
    void TearDown() override { std::filesystem::remove(path_); }
    // The temporary stream truncates the file, writes in binary with no newline translation and is
    // closed by the end of the statement.
    void Write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
    std::string path_;
};

// The case holds first name Иван, male and self; --case must report exactly as those flags with
// the three answers would.
TEST_F(CaseFileReport, PrintsTheReportOfTheCaseAsTheFlagsWould) {
    Write(R"({"format":"veltra-case","version":1,"answers":["RB5_1","RB7_1","RB14_1"],)"
          R"("touched":[5,7,14],"subject":{"surname":"Петров","firstName":"Иван",)"
          R"("patronymic":"","gender":"male","perspective":"self"},"notes":""})");
    Result fromCase = Report({"--case", path_});
    EXPECT_EQ(fromCase.status, 0) << fromCase.err;
    EXPECT_EQ(fromCase.out,
              Report({"--male", "--self", "--name", "Иван", "RB5_1", "RB7_1", "RB14_1"}).out);
    // Explain and trace output depends only on the answers, so the case's subject changes nothing
    // there.
    EXPECT_EQ(Report({"--case", path_, "--explain", "--trace"}).out,
              Report({"--explain", "--trace", "RB5_1", "RB7_1", "RB14_1"}).out);
    // A flag after --case overrides the case's perspective while its gender and name still apply.
    EXPECT_EQ(Report({"--case", path_, "--other"}).out,
              Report({"--male", "--other", "--name", "Иван", "RB5_1", "RB7_1", "RB14_1"}).out);
}

// A version above the one supported is refused with status 1, nothing on standard output and a
// message naming a newer version.
TEST_F(CaseFileReport, ABadCaseFileIsRefusedWithItsReason) {
    Write(R"({"format":"veltra-case","version":7,"answers":[]})");
    Result result = Report({"--case", path_});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("более новой версией"), std::string::npos) << result.err;
    // A missing case file is also status 1, while --case with no path is a usage error, status 2.
    std::filesystem::remove(path_);
    EXPECT_EQ(Report({"--case", path_}).status, 1);
    EXPECT_EQ(Report({"--case"}).status, 2);
}

// Each list fails with status 2: an unknown id, an unknown flag, --name without its value, and a
// lowercase id, so ids are matched with case.
TEST(VeltraReport, UnknownIdsAndFlagsAreRefused) {
    for (auto args : std::vector<std::vector<std::string_view>>{
             {"RB11_9"}, {"--loud"}, {"--name"}, {"RB1_1", "rb1_2"}}) {
        Result result = Report(args);
        EXPECT_EQ(result.status, 2) << args.back();
        EXPECT_TRUE(result.out.empty());
        EXPECT_FALSE(result.err.empty());
    }
}

// Under a file size limit the program fails with a message and an error
// status instead of being killed by SIGXFSZ.
TEST(VeltraReportProgram, FileSizeLimitIsAnErrorOfItsOwn) {
    // Standard output goes to this file, and the limit of 4 is far below the three traced lines,
    // so the first write already exceeds it.
    const std::string output =
        (std::filesystem::temp_directory_path() / ("report_" + std::to_string(::getpid())))
            .string();
    const int status = RunUnderFileSizeLimit({VELTRA_REPORT, "--trace"}, output, 4);
    // The file is removed before the assertions so that a failed one leaves nothing behind.
    std::filesystem::remove(output);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

namespace fs = std::filesystem;

class VeltraReportFiles : public TTempFolderTest {
  protected:
    // Runs the program itself, as a batch job would; the status and what it
    // printed to standard error.
    static std::pair<int, std::string> RunProgram(const std::string& arguments) {
        // The redirections apply left to right: standard error is first joined to the pipe, then
        // standard output goes to /dev/null, so only the errors are read.
        const std::string command =
            std::string(VELTRA_REPORT) + " " + arguments + " 2>&1 >/dev/null";
        // The pipe is closed by pclose even on an early return; it is released below so pclose's
        // status can be read. A run ended by a signal gives -1.
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::string err;
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) err.append(buffer, n);
        const int status = pclose(pipe.release());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
    }
    // Reads all of a command's standard output; its exit status is dropped.
    static std::string Output(const std::string& command) {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::string out;
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
        return out;
    }
};

// --compare prints what the comparison model says of the two files, writes
// the same into the files asked for, and refuses a bad file or a missing one.
TEST_F(VeltraReportFiles, CompareTwoCaseFiles) {
    // The first case has a creation date and the second none, which the header shows as 02.01.2026
    // and as no date given.
    const std::string first = Path("first.veltra");
    const std::string second = Path("second.veltra");
    std::ofstream(first) << R"({"format":"veltra-case","version":1,"answers":["RB1_1","RB7_1"],)"
                            R"("touched":[1,7],"created":"2026-01-02T10:00:00Z","notes":""})";
    std::ofstream(second) << R"({"format":"veltra-case","version":1,"answers":["RB1_3","RB7_1"],)"
                             R"("touched":[1,7],"notes":""})";
    const std::string txt = Path("compare.txt");
    Result result = Report({"--compare", first, second, "--txt", txt});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(
        result.out.starts_with("Сравнение случаев\n"
                               "Первый случай: без тестируемого, 02.01.2026\n"
                               "Второй случай: без тестируемого, дата не указана\n"
                               "\n"
                               "Ответы, которые различаются\n"
                               "1. Наклон почерка\n"
                               "Только в первом: Лёгкий, средний наклон влево\n"
                               "Только во втором: Лёгкий, средний наклон вправо\n"
                               "\n"
                               "Абзацы только первого отчёта\n"
                               "1.1. "))
        << result.out;
    EXPECT_NE(result.out.find("\nАбзацы только второго отчёта\n1.3. "), std::string::npos);
    std::string crlf;
    // The saved text uses CR LF where standard output has LF, so every newline is widened before
    // the two are compared.
    for (char c : result.out) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(Read(txt), crlf);

    // Overwriting the second file with a lone brace makes it unreadable; the error must name that
    // file.
    std::ofstream(second) << "{";
    Result bad = Report({"--compare", first, second});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.out.empty());
    EXPECT_NE(bad.err.find(second), std::string::npos) << bad.err;
    // --compare with one file is a usage error, status 2.
    EXPECT_EQ(Report({"--compare", first}).status, 2);
}

// The text file: the header lines with the name, then the report the command
// prints, in UTF-8 with CR LF line ends.
TEST_F(VeltraReportFiles, TextFileHoldsTheHeaderAndTheReport) {
    // The Cyrillic name checks that the path reaches the file system unchanged.
    const std::string path = Path("итог.txt");
    Result result =
        Report({"--male", "--other", "--name", "Иван", "--txt", path, "RB10_1", "RB10_2"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string text = Read(path);
    // match_continuous anchors the header at the very start of the file; the date and time are
    // matched by shape only.
    const std::regex header(
        "Программа анализа почерка Veltra, версия 2\\.5\\.0\\.0\r\n\r\n"
        "Дата и время тестирования: [0-9./]+; [0-9:]+\r\n\r\n"
        "Фамилия: \r\nИмя:            Иван\r\nОтчество: \r\n\r\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match, header, std::regex_constants::match_continuous))
        << text;
    // After the header comes the report indented by 13 spaces, its final LF replaced by CR LF:
    // standard output "X\n" must appear as 13 spaces, "X\r\n".
    EXPECT_EQ(match.suffix().str(),
              "             " + result.out.substr(0, result.out.size() - 1) + "\r\n");
}

// With --explain the file ends with the appendix, after the whole report;
// without it the file holds the report alone.
TEST_F(VeltraReportFiles, ExplainAddsTheAppendixToTheFile) {
    for (const bool explain : {false, true}) {
        const std::string path = Path(explain ? "с приложением.txt" : "без приложения.txt");
        std::vector<std::string_view> args = {"--txt", path, "RB8_6"};
        if (explain) args.insert(args.begin(), "--explain");
        ASSERT_EQ(Report(args).status, 0);
        const std::string text = Read(path);
        const std::string report = Report({"RB8_6"}).out;
        // The report is looked for without its final newline, which the file ends with CR LF
        // instead.
        const std::size_t at = text.find(report.substr(0, report.size() - 1));
        ASSERT_NE(at, std::string::npos) << text;
        // The appendix title must be present exactly when --explain was given.
        const std::size_t title = text.find("Признаки почерка и выводы");
        EXPECT_EQ(title != std::string::npos, explain) << text;
        if (explain) {
            // The appendix must start after the whole report, not inside or before it.
            EXPECT_GT(title, at + report.size() - 1);
            EXPECT_NE(text.find("Написание Ё: «Кружки над буквой»\r\n", title), std::string::npos);
        }
    }
}

// The RTF file as a second reader sees it: the Cyrillic of the header and
// of the report intact.
TEST_F(VeltraReportFiles, RtfFileReadsBackWithTheReport) {
    const std::string path = Path("итог.rtf");
    Result result = Report({"--female", "--other", "--name", "Ёлка", "--rtf", path, "RB10_1"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The file must start as RTF with code page 1251, which is how the Cyrillic is stored.
    EXPECT_TRUE(Read(path).starts_with("{\\rtf1\\ansi\\ansicpg1251"));
    if (!PandocAvailable()) GTEST_SKIP() << "pandoc is not installed";
    const auto back = ReadWithPandoc(path);
    ASSERT_TRUE(back);
    // Read back, the document has six lines: index 3 is the name line and index 5 the report,
    // compared without its newline and trailing spaces.
    ASSERT_EQ(back->size(), 6u);
    EXPECT_EQ((*back)[3], "Имя: Ёлка");
    std::string report = result.out.substr(0, result.out.size() - 1);
    while (report.ends_with(' ')) report.pop_back();
    EXPECT_EQ((*back)[5], report);
}

// A write that fails half-way (the file size limit) reports the file, ends
// with status 1 and leaves the old file as it was.
TEST_F(VeltraReportFiles, FailedWriteKeepsTheOldFile) {
    const std::string path = Path("итог.rtf");
    std::ofstream(path) << "old";
    Result result;
    {
        // The limit holds only inside this block, so reading the file afterwards is not limited.
        TFileSizeLimit limit(64);
        result = Report({"--rtf", path, "RB10_1"});
    }
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(path), std::string::npos) << result.err;
    EXPECT_EQ(Read(path), "old");
    // The folder still holds one file, the old one, so the failed write left no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(VeltraReportFiles, MissingFolderFailsWithStatusOne) {
    // The path is quoted for the shell; the folder "нет" does not exist.
    const auto [status, err] = RunProgram("--txt '" + Path("нет/итог.txt") + "' RB10_1");
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("нет/итог.txt"), std::string::npos) << err;
    // The program must not create the missing folder.
    EXPECT_FALSE(fs::exists(Path("нет")));
}

// The PDF: an A4 page, the text 15 mm plus the 30 point indent from the
// left edge, the names and the report on it.
TEST_F(VeltraReportFiles, PdfFileIsAnA4PageWithMargins) {
    const std::string path = Path("итог.pdf");
    const auto [status, err] =
        RunProgram("--male --other --name Иван --pdf '" + path + "' RB10_1 RB10_2");
    ASSERT_EQ(status, 0) << err;
    // The program is run and its status checked before the skip, so the PDF is still written
    // without poppler.
    if (!fs::exists("/usr/bin/pdfinfo") || !fs::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "poppler-utils are not installed";
    const std::string info = Output("pdfinfo '" + path + "'");
    // A4 is about 595 by 842 points; the pattern also accepts 841 for rounding.
    EXPECT_TRUE(
        std::regex_search(info, std::regex("Page size: +595[.0-9]* x 84[12][.0-9]* pts \\(A4\\)")))
        << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;
    const std::string text = Output("pdftotext '" + path + "' -");
    EXPECT_NE(text.find("Фамилия:"), std::string::npos) << text;
    EXPECT_NE(text.find("Иван медлит"), std::string::npos) << text;
    const std::string boxes = Output("pdftotext -bbox '" + path + "' -");
    std::smatch word;
    ASSERT_TRUE(std::regex_search(
        boxes, word, std::regex("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Программа")))
        << boxes;
    // 15 mm is 15 × 72 / 25.4 ≈ 42.52 points, so the first word's left edge should lie near 72.52
    // and its top near 42.52.
    const double mm15 = 15 * 72 / 25.4;
    EXPECT_NEAR(std::stod(word[1]), mm15 + 30, 1);
    EXPECT_NEAR(std::stod(word[2]), mm15, 3);
}

}  // namespace
