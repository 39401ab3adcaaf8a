// The case library: what indexing keeps, search and filters, the files
// changing under it, an older schema, a damaged database, two programs at once.

#include "caselibrary.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "datadirs.h"
#include "tempfolder.h"

namespace {

using enum OptionId;
namespace fs = std::filesystem;

// Sixteen bytes built with an explicit length, so the zero bytes inside the literal are kept and
// do not end the string. It serves as the sample image in the thumbnail tests.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// One test case. Created serves as both the created and the modified time.
struct TCaseRow {
    const char* Surname;
    const char* FirstName;
    TGender Gender;
    TPerspective Perspective;
    const char* Created;
    const char* Notes;
    std::vector<OptionId> Answers;
};

// Every case gets the patronymic Ивановна, which is why the Patronymic search finds all four.
TCase MakeCase(const TCaseRow& row) {
    TCase c;
    TSubject subject;
    StoreSubject(subject, row.Surname, row.FirstName, "Ивановна", row.Gender, row.Perspective);
    c.Subject = subject;
    c.Created = row.Created;
    c.Modified = row.Created;
    c.Notes = row.Notes;
    c.Answers = row.Answers;
    return c;
}

// Four subjects, written as files named after their surnames.
const TCaseRow kCases[] = {
    {"Ёлкина",
     "Алёна",
     TGender::Female,
     TPerspective::Other,
     "2025-03-10T09:00:00Z",
     "Пишет левой рукой",
     {RB1_1, RB7_1}},
    {"Федоров",
     "Пётр",
     TGender::Male,
     TPerspective::Self,
     "2026-01-15T12:00:00Z",
     "Повторный приём через ГОД",
     {RB1_3, RB7_1}},
    {"Смирнова", "Анна", TGender::Female, TPerspective::Self, "2026-06-01T08:30:00Z", "", {RB1_3}},
    {"Орлов",
     "Семён",
     TGender::Male,
     TPerspective::Other,
     "2026-12-12T23:59:59Z",
     "Почерк ёмкий",
     {}},
};

// Fixture that keeps the database and the case files inside the test's temporary folder.
class CaseLibrary : public TTempFolderTest {
  protected:
    std::string Db() const { return Path("library.sqlite"); }
    std::string CaseFile(const char* surname) const {
        return (dir_ / "cases" / (std::string(surname) + ".veltra")).string();
    }
    // Writes each row to cases/<surname>.veltra. An ASSERT inside a void helper returns only from
    // the helper, so the calling test goes on after a failed write.
    void WriteCases() {
        fs::create_directories(dir_ / "cases");
        for (const TCaseRow& row : kCases)
            ASSERT_EQ(WriteCaseFile(CaseFile(row.Surname), MakeCase(row)), "");
    }
    // Opens the database at Db() and expects no message. It returns whatever Library the open
    // produced.
    std::unique_ptr<TCaseLibrary> OpenLibrary(TThumbnailer thumbnailer = {}) {
        TCaseLibrary::TOpened opened = TCaseLibrary::Open(Db(), std::move(thumbnailer));
        EXPECT_EQ(opened.Message, "");
        return std::move(opened.Library);
    }
    // Common starting point: four files written, their folder added, and all four expected to be
    // indexed.
    std::unique_ptr<TCaseLibrary> LibraryOfCases() {
        WriteCases();
        auto library = OpenLibrary();
        const TIndexingCount count = library->AddFolder((dir_ / "cases").string());
        EXPECT_EQ(count.Indexed, 4);
        return library;
    }
    // Reads up to 100 entries and checks that Count agrees with how many came back, so every
    // search and filter test also checks counting.
    static std::vector<std::string> Surnames(TCaseLibrary& library, const TLibraryFilter& filter) {
        std::vector<std::string> names;
        for (const TLibraryEntry& entry : library.Entries(filter, 0, 100))
            names.push_back(entry.Surname);
        EXPECT_EQ(library.Count(filter), static_cast<int>(names.size()));
        return names;
    }
};

TEST_F(CaseLibrary, IndexingKeepsWhatTheCaseSays) {
    auto library = LibraryOfCases();
    const std::vector<TLibraryEntry> entries = library->Entries({}, 0, 10);
    ASSERT_EQ(entries.size(), 4u);
    // Entries run newest first by created date, so Федоров (2026-01-15) is third, after Орлов and
    // Смирнова.
    const TLibraryEntry& fedorov = entries[2];  // newest first
    EXPECT_EQ(fedorov.Surname, "Федоров");
    EXPECT_EQ(fedorov.FirstName, "Пётр");
    EXPECT_EQ(fedorov.Patronymic, "Ивановна");
    EXPECT_EQ(fedorov.Gender, TGender::Male);
    EXPECT_EQ(fedorov.Perspective, TPerspective::Self);
    EXPECT_EQ(fedorov.Created, "2026-01-15T12:00:00Z");
    EXPECT_EQ(fedorov.Notes, "Повторный приём через ГОД");
    EXPECT_EQ(fedorov.Path, CaseFile("Федоров"));
    EXPECT_EQ(fedorov.State, TFileState::Present);
    EXPECT_EQ(library->Answers(fedorov.Id), (std::vector<OptionId>{RB1_3, RB7_1}));
    // Indexing the same file again replaces its entry.
    TCase changed = MakeCase(kCases[1]);
    changed.Answers = {RB2_1};
    // Indexing the same path again replaces its entry. The count stays 4, and the third entry now
    // has only RB2_1.
    ASSERT_EQ(library->Index(fedorov.Path, changed), "");
    EXPECT_EQ(library->Count({}), 4);
    EXPECT_EQ(library->Answers(library->Entries({}, 2, 1).at(0).Id), std::vector<OptionId>{RB2_1});
}

TEST_F(CaseLibrary, ACaseWithoutSubjectHasNoGenderOrPerspective) {
    auto library = OpenLibrary();
    TCase c;
    c.Modified = "2026-02-02T00:00:00Z";
    // A bare case with only a modified time. It has no gender or perspective, so a Female filter
    // finds nothing rather than matching a default value.
    ASSERT_EQ(library->Index(Path("x.veltra"), c), "");
    const TLibraryEntry entry = library->Entries({}, 0, 1).at(0);
    EXPECT_FALSE(entry.Gender);
    EXPECT_FALSE(entry.Perspective);
    EXPECT_EQ(Surnames(*library, {.Gender = TGender::Female}), std::vector<std::string>{});
}

struct TSearchRow {
    const char* Name;
    const char* Text;
    std::vector<std::string> Found;  // newest first
};

class LibrarySearch : public CaseLibrary, public testing::WithParamInterface<TSearchRow> {};

TEST_P(LibrarySearch, FindsByNamesAndNotes) {
    auto library = LibraryOfCases();
    EXPECT_EQ(Surnames(*library, {.Text = GetParam().Text}), GetParam().Found);
}

// Searches fold case and read ё as е on both sides, match each word as a word prefix in the names
// or the notes, and need every word to match. For example, "с" finds Смирнова by her surname and
// Орлов by his first name Семён, while "ирнова" lies inside Смирнова but starts no word.
const TSearchRow kSearches[] = {
    {"EmptyTextFindsAll", "", {"Орлов", "Смирнова", "Федоров", "Ёлкина"}},
    {"YoTypedAsYe", "елкина", {"Ёлкина"}},
    {"YeTypedAsYo", "Фёдоров", {"Федоров"}},
    {"UpperCase", "СМИРНОВА", {"Смирнова"}},
    {"UpperCaseYo", "ЁЛК", {"Ёлкина"}},
    {"FirstLetterAsYouType", "с", {"Орлов", "Смирнова"}},
    {"PrefixOfFirstName", "але", {"Ёлкина"}},
    {"Patronymic", "ивановна", {"Орлов", "Смирнова", "Федоров", "Ёлкина"}},
    {"NotesWord", "левой", {"Ёлкина"}},
    {"NotesUpperCaseWord", "год", {"Федоров"}},
    {"NotesYo", "емкий", {"Орлов"}},
    {"EveryWordMustMatch", "анна смир", {"Смирнова"}},
    {"WordsInAnyColumn", "петр повторный", {"Федоров"}},
    {"NoMatch", "Кузнецов", {}},
    {"MiddleOfAWordIsNoMatch", "ирнова", {}},
    {"PunctuationIgnored", "\"орлов\" * (", {"Орлов"}},
    {"QuerySyntaxIsText", "NOT AND OR", {}},
};

INSTANTIATE_TEST_SUITE_P(Texts, LibrarySearch, testing::ValuesIn(kSearches),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TFilterRow {
    const char* Name;
    TLibraryFilter Filter;
    std::vector<std::string> Found;
};

class LibraryFilter : public CaseLibrary, public testing::WithParamInterface<TFilterRow> {};

TEST_P(LibraryFilter, KeepsOnlyWhatPasses) {
    auto library = LibraryOfCases();
    EXPECT_EQ(Surnames(*library, GetParam().Filter), GetParam().Found);
}

// Filters combine with each other. Checked keeps cases that have that option among their answers.
// From and To compare whole days with both ends included, so To 2026-12-12 still keeps a case
// created at 23:59:59 that day.
const TFilterRow kFilters[] = {
    {"Female", {.Gender = TGender::Female}, {"Смирнова", "Ёлкина"}},
    {"Male", {.Gender = TGender::Male}, {"Орлов", "Федоров"}},
    {"Self", {.Perspective = TPerspective::Self}, {"Смирнова", "Федоров"}},
    {"MaleOther", {.Gender = TGender::Male, .Perspective = TPerspective::Other}, {"Орлов"}},
    {"OptionChecked", {.Checked = RB7_1}, {"Федоров", "Ёлкина"}},
    {"OptionNobodyChecked", {.Checked = RB18_1}, {}},
    {"DateRangeInclusive", {.From = "2026-01-15", .To = "2026-06-01"}, {"Смирнова", "Федоров"}},
    {"LastDayCountsWhole", {.From = "2026-12-12", .To = "2026-12-12"}, {"Орлов"}},
    {"FromOnly", {.From = "2026-06-02"}, {"Орлов"}},
    {"ToOnly", {.To = "2025-12-31"}, {"Ёлкина"}},
    {"TextAndOption", {.Text = "ф", .Checked = RB1_3}, {"Федоров"}},
};

INSTANTIATE_TEST_SUITE_P(Filters, LibraryFilter, testing::ValuesIn(kFilters),
                         [](const auto& info) { return std::string(info.param.Name); });

// Offsets 0 and 3 with pages of three give three entries and then the last one, in the same order
// as a single read.
TEST_F(CaseLibrary, PagesFollowEachOther) {
    auto library = LibraryOfCases();
    std::vector<std::string> paged;
    for (int offset = 0; offset < 4; offset += 3)
        for (const TLibraryEntry& entry : library->Entries({}, offset, 3))
            paged.push_back(entry.Surname);
    EXPECT_EQ(paged, (std::vector<std::string>{"Орлов", "Смирнова", "Федоров", "Ёлкина"}));
}

TEST_F(CaseLibrary, ChangedMissingAndUnreadableFilesAreNoticed) {
    auto library = LibraryOfCases();
    // One file changes, one goes, one is damaged, one stays.
    TCase changed = MakeCase(kCases[0]);
    changed.Notes = "Новая заметка";
    ASSERT_EQ(WriteCaseFile(CaseFile("Ёлкина"), changed), "");
    fs::remove(CaseFile("Федоров"));
    std::ofstream(CaseFile("Смирнова"), std::ios::trunc) << "{";
    // The library is dropped and opened again, so the check runs on a fresh open of the changed
    // folder.
    library.reset();

    library = OpenLibrary();
    // Ёлкина is indexed again, Федоров is missing, Смирнова is refused and Орлов is unchanged: one
    // of each.
    const TIndexingCount count = library->CheckFiles();
    EXPECT_EQ(count.Indexed, 1);
    EXPECT_EQ(count.Missing, 1);
    EXPECT_EQ(count.Refused, 1);
    EXPECT_EQ(count.Unchanged, 1);
    EXPECT_EQ(Surnames(*library, {.Text = "новая"}), std::vector<std::string>{"Ёлкина"});
    // The old note no longer matches, so indexing a file again also replaces its search text.
    EXPECT_EQ(Surnames(*library, {.Text = "левой"}), std::vector<std::string>{});
    std::vector<TFileState> states;
    for (const TLibraryEntry& entry : library->Entries({}, 0, 10)) states.push_back(entry.State);
    // Newest first: Орлов present, Смирнова unreadable, Федоров missing, Ёлкина present. A refused
    // file keeps its entry, marked unreadable.
    EXPECT_EQ(states, (std::vector<TFileState>{TFileState::Present, TFileState::Unreadable,
                                               TFileState::Missing, TFileState::Present}));
    // Nothing more to do the second time.
    EXPECT_EQ(library->CheckFiles().Indexed, 0);
}

TEST_F(CaseLibrary, AMovedFileReplacesItsMissingEntry) {
    auto library = LibraryOfCases();
    fs::create_directories(dir_ / "archive");
    const std::string moved = (dir_ / "archive" / "orlov.veltra").string();
    fs::rename(CaseFile("Орлов"), moved);
    // The old path is reported missing. Indexing the file at its new path then leaves a single
    // Орлов entry, present, at the new path.
    EXPECT_EQ(library->CheckFiles().Missing, 1);
    ASSERT_EQ(library->IndexFile(moved), "");
    const std::vector<TLibraryEntry> orlov = library->Entries({.Text = "орлов"}, 0, 10);
    ASSERT_EQ(orlov.size(), 1u);
    EXPECT_EQ(orlov[0].Path, moved);
    EXPECT_EQ(orlov[0].State, TFileState::Present);
}

TEST_F(CaseLibrary, RemovingLeavesTheFile) {
    auto library = LibraryOfCases();
    const TLibraryEntry first = library->Entries({}, 0, 1).at(0);
    // Remove drops the entry, its search text and its answers, but leaves the case file on disk.
    ASSERT_TRUE(library->Remove(first.Id));
    EXPECT_EQ(library->Count({}), 3);
    EXPECT_EQ(library->Count({.Text = first.Surname}), 0);
    EXPECT_TRUE(library->Answers(first.Id).empty());
    EXPECT_TRUE(fs::exists(first.Path));
}

TEST_F(CaseLibrary, ThumbnailsComeFromTheCaller) {
    WriteCases();
    TCase withSample = MakeCase(kCases[2]);
    withSample.Sample = kPng;
    ASSERT_EQ(WriteCaseFile(CaseFile("Смирнова"), withSample), "");
    // The caller's thumbnailer gets the sample bytes, and what it returns is stored. Here that is
    // "small:" followed by characters 1 to 3 of the sample, which the test expects to be "PNG".
    // Cases without a sample get an empty thumbnail.
    auto library = OpenLibrary([](const std::string& png) { return "small:" + png.substr(1, 3); });
    library->AddFolder((dir_ / "cases").string());
    for (const TLibraryEntry& entry : library->Entries({}, 0, 10))
        EXPECT_EQ(library->Thumbnail(entry.Id), entry.Surname == "Смирнова" ? "small:PNG" : "");
}

TEST_F(CaseLibrary, AnUnreadableFileIsRefusedWithItsReason) {
    auto library = OpenLibrary();
    // Text that is not a case file: IndexFile returns a non-empty reason and adds no entry.
    std::ofstream(Path("bad.veltra")) << "not json";
    EXPECT_NE(library->IndexFile(Path("bad.veltra")), "");
    EXPECT_EQ(library->Count({}), 0);
}

// The schema as the first version of the library wrote it, with one case.
constexpr const char* kSchemaVersion1 = R"(
    CREATE TABLE cases(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE,
      surname TEXT NOT NULL DEFAULT '', first_name TEXT NOT NULL DEFAULT '',
      patronymic TEXT NOT NULL DEFAULT '', gender INTEGER, perspective INTEGER,
      created TEXT NOT NULL DEFAULT '', modified TEXT NOT NULL DEFAULT '',
      date TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL DEFAULT '',
      file_size INTEGER NOT NULL DEFAULT -1, file_time INTEGER NOT NULL DEFAULT -1,
      state INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX cases_by_date ON cases(date, id);
    CREATE TABLE answers(option INTEGER NOT NULL,
      case_id INTEGER NOT NULL REFERENCES cases(id) ON DELETE CASCADE,
      PRIMARY KEY(option, case_id)) WITHOUT ROWID;
    CREATE INDEX answers_by_case ON answers(case_id);
    CREATE TABLE folders(path TEXT PRIMARY KEY);
    CREATE VIRTUAL TABLE search USING fts5(names, notes,
      tokenize = 'unicode61 remove_diacritics 0', prefix = '1 2 3');
    CREATE TRIGGER cases_removed AFTER DELETE ON cases BEGIN
      DELETE FROM search WHERE rowid = old.id; END;
    PRAGMA user_version = 1;)";

// Runs a script through the plain SQLite API, without TCaseLibrary, to set up database states the
// library must cope with. SQLite's error text is printed if the script fails.
void RunSql(const std::string& path, const std::string& script) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST_F(CaseLibrary, AnOlderSchemaIsBroughtUpToDateKeepingItsCases) {
    WriteCases();
    TCase withSample = MakeCase(kCases[3]);
    withSample.Sample = kPng;
    ASSERT_EQ(WriteCaseFile(CaseFile("Орлов"), withSample), "");
    // A database in the old schema holding Орлов as id 7, with one answer and one search row. Only
    // the surname, date and file stamps are set, so the first name can come only from reading the
    // file again.
    RunSql(Db(),
           std::string(kSchemaVersion1) +
               "INSERT INTO cases(id, path, surname, date, file_size, file_time) VALUES (7, '" +
               CaseFile("Орлов") +
               "', 'Орлов', '2026-12-12T23:59:59Z', 1, 1);"
               "INSERT INTO answers VALUES (0, 7);"
               "INSERT INTO search(rowid, names, notes) VALUES (7, 'орлов', '');");
    auto library = OpenLibrary([](const std::string&) { return std::string("thumb"); });
    ASSERT_TRUE(library);
    sqlite3* db = nullptr;
    sqlite3_open(Db().c_str(), &db);
    sqlite3_stmt* version = nullptr;
    // The stored user_version must now equal the library's current schema version.
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr);
    ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(version, 0), TCaseLibrary::kSchemaVersion);
    sqlite3_finalize(version);
    sqlite3_close(db);
    // The entry keeps its id and was read again for what the old schema lacked.
    const std::vector<TLibraryEntry> entries = library->Entries({.Text = "орл"}, 0, 10);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Id, 7);
    EXPECT_EQ(entries[0].FirstName, "Семён");
    // Id 7 now has a thumbnail, made by the thumbnailer from the sample in the re-read file.
    EXPECT_EQ(library->Thumbnail(7), "thumb");
}

TEST_F(CaseLibrary, ALibraryOfANewerProgramIsLeftAlone) {
    // user_version 99 is beyond this program's schema. Open returns no library and a message, and
    // the file's bytes are compared to show nothing was written to it.
    RunSql(Db(), "CREATE TABLE future(x); PRAGMA user_version = 99;");
    const std::string before = Read(Db());
    TCaseLibrary::TOpened opened = TCaseLibrary::Open(Db());
    EXPECT_FALSE(opened.Library);
    EXPECT_NE(opened.Message.find("более новой версией"), std::string::npos) << opened.Message;
    EXPECT_TRUE(Read(Db()) == before);
}

// Lists the files in dir whose names start with library.sqlite.damaged-, which is how a set-aside
// database is named.
std::vector<std::string> AsideFiles(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(dir))
        if (item.path().filename().string().starts_with("library.sqlite.damaged-"))
            names.push_back(item.path().string());
    return names;
}

TEST_F(CaseLibrary, AFileThatIsNoDatabaseIsSetAsideAndANewOneMade) {
    // 8192 bytes that are not a database. Open moves them aside unchanged, names the new location
    // in its message, and still returns a working library.
    std::ofstream(Db()) << std::string(8192, 'x');
    TCaseLibrary::TOpened opened = TCaseLibrary::Open(Db());
    ASSERT_TRUE(opened.Library);
    EXPECT_NE(opened.Message.find("повреждена"), std::string::npos) << opened.Message;
    const std::vector<std::string> aside = AsideFiles(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(Read(aside[0]) == std::string(8192, 'x'));
    EXPECT_NE(opened.Message.find(aside[0]), std::string::npos);
    WriteCases();
    EXPECT_EQ(opened.Library->AddFolder((dir_ / "cases").string()).Indexed, 4);
}

// Overwrites the first page of the search index with garbage: the cases
// table stays readable, every search fails.
void DamageSearchIndex(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // A TRUNCATE checkpoint moves the write-ahead log into the main file, so the page overwritten
    // below is the copy SQLite will read.
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_stmt* query = nullptr;
    // Finds the root page of the search index's data table. Pages are numbered from 1.
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'search_data'", -1,
                       &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    const int page = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
    sqlite3_close(db);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Page n starts at byte (n - 1) * 4096 for 4096-byte pages, so page 3 would start at byte
    // 8192.
    file.seekp(static_cast<std::streamoff>(page - 1) * 4096);
    const std::string garbage(4096, '\x5a');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

TEST_F(CaseLibrary, ADamagedDatabaseIsRebuiltFromTheFilesLosingNothing) {
    WriteCases();
    {
        auto library = OpenLibrary();
        // Two cases came through "add folder", one through a save elsewhere.
        fs::create_directories(dir_ / "folder");
        fs::rename(CaseFile("Орлов"), dir_ / "folder" / "orlov.veltra");
        fs::rename(CaseFile("Смирнова"), dir_ / "folder" / "smirnova.veltra");
        // Two cases are reached through a folder added with AddFolder, and Ёлкина through
        // IndexFile on its own. The rebuild must bring back both kinds.
        ASSERT_EQ(library->AddFolder((dir_ / "folder").string()).Indexed, 2);
        ASSERT_EQ(library->IndexFile(CaseFile("Ёлкина")), "");
    }
    DamageSearchIndex(Db());
    // A case added to the folder after the damage is found by the rebuild too.
    ASSERT_EQ(WriteCaseFile((dir_ / "folder" / "fedorov.veltra").string(), MakeCase(kCases[1])),
              "");

    auto library = OpenLibrary();
    // Opening still succeeds. The damaged search returns nothing, and the library reports itself
    // damaged.
    EXPECT_TRUE(library->Entries({.Text = "орлов"}, 0, 10).empty());
    ASSERT_TRUE(library->Damaged());
    EXPECT_NE(library->Error().find("повреждена"), std::string::npos);
    // Recover rebuilds from the added folder and the indexed files. It finds four cases, among
    // them fedorov.veltra, which was written after the damage, and sets the damaged database aside
    // once.
    const std::string message = library->Recover();
    EXPECT_NE(message.find("случаев в ней: 4"), std::string::npos) << message;
    EXPECT_FALSE(library->Damaged());
    EXPECT_EQ(AsideFiles(dir_).size(), 1u);
    EXPECT_EQ(Surnames(*library, {.Text = "ёл"}), std::vector<std::string>{"Ёлкина"});
    EXPECT_EQ(Surnames(*library, {}),
              (std::vector<std::string>{"Орлов", "Смирнова", "Федоров", "Ёлкина"}));
}

// Two libraries are open on one file at once, and each sees the other's writes at its next query.
TEST_F(CaseLibrary, TwoProgramsShareOneLibrary) {
    WriteCases();
    auto first = OpenLibrary();
    auto second = OpenLibrary();
    ASSERT_EQ(first->IndexFile(CaseFile("Орлов")), "");
    ASSERT_EQ(second->IndexFile(CaseFile("Смирнова")), "");
    EXPECT_EQ(first->Count({}), 2);
    EXPECT_EQ(second->Count({.Text = "орлов"}), 1);
    EXPECT_EQ(second->IndexFile(CaseFile("Федоров")), "");
    EXPECT_EQ(first->Count({}), 3);
}

TEST(LibraryFile, LiesBesideThePortableSettingsElseInTheUsersDataFolder) {
    // Portable layout: the library file sits beside the settings.
    const datadirs::TDataDirs portable = datadirs::Portable("/opt/veltra");
    EXPECT_EQ(LibraryFile(portable), portable.Settings + "library.sqlite");
    // Installed layout: the file lies in a veltra folder under the data folder given.
    const datadirs::TDataDirs installed =
        datadirs::Locate({.ProgramDir = "/usr/bin",
                          .ShareDir = "/usr/share/veltra",
                          .Writable = false,
                          .Installed = true},
                         "/home/u/.config", "/home/u/.local/share");
    EXPECT_EQ(LibraryFile(installed), "/home/u/.local/share/veltra/library.sqlite");
}

struct TFoldRow {
    const char* Text;
    const char* Folded;
};

// Folding lowers Russian and Latin letters, turns Ё and ё into е, lowers other Cyrillic letters
// such as Ђ and Ї, and leaves digits, spaces and hyphens as they are.
TEST(FoldForSearch, LowersRussianAndLatinAndReadsYoAsYe) {
    const TFoldRow rows[] = {
        {"ЁЛКА ёлка", "елка елка"},
        {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
        {"Mixed Ё-Text 12", "mixed е-text 12"},
        {"Ђ Ї", "ђ ї"}};
    for (const TFoldRow& row : rows) EXPECT_EQ(FoldForSearch(row.Text), row.Folded) << row.Text;
}

}  // namespace
