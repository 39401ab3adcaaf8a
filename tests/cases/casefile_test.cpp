// Case files: what the file holds, the round trip back to the same report,
// and the refusal of every kind of bad file.

#include "casefile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue.h"
#include "report.h"

namespace {

using enum OptionId;

// The explicit length of 16 keeps the zero bytes, which a constructor taking a C string would stop
// at; the round trip compares the sample against these bytes.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// The same subject goes into the saved case and into the rule run on the original sheet, so the
// two reports can be compared.
TSubject Ivan() {
    TSubject subject;
    StoreSubject(subject, "Петров", "Иван", "Ильич", TGender::Male, TPerspective::Other);
    return subject;
}

// A snapshot of a sheet: one checked and enabled pair per catalogue option, in catalogue order,
// and one touched flag per section; the defaulted equality lets a single EXPECT_EQ compare whole
// sheets.
struct SheetState {
    std::vector<std::pair<bool, bool>> Options;  // checked, enabled
    std::vector<bool> Touched;
    bool operator==(const SheetState&) const = default;
};

// Walks catalogue::Options() and sections 1 to kSectionCount, so two sheets compare on every
// option and section, not only on the ones a case names.
SheetState StateOf(const TAnswerSheet& sheet) {
    SheetState state;
    for (const TOptionInfo& option : catalogue::Options())
        state.Options.emplace_back(sheet.IsChecked(option.Option), sheet.IsEnabled(option.Option));
    for (int section = 1; section <= catalogue::kSectionCount; ++section)
        state.Touched.push_back(sheet.IsSectionTouched(section));
    return state;
}

// The expected text pins the key order, the two-space indent, the escaping of quotes and newlines,
// Cyrillic written as is, touched sections as numbers and the sample bytes as base64.
TEST(CaseFile, WritesExactlyTheFieldsOfTheFormat) {
    TCase c;
    c.Subject = Ivan();
    c.Answers = {RB1_3, RB12_2};
    c.Touched = {1, 12};
    c.Created = "2026-12-01T10:00:00Z";
    c.Modified = "2026-12-02T11:30:00Z";
    c.Notes = "строка \"в кавычках\"\nвторая";
    c.Sample = "\x89PNG\r\n\x1a\n";
    EXPECT_EQ(CaseJson(c), R"({
  "format": "veltra-case",
  "version": 1,
  "subject": {
    "surname": "Петров",
    "firstName": "Иван",
    "patronymic": "Ильич",
    "gender": "male",
    "perspective": "other"
  },
  "answers": [
    "RB1_3",
    "RB12_2"
  ],
  "touched": [
    1,
    12
  ],
  "created": "2026-12-01T10:00:00Z",
  "modified": "2026-12-02T11:30:00Z",
  "notes": "строка \"в кавычках\"\nвторая",
  "sample": "iVBORw0KGgo="
}
)");
}

// An empty case has no subject and no sample, so both keys are left out; reading it back gives a
// case whose Subject is empty.
TEST(CaseFile, NoSubjectAndNoSampleLeaveTheirFieldsOut) {
    const std::string json = CaseJson(TCase{});
    EXPECT_EQ(json.find("\"subject\""), std::string::npos);
    EXPECT_EQ(json.find("\"sample\""), std::string::npos);
    ASSERT_TRUE(ParseCase(json).Case);
    EXPECT_FALSE(ParseCase(json).Case->Subject);
}

// The user's way through the sheet, including an answer left checked after
// another one disabled it, comes back with the same states and the same report.
TEST(CaseFile, RoundTripRestoresTheSheetAndTheReport) {
    TAnswerSheet sheet;
    // Each click must be accepted, and the order matters because later clicks can disable answers
    // checked earlier.
    for (OptionId id : {RB1_3, RB2_2, RB2_3, RB2_1, RB8_1, RB8_8, RB8_7, RB11_1, RB11_2, RB12_1,
                        RB12_3, RB5_1, RB7_1, RB16_10, RB16_11})
        ASSERT_TRUE(sheet.Click(id)) << catalogue::Option(id).Id;
    sheet.MarkSectionTouched(3);
    // These two answers stay checked while disabled, which is the state the round trip must keep.
    ASSERT_TRUE(sheet[RB8_8] && !sheet.IsEnabled(RB8_8));
    ASSERT_TRUE(sheet[RB2_3] && !sheet.IsEnabled(RB2_3));

    TCase c;
    c.Subject = Ivan();
    c.Notes = "Образец принесён 1 декабря.";
    c.Sample = kPng;
    CaptureAnswers(sheet, c);
    const TCaseParse back = ParseCase(CaseJson(c));
    ASSERT_TRUE(back.Case) << back.Error;

    TAnswerSheet restored;
    // The target sheet starts with a stray answer and analysis marked done; RestoreAnswers must
    // clear both, or the state comparison and AnalysisDone check fail.
    restored.Click(RB6_1);  // left over from another case: must go
    restored.SetAnalysisDone();
    RestoreAnswers(*back.Case, restored);
    EXPECT_EQ(StateOf(restored), StateOf(sheet));
    EXPECT_FALSE(restored.AnalysisDone());
    EXPECT_EQ(back.Case->Notes, c.Notes);
    EXPECT_EQ(back.Case->Sample, kPng);

    // The rules run on the original sheet and on the restored one must give equal report text, and
    // the subject's first name must appear in it.
    TReportText before, after;
    RunRules(sheet, Ivan(), before);
    RunRules(restored, *back.Case->Subject, after);
    EXPECT_EQ(after, before);
    EXPECT_NE(after.find("Иван"), std::string::npos);
}

// Fields the format does not know, nested values included, are written back in their order and
// re-indented, and reading the saved text again gives the same UnknownFields.
TEST(CaseFile, UnknownFieldsAreKeptOnSave) {
    const TCaseParse read =
        ParseCase(R"({"format":"veltra-case","version":1,"answers":["RB2_1"],"touched":[2],)"
                  R"("x-lab":{"id":[1,2.5,null],"who":"Анна"},"colour":"red"})");
    ASSERT_TRUE(read.Case) << read.Error;
    const std::string saved = CaseJson(*read.Case);
    EXPECT_NE(saved.find("\"x-lab\": {\n    \"id\": [\n      1,\n      2.5,\n      null\n    ],\n"
                         "    \"who\": \"Анна\"\n  },\n  \"colour\": \"red\"\n}"),
              std::string::npos)
        << saved;
    EXPECT_EQ(ParseCase(saved).Case->UnknownFields, read.Case->UnknownFields);
}

// Message only needs to occur somewhere in the parser's error, not to equal it.
struct BadCase {
    const char* Name;
    std::string Bytes;
    const char* Message;  // a part of the message
};

// Builds a header that parses, with the given text as the value of answers; callers append further
// fields inside that text, as in [],"touched":[0].
std::string Valid(const std::string& replaceAnswers) {
    return R"({"format":"veltra-case","version":1,"answers":)" + replaceAnswers + "}";
}

class CaseRefusal : public testing::TestWithParam<BadCase> {};

// Besides holding its reason, every refusal message must end with a full stop.
TEST_P(CaseRefusal, IsRefusedWithItsReason) {
    const TCaseParse read = ParseCase(GetParam().Bytes);
    EXPECT_FALSE(read.Case);
    EXPECT_NE(read.Error.find(GetParam().Message), std::string::npos) << read.Error;
    EXPECT_TRUE(read.Error.ends_with(".")) << read.Error;
}

// The size rows go just past the limits: 2 << 20 is 2097152 bytes of notes against the 1048576 the
// save test allows, 49 << 20 bytes of filler passes the 48 MB file size, and 100000 open brackets
// test nesting depth.
const BadCase kBadCases[] = {
    {"Empty", "", "повреждён: это не JSON"},
    {"Truncated", Valid(R"(["RB1_1"])").substr(0, 40), "повреждён: это не JSON"},
    {"TrailingComma", Valid(R"(["RB1_1",])"), "повреждён"},
    {"NotUtf8", Valid("[\"RB1_1\"]").replace(2, 0, "\"\xff\":1,"), "повреждён"},
    {"NotAnObject", "[1,2]", "Это не файл случая"},
    {"OtherFormat", R"({"format":"notes","version":1,"answers":[]})", "Это не файл случая"},
    {"NewerVersion", R"({"format":"veltra-case","version":2,"answers":[]})",
     "более новой версией программы (версия 2)"},
    {"VersionAsText", R"({"format":"veltra-case","version":"1","answers":[]})", "версии"},
    {"NoAnswers", R"({"format":"veltra-case","version":1})", "нет поля «answers»"},
    {"AnswersNotAList", Valid(R"("RB1_1")"), "«answers» должно быть списком"},
    {"AnswerNotText", Valid("[11]"), "ответ должен быть строкой"},
    {"UnknownAnswer", Valid(R"(["RB11_9"])"), "неизвестный ответ «RB11_9»"},
    {"RepeatedAnswer", Valid(R"(["RB14_1","RB14_1"])"), "повторяется"},
    {"TwoAnswersOfOneGroup", Valid(R"(["RB1_1","RB1_3"])"), "в одной группе выбраны два ответа"},
    {"TouchedOutOfRange", Valid(R"([],"touched":[0])"), "от 1 до 18"},
    {"TouchedAsText", Valid(R"([],"touched":["1"])"), "от 1 до 18"},
    {"SubjectNotAnObject", Valid(R"([],"subject":"Иван")"), "«subject» должно быть объектом"},
    {"SubjectWithoutGender",
     Valid(R"([],"subject":{"surname":"","firstName":"","patronymic":"","perspective":"self"})"),
     "нет поля «gender»"},
    {"SubjectOfUnknownGender",
     Valid(R"([],"subject":{"surname":"","firstName":"","patronymic":"","gender":"m",)"
           R"("perspective":"self"})"),
     "неизвестный пол"},
    {"HugeName",
     Valid(R"([],"subject":{"surname":")" + std::string(5000, 'a') +
           R"(","firstName":"","patronymic":"","gender":"male","perspective":"self"})"),
     "«surname» слишком длинное"},
    {"HugeNotes", Valid(R"([],"notes":")" + std::string(2 << 20, 'a') + "\""),
     "«notes» слишком длинное"},
    {"NotesAsNumber", Valid(R"([],"notes":5)"), "«notes» должно быть строкой"},
    {"DeepNesting", Valid("[],\"x\":" + std::string(100000, '[') + std::string(100000, ']')),
     "вложенность"},
    {"SampleNotBase64", Valid(R"([],"sample":"iVBOR*0KGgo=")"), "не в base64"},
    {"SampleNotPng", Valid(R"([],"sample":"R0lGODlh")"), "не является изображением PNG"},
    {"TooLarge", Valid("[],\"x\":\"" + std::string(49 << 20, 'a') + "\""), "слишком велик"},
};

// Each row's Name becomes the test name, so names must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(BadFiles, CaseRefusal, testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class CaseFileOnDisk : public testing::Test {
  protected:
    void SetUp() override {
        // The process id in the folder name keeps concurrent test processes apart; TearDown
        // removes the folder with everything in it.
        dir_ = std::filesystem::temp_directory_path() /
               ("casefile_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(CaseFileOnDisk, WrittenFileReadsBack) {
    TCase c;
    c.Answers = {RB4_3_2, RB4_4_2};
    c.Touched = {4};
    const std::string path = (dir_ / "a.veltra").string();
    // WriteCaseFile returns an empty string on success and a message otherwise.
    EXPECT_EQ(WriteCaseFile(path, c), "");
    const TCaseParse read = ReadCaseFile(path);
    ASSERT_TRUE(read.Case) << read.Error;
    EXPECT_EQ(read.Case->Answers, c.Answers);
    EXPECT_EQ(read.Case->Touched, c.Touched);
}

// A save that cannot happen says so and leaves what is there as it was.
TEST_F(CaseFileOnDisk, AFailedSaveSaysSoAndChangesNothing) {
    // A directory with a case file's name, given a child so it is not empty, and a path whose
    // parent folder does not exist.
    const std::filesystem::path folder = dir_ / "folder.veltra";
    std::filesystem::create_directories(folder / "inside");
    for (const std::filesystem::path& path : {folder, dir_ / "none" / "a.veltra"}) {
        const std::string error = WriteCaseFile(path.string(), TCase{});
        EXPECT_TRUE(error.starts_with("Не удалось сохранить случай: ")) << error;
    }
    // After both failed saves the directory and its child are still there and no parent folder was
    // created.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "none"));
}

// A case the reader would refuse is not saved: the message says why, and the
// file keeps the case it held.
TEST_F(CaseFileOnDisk, ACaseThatCouldNotBeOpenedAgainIsNotSaved) {
    // Each row spoils an empty case in one way and names the part of the refusal message that
    // explains it.
    struct Row {
        const char* name;
        void (*spoil)(TCase&);
        const char* reason;
    };
    // 40 MiB of sample grows by a third in base64, to about 53.3 MiB, past 48 MB; the notes are
    // 1048577 bytes, one over the limit; the surname of 2000 bytes passes 1024.
    const Row rows[] = {
        {"SampleTooLarge",
         [](TCase& c) { c.Sample = "\x89PNG\r\n\x1a\n" + std::string(40u << 20, 'x'); },
         "файл вышел бы больше 48 МБ"},
        {"NotesTooLong", [](TCase& c) { c.Notes = std::string((1u << 20) + 1, 'x'); },
         "заметки длиннее 1 МБ"},
        {"NameTooLong",
         [](TCase& c) {
             c.Subject = TSubject{};
             c.Subject->Surname = std::string(2000, 'x');
         },
         "фамилия, имя или отчество длиннее 1024 байт"},
    };
    // The file first holds a valid case with RB1_3; after each refused save it must still read
    // back with that answer.
    const std::string path = (dir_ / "a.veltra").string();
    TCase kept;
    kept.Answers = {RB1_3};
    ASSERT_EQ(WriteCaseFile(path, kept), "");
    for (const Row& row : rows) {
        TCase c;
        row.spoil(c);
        const std::string error = WriteCaseFile(path, c);
        EXPECT_TRUE(error.starts_with("Случай не сохранён: ")) << row.name << ": " << error;
        EXPECT_NE(error.find(row.reason), std::string::npos) << row.name << ": " << error;
        const TCaseParse read = ReadCaseFile(path);
        ASSERT_TRUE(read.Case) << row.name << ": " << read.Error;
        EXPECT_EQ(read.Case->Answers, kept.Answers) << row.name;
    }
}

// A missing file comes back as a parse result with no case and an error starting with the open
// failure prefix.
TEST_F(CaseFileOnDisk, AMissingFileIsReportedNotCrashedOn) {
    const TCaseParse read = ReadCaseFile((dir_ / "none.veltra").string());
    EXPECT_FALSE(read.Case);
    EXPECT_TRUE(read.Error.starts_with("Не удалось открыть файл: ")) << read.Error;
}

}  // namespace
